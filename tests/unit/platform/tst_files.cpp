/*
 * Tests the file helpers against real files in a temporary folder. BoundedFile reads a file only
 * if it is regular and within a byte bound. AtomicReplace writes a new file beside the target and
 * only then puts it in place. replaceWithCopy copies a bounded source over a target.
 * LeftoverFiles::clean removes files that ended runs left behind. The helpers put, contents and
 * entries write, read and list files, so each test can compare the folder's exact contents
 * afterwards. FileSizeLimit makes writes fail as on a full disk for as long as it lives, and
 * undoes this when it is destroyed.
 */
#include "atomic_replace.h"
#include "bounded_file.h"
#include "file_replace.h"
#include "leftover_files.h"
#include "named_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ASSERT_TRUE inside a void helper returns only from put, so a failed open is recorded as a
// failure but the calling test goes on.
void put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened reads as "<missing>", so it never equals any expected contents, not
// even an empty file.
QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// System adds FIFOs, sockets and devices, and Hidden adds dot files, so stray temporary files of
// any kind show up. Folders are left out, and sorting by name makes whole-list comparisons stable.
QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
}

// A file size limit for this process, as a full disk gives it: writes beyond it fail with
// EFBIG instead of ending the process.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered; otherwise the first write past the limit
    // would end the test process with SIGXFSZ. Only the soft limit changes, so the hard limit
    // still allows the destructor to raise it again.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the limit before the handler, so no write made after the object goes out of scope
    // is still bounded.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    // The limits in force before construction, soft and hard, put back whole by the destructor.
    rlimit m_previous;
    void (*m_handler)(int);
};

// Each row is read with a bound of 1024 bytes. Refused inputs must leave the output buffer as it
// was and give an error that contains the row's reason.
TEST(BoundedFile, ReadsRegularFilesWithinTheBoundAndRefusesTheRest) {
    QTemporaryDir dir;
    put(dir.filePath("small"), "abc");
    put(dir.filePath("empty"), "");
    // 2000 bytes is over the 1024-byte bound used below, so this file must be refused.
    put(dir.filePath("large"), QByteArray(2000, 'x'));
    const QString fifo = dir.filePath("fifo");
    // The FIFO never gets a writer, so a reader that opened or read it in blocking mode would
    // hang; the time check below catches that.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const struct {
        const char *name;
        QString path;
        bool accepted;
        QByteArray bytes;
        const char *reason;
    } rows[] = {
        {"a small file", dir.filePath("small"), true, "abc", ""},
        {"an empty file", dir.filePath("empty"), true, "", ""},
        {"a file over the bound", dir.filePath("large"), false, {}, "larger than"},
        {"an endless device", "/dev/zero", false, {}, "not a regular file"},
        {"a FIFO nobody writes", fifo, false, {}, "not a regular file"},
        {"a folder", dir.path(), false, {}, "not a regular file"},
        {"a file the kernel makes up", "/proc/self/status", false, {}, "more than its size"},
        {"a missing file", dir.filePath("none"), false, {}, "No such file"},
    };
    for (const auto &row : rows) {
        QElapsedTimer t;
        t.start();
        // The sentinel value shows that a refused read writes nothing into the caller's buffer.
        QByteArray bytes = "untouched";
        QString error;
        EXPECT_EQ(BoundedFile::read(row.path, 1024, &bytes, &error), row.accepted) << row.name;
        // One second separates a prompt refusal from a blocked FIFO open or an endless read of
        // /dev/zero.
        EXPECT_LT(t.elapsed(), 1000) << row.name;
        if (row.accepted) {
            EXPECT_EQ(bytes, row.bytes) << row.name;
        } else {
            EXPECT_EQ(bytes, "untouched") << row.name;
            EXPECT_TRUE(error.contains(QLatin1String(row.reason)))
                << row.name << ": " << qPrintable(error);
        }
        // procfs reports this file's size as 0, so a check that only looks at type and size cannot
        // refuse it; only reading shows more bytes than that. The two calls are therefore compared
        // for every other row.
        if (row.path != "/proc/self/status") {
            EXPECT_EQ(BoundedFile::isRegularWithin(row.path, 1024), row.accepted) << row.name;
        }
    }
}

