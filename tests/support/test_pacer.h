#pragma once

// The device's pauses for tests: each is recorded with the thread that took it and, unless
// the test asks for real time, not waited; the handshake's clock reads the second the test
// set, or the system's until it sets one.
#include "pacer.h"

#include <QList>
#include <QMutex>
#include <QThread>

#include <atomic>

class TestPacer : public Pacer {
public:
    enum Mode {
        Instant,  // pauses return at once: the flags they wait on are checked at once
        RealTime, // pauses wait as the real pacer does: for tests of the pauses themselves
    };
    explicit TestPacer(Mode mode = Instant) : m_mode(mode) {}

    void pause(int ms) override {
        {
            QMutexLocker lock(&m_mutex);
            m_pauses.append({QThread::currentThread(), ms});
        }
        if (m_mode == RealTime)
            realPacer().pause(ms);
    }
    qint64 currentSecond() override {
        const qint64 second = m_second.load();
        return second >= 0 ? second : realPacer().currentSecond();
    }

    // The clock reads `second` from now on; a negative one gives the system's clock back.
    void setSecond(qint64 second) { m_second.store(second); }

    // The pauses taken since the last clear(), in milliseconds, in order; by every thread,
    // or by `thread` only.
    QList<int> pauses(const QThread *thread = nullptr) const { return select(thread, true); }
    // The pauses of every thread but `thread` (the write tasks', seen from the caller's).
    QList<int> pausesBesides(const QThread *thread) const { return select(thread, false); }
    qint64 pausedMs(const QThread *thread = nullptr) const {
        qint64 total = 0;
        for (int ms : pauses(thread))
            total += ms;
        return total;
    }
    void clear() {
        QMutexLocker lock(&m_mutex);
        m_pauses.clear();
    }

private:
    QList<int> select(const QThread *thread, bool on) const {
        QMutexLocker lock(&m_mutex);
        QList<int> list;
        for (const Pause &p : m_pauses) {
            if (!thread || (p.thread == thread) == on)
                list.append(p.ms);
        }
        return list;
    }

    struct Pause {
        const QThread *thread;
        int ms;
    };
    const Mode m_mode;
    std::atomic<qint64> m_second{-1};
    mutable QMutex m_mutex;
    QList<Pause> m_pauses;
};
