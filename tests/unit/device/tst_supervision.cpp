// Discovery, the handshake, demo mode and the device watch.
#include "device_check.h"
#include "device_owner.h"
#include "device_rig.h"
#include "event_wait.h"
#include "fake_dialogs.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace {

class FakeOwner : public DeviceOwner {
public:
    QString ownerTitle() const override { return QStringLiteral("R8 Owner"); }
    // The method is const but returns a mutable pointer to the member, so the code under test can
    // record boxes through it.
    Dialogs *ownerDialogs() const override { return const_cast<FakeDialogs *>(&dialogs); }
    void postCloseRequest() override { ++closeRequests; }
    FakeDialogs dialogs;
    int closeRequests = 0;
};

// The application config in a temp folder.
struct AppConfig {
    // dir is declared before settings, so settings is destroyed first and never outlives the
    // folder that holds its file.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    // Writes the given INI text verbatim to apConfig.bin and opens that file as IniFormat
    // settings; a test passes "[common]\nsCode1=..." so the code lands in the common group.
    explicit AppConfig(const QByteArray &text) {
        QFile f(dir.filePath("apConfig.bin"));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.close();
        settings = std::make_unique<QSettings>(dir.filePath("apConfig.bin"), QSettings::IniFormat);
    }
};

struct Handshake : ::testing::Test {
    FakeOwner owner;
    // Wires the rig's device thread to the fake owner and the temp config, then stores a fresh
    // secrecy code, so a code loaded by an earlier test cannot make this handshake pass.
    void attach(DeviceRig &rig, AppConfig &config) {
        rig.hid.setOwnerWindow(&owner);
        rig.hid.setAppConfig(config.settings.get());
        const uchar none[8] = {};
        storeSecrecyCode(none);
    }
    // Collects the challenge from every sent frame whose command byte is 00. In the "xx xx ..."
    // form each byte takes three characters, so mid(3, 11) is the four bytes after the command:
    // "00 aa bb cc dd ..." gives "aa bb cc dd".
    QStringList challenges(DeviceRig &rig) {
        QStringList found;
        for (const QString &frame : rig.sentFrames())
            if (frame.startsWith("00 "))
                found << frame.mid(3, 11);
        return found;
    }
};

// The emulated mouse and sCode1 carry the same code, so one challenge is sent, "Device Connect" is
// logged, no dialog appears and the watch starts.
TEST_F(Handshake, AMatchingCodePasses) {
    EmulatorOptions options;
    options.mouseCode = "R8v0s1";
    DeviceRig rig(options);
    AppConfig config("[common]\nsCode1=R8v0s1\n");
    attach(rig, config);
    DebugLog log;
    rig.hid.chkDeviceIsEnCode();
    EXPECT_TRUE(DeviceFlags::connected);
    EXPECT_FALSE(DeviceFlags::demo);
    EXPECT_EQ(log.lines(), QStringList{"Device Connect"});
    EXPECT_TRUE(owner.dialogs.boxes.isEmpty());
    EXPECT_EQ(owner.closeRequests, 0);
    // The loaded code sits in bytes 1 to 6, between a zero at byte 0 and one at byte 7.
    EXPECT_EQ(bytesOf(SecrecyCode, 8), QByteArray("\0R8v0s1\0", 8));
    EXPECT_EQ(challenges(rig).size(), 1);
    EXPECT_TRUE(rig.hid.isWatchRunning() && !rig.hid.watchFinished())
        << "the first passed handshake starts the watch";
}

