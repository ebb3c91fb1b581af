/*
 * Tests the notice messages, the local-socket channel that carries them between programs found by
 * title, and the queue that shows them one box at a time. notice() builds messages whose byte
 * count can be set off on purpose, and wire() encodes a message as the channel's little-endian
 * header followed by its data, so tests can send raw or broken bytes. RuntimeEnvironment points
 * XDG_RUNTIME_DIR at a private 0700 folder and restores both environment variables when it is
 * destroyed. ListeningServer combines that with a server under a fresh title and collects every
 * notice it receives. Channel tests wait with pump or waitFor between sending and checking.
 */
#include "event_wait.h"
#include "notice.h"
#include "notice_channel.h"
#include "notice_queue.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// byteCount counts the text without the added zero. For example, notice(kNoticeTag, "first") has 6
// data bytes and byteCount 5, and a countDelta of +1 makes it 6.
NoticeMessage notice(quint32 tag, const QByteArray &text, int countDelta = 0) {
    NoticeMessage m;
    m.tag = tag;
    m.data = text + '\0';
    m.byteCount = quint32(text.size() + countDelta);
    return m;
}

// One decode input with its expected outcome. text is checked only when accepted is true.
struct DecodeCase {
    const char *name;
    NoticeMessage message;
    bool accepted;
    QString text;
};

// Decoding accepts only tag 0x250F and a byte count equal to the text's length in bytes, not
// counting the terminator.
TEST(Notice, DecodeAcceptsOnlyTheTagAndTheExactByteCount) {
    const QByteArray umlauts = QStringLiteral("Gr\u00fc\u00dfe").toUtf8(); // 7 bytes, 5 chars
    // The data has no trailing zero, and decoding must still accept it with a count of 3.
    NoticeMessage unterminated;
    unterminated.tag = kNoticeTag;
    unterminated.data = "abc";
    unterminated.byteCount = 3;
    const DecodeCase cases[] = {
        {"demo text", notice(0x250F, "===== Demo Mode ====="), true, "===== Demo Mode ====="},
        {"count one too many", notice(0x250F, "===== Demo Mode =====", +1), false, {}},
        {"count one too few", notice(0x250F, "abc", -1), false, {}},
        {"other tag", notice(0x2510, "abc"), false, {}},
        {"utf-8 counts bytes, not characters", notice(0x250F, umlauts), true,
         QStringLiteral("Gr\u00fc\u00dfe")},
        {"empty text", notice(0x250F, ""), true, ""},
        {"no terminator", unterminated, true, "abc"},
    };
    for (const DecodeCase &c : cases) {
        QString text;
        EXPECT_EQ(decodeNotice(c.message, &text), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(text, c.text) << c.name;
        }
    }
}

// While no handler is set, the filter passes every message on. Once one is set, it consumes every
// message, whatever its tag or form, and hands each to the handler.
TEST(Notice, FilterConsumesEveryNoticeOnlyWhileAHandlerIsRegistered) {
    long result = 0;
    // Nothing is consumed, and result keeps its value.
    EXPECT_FALSE(noticeFilter(notice(kNoticeTag, "x"), &result));
    EXPECT_EQ(result, 0);

    int handled = 0;
    int context = 0;
    // The context pointer given here must reach the handler unchanged.
    setNoticeHandler(
        [&](const NoticeMessage &, void *ctx) {
            EXPECT_EQ(ctx, &context);
            ++handled;
        },
        &context);
    // A malformed notice is still consumed: the handler decides to show nothing.
    EXPECT_TRUE(noticeFilter(notice(kNoticeTag, "x", +1), &result));
    // A consumed notice sets result to 1.
    EXPECT_EQ(result, 1);
    // A different tag is consumed too, and a null result pointer is accepted.
    EXPECT_TRUE(noticeFilter(notice(0x1234, "x"), nullptr));
    // Both consumed messages reached the handler, the malformed one included.
    EXPECT_EQ(handled, 2);
    // Clearing the handler makes the filter pass messages on again, as before any handler was set.
    setNoticeHandler(nullptr, nullptr);
    EXPECT_FALSE(noticeFilter(notice(kNoticeTag, "x"), &result));
}

