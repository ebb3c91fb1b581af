/*
 * Wraps a HID backend so that a run on the mouse's primary interface stops at the first sign of
 * trouble and stays stopped. Opening a path that isMousePrimary accepts, and every report on that
 * handle, must pass admit, which turns an expired run deadline into a fault. A failed call, a
 * report slower than reportMs, an empty read, or a feature reply that does not echo the last
 * request's command code also sets the fault. Only the first reason is kept, under the mutex,
 * until restart clears it and rearms the deadline. Other interfaces pass through unguarded but
 * cannot be opened once a fault is set.
 */
#include "bounded_bus.h"

#include "cipher.h"
#include "device_flags.h"
#include "mouse_commands.h"

#include <QElapsedTimer>

#include <cstring>

// One open interface behind the guard.
class BoundedHandle : public HidDevice {
public:
    BoundedHandle(BoundedBus *bus, std::unique_ptr<HidDevice> inner, bool guarded)
        : m_bus(bus), m_inner(std::move(inner)), m_guarded(guarded) {}

    int sendFeatureReport(const unsigned char *data, size_t length) override {
        // The request's command code is noted before the send, so the next getFeatureReport can
        // check the echo against it.
        return report([&] {
            m_bus->noteRequest(data, length);
            return m_inner->sendFeatureReport(data, length);
        });
    }

    int getFeatureReport(unsigned char *data, size_t length) override {
        const int n = report([&] { return m_inner->getFeatureReport(data, length); });
        // Unguarded handles, failed reads (already faulted inside report) and replies that echo
        // the request return the count as it is; any other reply faults the bus and reads as a
        // failure.
        if (!m_guarded || n < 0 || m_bus->answersRequest(data, size_t(n)))
            return n;
        m_bus->stop(QStringLiteral("the mouse answered with noise"));
        return -1;
    }

    int write(const unsigned char *data, size_t length) override {
        return report([&] { return m_inner->write(data, length); });
    }

    int readTimeout(unsigned char *data, size_t length, int timeoutMs) override {
        const int n = report([&] { return m_inner->readTimeout(data, length, timeoutMs); });
        // On the primary interface only the data phase reads, and it needs every report.
        if (m_guarded && n == 0)
            m_bus->stop(QStringLiteral("the mouse sent no data"));
        return n;
    }

private:
    // Each guarded call must be admitted first; a call that returns zero is neither timed against
    // the limit nor faulted here.
    template <typename Call> int report(Call call) {
        if (!m_guarded)
            return call();
        if (!m_bus->admit())
            return -1;
        QElapsedTimer clock;
        clock.start();
        const int n = call();
        const qint64 ms = clock.elapsed();
        if (n < 0)
            m_bus->stop(QStringLiteral("the mouse stopped answering"));
        else if (n > 0 && ms > m_bus->limits().reportMs)
            m_bus->stop(QStringLiteral("the mouse took %1 ms over one report (r8ctl allows %2 ms)")
                            .arg(ms)
                            .arg(m_bus->limits().reportMs));
        return n;
    }

    BoundedBus *m_bus;
    std::unique_ptr<HidDevice> m_inner;
    bool m_guarded;
};

BoundedBus::BoundedBus(std::unique_ptr<HidBackend> inner,
                       std::function<bool(const QString &)> isMousePrimary, Limits limits)
    : m_inner(std::move(inner)), m_isMousePrimary(std::move(isMousePrimary)), m_limits(limits),
      m_deadline(limits.runMs) {}

BoundedBus::~BoundedBus() = default;

QList<HidInterfaceInfo> BoundedBus::enumerate(unsigned short vid, unsigned short pid) {
    return m_inner->enumerate(vid, pid);
}

std::unique_ptr<HidDevice> BoundedBus::open(const QString &path) {
    // With no isMousePrimary callback, no handle is guarded.
    const bool guarded = m_isMousePrimary && m_isMousePrimary(path);
    if (guarded ? !admit() : !fault().isEmpty())
        return nullptr;
    std::unique_ptr<HidDevice> device = m_inner->open(path);
    if (!device)
        return nullptr;
    return std::make_unique<BoundedHandle>(this, std::move(device), guarded);
}

void BoundedBus::restart() {
    QMutexLocker lock(&m_mutex);
    m_fault.clear();
    m_requestCode = -1;
    m_deadline.setRemainingTime(m_limits.runMs);
}

QString BoundedBus::fault() const {
    QMutexLocker lock(&m_mutex);
    return m_fault;
}

bool BoundedBus::admit() {
    QMutexLocker lock(&m_mutex);
    // The deadline is checked only on admission, so a run that passes it during a report faults on
    // its next call; with runMs 30000 the message reads "within 30 s".
    if (m_fault.isEmpty() && m_deadline.hasExpired())
        m_fault =
            QStringLiteral("the mouse did not finish within %1 s").arg(m_limits.runMs / 1000.0);
    return m_fault.isEmpty();
}

void BoundedBus::stop(const QString &reason) {
    QMutexLocker lock(&m_mutex);
    // Later reasons are dropped, so the first fault is the one reported.
    if (m_fault.isEmpty())
        m_fault = reason;
}

void BoundedBus::noteRequest(const unsigned char *report, size_t length) {
    // Reports shorter than the report id plus an 8-byte frame leave the previous code in place.
    if (length < 9)
        return;
    uchar frame[8];
    std::memcpy(frame, report + 1, 8);
    // With encryption on, the frame is deciphered with the secrecy code, so the plain command code
    // is what gets stored.
    if (DeviceFlags::encryption.load(std::memory_order_acquire)) {
        uchar code[8];
        copySecrecyCode(code);
        USBDataDecipher(frame, code);
    }
    QMutexLocker lock(&m_mutex);
    m_requestCode = frame[0];
}

bool BoundedBus::answersRequest(const unsigned char *report, size_t length) const {
    if (length < 9)
        return false;
    int code;
    {
        QMutexLocker lock(&m_mutex);
        code = m_requestCode;
    }
    // With no request noted, after restart or before any send, no reply counts as an answer.
    if (code < 0)
        return false;
    // The device echoes the command code in reply byte 0. The transport deciphers the reply
    // of a frame-only read and takes that of a read with a data phase as it comes, which the
    // host never reads back; there either form is taken.
    const ReadCommand *row = findRow(MouseCommands::kRead, uchar(code));
    const bool frameOnly = row && row->dataLength == 0;
    uchar frame[8];
    std::memcpy(frame, report + 1, 8);
    if (!frameOnly && frame[0] == code)
        return true;
    if (!DeviceFlags::encryption.load(std::memory_order_acquire))
        return frame[0] == code;
    uchar secrecy[8];
    copySecrecyCode(secrecy);
    USBDataDecipher(frame, secrecy);
    return frame[0] == code;
}
