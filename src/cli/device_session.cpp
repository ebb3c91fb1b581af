/*
 * Opens the mouse on demand and reports how its transfers ended. connect() builds the bus once,
 * either emulated or hidapi, wraps it in a BoundedBus given a predicate matching the mouse's
 * primary path, wires Hid_Thread to it and runs the device check. The session serves as the
 * check's owner window, so a refusal lands in RefusalText and in postCloseRequest. The serial of
 * the first transfer after the handshake is kept, so transferOutcome() judges only the command's
 * own transfers and names the first failed command through kSettingNames.
 */
#include "device_session.h"

#include "bounded_bus.h"
#include "device_check.h"
#include "device_flags.h"
#include "dialogs.h"
#include "emulated_bus.h"
#include "hidapi_backend.h"

#include <QSettings>

namespace {

// The handshake tells the user with a warning box; here its text becomes the error.
class RefusalText : public Dialogs {
public:
    QString text;
    // Keeps only the latest warning text; question() always answers no and both file dialogs
    // return empty.
    void warning(const QString &, const QString &t) override { text = t; }
    bool question(const QString &, const QString &) override { return false; }
    QString openFile(const QString &, const QString &, const QString &) override { return {}; }
    QString saveFile(const QString &, const QString &, const QString &) override { return {}; }
};

constexpr int kMouseIndex = 1;

// What r8ctl calls each mouse command when it did not get through.
const struct {
    uchar code;
    const char *setting;
} kSettingNames[] = {
    {0x01, "the report rate"},
    {0x03, "the function option (scroll swap)"},
    {0x07, "the LED instruction"},
    {0x0B, "the current DPI stage"},
    {0x0D, "the lighting effect"},
    {0x10, "the stage colours"},
    {0x11, "the DPI values"},
    {0x12, "the button assignments"},
    {0x13, "the macro"},
    {0x81, "the report rate"},
    {0x83, "the function option (sensor type)"},
    {0x87, "the logo LED"},
    {0x8B, "the current DPI stage"},
    {0x8D, "the lighting effect"},
    {0x90, "the stage colours"},
    {0x91, "the number of DPI stages"},
    {0x92, "the button assignments"},
    {0x93, "the macro"},
};

// Unlisted codes get a generic name, and toUpper applies to the whole string, so 0x2A becomes
// "COMMAND 2AH".
QString settingName(uchar code) {
    for (const auto &row : kSettingNames) {
        if (row.code == code)
            return QString::fromLatin1(row.setting);
    }
    return QStringLiteral("command %1H").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

DeviceSession::DeviceSession(EmulatorCommandLine emulation, QSettings *apConfig, QString title,
                             Pacer *pacer)
    : m_emulation(std::move(emulation)), m_apConfig(apConfig), m_title(std::move(title)),
      m_refusal(std::make_unique<RefusalText>()), m_hid(nullptr, pacer) {}

DeviceSession::~DeviceSession() {
    finish();
}

Dialogs *DeviceSession::ownerDialogs() const {
    return m_refusal.get();
}

bool DeviceSession::isDemo() const {
    return DeviceFlags::demo.load(std::memory_order_acquire);
}

// m_tried makes the check run once per session until reconnect() clears it; the bus is built on
// first use only and restarted on every try.
Status DeviceSession::connect() {
    if (m_tried)
        return m_outcome;
    m_tried = true;
    if (!m_bus) {
        std::unique_ptr<HidBackend> bus;
        if (m_emulation.emulate)
            bus = std::make_unique<EmulatedBus>(m_emulation.options);
        else
            bus = std::make_unique<HidapiBackend>();
        // The predicate looks up the mouse entry on each call, so it follows the device list as it
        // changes.
        m_bus = std::make_unique<BoundedBus>(
            std::move(bus),
            [this](const QString &path) { return entry(kMouseIndex).primaryPath == path; },
            BoundedBus::Limits());
    }
    m_bus->restart();
    m_hid.setBackend(m_bus.get());
    m_hid.setOwnerWindow(this);
    m_hid.setAppConfig(m_apConfig);

    QSettings table(QStringLiteral(":/DevInfo.ini"), QSettings::IniFormat);
    runDeviceCheck(m_hid, table, m_apConfig);
    // Being connected needs both the device flag and no close request from the handshake, which
    // sets m_refused.
    m_connected = DeviceFlags::connected.load(std::memory_order_acquire) && !m_refused;
    // Transfers numbered from here on belong to the command, not to the handshake.
    m_firstSerial = m_hid.nextTransferSerial();
    if (!m_connected) {
        // An empty warning falls back to the program's own "Can not detect" line with the mouse's
        // name.
        const QString text = static_cast<RefusalText *>(m_refusal.get())->text;
        m_outcome = Status::deviceFailure(
            text.isEmpty() ? QStringLiteral("Can not detect %1 !").arg(entry(kMouseIndex).name)
                           : text);
    }
    return m_outcome;
}

// Waits for running transfers and stops the watch before clearing the state, so the check starts
// over on the same bus.
Status DeviceSession::reconnect() {
    if (m_tried) {
        finish();
        m_tried = false;
        m_refused = false;
        m_connected = false;
        m_outcome = Status::done();
        static_cast<RefusalText *>(m_refusal.get())->text.clear();
    }
    return connect();
}

HidBackend *DeviceSession::bus() const {
    return m_bus ? m_bus->inner() : nullptr;
}

QString DeviceSession::fault() const {
    return m_bus ? m_bus->fault() : QString();
}

void DeviceSession::renewBudget() {
    if (m_bus)
        m_bus->restart();
}

DeviceEntry DeviceSession::entry(int index) const {
    const QList<DeviceEntry> list = m_hid.deviceList();
    for (const DeviceEntry &e : list) {
        if (e.index == index)
            return e;
    }
    return {};
}

void DeviceSession::finish() {
    m_hid.waitForTransfers();
    m_hid.stopWatch();
}

// Only the first failed transfer is reported. Codes with bit 0x80 set are phrased as unanswered
// questions: 0x91 gives "the mouse did not report the number of DPI stages", while 0x11 gives "the
// DPI values did not reach the mouse".
Status DeviceSession::transferOutcome() const {
    if (!m_connected || isDemo())
        return Status::done();
    for (const Hid_Thread::TransferResult &r : m_hid.transferResultsSince(m_firstSerial)) {
        if (r.outcome == Hid_Thread::TransferOutcome::Done)
            continue;
        const QString name = settingName(r.code);
        return failure(r.code & 0x80 ? QStringLiteral("the mouse did not report %1").arg(name)
                                     : QStringLiteral("%1 did not reach the mouse").arg(name));
    }
    return Status::done();
}

// The bus's fault, when there is one, is added after a colon.
Status DeviceSession::failure(const QString &what) const {
    const QString why = fault();
    return Status::deviceFailure(why.isEmpty() ? what : what + QStringLiteral(": ") + why);
}