// The emulator's default mouse code (482915, per the options test) differs from 123456, so the
// device is refused with one warning titled with the owner's title and exactly one close request.
TEST_F(Handshake, AnotherCodeWarnsAndCloses) {
    DeviceRig rig;
    AppConfig config("[common]\nsCode1=123456\n");
    attach(rig, config);
    // Set beforehand so the test shows the failure clears the flag rather than just leaving it
    // false.
    DeviceFlags::connected = true;
    DebugLog log;
    rig.hid.chkDeviceIsEnCode();
    EXPECT_FALSE(DeviceFlags::connected);
    EXPECT_FALSE(DeviceFlags::demo);
    EXPECT_EQ(log.lines(), QStringList{"Device Error"});
    ASSERT_EQ(owner.dialogs.boxes.size(), 1);
    EXPECT_EQ(owner.dialogs.boxes[0].kind, "warning");
    EXPECT_EQ(owner.dialogs.boxes[0].title, "R8 Owner");
    EXPECT_EQ(owner.dialogs.boxes[0].text, "Can not detect R8 !");
    EXPECT_EQ(owner.closeRequests, 1);
    EXPECT_FALSE(rig.hid.isWatchRunning());
}

// A garbled reply and a missing reply end like a wrong code. The owner is shared by both rounds,
// so its boxes are cleared each time.
TEST_F(Handshake, GarbageOrNoAnswerIsRefused) {
    for (const EmulatorFault fault : {EmulatorFault::Garbage, EmulatorFault::NoAnswer}) {
        DeviceRig rig;
        rig.bus.setFault(fault);
        AppConfig config("[common]\nsCode1=482915\n");
        attach(rig, config);
        owner.dialogs.boxes.clear();
        rig.hid.chkDeviceIsEnCode();
        EXPECT_FALSE(DeviceFlags::connected);
        ASSERT_EQ(owner.dialogs.boxes.size(), 1);
        EXPECT_EQ(owner.dialogs.boxes[0].text, "Can not detect R8 !");
    }
}

// With no sCode1 key the host falls back to a code the test expects to be 482915, which is also
// the emulator's default.
TEST_F(Handshake, WithoutAConfiguredCodeTheDefaultIsUsed) {
    EmulatorOptions options;
    options.mouseCode = "482915";
    DeviceRig rig(options);
    AppConfig config("[common]\nname=x\n");
    attach(rig, config);
    rig.hid.chkDeviceIsEnCode();
    EXPECT_TRUE(DeviceFlags::connected);
    EXPECT_EQ(bytesOf(SecrecyCode, 8), QByteArray("\0"
                                                  "482915"
                                                  "\0",
                                                  8));
}

// sCode1 has only five characters; the check passes only because the code set by useSecrecyCode
// stays in place, which shows a code of the wrong length is not loaded.
TEST_F(Handshake, OnlyASixCharacterCodeIsLoaded) {
    DeviceRig rig;
    AppConfig config("[common]\nsCode1=48291\n");
    attach(rig, config);
    useSecrecyCode("482915"); // an earlier handshake loaded the right code
    rig.hid.chkDeviceIsEnCode();
    EXPECT_TRUE(DeviceFlags::connected) << "the five-character code left the bytes alone";
}

// The demo code is accepted whether or not a mouse is plugged in; it sets demo, clears encryption
// and raises no dialog.
TEST_F(Handshake, TheDemoCodeGivesDemoModeAndNoCommandReachesTheDevice) {
    for (const bool plugged : {false, true}) {
        SCOPED_TRACE(plugged ? "device attached" : "no device");
        EmulatorOptions options;
        options.mouse = plugged;
        DeviceRig rig(options);
        AppConfig config("[common]\nsCode1=k-wodrum\n");
        attach(rig, config);
        rig.hid.chkDeviceIsEnCode();
        EXPECT_TRUE(DeviceFlags::connected);
        EXPECT_TRUE(DeviceFlags::demo);
        EXPECT_FALSE(DeviceFlags::encryption);
        EXPECT_TRUE(owner.dialogs.boxes.isEmpty());
        EXPECT_EQ(owner.closeRequests, 0);

        // Cleared so that only traffic from the second check and the two commands below is
        // counted.
        rig.bus.wireLog().clear();
        DeviceFlags::encryption = true; // the next device check re-reads the table
        rig.hid.chkDeviceIsEnCode();
        EXPECT_TRUE(DeviceFlags::demo);
        // In demo mode neither the set nor the get reaches the bus; settle waits for any pooled
        // transfer before the log is checked.
        rig.hid.hid_01H_SetReportRate(3);
        uchar rate = 0;
        rig.hid.hid_81H_GetReportRate(rate);
        rig.settle();
        EXPECT_TRUE(rig.bus.wireLog().records().isEmpty());
        EXPECT_TRUE(owner.dialogs.boxes.isEmpty());
    }
}