// Collects every notice the server emits while pumping for ms milliseconds.
QList<NoticeMessage> receiveFor(NoticeServer &server, int ms) {
    QList<NoticeMessage> got;
    QObject::connect(&server, &NoticeServer::noticeReceived,
                     [&](const NoticeMessage &m) { got.append(m); });
    pump(ms);
    return got;
}

// Notices must arrive in sending order, with tag, data and byteCount unchanged. The channel
// carries a wrong byte count as it stands.
TEST(NoticeChannel, DeliversNoticesToTheProgramWithThatTitle) {
    // A fresh UUID keeps concurrent or earlier test runs from sharing a title.
    const QString title = QStringLiteral("R8 test ") + QUuid::createUuid().toString();
    NoticeServer server;
    ASSERT_TRUE(server.listen(title));

    EXPECT_TRUE(sendNotice(title, notice(kNoticeTag, "first")));
    EXPECT_TRUE(sendNotice(title, notice(0x99, "second", +1)));
    const QList<NoticeMessage> got = receiveFor(server, 300);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].tag, kNoticeTag);
    EXPECT_EQ(got[0].data, QByteArray("first") + '\0');
    EXPECT_EQ(got[0].byteCount, 5u);
    EXPECT_EQ(got[1].tag, 0x99u);
    // "second" has 6 bytes, and the +1 makes its count 7.
    EXPECT_EQ(got[1].byteCount, 7u);
}

// A send with no listener fails. A send that excepts the only listener also fails and delivers
// nothing.
TEST(NoticeChannel, SkipsTheExceptedProgramAndFailsWhenNobodyListens) {
    const QString title = QStringLiteral("R8 test ") + QUuid::createUuid().toString();
    EXPECT_FALSE(sendNotice(title, notice(kNoticeTag, "nobody")));

    NoticeServer server;
    ASSERT_TRUE(server.listen(title));
    EXPECT_FALSE(sendNotice(title, notice(kNoticeTag, "self"), &server));
    EXPECT_TRUE(receiveFor(server, 100).isEmpty());
}

// The environment the runtime folder is found from, put back after each test.
class RuntimeEnvironment {
public:
    // Records both values and whether each was set, so the destructor can tell an unset variable
    // from an empty one.
    RuntimeEnvironment() : m_xdg(qgetenv("XDG_RUNTIME_DIR")), m_tmp(qgetenv("TMPDIR")) {
        m_hadXdg = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        ::chmod(QFile::encodeName(m_private.path()).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_private.path()));
    }
    ~RuntimeEnvironment() {
        restore("XDG_RUNTIME_DIR", m_hadXdg, m_xdg);
        restore("TMPDIR", m_hadTmp, m_tmp);
    }
    QString privateFolder() const { return m_private.path(); }

private:
    // Puts back the saved value, or removes the variable if it was unset before.
    static void restore(const char *name, bool had, const QByteArray &value) {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    QByteArray m_xdg, m_tmp;
    bool m_hadXdg = false, m_hadTmp = false;
    // Declared last and used only in the constructor body, after it has been built. It is
    // destroyed only after the destructor body has put the variables back.
    QTemporaryDir m_private;
};

// lstat does not follow links. A missing path gives mode 0, which fails every mode check.
mode_t modeOf(const QString &path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

QString uniqueTitle() {
    return QStringLiteral("R8 test ") + QUuid::createUuid().toString();
}

// A server listening under a fresh title in a private runtime folder, with what it received.
struct ListeningServer {
    // A timeout of 0 or less keeps the server's default. Members are built in declaration order,
    // so env has set XDG_RUNTIME_DIR before the server listens. They are destroyed in reverse, so
    // the server closes before the folder goes.
    explicit ListeningServer(int idleTimeoutMs = 0) {
        if (idleTimeoutMs > 0)
            server.setIdleTimeout(idleTimeoutMs);
        listening = server.listen(title);
        QObject::connect(&server, &NoticeServer::noticeReceived,
                         [this](const NoticeMessage &m) { got.append(m); });
    }
    RuntimeEnvironment env;
    const QString title = uniqueTitle();
    NoticeServer server;
    bool listening = false;
    QList<NoticeMessage> got;
};

// Three 4-byte little-endian fields, tag, byteCount and the data length, come before the data. For
// example, notice(kNoticeTag, "slow") has 5 data bytes and encodes to 17 bytes.
QByteArray wire(const NoticeMessage &m) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << m.tag << m.byteCount << quint32(m.data.size());
    return bytes + m.data;
}

