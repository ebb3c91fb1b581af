#pragma once

#include <QString>

#include <memory>

class QLockFile;

// A lock file that every process writing a group of files takes around its read, change
// and write, so that two writers never build their change on the same old version. The
// window and each r8ctl take the one beside the profiles.
//
// The lock is held by a process, not a thread; one object per process and group. A lock
// whose owner died (kill -9) is taken over at once; a lock held by a live process is never
// taken over, however old.
class WriterLock {
public:
    explicit WriterLock(const QString &fileName);
    ~WriterLock();
    WriterLock(const WriterLock &) = delete;
    WriterLock &operator=(const WriterLock &) = delete;

    // Waits up to `waitMs` for the lock. False when it could not be had; `reason` (may be
    // null) then says why, in words for a message: the folder cannot be written, or which
    // process holds the lock.
    bool acquire(int waitMs, QString *reason = nullptr);
    void release();
    bool isHeld() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};
