/*
 * Serves the virtual mouse and keyboard as HID interfaces. The bus enumerates and opens
 * "emulated:<name>:<1|2>" paths, and each handle it returns passes feature reports, output reports
 * and reads to its slot's VirtualDevice under the one bus mutex, logging every report that
 * crosses. A handle stays tied to its slot by the slot's generation number, so any removal, by
 * unplug or by a Removal fault, ends every handle opened before it. Faults are driven by counting
 * interface 1 reports in countReport, which switches the devices' fault flags report by report.
 * Writes and removals wake m_changed so that blocked reads check again.
 */
#include "emulated_bus.h"

#include "thread_sanitizer.h"

#include <QThread>

#include <algorithm>
#include <cstring>

// One open interface of a virtual device.
class EmulatedHandle : public HidDevice {
public:
    // Stores the slot's generation and the open time; takeInput uses the open time to drop
    // acknowledgements queued before this handle existed.
    EmulatedHandle(EmulatedBus *bus, EmulatedBus::Slot *slot, int iface)
        : m_bus(bus), m_slot(slot), m_iface(iface), m_generation(slot->generation),
          m_openedAt(bus->m_clock.elapsed()) {}

    // The device gets the 9-byte report (report ID plus frame) and the current time, which fixes
    // when its acknowledgement falls due; the deciphered frame goes to the log only when the
    // cipher is on.
    int sendFeatureReport(const unsigned char *data, size_t length) override {
        if (!begin(true))
            return -1;
        QMutexLocker lock(&m_bus->m_mutex);
        if (!alive())
            return -1;
        QByteArray plain;
        const QByteArray bytes(reinterpret_cast<const char *>(data), int(length));
        m_slot->device->setFeature(data, length, m_bus->m_clock.elapsed(), &plain);
        m_bus->record(WireRecord::Out, WireRecord::Feature, m_iface, bytes,
                      m_bus->m_options.cipher ? plain : QByteArray());
        // Wakes readers blocked in readTimeout so they find the acknowledgement that may just have
        // been queued.
        m_bus->m_changed.wakeAll();
        return int(length);
    }

    int getFeatureReport(unsigned char *data, size_t length) override {
        if (!begin(true))
            return -1;
        QMutexLocker lock(&m_bus->m_mutex);
        if (!alive())
            return -1;
        QByteArray report, plain;
        // As getFeature is written, this fails only under the NoAnswer fault; the reply is a
        // report ID byte followed by the 8-byte frame.
        if (!m_slot->device->getFeature(&report, &plain))
            return -1;
        // A short buffer truncates: a length of 4 copies the report ID and the first three frame
        // bytes, and the log shows those same four bytes.
        const int n = std::min(int(length), int(report.size()));
        std::memcpy(data, report.constData(), size_t(n));
        m_bus->record(WireRecord::In, WireRecord::Feature, m_iface, report.left(n), plain);
        return n;
    }

    int write(const unsigned char *data, size_t length) override {
        if (!begin(false))
            return -1;
        QMutexLocker lock(&m_bus->m_mutex);
        if (!alive())
            return -1;
        // Output reports feed the data phase of a pending set command; the device ignores them
        // when no set is pending.
        m_slot->device->output(data, length, m_bus->m_clock.elapsed());
        m_bus->record(WireRecord::Out, WireRecord::Output, m_iface,
                      QByteArray(reinterpret_cast<const char *>(data), int(length)));
        m_bus->m_changed.wakeAll();
        return int(length);
    }