// XDG_RUNTIME_DIR is used only if it is absolute and closed to others; otherwise the folder is
// r8config-<uid> under TMPDIR. The chosen folder ends up with mode 0700, the socket is closed to
// group and others, and a fallback that others may enter disables the channel.
TEST(NoticeChannel, TheSocketLivesInAFolderOnlyItsUserMayEnter) {
    RuntimeEnvironment env;
    QTemporaryDir tmp;
    // TMPDIR points at a throwaway folder so the fallback is made there. env's destructor puts
    // TMPDIR back.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString fallback = tmp.path() + "/r8config-" + QString::number(::getuid());
    QTemporaryDir open;
    ::chmod(QFile::encodeName(open.path()).constData(), 0777);

    const struct {
        const char *name;
        QByteArray xdg; // null: unset
        QString expected;
    } rows[] = {
        {"the runtime folder", QFile::encodeName(env.privateFolder()), env.privateFolder()},
        {"a runtime folder others may enter", QFile::encodeName(open.path()), fallback},
        {"a relative runtime folder", "relative/run", fallback},
        {"no runtime folder", QByteArray(), fallback},
    };
    for (const auto &row : rows) {
        if (row.xdg.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", row.xdg);
        EXPECT_EQ(NoticeServer::runtimeFolder(), row.expected) << row.name;
        // The expected folder must exist with mode 0700 afterwards, so the first fallback row
        // finds or creates the fallback that the later rows reuse.
        EXPECT_EQ(modeOf(row.expected) & 0777, 0700u) << row.name;
    }

    // Even under umask 000 the socket keeps others out.
    const mode_t previous = ::umask(0);
    NoticeServer server;
    const bool listening = server.listen(uniqueTitle());
    ::umask(previous);
    ASSERT_TRUE(listening);
    EXPECT_TRUE(server.serverName().startsWith(fallback + "/"));
    EXPECT_TRUE(S_ISSOCK(modeOf(server.serverName())));
    // 077 keeps only the group and other bits, which must all be clear.
    EXPECT_EQ(modeOf(server.serverName()) & 077, 0u);
    server.close();

    // A fallback folder that others may enter is someone's trap: no server at all.
    ::chmod(QFile::encodeName(fallback).constData(), 0777);
    // An empty folder name means there is nowhere to listen, so both listen and send must fail.
    EXPECT_EQ(NoticeServer::runtimeFolder(), "");
    EXPECT_FALSE(server.listen(uniqueTitle()));
    EXPECT_FALSE(sendNotice(uniqueTitle(), notice(kNoticeTag, "x")));
    EXPECT_EQ(modeOf(fallback) & 0777, 0777u) << "someone else's folder is left alone";
}

// The server drops connections after 300 ms of idleness. Four connections more than the cap each
// connect from the client's side, but the server holds at most kMaxConnections, and a real notice
// still gets through afterwards.
TEST(NoticeChannel, ConnectionsAreCappedAndIdleOnesDropped) {
    ListeningServer listening(300);
    ASSERT_TRUE(listening.listening);
    NoticeServer &server = listening.server;
    const QString &title = listening.title;
    QList<NoticeMessage> &got = listening.got;

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < NoticeServer::kMaxConnections + 4; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(server.serverName());
        // Connecting succeeds even past the cap, so the cap is seen only in the server's own
        // count.
        ASSERT_TRUE(idle.back()->waitForConnected(1000));
    }
    pump(100);
    EXPECT_EQ(server.connectionCount(), NoticeServer::kMaxConnections);
    EXPECT_TRUE(waitFor([&] { return server.connectionCount() == 0; }, 2000))
        << "silent connections are dropped after the idle time";

    EXPECT_TRUE(sendNotice(title, notice(kNoticeTag, "after")));
    EXPECT_TRUE(waitFor([&] { return got.size() == 1; }));
}

