/*
 * Sets up one r8ctl run: the constructor builds the application config, the device session over
 * its settings and the profile to work on, taken from --profile or else from the remembered state
 * file. needDevice connects and only then hands the open device to the mouse and key settings
 * objects, so commands call it before they send anything. holdProfiles and commit bracket a
 * command's profile changes, and expectNoMore is the last check of every command's words.
 */
#include "cli.h"

#include "device_link.h"
#include "gsettings_pointer.h"
#include "hid_macro_sender.h"
#include "macro_library.h"
#include "memory_pointer.h"

#include <QDir>
#include <QSettings>

// m_device reads m_appConfig's settings, so this needs m_appConfig declared before m_device in the
// class, as it is now.
Cli::Cli(const CliOptions &options, Pacer *pacer)
    : m_options(options), m_dialogs(options.yes),
      m_appConfig(QStringLiteral("./modules/setting/apConfig.bin"),
                  QStringLiteral("./modules/setting/apConfigD.bin")),
      m_device(options.emulation, m_appConfig.settings(),
               m_appConfig.settings()->value(QStringLiteral("common/name")).toString(), pacer) {
    // A negative option means no --profile was given, so the remembered index is read, with 0 when
    // the file has none; an index that fails isValidIndex, such as a stale value, falls back to 0
    // instead of failing the run.
    int index = options.profile;
    if (index < 0) {
        QSettings state(stateFile(), QSettings::IniFormat);
        index = state.value(QStringLiteral("profile/current"), 0).toInt();
    }
    m_profiles.select(ProfileStore::isValidIndex(index) ? index : 0);
}

// Ending the session here means it is closed even when a command returns early with an error.
Cli::~Cli() {
    m_device.finish();
}

// When reconnect fails, its status is returned before the settings objects are handed a device.
Status Cli::recheckDevice() {
    const Status status = m_device.reconnect();
    if (!status.ok())
        return status;
    return needDevice();
}

// May run several times in one run (a switch and then an apply, or every recheck of a watcher), so
// each step must stand being repeated.
Status Cli::needDevice() {
    const Status status = m_device.connect();
    if (!status.ok())
        return status;
    m_mouse.setDevice(m_device.hid());
    m_keys.setDevice(m_device.hid());
    const QString demo = QStringLiteral("demo mode: nothing is sent to a device");
    // The contains check keeps the demo warning to one entry, however often a device is connected.
    if (m_device.isDemo() && !m_report.warnings().contains(demo))
        m_report.warn(demo);
    return status;
}

int Cli::deviceType() const {
    // r8ctl only ever selects the mouse (the device layer's starting device); the keyboard
    // is only probed, by a device object of its own.
    return DeviceType::kMouse;
}

MacroLibrary Cli::macroLibrary() {
    return MacroLibrary(m_macroFiles, &m_dialogs, hidMacroSender(m_device.hid()));
}

// Made once and kept: under emulation a MemoryPointer, with its notice warned only at creation;
// otherwise the system settings backend.
PointerBackend *Cli::pointerBackend() {
    if (!m_pointer && m_options.emulation.emulate) {
        m_pointer = std::make_unique<MemoryPointer>();
        m_report.warn(QString::fromLatin1(MemoryPointer::kNotice));
    } else if (!m_pointer) {
        m_pointer = std::make_unique<GSettingsPointer>();
    }
    return m_pointer.get();
}

// Relative arguments are resolved against the folder the user started from, because the current
// directory is the program's own; cleanPath folds "..", so "../a.pf" from /home/u/x becomes
// /home/u/a.pf.
QString Cli::userPath(const QString &argument) const {
    return QDir::cleanPath(QDir(m_options.userFolder).absoluteFilePath(argument));
}

// sync forces the write now, so that a read-only folder shows up as AccessError here instead of
// being lost when the object goes away.
bool Cli::rememberProfile(int index) {
    QSettings state(stateFile(), QSettings::IniFormat);
    state.setValue(QStringLiteral("profile/current"), index);
    state.sync();
    return state.status() != QSettings::AccessError;
}

void Cli::holdProfiles() {
    m_edit.emplace(m_profiles);
}

// The hold is ended first, and the failure is read only afterwards, so the check sees everything
// done while the hold was in place.
Status Cli::commit() {
    m_edit.reset();
    const QString failure = m_profiles.takeFailure();
    if (!failure.isEmpty())
        return Status::badInput(failure + QStringLiteral(": the change is not stored"));
    return Status::done();
}

// Problems are checked in a fixed order, and only the first is reported: an option with no value,
// then an unknown option, then a leftover word.
Status expectNoMore(const Arguments &args) {
    if (args.missingValue())
        return Status::badInput(QStringLiteral("%1 needs a value").arg(args.missingValueOf()));
    const QString stray = args.strayOption();
    if (!stray.isEmpty())
        return Status::badInput(QStringLiteral("unknown option '%1'").arg(stray));
    if (!args.isEmpty())
        return Status::badInput(QStringLiteral("unexpected '%1'").arg(args.at(0)));
    return Status::done();
}