    int readTimeout(unsigned char *data, size_t length, int timeoutMs) override {
        if (!begin(false))
            return -1;
        QMutexLocker lock(&m_bus->m_mutex);
        // A negative timeout waits without end (deadline -1); otherwise, for example, timeoutMs
        // 100 at clock 1000 gives deadline 1100.
        const qint64 deadline = timeoutMs < 0 ? -1 : m_bus->m_clock.elapsed() + timeoutMs;
        for (;;) {
            // Checked again after every wake, so an unplug or a removal fault ends a blocked read
            // with -1.
            if (!alive())
                return -1;
            const qint64 now = m_bus->m_clock.elapsed();
            QByteArray report;
            if (m_slot->device->takeInput(m_iface, now, &report, m_openedAt)) {
                const int n = std::min(int(length), int(report.size()));
                std::memcpy(data, report.constData(), size_t(n));
                m_bus->record(WireRecord::In, WireRecord::Input, m_iface, report.left(n));
                return n;
            }
            // A zero timeout looks once and returns 0 when nothing is due.
            if (deadline >= 0 && now >= deadline)
                return 0;
            // Waits until the deadline or the next queued report's due time, whichever is earlier,
            // and at least 1 ms; with no deadline it wakes every 50 ms. Example: now 1000,
            // deadline 1100, acknowledgement due at 1002 gives a 2 ms wait.
            qint64 wait = deadline < 0 ? 50 : deadline - now;
            const qint64 due = m_slot->device->nextInputDue(m_iface);
            if (due >= 0)
                wait = std::min(wait, std::max<qint64>(1, due - now));
            waitCondition(m_bus->m_changed, m_bus->m_mutex, QDeadlineTimer(wait));
        }
    }

private:
    // A replug does not bring a handle back, because unplug raised the generation; only handles
    // opened afterwards match.
    bool alive() const { return m_slot->plugged && m_slot->generation == m_generation; }
    // At the start of each report: only the primary interface counts towards a fault, and
    // only its command frames and replies (`slowed`) suffer a slow device.
    bool begin(bool slowed) {
        int sleepMs = 0;
        {
            QMutexLocker lock(&m_bus->m_mutex);
            if (!alive())
                return false;
            // Only interface 1 reports are counted; countReport may itself unplug the slot under
            // the Removal fault, which is why alive is checked a second time.
            if (m_iface == 1 && m_bus->countReport(*m_slot) && slowed &&
                m_bus->m_fault == EmulatorFault::Slow)
                sleepMs = m_bus->m_slowMs;
            if (!alive())
                return false;
        }
        // The Slow delay runs after the lock is released, so other handles and bus calls go on
        // meanwhile.
        if (sleepMs > 0)
            QThread::msleep(ulong(sleepMs));
        return true;
    }

    EmulatedBus *m_bus;
    EmulatedBus::Slot *m_slot;
    int m_iface;
    int m_generation;
    qint64 m_openedAt;
};

// The clock starts first because handles and devices take every time from it; the fault settings
// go through setFault so its default for after applies here too.
EmulatedBus::EmulatedBus(const EmulatorOptions &options) : m_options(options) {
    m_clock.start();
    m_mouse.device = std::make_unique<VirtualMouse>(
        options.mouseCode, options.cipher, options.sensorType, options.logoLed, options.dpiStages);
    m_mouse.plugged = options.mouse;
    m_keyboard.device = std::make_unique<VirtualKeyboard>(options.keyboardCode, options.cipher);
    m_keyboard.plugged = options.keyboard;
    for (Slot *slot : {&m_mouse, &m_keyboard})
        slot->device->setAckDelayMs(options.ackDelayMs);
    setFault(options.fault, options.faultAfter, options.slowMs, options.faultReports);
    if (!options.wireLog.isEmpty())
        m_log.openFile(options.wireLog);
}

EmulatedBus::~EmulatedBus() = default;

// Each plugged device whose vid and pid match yields two entries: interface 1 with its first usage
// pair and interface 2 with its second. Unplugged devices are left out.
QList<HidInterfaceInfo> EmulatedBus::enumerate(unsigned short vid, unsigned short pid) {
    QMutexLocker lock(&m_mutex);
    QList<HidInterfaceInfo> found;
    for (const Slot *slot : {&m_mouse, &m_keyboard}) {
        const VirtualDevice::Identity &id = slot->device->identity();
        if (!slot->plugged || id.vid != vid || id.pid != pid)
            continue;
        found.append({QStringLiteral("emulated:%1:1").arg(id.name), id.usagePage, id.usage});
        found.append({QStringLiteral("emulated:%1:2").arg(id.name), id.usagePage2, id.usage2});
    }
    return found;
}