// Three kinds of sender each cost the server no more than the idle time: one that stops partway,
// one whose header claims too many bytes, and one that sends a byte at a time. A normal notice
// must still arrive afterwards.
TEST(NoticeChannel, PartialSlowAndOversizedSendersAreDropped) {
    ListeningServer listening(300);
    ASSERT_TRUE(listening.listening);
    NoticeServer &server = listening.server;
    const QString &title = listening.title;
    QList<NoticeMessage> &got = listening.got;

    // Forty bytes of a notice that would need 112; and a header alone that claims more than
    // a notice may hold.
    const QByteArray half = wire(notice(kNoticeTag, QByteArray(100, 'x'))).left(40);
    QByteArray claim;
    {
        QDataStream out(&claim, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        // The third field is the data length, one byte over kMaxNoticeBytes.
        out << quint32(kNoticeTag) << quint32(0) << quint32(NoticeServer::kMaxNoticeBytes + 1);
    }

    QLocalSocket partial, oversize;
    partial.connectToServer(server.serverName());
    oversize.connectToServer(server.serverName());
    ASSERT_TRUE(partial.waitForConnected(1000) && oversize.waitForConnected(1000));
    partial.write(half);
    oversize.write(claim);
    partial.waitForBytesWritten(1000);
    oversize.waitForBytesWritten(1000);
    pump(100);
    // The partial sender is still inside its idle time, so only it remains.
    EXPECT_EQ(server.connectionCount(), 1) << "the oversized claim is dropped at once";

    // A sender that trickles one byte at a time is still dropped at the idle time.
    QLocalSocket slow;
    slow.connectToServer(server.serverName());
    ASSERT_TRUE(slow.waitForConnected(1000));
    const QByteArray slowBytes = wire(notice(kNoticeTag, "slow"));
    QElapsedTimer t;
    t.start();
    // Sends every byte but the last, 60 ms apart, which is well inside the 300 ms idle time. The
    // loop stops early once the server has dropped everything.
    for (int i = 0; i < slowBytes.size() - 1 && server.connectionCount() > 0; ++i) {
        slow.write(slowBytes.mid(i, 1));
        slow.waitForBytesWritten(100);
        pump(60);
    }
    EXPECT_TRUE(waitFor([&] { return server.connectionCount() == 0; }, 2000));
    EXPECT_LT(t.elapsed(), 1500);
    // Nothing from the partial, oversized or trickling senders was delivered.
    EXPECT_TRUE(got.isEmpty());

    EXPECT_TRUE(sendNotice(title, notice(kNoticeTag, "still listening")));
    ASSERT_TRUE(waitFor([&] { return got.size() == 1; }));
    EXPECT_EQ(got[0].data, QByteArray("still listening") + '\0');
}

// A sender connects and writes before the process runs out of descriptors. While accepting fails,
// the server must keep listening and must still let that sender in afterwards.
TEST(NoticeChannel, KeepsListeningAfterRunningOutOfFileDescriptors) {
    ListeningServer listening;
    ASSERT_TRUE(listening.listening);
    NoticeServer &server = listening.server;
    const QString &title = listening.title;
    QList<NoticeMessage> &got = listening.got;

    // A sender waits in the backlog while the process has no descriptor left to accept it.
    QLocalSocket waiting;
    waiting.connectToServer(server.serverName());
    ASSERT_TRUE(waiting.waitForConnected(1000));
    waiting.write(wire(notice(kNoticeTag, "waited")));
    ASSERT_TRUE(waiting.waitForBytesWritten(1000));

    rlimit previous;
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &previous), 0);
    // dup returns the lowest free descriptor number, which shows how many are in use. It is closed
    // again at once.
    int highest = ::dup(0);
    ASSERT_GE(highest, 0);
    ::close(highest);
    rlimit low = previous;
    // 16 more than in use keeps the exhausting loop short; the hard limit is left as it was.
    low.rlim_cur = rlim_t(highest + 16);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> spent;
    for (int fd; (fd = ::dup(0)) >= 0;)
        spent.push_back(fd);
    // EMFILE shows that the loop stopped because the limit was reached, not for some other reason.
    ASSERT_EQ(errno, EMFILE);
    pump(150); // accepting fails here
    for (int fd : spent)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &previous);

    ASSERT_TRUE(waitFor([&] { return got.size() == 1; }, 2000)) << "the waiting sender got in";
    EXPECT_EQ(got[0].data, QByteArray("waited") + '\0');
    EXPECT_TRUE(sendNotice(title, notice(kNoticeTag, "later")));
    EXPECT_TRUE(waitFor([&] { return got.size() == 2; }, 2000));
}

