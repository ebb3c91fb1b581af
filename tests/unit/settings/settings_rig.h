/*
 * The constructor turns an option string into an emulated bus, writes the device table and app
 * config into the program folder, runs the device check over them, and only then hands the device
 * to the three settings objects and empties the wire log. After that, the log holds only traffic
 * caused by the test itself. Every log reader first waits for pending transfers, so a setter's
 * frames are already recorded when it returns. `bytes()` builds expected payloads from plain
 * integers.
 */
#pragma once

// A mouse on the emulated bus, connected through the real device check, with the settings
// operations over a profile store in a throw-away program folder.
#include "device_check.h"
#include "device_flags.h"
#include "emulated_bus.h"
#include "fake_dialogs.h"
#include "hid_thread.h"
#include "key_assignment.h"
#include "keyboard_settings.h"
#include "mouse_settings.h"
#include "profile_store.h"
#include "program_folder.h"
#include "qt_print.h"
#include "test_pacer.h"

#include <QSettings>

#include <gtest/gtest.h>

class SettingsRig {
public:
    explicit SettingsRig(const QString &emulatorOptions = QString()) {
        EmulatorOptions options;
        QString error;
        // An empty option string keeps the default `EmulatorOptions`; a string that fails to parse
        // fails the test but still builds a bus from whatever was filled in.
        if (!emulatorOptions.isEmpty()) {
            EXPECT_TRUE(parseEmulatorOptions(emulatorOptions, &options, &error))
                << qPrintable(error);
        }
        bus = std::make_unique<EmulatedBus>(options);
        hid = std::make_unique<Hid_Thread>(bus.get(), &pacer);

        QFile table(qEnvironmentVariable("R8_SOURCE_DIR") + "/resources/DevInfo.ini");
        EXPECT_TRUE(table.open(QIODevice::ReadOnly));
        QByteArray devInfo = table.readAll();
        // Without the cipher the table must say so, or the device check would not agree with the
        // plain frames the emulator sends.
        if (!options.cipher)
            devInfo.replace("isEncode=true", "isEncode=false");
        folder.write("DevInfo.ini", devInfo);
        // The two codes the emulator was given are written as `sCode0` and `sCode1`, so the config
        // matches the devices on the bus.
        folder.write("apConfig.bin", QByteArray("[common]\nsCode0=") +
                                         options.keyboardCode.toLatin1() +
                                         "\nsCode1=" + options.mouseCode.toLatin1() + "\n");
        QSettings deviceTable(folder.file("DevInfo.ini"), QSettings::IniFormat);
        QSettings apConfig(folder.file("apConfig.bin"), QSettings::IniFormat);
        // `apConfig` is a local that dies when the constructor ends, so it is handed over for the
        // check only and taken back at once; keeping it would leave a dangling pointer.
        hid->setAppConfig(&apConfig);
        runDeviceCheck(*hid, deviceTable, &apConfig);
        hid->setAppConfig(nullptr);
        // The check's transfers must finish before the log is cleared, or late frames from the
        // check would show up in a test's `frames()`.
        hid->waitForTransfers();

        mouse.setDevice(hid.get());
        keyboard.setDevice(hid.get());
        keys.setDevice(hid.get());
        bus->wireLog().clear();
    }
    // Pending transfers finish before `hid` and `bus` are destroyed.
    ~SettingsRig() { hid->waitForTransfers(); }

    bool connected() const { return DeviceFlags::connected.load(); }

    // The plain command frames sent to the primary interface since the last clear(), hex.
    QStringList frames() {
        hid->waitForTransfers();
        QStringList out;
        for (const WireRecord &r : bus->wireLog().records()) {
            if (r.direction == WireRecord::Out && r.kind == WireRecord::Feature && r.iface == 1)
                out.append(WireLog::hex(r.plain.isEmpty() ? r.bytes.mid(1) : r.plain));
        }
        return out;
    }
    // The payload of the output reports (report ID dropped), joined.
    QByteArray dataPhase() {
        hid->waitForTransfers();
        QByteArray out;
        for (const WireRecord &r : bus->wireLog().records()) {
            if (r.direction == WireRecord::Out && r.kind == WireRecord::Output)
                out.append(r.bytes.mid(1));
        }
        return out;
    }
    int outputReports() {
        hid->waitForTransfers();
        int n = 0;
        for (const WireRecord &r : bus->wireLog().records())
            n += r.direction == WireRecord::Out && r.kind == WireRecord::Output;
        return n;
    }
    void clear() {
        hid->waitForTransfers();
        bus->wireLog().clear();
    }

    DeviceStateGuard deviceState{DeviceStateGuard::Fresh}; // first: restored last
    ProgramFolder folder;
    TestPacer pacer; // the pauses take no time
    std::unique_ptr<EmulatedBus> bus;
    std::unique_ptr<Hid_Thread> hid;
    FakeDialogs dialogs;
    ProfileStore store;
    // Members are built in declaration order, so `store` and `dialogs` must stay above the
    // settings objects that take them.
    MouseSettings mouse{store, &dialogs};
    KeyboardSettings keyboard{store};
    KeyAssignment keys{store};
};

// Each value keeps only its low eight bits, so 0x80 gives the byte 0x80.
inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
