// The bridge slots as QML reaches them through `ui_View`: JavaScript values in, the
// profile, the virtual mouse and the desktop's pointer settings out.
#include <gio/gio.h>

#include "device_flags.h"
#include "emulated_bus.h"
#include "fake_dialogs.h"
#include "fake_sound_player.h"
#include "gsettings_pointer.h"
#include "myqquickview.h"
#include "program_folder.h"
#include "read_only_folder.h"
#include "widget.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class Bridge : public ::testing::Test {
protected:
    // The memory backend keeps the pointer settings these tests write away from the desktop; it is
    // set before any GSettings object is made.
    static void SetUpTestSuite() { qputenv("GSETTINGS_BACKEND", "memory"); }

    Bridge() {
        folder.write("modules/setting/apConfig.bin",
                     "[common]\nname=R8 Bridge Test\nproduct_name=R8 Keyboard, R8\n"
                     "sCode1=482915\n");
        QFile shipped(qEnvironmentVariable("R8_SOURCE_DIR") + "/data/modules/setting/pD.bin");
        EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
        folder.write("modules/setting/pD.bin", shipped.readAll());
        seams.dialogs = &dialogs;
        seams.soundPlayers = FakeSoundPlayer::factory(&soundLog, &players);
        seams.hidBackend = &bus;
        seams.pointer = pointer.get();
        window = std::make_unique<Widget>(seams);
        // The device check runs against the emulated bus before any test, so
        // `DeviceFlags::connected` is set.
        window->checkDevice();
        mouse = g_settings_new(GSettingsPointer::kMouseSchema);
        // The memory backend lives for the whole process, so both keys are reset to give each test
        // the schema defaults.
        g_settings_reset(mouse, "speed");
        g_settings_reset(mouse, "double-click");
    }
    ~Bridge() override {
        window.reset();
        g_object_unref(mouse);
    }

    // Runs the script in the root context, where `ui_View` is reachable. A script error fails the
    // test, and the wait makes sure the mouse state is settled before the caller reads it.
    QVariant js(const QString &script) {
        QQmlExpression expression(window->view()->engine()->rootContext(), nullptr, script);
        const QVariant result = expression.evaluate();
        EXPECT_FALSE(expression.hasError()) << qPrintable(expression.error().toString());
        window->hid()->waitForTransfers();
        return result;
    }

    DeviceStateGuard deviceState{DeviceStateGuard::Fresh}; // first: restored last
    ProgramFolder folder;
    FakeDialogs dialogs;
    QStringList soundLog;
    QList<FakeSoundPlayer *> players;
    // `bus`, `pointer` and `seams` sit above `window`, so they outlive it.
    EmulatedBus bus;
    std::unique_ptr<GSettingsPointer> pointer = std::make_unique<GSettingsPointer>();
    AppSeams seams;
    std::unique_ptr<Widget> window;
    GSettings *mouse = nullptr;
};

TEST_F(Bridge, SensorPageCallsStoreAndSend) {
    ASSERT_TRUE(DeviceFlags::connected.load());
    // Type 2 ids are written with 8 last; the getter gives 7 in that place, while the mouse gets
    // the packed 0x86.
    js("ui_View.ui_10H_SetLED8StageColor(2, [0, 1, 2, 3, 4, 5, 6, 8])");
    // The stage count passed is whatever `ui_91H_SyncDPI()` returns. The codes go to the mouse,
    // and the values 500 and 2500 are what the getter returns.
    js("ui_View.ui_11H_SetDPISet(ui_View.ui_91H_SyncDPI(),"
       " [0x02, 0x45, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80], [500, 2500, 0, 0, 0, 0, 0, 0])");
    js("ui_View.ui_01H_SetReportRate(4); ui_View.ui_0BH_SetCurrentDPIStage(2)");

    EXPECT_EQ(js("ui_View.ui_90H_GetLED8StageColor(2).join(',')").toString(), "0,1,2,3,4,5,6,7");
    EXPECT_EQ(js("ui_View.ui_91H_GetDPISet()[1]").toInt(), 2500);
    EXPECT_EQ(js("ui_View.ui_81H_GetReportRate()").toInt(), 4);
    EXPECT_EQ(js("ui_View.ui_8BH_GetCurrentDPIStage()").toInt(), 2);

    const MouseState m = bus.mouseState();
    EXPECT_EQ(m.stageColorIndices, (std::array<uchar, 4>{0x10, 0x32, 0x54, 0x86}));
    EXPECT_EQ(m.dpiCodes[1], 0x45);
    EXPECT_EQ(m.reportRate, 4);
    EXPECT_EQ(m.dpiStage, 2);
}