// post shows a notice at once when the queue is idle, and it returns only once the queue is empty
// again. Posts made while a box is open wait in a queue of at most kMaxWaiting distinct texts. A
// repeat of a waiting or open text is merged. A new text that finds the queue full is dropped and
// counted, so 20 texts posted twice each drop 2 × (20 − kMaxWaiting).
TEST(NoticeQueue, OneBoxAtATimeWithABoundedCoalescedQueue) {
    QStringList shown;
    int depth = 0, deepest = 0;
    // The show function is built before q exists, so it reaches the queue through this pointer,
    // set just after.
    NoticeQueue *queue = nullptr;
    NoticeQueue q([&](const QString &text) {
        deepest = std::max(deepest, ++depth);
        shown.append(text);
        // While the first box is open, forty notices arrive (twenty texts, each twice) and
        // the open box's own text once more.
        if (text == "first") {
            for (int i = 0; i < 40; ++i)
                queue->post(QStringLiteral("n%1").arg(i % 20));
            queue->post("first");
        }
        --depth;
    });
    queue = &q;
    q.post("first");
    QStringList expected{"first"};
    for (int i = 0; i < NoticeQueue::kMaxWaiting; ++i)
        expected.append(QStringLiteral("n%1").arg(i));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(q.dropped(), 2 * (20 - NoticeQueue::kMaxWaiting));
    EXPECT_EQ(q.waiting(), 0);
    q.post("again");
    EXPECT_EQ(shown.last(), "again") << "the queue takes notices again once it is idle";
}

// Each box pumps the event loop, which can deliver more notices while it is open. deepest stays 1
// only if those notices wait instead of opening a nested box. All texts differ, so every notice is
// either shown or counted as dropped.
TEST(NoticeQueue, AFloodOnOneConnectionNeverNestsBoxes) {
    RuntimeEnvironment env;
    const QString title = uniqueTitle();
    NoticeServer server;
    ASSERT_TRUE(server.listen(title));
    int depth = 0, deepest = 0, shown = 0;
    // Each box runs its own event loop for a moment, as a modal box does.
    NoticeQueue queue([&](const QString &) {
        deepest = std::max(deepest, ++depth);
        ++shown;
        pump(5);
        --depth;
    });
    int received = 0;
    QObject::connect(&server, &NoticeServer::noticeReceived, [&](const NoticeMessage &m) {
        QString text;
        ++received;
        if (decodeNotice(m, &text))
            queue.post(text);
    });

    constexpr int kFlood = 8000;
    QByteArray bytes;
    for (int i = 0; i < kFlood; ++i)
        bytes += wire(notice(kNoticeTag, "notice " + QByteArray::number(i)));
    const QByteArray path = QFile::encodeName(server.serverName());
    // A plain socket on its own thread, because the writes block once the socket buffer fills, and
    // only the main thread's event loop drains it.
    std::thread sender([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // address is zeroed first, so the copied path ends with a zero whenever it is shorter than
        // sun_path.
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            for (qsizetype at = 0; at < bytes.size();) {
                const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
                // Stops on error or a closed peer instead of looping forever.
                if (n <= 0)
                    break;
                at += n;
            }
        }
        ::close(fd);
    });
    // Also waits for the open box to close, so the counts below are final.
    const bool all = waitFor([&] { return received == kFlood && depth == 0; }, 20000);
    // Joined before any assertion can return early, because the thread uses this function's
    // locals.
    sender.join();
    ASSERT_TRUE(all) << received << " of " << kFlood << " notices arrived";
    pump(50);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(shown + queue.dropped(), kFlood);
    EXPECT_LE(queue.waiting(), 0);
}

} // namespace
