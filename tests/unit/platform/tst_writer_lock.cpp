// The lock the writers of the profiles take: waited for while its owner lives, taken over
// once its owner is gone, refused with a reason where it cannot be made.
#include "named_process.h"
#include "read_only_folder.h"
#include "writer_lock.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both locks live in this process, so a lock is refused even to another WriterLock in the same
// program. The reason must name the owner's pid and application name. After release, the waiting
// lock gets it at once.
TEST(WriterLock, ALiveOwnersLockIsRefusedNamingTheOwnerUntilItLetsGo) {
    QTemporaryDir dir;
    WriterLock owner(dir.filePath("p.lock"));
    ASSERT_TRUE(owner.acquire(0));
    WriterLock other(dir.filePath("p.lock"));
    QString reason;
    EXPECT_FALSE(other.acquire(100, &reason));
    EXPECT_TRUE(reason.contains(QString::number(QCoreApplication::applicationPid())) &&
                reason.contains(QCoreApplication::applicationName()))
        << reason.toStdString();
    owner.release();
    EXPECT_TRUE(other.acquire(0));
    EXPECT_TRUE(other.isHeld());
}

// The file is written by hand in the lock's three-line form: pid, application name and host. Its
// pid belongs to a process that has ended, so acquire takes the lock over without waiting.
TEST(WriterLock, TheLockOfAnEndedProcessIsTakenOver) {
    QTemporaryDir dir;
    const QString pid = endedProcessId();
    ASSERT_FALSE(pid.isEmpty());
    QFile stale(dir.filePath("p.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write((pid + "\n" + QCoreApplication::applicationName() + "\n" +
                 QSysInfo::machineHostName() + "\n")
                    .toUtf8());
    stale.close();
    WriterLock lock(dir.filePath("p.lock"));
    EXPECT_TRUE(lock.acquire(0));
}

// The test is skipped where the folder cannot be made read-only for this thread. Otherwise acquire
// must fail within its one-second wait, and the reason must be exactly that sentence naming the
// folder.
TEST(WriterLock, InAReadOnlyFolderTheReasonNamesTheFolder) {
    QTemporaryDir dir;
    const read_only::Tree folder(dir.path());
    if (!folder.holdsForThisThread())
        GTEST_SKIP() << "no way to make a folder read-only for this thread here";
    const read_only::ThreadScope noOverrides;
    WriterLock lock(dir.filePath("p.lock"));
    QString reason;
    EXPECT_FALSE(lock.acquire(1000, &reason));
    EXPECT_EQ(reason, "the folder " + dir.path() + " cannot be written");
}

} // namespace
