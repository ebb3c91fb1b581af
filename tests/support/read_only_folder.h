#pragma once

// A folder nobody may write into, root included. Its modes say read-only; root would write
// anyway through its capabilities, so what must feel the folder read-only runs without them:
// a child process (r8ctl) drops them before it starts, this test's own thread for a scope.
// CI runs as root, where a mode alone proves nothing.
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QString>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace read_only {

// The capabilities that let root write, or change modes, where the modes say no.
inline constexpr int kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

// For QProcess::setChildProcessModifier: the program the child starts has none of them.
// Fails silently where they were never there (not root).
inline void dropInChild() {
    for (int cap : kOverrides)
        ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
}

// The calling thread without them until the end of the scope (capabilities are per thread).
class ThreadScope {
public:
    ThreadScope() {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        for (int cap : kOverrides)
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_changed = ::syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~ThreadScope() {
        if (m_changed)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    ThreadScope(const ThreadScope &) = delete;
    ThreadScope &operator=(const ThreadScope &) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
    bool m_changed = false;
};

// Takes write permission from `path` (a folder or a file) and everything below it, for its
// lifetime.
class Tree {
public:
    explicit Tree(const QString &path) : m_path(path) { setWritable(false); }
    ~Tree() { setWritable(true); }
    Tree(const Tree &) = delete;
    Tree &operator=(const Tree &) = delete;

    // For a folder: true when a file cannot be made in it by a child started with dropInChild():
    // false where nothing can take the right away (then the test has nothing to show).
    bool holdsForChildren() const {
        QProcess p;
        p.setChildProcessModifier(dropInChild);
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral(": > '%1/.probe'").arg(m_path)});
        p.waitForFinished(10000);
        const bool held = p.exitCode() != 0;
        QFile::remove(m_path + QStringLiteral("/.probe"));
        return held;
    }
    // The same for this thread inside a ThreadScope.
    bool holdsForThisThread() const {
        const ThreadScope scope;
        QFile probe(m_path + QStringLiteral("/.probe"));
        const bool held = !probe.open(QIODevice::WriteOnly);
        probe.remove();
        return held;
    }

private:
    void setWritable(bool writable) const {
        QDirIterator it(m_path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList paths{m_path};
        while (it.hasNext())
            paths.append(it.next());
        // Qt sets the owner's write bit for WriteUser too.
        const auto write = QFileDevice::WriteOwner | QFileDevice::WriteUser |
                           QFileDevice::WriteGroup | QFileDevice::WriteOther;
        for (const QString &p : paths) {
            const QFileDevice::Permissions now = QFile::permissions(p);
            QFile::setPermissions(p, writable ? now | QFileDevice::WriteOwner : now & ~write);
        }
    }

    QString m_path;
};

} // namespace read_only
