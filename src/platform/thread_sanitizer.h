#pragma once

// What ThreadSanitizer cannot see through Qt's library, told to it. Our code is built with
// the sanitizer; Qt's library is not, so the locks and queues inside it are invisible:
// - QMutex::lock and unlock are inline and report themselves, but QWaitCondition::wait gives
//   the mutex back and takes it again inside the library. Unannotated, the mutex looks held
//   by the waiting thread all along: the next lock by another thread is reported as a double
//   lock, and what the waiter reads after waking as a race.
// - A task handed to a thread pool reaches its thread through the pool's own queue, so what
//   the caller wrote before starting it looks unordered with what the task reads.
// Without the sanitizer these are the plain calls.
#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#if defined(__SANITIZE_THREAD__)
#define R8_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define R8_THREAD_SANITIZER 1
#endif
#endif
#ifdef R8_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

// QWaitCondition::wait(&mutex) with the release and the retake of `mutex` told to the
// sanitizer, at the mutex's address and with the flags QMutex's own annotations use.
// `mutex` must be locked by the caller, as for QWaitCondition::wait.
inline bool waitCondition(QWaitCondition &condition, QMutex &mutex, QDeadlineTimer deadline) {
#ifdef R8_THREAD_SANITIZER
    __tsan_mutex_pre_unlock(&mutex, 0);
    __tsan_mutex_post_unlock(&mutex, 0);
#endif
    const bool woken = condition.wait(&mutex, deadline);
#ifdef R8_THREAD_SANITIZER
    __tsan_mutex_pre_lock(&mutex, 0);
    __tsan_mutex_post_lock(&mutex, 0, 0);
#endif
    return woken;
}

// The caller calls handOver(owner) just before starting a pool task that works on `owner`,
// and the task calls takeOver(owner) first: everything written before the start is then
// ordered before what the task reads. The same pair the other way round, handOver at the
// task's end and takeOver after QFuture::waitForFinished, orders what the task wrote
// before what its waiter reads (PoolTaskScope does both ends in the task).
inline void handOver([[maybe_unused]] const void *owner) {
#ifdef R8_THREAD_SANITIZER
    __tsan_release(const_cast<void *>(owner));
#endif
}

inline void takeOver([[maybe_unused]] const void *owner) {
#ifdef R8_THREAD_SANITIZER
    __tsan_acquire(const_cast<void *>(owner));
#endif
}

// Held for the whole of a pool task that a caller waits for with QFuture::waitForFinished.
class PoolTaskScope {
public:
    explicit PoolTaskScope(const void *owner) : m_owner(owner) { takeOver(owner); }
    ~PoolTaskScope() { handOver(m_owner); }
    PoolTaskScope(const PoolTaskScope &) = delete;
    PoolTaskScope &operator=(const PoolTaskScope &) = delete;

private:
    const void *m_owner;
};
