#include "writer_lock.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>

WriterLock::WriterLock(const QString &fileName) : m_lock(std::make_unique<QLockFile>(fileName)) {
    // An edit may outlast any fixed age (a slow mouse): only a dead owner makes it stale.
    m_lock->setStaleLockTime(0);
}

WriterLock::~WriterLock() = default;

bool WriterLock::acquire(int waitMs, QString *reason) {
    if (m_lock->isLocked())
        return true;
    // Short steps rather than QLockFile's doubling sleeps: edits take tens of milliseconds,
    // and the window waits on its GUI thread.
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        if (m_lock->tryLock(0))
            return true;
        if (m_lock->error() != QLockFile::LockFailedError || deadline.hasExpired())
            break;
        QThread::msleep(15);
    }
    if (reason) {
        const QString folder = QFileInfo(m_lock->fileName()).absolutePath();
        qint64 pid = 0;
        QString host, program;
        if (m_lock->error() == QLockFile::PermissionError)
            *reason = QStringLiteral("the folder %1 cannot be written").arg(folder);
        else if (m_lock->error() == QLockFile::LockFailedError &&
                 m_lock->getLockInfo(&pid, &host, &program))
            *reason = QStringLiteral("%1 (process %2) is changing the files in %3")
                          .arg(program.isEmpty() ? QStringLiteral("another program") : program)
                          .arg(pid)
                          .arg(folder);
        else
            *reason = QStringLiteral("the lock %1 cannot be taken").arg(m_lock->fileName());
    }
    return false;
}

void WriterLock::release() {
    m_lock->unlock();
}

bool WriterLock::isHeld() const {
    return m_lock->isLocked();
}