std::unique_ptr<HidDevice> EmulatedBus::open(const QString &path) {
    QMutexLocker lock(&m_mutex);
    // Accepts exactly three colon-separated parts; a non-numeric interface parses to 0 and is
    // refused like any value other than 1 or 2.
    const QStringList parts = path.split(QLatin1Char(':'));
    if (parts.size() != 3 || parts[0] != QLatin1String("emulated"))
        return nullptr;
    Slot *slot = nullptr;
    for (Slot *s : {&m_mouse, &m_keyboard})
        if (s->device->identity().name == parts[1])
            slot = s;
    const int iface = parts[2].toInt();
    if (!slot || !slot->plugged || (iface != 1 && iface != 2))
        return nullptr;
    // Counts successful opens only; every refused path has returned before this point.
    ++m_openCount;
    return std::make_unique<EmulatedHandle>(this, slot, iface);
}

// Raising the generation makes alive() false for every existing handle, and the wake releases
// readers waiting on this slot.
void EmulatedBus::unplug(Which which) {
    QMutexLocker lock(&m_mutex);
    Slot *slot = slotFor(which);
    slot->plugged = false;
    ++slot->generation;
    m_changed.wakeAll();
}

// Leaves the generation as it is, so only new opens reach the device again.
void EmulatedBus::plug(Which which) {
    QMutexLocker lock(&m_mutex);
    slotFor(which)->plugged = true;
}

void EmulatedBus::setFault(EmulatorFault fault, int after, int slowMs, int reports) {
    QMutexLocker lock(&m_mutex);
    m_fault = fault;
    // An after of -1 gives 1 for Removal and 0 for the other faults. Removal ignores reports
    // because the device stays unplugged. The report count restarts here and every device fault
    // flag is cleared until the next counted report.
    m_faultAfter = after >= 0 ? after : fault == EmulatorFault::Removal ? 1 : 0;
    m_faultReports = fault == EmulatorFault::Removal ? 0 : reports;
    m_slowMs = slowMs;
    m_primaryReports = 0;
    setFaultActive(false);
}

void EmulatedBus::setFaultActive(bool active) {
    for (Slot *slot : {&m_mouse, &m_keyboard}) {
        slot->device->setNoAnswer(active && m_fault == EmulatorFault::NoAnswer);
        slot->device->setGarbage(active && m_fault == EmulatorFault::Garbage);
        slot->device->setNoData(active && m_fault == EmulatorFault::NoData);
    }
}

// Example: after 1 and reports 2 leave report 1 alone, hit reports 2 and 3, and switch the flags
// off again from report 4.
bool EmulatedBus::countReport(Slot &slot) {
    const int index = ++m_primaryReports;
    const bool active = m_fault != EmulatorFault::None && index > m_faultAfter &&
                        (m_faultReports == 0 || index <= m_faultAfter + m_faultReports);
    setFaultActive(active);
    // Removal unplugs the slot on the very report that is hit, so the second alive check in begin
    // refuses that report.
    if (active && m_fault == EmulatorFault::Removal) {
        slot.plugged = false;
        ++slot.generation;
        m_changed.wakeAll();
    }
    return active;
}

MouseState EmulatedBus::mouseState() const {
    QMutexLocker lock(&m_mutex);
    // The casts rely on the constructor placing a VirtualMouse in m_mouse and a VirtualKeyboard in
    // m_keyboard.
    return static_cast<const VirtualMouse &>(*m_mouse.device).state();
}

KeyboardState EmulatedBus::keyboardState() const {
    QMutexLocker lock(&m_mutex);
    return static_cast<const VirtualKeyboard &>(*m_keyboard.device).state();
}

// The callback runs while the non-recursive bus lock is held, so it must not call bus methods that
// take the lock.
void EmulatedBus::withDevice(Which which, const std::function<void(VirtualDevice &)> &change) {
    QMutexLocker lock(&m_mutex);
    change(*slotFor(which)->device);
}

void EmulatedBus::withKeyboard(const std::function<void(VirtualKeyboard &)> &change) {
    QMutexLocker lock(&m_mutex);
    change(static_cast<VirtualKeyboard &>(*m_keyboard.device));
}

int EmulatedBus::openCount() const {
    QMutexLocker lock(&m_mutex);
    return m_openCount;
}

// Only handles call this, and they do so with the bus lock held, which keeps log entries in wire
// order.
void EmulatedBus::record(WireRecord::Direction direction, WireRecord::Kind kind, int iface,
                         const QByteArray &bytes, const QByteArray &plain) {
    WireRecord r;
    r.direction = direction;
    r.kind = kind;
    r.iface = iface;
    r.bytes = bytes;
    r.plain = plain;
    m_log.add(r);
}