// Covers three cases: replacing an existing file keeps its permission bits, writing through a
// symlink replaces the file it names and keeps the link, and writing to an unused name creates the
// file.
TEST(AtomicReplace, ReplacesWholeKeepsModeAndFollowsLinks) {
    QTemporaryDir dir;
    const QString target = dir.filePath("p1.bin");
    put(target, "old contents");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    QString error;
    ASSERT_TRUE(AtomicReplace::write(target, "new", &error)) << qPrintable(error);
    EXPECT_EQ(contents(target), "new");
    struct stat st;
    ::stat(QFile::encodeName(target).constData(), &st);
    // Only the permission bits are compared; st_mode also holds the file type.
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A link stays a link; the file it names is replaced.
    const QString link = dir.filePath("link.pf");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(AtomicReplace::write(link, "through the link", &error));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(target), "through the link");

    // A new name is made.
    ASSERT_TRUE(AtomicReplace::write(dir.filePath("new.pf"), "fresh", &error));
    EXPECT_EQ(contents(dir.filePath("new.pf")), "fresh");
    // Exactly these three names: no temporary file is left beside the targets after any of the
    // three writes.
    EXPECT_EQ(entries(dir.path()), QStringList({"link.pf", "new.pf", "p1.bin"}));
}

// A FIFO, a folder and a character device must each be refused with "not a regular file".
// Afterwards each must keep its type.
TEST(AtomicReplace, NeverReplacesAnythingButARegularFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(dir.filePath("folder"));
    for (const QString &target : {fifo, dir.filePath("folder"), QStringLiteral("/dev/null")}) {
        QString error;
        EXPECT_FALSE(AtomicReplace::write(target, "x", &error)) << qPrintable(target);
        EXPECT_TRUE(error.contains("not a regular file")) << qPrintable(error);
    }
    struct stat st;
    // lstat, not stat, so a FIFO replaced by a symlink or a regular file would be noticed.
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // The folder is a directory, which entries omits, so only the FIFO should remain: no temporary
    // file was made or left.
    EXPECT_EQ(entries(dir.path()), QStringList({"fifo"}));
}

// A failed write and a refusing check must both leave the old contents in place and no temporary
// file behind.
TEST(AtomicReplace, AFailedWriteOrCheckKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath("lang.ini");
    put(target, "old");
    {
        FileSizeLimit full(64); // a disk that takes 64 bytes and no more
        QString error;
        // 4096 bytes cannot fit under the 64-byte limit, so the write fails and must report why.
        EXPECT_FALSE(AtomicReplace::write(target, QByteArray(4096, 'n'), &error));
        EXPECT_FALSE(error.isEmpty());
        // The copy goes through the same limit and is expected to fail as well.
        EXPECT_FALSE(replaceWithCopy("/etc/os-release", target, &error));
    }
    // The limit is gone once its scope has ended, so this read is unaffected by it.
    EXPECT_EQ(contents(target), "old");

    QString seen;
    QString error;
    EXPECT_FALSE(
        AtomicReplace::write(target, "new", &error, [&](const QString &temp, QString *why) {
            seen = contents(temp);
            EXPECT_EQ(contents(target), "old") << "the old file stays whole until the one rename";
            *why = "refused";
            return false;
        }));
    EXPECT_EQ(seen, "new") << "the check sees the complete new file";
    EXPECT_EQ(error, "refused");
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(dir.path()), QStringList({"lang.ini"})) << "no temporary file stays";
}

