// The two command patterns every command row goes through, and the waits that serialise
// transfers.
#include "hid_thread.h"
#include "thread_sanitizer.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <cstring>

namespace {

// A row length of kLengthFromSlot takes the caller's slot length. Either length is then clamped to
// 0..kDataBufferSize, so a slot length of 600 gives 512 and a negative one gives 0.
int dataLengthOf(int rowLength, int slotLength) {
    const int n = rowLength == kLengthFromSlot ? slotLength : rowLength;
    return std::clamp(n, 0, Hid_Thread::kDataBufferSize);
}

qint64 steadyMs() {
    return QDeadlineTimer::current().deadline();
}

void storeFrame(uchar report[], const CommandFrame &frame) {
    report[0] = 0x00;
    std::memcpy(report + 1, frame.data(), frame.size());
}

} // namespace

// Claims the idle flag by turning true into false. It makes up to 255 tries of at most 8 ms each,
// about 2 s when the layer stays busy, and then returns false with the flag untouched.
bool Hid_Thread::waitIdle() {
    for (int tries = kIdleTries; tries > 0; --tries) {
        bool expected = true;
        if (m_idle.compare_exchange_strong(expected, false, std::memory_order_acquire))
            return true;
        // 8 ms, or less when the running transfer ends sooner: a command that follows
        // another then starts when the first one ends, not up to 8 ms later.
        {
            QMutexLocker lock(&m_idleMutex);
            // Checked again under the mutex that releaseIdle takes after storing true, so a
            // release between the failed exchange and the wait is not slept through.
            if (!m_idle.load(std::memory_order_acquire))
                waitCondition(m_idleReleased, m_idleMutex,
                              QDeadlineTimer(kPauseMs, Qt::PreciseTimer));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return false;
}

void Hid_Thread::releaseIdle() {
    m_idle.store(true, std::memory_order_release);
    QMutexLocker lock(&m_idleMutex);
    m_idleReleased.wakeAll();
}

void Hid_Thread::armAck() {
    m_ack.store(false, std::memory_order_release);
}

// The pause is 64 ms in all when the watch saw an acknowledgement in that time. Otherwise the flag
// is set back to true, the pause is counted as full, and 64 ms more pass without another check.
void Hid_Thread::waitAck() {
    m_pacer->pause(kAckPauseMs);
    if (m_ack.load(std::memory_order_acquire))
        return;
    m_ack.store(true, std::memory_order_release);
    m_fullAckPauses.fetch_add(1, std::memory_order_relaxed);
    m_pacer->pause(kAckPauseMs);
}

// Write tasks on the pool and reads on the GUI thread both push here, hence the mutex; only the
// newest kKeptResults stay, the oldest dropped first.
void Hid_Thread::keepResult(quint64 serial, uchar code, TransferOutcome outcome, qint64 calledAt) {
    const qint64 ms = steadyMs() - calledAt;
    QMutexLocker lock(&m_resultMutex);
    m_results.push_back({serial, code, outcome, ms});
    while (m_results.size() > size_t(kKeptResults))
        m_results.pop_front();
}

QList<Hid_Thread::TransferResult> Hid_Thread::transferResultsSince(quint64 serial) const {
    QList<TransferResult> list;
    {
        QMutexLocker lock(&m_resultMutex);
        for (const TransferResult &r : m_results) {
            if (r.serial >= serial)
                list.append(r);
        }
    }
    // Write tasks and reads end on different threads, so results can be kept out of serial order;
    // sorting puts them back.
    std::sort(list.begin(), list.end(),
              [](const TransferResult &a, const TransferResult &b) { return a.serial < b.serial; });
    return list;
}

void Hid_Thread::runSendTask(int dataLength, bool ackWait, quint64 serial, uchar code,
                             qint64 calledAt) {
    takeOver(this);
    const bool ok = sendFrame(dataLength, ackWait);
    keepResult(serial, code, ok ? TransferOutcome::Done : TransferOutcome::Failed, calledAt);
    // Decremented only after the result is kept, so once waitForTransfers returns, the results can
    // be read.
    m_sendTasks.fetch_sub(1, std::memory_order_acq_rel);
}

void Hid_Thread::runSet(const SetCommand &row, std::initializer_list<uchar> args,
                        const uchar *block, int slotLength) {
    // The serial is taken before the wait, so a command that finds the layer busy still leaves a
    // Busy result under its own number.
    const quint64 serial = startTransfer();
    const qint64 calledAt = steadyMs();
    if (!waitIdle()) {
        qDebug("%s", row.message);
        keepResult(serial, row.code, TransferOutcome::Busy, calledAt);
        return;
    }
    // The buffers are filled while this thread holds the idle flag, which stays false until
    // sendFrame releases it, so no other command overwrites them before the write task sends them.
    storeFrame(requestReport, frameFor(row.code, row.request, args));
    const int n = block ? dataLengthOf(row.dataLength, slotLength) : 0;
    if (n > 0)
        std::memcpy(dataBuffer, block, size_t(n));
    // Started and never awaited: the caller only pays for waitIdle (and the optional sleep).
    m_sendTasks.fetch_add(1, std::memory_order_acq_rel);
    handOver(this);
    QFuture<void> task = QtConcurrent::run(QThreadPool::globalInstance(), &Hid_Thread::runSendTask,
                                           this, n, row.ackWait, serial, row.code, calledAt);
    Q_UNUSED(task);
    if (row.sleepAfterStart)
        m_pacer->pause(kPauseMs);
}

Hid_Thread::ReadOutcome Hid_Thread::runRead(const ReadCommand &row,
                                            std::initializer_list<uchar> args,
                                            std::initializer_list<uchar *> outs, uchar *block,
                                            int slotLength) {
    const quint64 serial = startTransfer();
    const qint64 calledAt = steadyMs();
    if (!waitIdle()) {
        qDebug("%s", row.message);
        keepResult(serial, row.code, TransferOutcome::Busy, calledAt);
        return ReadOutcome::Busy;
    }
    const CommandFrame frame = frameFor(row.code, row.request, args);
    storeFrame(requestReport, frame);

    // Preset the reply so that a failed read yields the caller's values or zeros.
    replyReport[0] = 0x00;
    std::fill(replyReport + 1, replyReport + kFrameReportSize, uchar(0));
    // With Echo, the reply starts as the request's first 7 frame bytes with each caller value at
    // its out offset. For example, offsets {2, 3} put the first two values in replyReport[3] and
    // [4], so a failed read gives them back unchanged.
    if (row.preset == ReplyPreset::Echo) {
        std::memcpy(replyReport + 1, frame.data(), 7);
        int k = 0;
        for (uchar *out : outs) {
            if (k >= int(row.out.size()) || row.out[size_t(k)] == kNoOut)
                break;
            replyReport[1 + row.out[size_t(k)]] = *out;
            ++k;
        }
    }
    const int n = block ? dataLengthOf(row.dataLength, slotLength) : 0;
    if (n > 0)
        std::memcpy(dataBuffer, block, size_t(n));

    const bool ok = queryFrame(n);
    keepResult(serial, row.code, ok ? TransferOutcome::Done : TransferOutcome::Failed, calledAt);

    // Rows marked onlyOnSuccess leave outs and block untouched on failure. Others get the preset
    // bytes, plus dataBuffer holding the passed block with any data reports read before the
    // failure.
    if (ok || !row.onlyOnSuccess) {
        int k = 0;
        for (uchar *out : outs) {
            if (k >= int(row.out.size()) || row.out[size_t(k)] == kNoOut)
                break;
            *out = replyReport[1 + row.out[size_t(k)]];
            ++k;
        }
        if (n > 0)
            std::memcpy(block, dataBuffer, size_t(n));
    }
    return ok ? ReadOutcome::Done : ReadOutcome::Failed;
}