TEST_F(Bridge, PointerSlidersReachTheDesktopSettings) {
    ASSERT_TRUE(pointer->isAvailable());
    // A slider value of 10 sets `speed` to 1.0 and `double-click` to 200, and `getCursorSpeed`
    // gives 10 back.
    js("ui_View.setCursorSpeed(10); ui_View.setDoubleClickSpeed(10)");
    EXPECT_DOUBLE_EQ(g_settings_get_double(mouse, "speed"), 1.0);
    EXPECT_EQ(g_settings_get_int(mouse, "double-click"), 200);
    EXPECT_EQ(js("ui_View.getCursorSpeed()").toUInt(), 10u);
    js("ui_View.setAcceleration(false)");
    EXPECT_FALSE(js("ui_View.getAcceleration()").toBool());
}

TEST_F(Bridge, KeyAssignmentAndDefaultsReachTheProfile) {
    // The default profile gives lists of different lengths by index: 64, 27 and 45.
    EXPECT_EQ(js("ui_View.loadDefaultProfile(0).length").toInt(), 64);
    EXPECT_EQ(js("ui_View.loadDefaultProfile(2).length").toInt(), 27);
    EXPECT_EQ(js("ui_View.loadDefaultProfile(3).length").toInt(), 45);
    // Four entries make one key, so entry 8 is the first entry of key 2.
    js("var m = []; for (var i = 0; i < 64; ++i) m.push(i); m[8] = 240;"
       " ui_View.ui_12H_SetKeyMatrix(m)");
    EXPECT_EQ(js("ui_View.getKeydefine(2)[0]").toInt(), 240);
    EXPECT_EQ(bus.mouseState().keyMatrix[8], 240);
    // `getKeydefine` also takes the key index as text.
    EXPECT_TRUE(js("ui_View.getKeydefine('7').length === 4").toBool());
    EXPECT_FALSE(js("ui_View.getScrollPinSwap()").toBool());
    // Numbers from JavaScript land in the file as plain decimal lists.
    window->view()->profileStore().current()->sync();
    EXPECT_TRUE(folder.read("modules/setting/p1.bin").contains("\n2=240, 9, 10, 11\n"))
        << folder.read("modules/setting/p1.bin").constData();
}

TEST_F(Bridge, ProfileMenuCallsSwitchImportAndReset) {
    // Profile index 3 is stored in `p4.bin`. Resetting it copies the default file byte for byte,
    // and the stage falls back to the default's 2.
    js("ui_View.ui_02H_SetCurrentProfile(3); ui_View.ui_0BH_SetCurrentDPIStage(6)");
    js("ui_View.resetProfile(3)");
    EXPECT_EQ(folder.read("modules/setting/p4.bin"), folder.read("modules/setting/pD.bin"));
    EXPECT_EQ(js("ui_View.ui_8BH_GetCurrentDPIStage()").toInt(), 2);

    // With an empty answer, both file dialogs are asked for but nothing is loaded or saved, so
    // `p4.bin` stays the default copy.
    dialogs.fileAnswer.clear();
    js("ui_View.loadProfile(3); ui_View.saveProfile(3)");
    EXPECT_EQ(dialogs.fileRequests.size(), 2);
    EXPECT_EQ(folder.read("modules/setting/p4.bin"), folder.read("modules/setting/pD.bin"));
}