// Each source must be refused with an error that begins "cannot read '<source>'", and the target
// must keep its old text.
TEST(FileReplace, CopiesOnlyRegularFilesWithinTheBound) {
    QTemporaryDir dir;
    const QString target = dir.filePath("p1.bin");
    put(target, "[sensor]\n");
    // One byte over the bound that replaceWithCopy applies, so this file is refused for size
    // alone.
    put(dir.filePath("huge.pf"), QByteArray(BoundedFile::kMaxDataFileBytes + 1, ';'));
    for (const QString &source : {QStringLiteral("/dev/zero"), QStringLiteral("/proc/self/status"),
                                  dir.filePath("huge.pf"), dir.filePath("none.pf")}) {
        QString error;
        EXPECT_FALSE(replaceWithCopy(source, target, &error)) << qPrintable(source);
        EXPECT_TRUE(error.startsWith("cannot read '" + source + "'")) << qPrintable(error);
    }
    EXPECT_EQ(contents(target), "[sensor]\n");
}

// Rows give a file name, whether this process keeps it open, and whether clean must remove it.
// DEAD and LIVE in a name stand for a process that has ended and for this process.
TEST(LeftoverFiles, RemovesWhatKilledRunsLeftAndNothingElse) {
    QTemporaryDir dir;
    // The pid of a process that is no longer running, used to mark files and a lock whose owner is
    // gone.
    const QString deadPid = endedProcessId();
    ASSERT_FALSE(deadPid.isEmpty());
    const QString livePid = QString::number(::getpid());

    const struct {
        const char *name;
        bool heldOpen;
        bool removed;
    } rows[] = {
        {"p1.bin", false, false},
        {"notes.txt", false, false},
        {"Jump.bin.part", false, true},
        {"p1.bin.Ab3xYz", false, true}, // the settings library's, nobody writing it
        {"p2.bin.Qw9Zk1", true, false}, // ...and one a live run is writing
        {"lang_031000.ini.r8tmp-DEAD-k2", false, true},
        {"p3.bin.r8tmp-LIVE-k2", true, false},
    };
    // shared_ptr keeps each QFile, and so its open descriptor, alive until the test ends, so clean
    // runs while these files are still open.
    QList<std::shared_ptr<QFile>> held;
    for (const auto &row : rows) {
        QString name = QString::fromLatin1(row.name);
        name.replace("DEAD", deadPid).replace("LIVE", livePid);
        put(dir.filePath(name), "x");
        if (row.heldOpen) {
            // Opened for writing so the file counts as one a live run is writing, which clean must
            // keep.
            held.append(std::make_shared<QFile>(dir.filePath(name)));
            ASSERT_TRUE(held.last()->open(QIODevice::ReadWrite));
        }
    }
    // A lock whose owner is gone, and one held now.
    {
        // A real QLockFile writes a lock file in its own format. The copy then gets a dead owner,
        // so the stale lock has the same layout as a genuine one.
        QLockFile model(dir.filePath("model"));
        ASSERT_TRUE(model.tryLock(0));
        QByteArray info = contents(dir.filePath("model"));
        // Swaps the first line, the pid, for the ended process's pid and keeps every later line
        // from the first newline on.
        info = deadPid.toLatin1() + info.mid(info.indexOf('\n'));
        // Written under a new name, because model's own file is removed when model is unlocked at
        // the end of this scope.
        put(dir.filePath("p4.bin.lock"), info);
    }
    // Held by this process for the rest of the test, so its owner is alive when clean runs.
    QLockFile live(dir.filePath("p5.bin.lock"));
    ASSERT_TRUE(live.tryLock(0));

    // clean takes a list of folders; here only the test folder.
    LeftoverFiles::clean({dir.path()});
    const QStringList left = entries(dir.path());
    for (const auto &row : rows) {
        QString name = QString::fromLatin1(row.name);
        name.replace("DEAD", deadPid).replace("LIVE", livePid);
        EXPECT_EQ(!left.contains(name), row.removed) << row.name;
    }
    EXPECT_FALSE(left.contains("p4.bin.lock"));
    EXPECT_TRUE(left.contains("p5.bin.lock"));
}

} // namespace