// The challenge follows the pacer's current second: two checks within one second send the same
// four bytes, and moving on one second changes them.
TEST_F(Handshake, TwoHandshakesInOneSecondSendTheSameChallenge) {
    DeviceRig rig;
    AppConfig config("[common]\nsCode1=482915\n");
    attach(rig, config);
    const qint64 second = 1'800'000'000;
    rig.pacer.setSecond(second);
    rig.hid.chkDeviceIsEnCode();
    rig.hid.chkDeviceIsEnCode();
    rig.pacer.setSecond(second + 1);
    rig.hid.chkDeviceIsEnCode();
    const QStringList sent = challenges(rig);
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0], sent[1]);
    EXPECT_NE(sent[1], sent[2]) << "a new second, a new challenge";
}

// With the cipher off no handshake frame is sent and the wrong code does not matter; the result
// follows only whether the interfaces were found. After an unplug and a rescan the same check
// fails with the usual warning and one close request.
TEST_F(Handshake, WithoutTheCipherTheFoundInterfacesDecide) {
    DeviceRig rig(optionsWith(false));
    AppConfig config("[common]\nsCode1=123456\n");
    attach(rig, config);
    rig.hid.chkDeviceIsEnCode();
    EXPECT_TRUE(DeviceFlags::connected);
    EXPECT_TRUE(rig.bus.wireLog().records().isEmpty()) << "no handshake";

    rig.bus.unplug(EmulatedBus::Mouse);
    // Rebuilding the list from the table empties the unplugged mouse's paths before the check
    // runs.
    rig.hid.updateDeviceList(tableRecords());
    rig.hid.chkDeviceIsEnCode();
    EXPECT_FALSE(DeviceFlags::connected);
    ASSERT_EQ(owner.dialogs.boxes.size(), 1);
    EXPECT_EQ(owner.dialogs.boxes[0].text, "Can not detect R8 !");
    EXPECT_EQ(owner.closeRequests, 1);
}

// ---- the device check

TEST(DeviceCheck, FindsTheMouseThroughTheBuiltInTableAndShakesHands) {
    // A keyboard is plugged in as well, but only the mouse entry is given paths; product_name
    // lists both names, in order.
    EmulatorOptions options;
    options.keyboard = true;
    EmulatedBus bus(options);
    Hid_Thread hid(&bus);
    DeviceStateGuard deviceState(DeviceStateGuard::Fresh);
    AppConfig config("[common]\nsCode1=482915\nproduct_name=R8 Keyboard, R8\n");
    hid.setAppConfig(config.settings.get());
    // The built-in device table, read from Qt resources.
    QSettings table(":/DevInfo.ini", QSettings::IniFormat);
    runDeviceCheck(hid, table, config.settings.get());

    const QList<DeviceEntry> list = hid.deviceList();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, "R8 Keyboard");
    EXPECT_TRUE(list[0].primaryPath.isEmpty()) << "the keyboard is never looked for";
    EXPECT_TRUE(list[0].secondaryPath.isEmpty());
    EXPECT_EQ(list[1].index, 1);
    EXPECT_EQ(list[1].name, "R8");
    EXPECT_EQ(list[1].type, 1);
    EXPECT_EQ(list[1].primaryPath, "emulated:mouse:1");
    EXPECT_EQ(list[1].secondaryPath, "emulated:mouse:2");
    // 32 data bytes per report; with the report ID byte this gives the 33-byte output reports seen
    // in the transport tests.
    EXPECT_EQ(list[1].reportLength, 32u);
    EXPECT_TRUE(DeviceFlags::encryption);
    EXPECT_TRUE(DeviceFlags::connected);
    EXPECT_EQ(hid.currentDeviceIndex(), 1);
    EXPECT_TRUE(hid.isWatchRunning()) << "the passed handshake starts the watch";

    // After the unplug the same check empties the mouse entry's paths and fails the handshake; the
    // owner is attached only now, so the warning lands in its boxes.
    bus.unplug(EmulatedBus::Mouse);
    FakeOwner owner;
    hid.setOwnerWindow(&owner);
    runDeviceCheck(hid, table, config.settings.get());
    EXPECT_TRUE(hid.deviceList()[1].primaryPath.isEmpty());
    EXPECT_FALSE(DeviceFlags::connected);
    ASSERT_EQ(owner.dialogs.boxes.size(), 1);
    EXPECT_EQ(owner.dialogs.boxes[0].text, "Can not detect R8 !");
}