// A change the profile folder or file does not take is said once, the file stays as it
// was, and the next change that is stored ends the run of failures.
TEST_F(Bridge, AChangeThatCannotBeStoredIsSaidOnce) {
    // Stage 3 is stored first, so the first row finds it on disk.
    js("ui_View.ui_0BH_SetCurrentDPIStage(3)");
    {
        // This probe only tests whether read-only can be applied here; it is released before the
        // loop.
        const read_only::Tree probe(folder.file("modules/setting"));
        if (!probe.holdsForThisThread())
            GTEST_SKIP() << "no way to make a folder read-only for this thread here";
    }
    const auto warnings = [&] {
        int n = 0;
        for (const FakeDialogs::Box &box : dialogs.boxes)
            n += box.kind == "warning" && box.text.contains("p1.bin");
        return n;
    };
    // The lock beside the profiles cannot be made, or it can and the file cannot be written.
    const struct {
        const char *path;
        const char *why; // as the box says it
    } readOnly[] = {{"modules/setting", "modules/setting cannot be written"},
                    {"modules/setting/p1.bin", "the file or its folder cannot be written"}};
    int said = 0;
    int stage = 3;
    for (const auto &row : readOnly) {
        const char *path = row.path;
        SCOPED_TRACE(path);
        const QByteArray stored = folder.read("modules/setting/p1.bin");
        // The previous change must be on disk before the lock, or the file comparison below would
        // prove nothing.
        ASSERT_TRUE(stored.contains("stage_R8=" + QByteArray::number(stage)));
        {
            const read_only::Tree tree(folder.file(path));
            const read_only::ThreadScope noOverrides;
            // Two failing changes in one locked scope must raise the warning count by exactly one.
            js("ui_View.ui_0BH_SetCurrentDPIStage(5); ui_View.ui_01H_SetReportRate(8)");
            EXPECT_EQ(warnings(), ++said) << "one box for the run of failures";
            EXPECT_TRUE(dialogs.boxes.last().text.contains(row.why))
                << dialogs.boxes.last().text.toStdString();
            EXPECT_EQ(folder.read("modules/setting/p1.bin"), stored);
            EXPECT_EQ(bus.mouseState().dpiStage, 5) << "the mouse still takes the change";
        }
        // Stage 3 becomes 6, then 6 becomes 7, so each stored value differs from the one before it
        // and from 5.
        stage = stage == 6 ? 7 : 6;
        js(QString("ui_View.ui_0BH_SetCurrentDPIStage(%1)").arg(stage));
        EXPECT_TRUE(folder.read("modules/setting/p1.bin")
                        .contains("stage_R8=" + QByteArray::number(stage)));
        // The stored change ends the run of failures, so the next row's failure warns again.
        EXPECT_EQ(warnings(), said) << "a stored change is no failure";
    }
}

TEST_F(Bridge, ASettingsPageSaveThatCannotBeStoredIsSaid) {
    const QByteArray stored = folder.read("modules/setting/apConfig.bin");
    {
        const read_only::Tree file(folder.file("modules/setting/apConfig.bin"));
        const read_only::ThreadScope noOverrides;
        js("ui_View.saveApConfig([1, 2, 3])");
    }
    // Whether read-only held is judged after the fact: if the file changed, the lock did not apply
    // and the test is skipped.
    if (folder.read("modules/setting/apConfig.bin") != stored)
        GTEST_SKIP() << "no way to make a file read-only for this thread here";
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_TRUE(dialogs.boxes[0].text.contains("apConfig.bin"))
        << dialogs.boxes[0].text.toStdString();
    js("ui_View.saveApConfig([4, 5])");
    // The count stays 1, so a save that is stored shows no box.
    EXPECT_EQ(dialogs.boxes.size(), 1) << "stored once the file takes it";
    EXPECT_TRUE(folder.read("modules/setting/apConfig.bin").contains("total=2"));
}

TEST_F(Bridge, FoolProofingAsksTheQuestion) {
    dialogs.questionAnswer = false;
    // The call returns the answer given to the question box, and each call shows one box.
    EXPECT_FALSE(js("ui_View.getMsgAns_FoolProofing()").toBool());
    dialogs.questionAnswer = true;
    EXPECT_TRUE(js("ui_View.getMsgAns_FoolProofing()").toBool());
    EXPECT_EQ(dialogs.boxes.size(), 2);
}

} // namespace