// ---- the device watch

struct Watch : ::testing::Test {
    // A 20 ms acknowledgement delay makes the device answer late, so the pause only ends early if
    // the watch catches the report.
    static EmulatorOptions slowAck() {
        EmulatorOptions o;
        o.ackDelayMs = 20; // well after the pause has cleared the flag
        return o;
    }
    // Times one 0BH set plus settle, so the result includes the acknowledgement pause: at least
    // 128 ms when it runs in full, and from 64 ms up to under 128 ms when the watch cuts it short.
    static qint64 transferTime(DeviceRig &rig) {
        QElapsedTimer clock;
        clock.start();
        rig.hid.hid_0BH_SetCurrentDPIStage(2);
        rig.settle();
        return clock.elapsed();
    }
};

// Switching to entry 0, which has no paths, starts a watch that finishes at once; isWatchRunning
// stays true because only the next start resets it.
TEST_F(Watch, SwitchingDevicesStartsAWatchThatEndsAtOnceOnAnEntryWithoutPaths) {
    DeviceRig rig(optionsWith(false));
    rig.hid.swichCurDevice(0);
    EXPECT_EQ(rig.hid.currentDeviceIndex(), 0);
    // Gives the watch thread time to notice there are no paths and exit.
    QThread::msleep(50);
    EXPECT_TRUE(rig.hid.watchFinished());
    EXPECT_TRUE(rig.hid.isWatchRunning()) << "the flag stays set until the next start";
}

// Uses a real-time pacer so elapsed times are real. Without the watch the full 128 ms pause runs;
// with it running, the 04 04 00 00 report ends the pause at 64 ms.
TEST_F(Watch, TheAcknowledgementReportShortensThePause) {
    DeviceRig rig(slowAck(), false, TestPacer::RealTime);
    const qint64 without = transferTime(rig);
    EXPECT_GE(without, 128);

    rig.hid.startWatch(1);
    // Lets the watch start reading before the command is sent.
    QThread::msleep(20);
    const qint64 with = transferTime(rig);
    EXPECT_GE(with, 64);
    EXPECT_LT(with, 128) << "04 04 00 00 ended the pause after 64 ms";
    EXPECT_TRUE(rig.hid.isWatchRunning());
    rig.hid.stopWatch();
    // By the time stopWatch returns, the watch has finished.
    EXPECT_TRUE(rig.hid.watchFinished());
}

// The first check starts the watch, and a second check while it runs leaves it alone. An unplug
// ends the watch and clears its running flag; plugging back, rescanning and checking again starts
// a new one.
TEST_F(Watch, AnAcceptedDeviceStartsItAgainAfterARemovalEndedIt) {
    DeviceRig rig(optionsWith(false));
    rig.hid.chkDeviceIsEnCode();
    ASSERT_TRUE(rig.hid.isWatchRunning());
    rig.hid.chkDeviceIsEnCode();
    EXPECT_FALSE(rig.hid.watchFinished()) << "a running watch is left alone";

    rig.bus.unplug(EmulatedBus::Mouse);
    // ASSERT so that a watch which never ends stops the test here instead of running on.
    ASSERT_TRUE(waitFor([&] { return rig.hid.watchFinished(); }));
    EXPECT_FALSE(rig.hid.isWatchRunning());
    rig.bus.plug(EmulatedBus::Mouse);
    rig.hid.updateDeviceList(tableRecords());
    rig.hid.chkDeviceIsEnCode();
    EXPECT_TRUE(rig.hid.isWatchRunning() && !rig.hid.watchFinished());
}

// The device may acknowledge while the host is still in the write call or in the 8 ms
// after the last data report; that acknowledgement must still end the pause.
TEST_F(Watch, NoAcknowledgementIsMissed) {
    // One command per row, run with a shared zeroed 128-byte block, and the pause count the test
    // expects after it.
    struct Row {
        const char *name;
        std::function<void(Hid_Thread &, uchar *)> command;
        int pauses;
    };
    const Row rows[] = {
        {"0BH, no data", [](Hid_Thread &h, uchar *) { h.hid_0BH_SetCurrentDPIStage(2); }, 1},
        {"12H, 64 bytes", [](Hid_Thread &h, uchar *b) { h.hid_12H_SetKeyMatrix(b); }, 2},
        {"13H, 128 bytes", [](Hid_Thread &h, uchar *b) { h.hid_13H_SetMacroKey(1, b); }, 2},
    };
    // With delay 0 the acknowledgement can arrive while the host is still writing; with 2 ms it
    // arrives inside the pause.
    for (const bool immediate : {true, false}) {
        for (const Row &row : rows) {
            SCOPED_TRACE(std::string(row.name) + (immediate ? ", acknowledged at once" : ""));
            EmulatorOptions options;
            options.ackDelayMs = immediate ? 0 : 2;
            DeviceRig rig(options, false, TestPacer::RealTime);
            uchar block[128] = {};
            row.command(rig.hid, block);
            rig.settle();
            // The same count is expected in both phases: here with no watch running, and below
            // with one.
            EXPECT_EQ(rig.hid.fullAckPauses(), row.pauses) << "no watch, no acknowledgement";

            rig.hid.startWatch(1);
            QThread::msleep(20);
            row.command(rig.hid, block);
            rig.settle();
            EXPECT_EQ(rig.hid.fullAckPauses(), row.pauses) << "every pause saw its acknowledgement";
            rig.hid.stopWatch();
        }
    }
}

// A report that differs from 04 04 00 00 leaves the pause at its full 128 ms, even though the
// watch did read it on interface 2.
TEST_F(Watch, AnyOtherReportDoesNotCount) {
    DeviceRig rig(slowAck(), false, TestPacer::RealTime);
    rig.bus.withDevice(EmulatedBus::Mouse,
                       [](VirtualDevice &d) { d.setAckReport(QByteArray::fromHex("04040100")); });
    rig.hid.startWatch(1);
    QThread::msleep(20);
    EXPECT_GE(transferTime(rig), 128);
    EXPECT_FALSE(rig.wire(WireRecord::Input, 2).empty()) << "the watch did read it";
}

// Unplugging under a running watch ends it, logs "Device removed" once and clears the mouse
// entry's secondary path.
TEST_F(Watch, ARemovalEndsTheWatch) {
    DeviceRig rig;
    DebugLog log;
    rig.hid.startWatch(1);
    QThread::msleep(50);
    rig.bus.unplug(EmulatedBus::Mouse);
    QElapsedTimer clock;
    clock.start();
    // Polls every 10 ms for at most 3 s, so a watch that never ends cannot hang the test.
    while (!rig.hid.watchFinished() && clock.elapsed() < 3000)
        QThread::msleep(10);
    EXPECT_TRUE(rig.hid.watchFinished());
    EXPECT_FALSE(rig.hid.isWatchRunning());
    EXPECT_EQ(log.lines(), QStringList{"Device removed"});
    EXPECT_TRUE(rig.hid.deviceList()[1].secondaryPath.isEmpty());
}

} // namespace
