// The sensor page, the lighting page and the profile column in the real scene, against the
// real host view and the virtual mouse: clicks in, bytes on the mouse and profile files out.
#include <gio/gio.h>

#include "gsettings_pointer.h"
#include "scene_fixture.h"

#include <gtest/gtest.h>

namespace {

// Reads the factory profile file from the source tree named by R8_SOURCE_DIR, for comparison with
// a profile that RESET replaced; a failed open fails the test but still returns whatever readAll
// gives.
QByteArray shippedDefaults() {
    QFile file(qEnvironmentVariable("R8_SOURCE_DIR") + "/data/modules/setting/pD.bin");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Page numbers as showPage takes them; only kMacros, kLighting and kSensor are used below.
enum Function { kKeys = 0, kMacros = 1, kLighting = 2, kSensor = 3 };

class DevicePages : public scene::SceneTest {
protected:
    // Runs once before any test of the suite, so every GSettings object the scene creates keeps
    // its values in memory and no test reads or writes the user's own settings.
    static void SetUpTestSuite() { qputenv("GSETTINGS_BACKEND", "memory"); }

    // Sound off, and the palette size of the lighting page.
    DevicePages() {
        // The name is read back from the application config in
        // AConfigResetWithoutTheFactoryCopyKeepsTheConfigAndSaysSo, so it must stay unique to this
        // fixture.
        config.name = "R8 Pages";
        config.sound = "1";
        config.extra = paletteSize(8);
        // The scene reaches the pointer settings through this fixture's member, which is already
        // constructed when the constructor body runs.
        seams.pointer = &pointer;
    }
    // Builds the extra application config text, e.g. 8 gives "[R8]\ncolorMaxStage=8\n"; the
    // lighting page enables that many palette cells.
    static QByteArray paletteSize(int colorMaxStage) {
        return "[R8]\ncolorMaxStage=" + QByteArray::number(colorMaxStage) + "\n";
    }

    // Profiles are written before start; `options` shapes the virtual mouse.
    void start(const EmulatorOptions &options = EmulatorOptions(), int colorMaxStage = 8) {
        // Replaces the constructor's palette text, so each start decides the size again; both
        // settings must be in place before SceneTest::start, which builds the scene from them.
        config.extra = paletteSize(colorMaxStage);
        mouse = options;
        SceneTest::start();
    }

    QObject *sensorPage() const { return named("pageSensor"); }
    QObject *colorPage() const { return named("pageColor"); }
    // The profile column lives inside main_R8 rather than on a page, so it stays reachable
    // whichever page shows.
    QObject *profileMenu() const { return member("main_R8", "profileMenu"); }
    int intOf(QObject *o, const char *name) const { return o->property(name).toInt(); }

    // A left click on a profile entry; a switch sends the profile under the busy lock.
    void chooseProfile(int index) {
        // Entry n is profile file p(n+1).bin: entry 0 is p1.bin, entry 2 is p3.bin, as
        // ChoosingAnotherProfileRereadsThePages shows.
        click(at(member(profileMenu(), "entries"), index));
        // Waits for the busy lock to lift, so the next step sees the new profile on the mouse and
        // on the pages.
        ASSERT_TRUE(unlocked());
    }

    // Current profile file as the program wrote it.
    QString stored(const char *key) {
        // The store's current profile is the one the column last switched to; sync makes the
        // program's latest writes visible before the read.
        QSettings *p = window->view()->profileStore().current();
        p->sync();
        const QVariant v = p->value(key);
        // A comma list comes back as a string list and is joined with ", " to match the files'
        // form; a key that is absent gives an invalid variant, which fails canConvert and reads as
        // "", the value the tests expect for "not stored yet".
        return v.canConvert<QStringList>() && v.typeId() != QMetaType::Int
                   ? v.toStringList().join(", ")
                   : v.toString();
    }

    // --- sensor page -------------------------------------------------------------------
    QObject *dpiLevel() { return member(sensorPage(), "dpiLevel"); }
    // Opens the value menu of one stage through its arrow and picks an entry; index 0 is "×"
    // (stage off), and the entries above it are DPI values, e.g. 4 is 1000 and 9 is 2500 on the
    // default sensor.
    void chooseDpi(int stage, int menuIndex) {
        QQuickItem *button = at(member(dpiLevel(), "buttons"), stage);
        click(member(button, "arrow"));
        // The item click would land on nothing if the menu were not open, so the test stops here
        // instead.
        ASSERT_TRUE(member(dpiLevel(), "menu")->property("visible").toBool());
        click(at(member(dpiLevel(), "menuItems"), menuIndex));
    }
    // The values the eight stage buttons show, 0 for a stage that is off.
    QVariantList dpiShown() { return dpiLevel()->property("valueForIndex").toList(); }
    // Polling rate buttons sit at x 3, 80, 157, 234 of their group.
    void choosePollingRate(int position) {
        // Aims 30 px into the button's 77 px pitch: position 1 gives x = 3 + 77 + 30 = 110, y 14.
        click(item(member(sensorPage(), "pollingRate")), QPointF(3 + 77 * position + 30, 14));
    }

    // --- lighting page ------------------------------------------------------------------
    QObject *colorGroup() { return member(colorPage(), "colorGroup"); }
    // A seven-step slider's row starts 5 px in; position p is taken at 20 p - 5 inside it.
    void setSlider(const char *alias, int position) {
        // Position 3 is clicked at x = 5 + max(0, 60 - 5) = 60; position 0 at x 5, the row's
        // start, since the max keeps the point inside it.
        QQuickItem *slider = item(member(colorPage(), alias));
        click(slider, QPointF(5 + std::max(0, 20 * position - 5), 10));
        // A click that lands between steps would leave another index, so the position is checked
        // at once.
        ASSERT_EQ(intOf(slider, "currentIndex"), position);
    }
    void chooseEffect(int position) {
        // The list opens on a click and only then are its entries laid out below the header.
        QObject *list = member(colorPage(), "effectList");
        click(list);
        // The open flag may come a few frames after the click, so it is polled for up to four
        // seconds.
        ASSERT_TRUE(waitFor([list] { return list->property("isSelect").toBool(); }, 4000));
        // Entries hang under the header, each one header height less a pixel below the last.
        const qreal h = item(list)->height();
        // With a 30 px header, position 4 is clicked at y = 29 * 5 + 15 = 160, the middle of the
        // fifth entry.
        click(item(list), QPointF(40, (h - 1) * (position + 1) + h / 2));
        ASSERT_EQ(intOf(list, "defaultIndex"), position);
    }
    void applyLighting() {
        // Apply does nothing useful while an earlier send still holds the lock.
        ASSERT_TRUE(unlocked());
        click(member(colorPage(), "applyButton"));
    }
    void setPowerOn(bool on) {
        QObject *box = member(colorPage(), "powerOn");
        // Clicking toggles, so the box is clicked only when its state differs; calling it twice
        // with the same value leaves the state alone.
        if (box->property("isSelect").toBool() != on)
            click(box);
        ASSERT_EQ(box->property("isSelect").toBool(), on);
    }

    // Handed to the scene through seams.pointer in the constructor.
    GSettingsPointer pointer;
};

// ---- sensor page ------------------------------------------------------------------------

TEST_F(DevicePages, SensorType0ValueGoesOutAtOnceAndIsStored) {
    // Stage 1 (the second) holds 1000 before the change; stage_R8 is 1-based, so the first stage
    // is selected.
    folder.write("modules/setting/p1.bin",
                 "[sensor]\ndpi_R8=500, 1000, 1500, 2000, 0, 0, 0, 0\nstage_R8=1\n");
    start();
    showPage(kSensor);
    // A value change goes to the mouse at once, all eight codes and the stage count with it, while
    // the rate set by apply keeps the emulator's start value.
    chooseDpi(1, 9); // 2500
    EXPECT_EQ(bus->mouseState().dpiCodes,
              (std::array<uchar, 8>{0x02, 0x45, 0x06, 0x08, 0x80, 0x80, 0x80, 0x80}));
    EXPECT_EQ(bus->mouseState().dpiStageCount, 8);
    // Only the second value changes in the stored list; the other seven are written back as they
    // were.
    EXPECT_EQ(stored("sensor/dpi_R8"), "500, 2500, 1500, 2000, 0, 0, 0, 0");
    EXPECT_EQ(bus->mouseState().reportRate, 1) << "nothing else is sent before apply";
}

TEST_F(DevicePages, SensorType3TopValueAndStagesAlreadyOff) {
    // Stage 1 is already off in the file, so only stage 0's code changes below.
    folder.write("modules/setting/p1.bin", "[sensor]\ndpi_R8=1000, 0, 4000, 8000, 0, 0, 0, 0\n");
    EmulatorOptions options;
    options.sensorType = 3;
    start(options);
    showPage(kSensor);
    // The third sensor type offers 18 entries, "×" included, so index 17 is the last, 10000.
    EXPECT_EQ(dpiLevel()->property("menuCounter").toInt(), 18);
    chooseDpi(0, 17); // 10000
    EXPECT_EQ(bus->mouseState().dpiCodes,
              (std::array<uchar, 8>{0x71, 0x80, 39, 0x67, 0x80, 0x80, 0x80, 0x80}));
    // The value chosen for stage 0 is stored; the stage off in the file stays 0.
    EXPECT_EQ(stored("sensor/dpi_R8"), "10000, 0, 4000, 8000, 0, 0, 0, 0");
}

// A profile without a DPI list shows the factory values, and a change sends them for the
// other stages instead of switching those off.
TEST_F(DevicePages, MissingDpiListShowsAndSendsTheFactoryValues) {
    // No p1.bin is written, so the profile has no sensor section at all.
    start();
    showPage(kSensor);
    EXPECT_EQ(dpiShown(), (QVariantList{500, 1000, 1500, 2000, 2500, 3000, 3500, 4000}));
    // Stage 2 changes from 1500 to 1000; the stored list gets the factory values for the other
    // seven stages, as they were shown.
    chooseDpi(2, 4); // 1000
    EXPECT_EQ(bus->mouseState().dpiCodes,
              (std::array<uchar, 8>{0x02, 0x04, 0x04, 0x08, 0x45, 0x46, 0x47, 0x48}));
    EXPECT_EQ(stored("sensor/dpi_R8"), "500, 1000, 1000, 2000, 2500, 3000, 3500, 4000");
}

// The selected stage switched to "×" hands the selection to the nearest stage with a value
// (the lower one on a tie), so apply never sends a stage that is off.
TEST_F(DevicePages, TheSelectedStageSwitchedOffMovesTheSelection) {
    // stage_R8=2 selects index 1, the stage switched off below.
    folder.write("modules/setting/p1.bin",
                 "[sensor]\ndpi_R8=500, 1000, 1500, 0, 0, 0, 0, 0\nstage_R8=2\n");
    start();
    showPage(kSensor);
    ASSERT_EQ(intOf(dpiLevel(), "currentIndex"), 1);
    // The nearest stages with values are 0 and 2, both one away, so the tie goes to the lower one.
    chooseDpi(1, 0); // "×"
    EXPECT_EQ(intOf(dpiLevel(), "currentIndex"), 0);
    EXPECT_EQ(bus->mouseState().dpiCodes[1], 0x80);
    // Apply sends the moved selection, stored again 1-based as "1".
    click(member(sensorPage(), "applyButton"));
    EXPECT_EQ(bus->mouseState().dpiStage, 1);
    EXPECT_EQ(stored("sensor/stage_R8"), "1");
}

// A stored stage without a value is not shown as the selected one either.
TEST_F(DevicePages, AStoredStageWithoutAValueIsNotSelected) {
    // Stored stage 2 (index 1) has no value; the first stage with one is index 6.
    folder.write("modules/setting/p1.bin",
                 "[sensor]\ndpi_R8=0, 0, 0, 0, 0, 0, 2000, 4000\nstage_R8=2\n");
    start();
    showPage(kSensor);
    EXPECT_EQ(intOf(dpiLevel(), "currentIndex"), 6);
}

TEST_F(DevicePages, LastStageWithAValueCannotBeSwitchedOff) {
    // Only stage 1 has a value, so it is the last one and "×" on it is refused.
    folder.write("modules/setting/p1.bin", "[sensor]\ndpi_R8=0, 750, 0, 0, 0, 0, 0, 0\n");
    start();
    showPage(kSensor);
    const auto codesBefore = bus->mouseState().dpiCodes;
    chooseDpi(1, 0); // "×"
    // The shown value, the mouse and the file all stay as they were.
    EXPECT_EQ(dpiShown()[1].toInt(), 750);
    EXPECT_EQ(bus->mouseState().dpiCodes, codesBefore) << "nothing was sent";
    EXPECT_EQ(stored("sensor/dpi_R8"), "0, 750, 0, 0, 0, 0, 0, 0");
    // With a second stage set, the first may go.
    chooseDpi(3, 2); // 500
    // With stage 3 at 500, stage 1 is no longer the last one with a value and may be switched off.
    chooseDpi(1, 0);
    EXPECT_EQ(stored("sensor/dpi_R8"), "0, 0, 0, 500, 0, 0, 0, 0");
    EXPECT_EQ(bus->mouseState().dpiCodes[1], 0x80);
}

TEST_F(DevicePages, ApplySendsPollingRatePointerAndStage) {
    // Stages 3 to 7 are off, and the first stage is selected.
    folder.write("modules/setting/p1.bin",
                 "[sensor]\ndpi_R8=500, 1000, 1500, 0, 0, 0, 0, 0\nstage_R8=1\n");
    start();
    showPage(kSensor);
    choosePollingRate(1);
    // Stage 3 is off, so the click leaves the selection on stage 0.
    click(at(member(dpiLevel(), "buttons"), 3)); // a stage without a value cannot be chosen
    EXPECT_EQ(intOf(dpiLevel(), "currentIndex"), 0);
    click(at(member(dpiLevel(), "buttons"), 2));
    EXPECT_EQ(intOf(dpiLevel(), "currentIndex"), 2);
    EXPECT_EQ(bus->mouseState().reportRate, 1) << "choices wait for apply";
    EXPECT_EQ(bus->mouseState().dpiStage, 1);
    click(member(sensorPage(), "applyButton"));
    // The second rate position goes out as 4; the stage is sent and stored 1-based, index 2 as 3.
    EXPECT_EQ(bus->mouseState().reportRate, 4);
    EXPECT_EQ(bus->mouseState().dpiStage, 3);
    EXPECT_EQ(stored("sensor/reportRate_R8"), "4");
    EXPECT_EQ(stored("sensor/stage_R8"), "3");
    // Checked right after the click, before the lock has been waited out.
    EXPECT_FALSE(window->view()->isEnabled()) << "the page locks the scene while it applies";
}

// Stored report-rate codes and stages as the page shows them, one profile each.
TEST_F(DevicePages, StoredRateAndStageAreShownClamped) {
    // Each case pairs the stored rate and stage strings with the indices the page shows for them.
    struct Case {
        const char *rate;
        const char *stage;
        int rateShown;
        int stageShown;
    };
    // The stage is 1-based: "3" shows index 2, while "0" and "9" land on the ends, 0 and 7.
    const Case cases[] = {{"8", "0", 0, 0}, {"0", "9", 3, 7}, {"1", "3", 3, 2}, {"4", "8", 1, 7}};
    for (int i = 0; i < 4; ++i) {
        // Cases go to p2.bin through p5.bin, so case i is profile entry i + 1; p1.bin stays
        // unwritten.
        folder.write(QString("modules/setting/p%1.bin").arg(i + 2),
                     QByteArray("[sensor]\nreportRate_R8=") + cases[i].rate +
                         "\nstage_R8=" + cases[i].stage +
                         "\ndpi_R8=500, 1000, 1500, 2000, 2500, 3000, 3500, 4000\n");
    }
    start();
    showPage(kSensor);
    for (int i = 0; i < 4; ++i) {
        // Switching rereads the page, so each case shows the values of its own profile.
        chooseProfile(i + 1);
        EXPECT_EQ(intOf(member(sensorPage(), "pollingRate"), "currentIndex"), cases[i].rateShown)
            << "rate " << cases[i].rate;
        EXPECT_EQ(intOf(dpiLevel(), "currentIndex"), cases[i].stageShown)
            << "stage " << cases[i].stage;
    }
}

TEST_F(DevicePages, FourStagesHideButtonsAndDisableIndicatorCells) {
    EmulatorOptions options;
    // The virtual mouse reports four stages; without a logo LED the indicator uses free colours.
    options.dpiStages = 4;
    options.logoLed = false;
    start(options);
    showPage(kSensor);
    EXPECT_EQ(intOf(sensorPage(), "dpiMAXStage"), 4);
    QObject *cells = member(member(sensorPage(), "indicator"), "cellRepeater");
    // All eight buttons and cells exist; those from 4 up are hidden, disabled and fully
    // transparent, not removed.
    for (int i = 0; i < 8; ++i) {
        QQuickItem *button = at(member(dpiLevel(), "buttons"), i);
        EXPECT_EQ(member(button, "label")->property("visible").toBool(), i < 4) << i;
        EXPECT_EQ(member(button, "area")->property("visible").toBool(), i < 4) << i;
        EXPECT_EQ(at(cells, i)->isEnabled(), i < 4) << i;
        EXPECT_EQ(at(cells, i)->opacity(), i < 4 ? 1.0 : 0.0) << i;
    }
    // A value change sends the stage count together with the codes.
    chooseDpi(0, 4); // 1000
    EXPECT_EQ(bus->mouseState().dpiStageCount, 4) << "the stage count goes out with 11H";
}

TEST_F(DevicePages, EightColourModeSendsOrangeAsEightAndReadsItBack) {
    // The eight stages' indicator colour indices, one per stage, on the logo LED variant.
    folder.write("modules/setting/p1.bin", "[color_R8]\ntype2=0, 1, 2, 3, 4, 5, 6, 7\n");
    start(); // the virtual mouse has a working logo LED
    showPage(kSensor);
    ASSERT_TRUE(sensorPage()->property("isLogoLedWork").toBool());
    QObject *indicator = member(sensorPage(), "indicator");
    // Selects indicator cell 2 before a colour is taken from the strip.
    click(at(member(indicator, "cellRepeater"), 2));
    QQuickItem *strip = item(member(sensorPage(), "logoStrip"));
    // The strip's swatches are 30 px wide; x = 7 * 30 + 15 = 225 hits the middle of the eighth
    // one.
    click(strip, QPointF(7 * 30 + 15, 15)); // orange
    EXPECT_EQ(bus->mouseState().stageColorIndices, (std::array<uchar, 4>{0x10, 0x38, 0x54, 0x86}));
    // The chosen colour is stored as 8 in cell 2, and the last cell's stored 7 comes back as 8
    // too.
    EXPECT_EQ(stored("color_R8/type2"), "0, 1, 8, 3, 4, 5, 6, 8");

    // Read back through another profile and back again.
    chooseProfile(1);
    // Switching away and back makes the indicator reread the stored list from the file, so its id
    // for cell 2 comes from there.
    chooseProfile(0);
    QVariant id;
    // idList is a QML method, so it is called by name and its result comes back as a QVariant.
    QMetaObject::invokeMethod(indicator, "idList", Q_RETURN_ARG(QVariant, id));
    EXPECT_EQ(id.toList()[2].toInt(), 7) << "orange";
}

TEST_F(DevicePages, SensorResetShowsDefaultsAndSendsValuesAndColours) {
    EmulatorOptions options;
    options.logoLed = false;
    start(options);
    showPage(kSensor);
    // The reset button is a property of the bottom bar, not a child looked up by name.
    click(item(object("downItem")->property("resetButton").value<QObject *>()));
    EXPECT_EQ(dpiShown(), (QVariantList{500, 1000, 1500, 2000, 2500, 3000, 3500, 4000}));
    // After reset the second stage is selected and the rate sits at position 3.
    EXPECT_EQ(intOf(dpiLevel(), "currentIndex"), 1);
    EXPECT_EQ(intOf(member(sensorPage(), "pollingRate"), "currentIndex"), 3);
    EXPECT_EQ(bus->mouseState().dpiCodes,
              (std::array<uchar, 8>{0x02, 0x04, 0x06, 0x08, 0x45, 0x46, 0x47, 0x48}));
    // Stage colours are three bytes each, so indices 3 to 5 are stage 2's red, green and blue.
    EXPECT_EQ(bus->mouseState().stageColors[3], 0) << "stage 2 green: 0, 255, 0";
    EXPECT_EQ(bus->mouseState().stageColors[4], 255);
    // The reset sends values and colours but leaves the rate for apply to store.
    EXPECT_EQ(stored("sensor/reportRate_R8"), "") << "the rate waits for apply";

    // Without a logo LED the indicator takes free colours from its gradient, sent at once.
    ASSERT_TRUE(unlocked());
    // The logo LED is off in this test, so the indicator offers a gradient instead of the swatch
    // strip.
    QObject *indicator = member(sensorPage(), "indicator");
    click(at(member(indicator, "cellRepeater"), 1));
    click(item(member(indicator, "gradient")), QPointF(25, 5)); // red
    const MouseState after = bus->mouseState();
    EXPECT_EQ(
        (std::array<uchar, 3>{after.stageColors[3], after.stageColors[4], after.stageColors[5]}),
        (std::array<uchar, 3>{255, 0, 0}));
    // Fields 3 to 5 of the stored list are cell 1's triple, three fields per cell.
    EXPECT_EQ(stored("color_R8/type1").section(", ", 3, 5), "255, 0, 0");
}

// ---- lighting page ----------------------------------------------------------------------

TEST_F(DevicePages, LightingApplySendsEffectBytesAndStoresPositions) {
    // The cases run in one session, each building on the page the case before left.
    start();
    showPage(kLighting);
    struct Case {
        const char *name;
        bool on;
        int effect, brightness, speed;
        // The effect, brightness and speed bytes the mouse should hold after apply.
        std::array<uchar, 3> sent;
        // The stored ledEffect: effect, brightness and speed positions and the power state, 1 for
        // on.
        const char *configs;
    };
    const Case cases[] = {
        {"wave", true, 4, 3, 7, {5, 115, 1}, "4, 3, 7, 1"},
        {"spotlight, speed 0", true, 9, 7, 0, {10, 255, 30}, "9, 7, 0, 1"},
        {"brightness 0", true, 9, 0, 0, {10, 0, 30}, "9, 0, 0, 1"},
        {"light off", false, 9, 0, 0, {0, 0, 0}, "9, 0, 0, 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(unlocked());
        // Power goes on first so the list and sliders take the clicks; the case's own state is set
        // last.
        setPowerOn(true);
        chooseEffect(c.effect);
        setSlider("brightness", c.brightness);
        setSlider("speed", c.speed);
        setPowerOn(c.on);
        applyLighting();
        const MouseState m = bus->mouseState();
        // With the light off the three bytes are 0 while the file keeps the positions and a 0
        // state.
        EXPECT_EQ((std::array<uchar, 3>{m.effect, m.brightness, m.speed}), c.sent);
        EXPECT_EQ(stored("color_R8/ledEffect"), c.configs);
    }
    // STATIC has no speed: the slider is disabled and whatever it shows is not sent.
    ASSERT_TRUE(unlocked());
    setPowerOn(true);
    // The speed is set before STATIC is chosen, so the disabled slider still shows 2 and the file
    // stores it.
    setSlider("speed", 2);
    chooseEffect(0);
    EXPECT_FALSE(item(member(colorPage(), "speed"))->isEnabled());
    applyLighting();
    // The effect byte for STATIC is 1, while the speed goes out as 0.
    EXPECT_EQ(bus->mouseState().effect, 1);
    EXPECT_EQ(bus->mouseState().speed, 0);
    EXPECT_EQ(stored("color_R8/ledEffect"), "0, 0, 2, 1");
}

// The light's on/off state comes back with the profile; files without it show the light on.
TEST_F(DevicePages, LightingShowsStoredPowerState) {
    // p1 has three fields and no power state, p2 stores the light off and p3 stores it on.
    folder.write("modules/setting/p1.bin", "[color_R8]\nledEffect=0, 7, 4\n");
    folder.write("modules/setting/p2.bin", "[color_R8]\nledEffect=4, 3, 7, 0\n");
    folder.write("modules/setting/p3.bin", "[color_R8]\nledEffect=0, 2, 5, 1\n");
    start();
    showPage(kLighting);
    QObject *box = member(colorPage(), "powerOn");
    QObject *list = member(colorPage(), "effectList");
    EXPECT_TRUE(box->property("isSelect").toBool()) << "stored STATIC without a state";
    EXPECT_EQ(intOf(list, "defaultIndex"), 0);
    chooseProfile(1);
    EXPECT_FALSE(box->property("isSelect").toBool());
    EXPECT_EQ(intOf(list, "defaultIndex"), 4);
    // With the light off the effect list is disabled, but its position and the sliders still show
    // the file's values.
    EXPECT_FALSE(item(list)->isEnabled());
    EXPECT_EQ(intOf(member(colorPage(), "brightness"), "currentIndex"), 3);
    chooseProfile(2);
    EXPECT_TRUE(box->property("isSelect").toBool());
    EXPECT_EQ(intOf(member(colorPage(), "speed"), "currentIndex"), 5);
}

TEST_F(DevicePages, GradientColoursTheCellAndSendsThePalette) {
    start();
    showPage(kLighting);
    // Power on makes sure the palette cells take clicks.
    setPowerOn(true); // STATIC uses the palette
    QObject *group = colorGroup();
    // Cell 1's three colour bytes sit at lightingColors 3 to 5, after cell 0's.
    click(at(member(group, "cellRepeater"), 1));
    QQuickItem *strip = item(member(group, "gradient"));
    // The strip's left edge gives black.
    click(strip, QPointF(0, 5));
    EXPECT_EQ(stored("color_R8/type0").section(", ", 3, 5), "0, 0, 0");
    EXPECT_EQ(bus->mouseState().lightingColors[3], 0);
    // (width - 1) / 2 is the strip's middle pixel, which gives 0, 255, 255.
    click(strip, QPointF((strip->width() - 1) / 2, 5)); // the midpoint
    EXPECT_EQ(stored("color_R8/type0").section(", ", 3, 5), "0, 255, 255");
    const MouseState m = bus->mouseState();
    EXPECT_EQ((std::array<uchar, 3>{m.lightingColors[3], m.lightingColors[4], m.lightingColors[5]}),
              (std::array<uchar, 3>{0, 255, 255}));
    // A colour change for one cell sends the whole palette, and cell 0 still holds its red.
    EXPECT_EQ(m.lightingColors[0], 255) << "cell 0 keeps its red";
}

TEST_F(DevicePages, PaletteSizeFromTheApplicationConfig) {
    // The config's palette size is 4, so only four cells of the eight are usable.
    start(EmulatorOptions(), 4);
    showPage(kLighting);
    setPowerOn(true);
    QObject *cells = member(colorGroup(), "cellRepeater");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(at(cells, i)->isEnabled(), i < 4) << i;
        EXPECT_EQ(at(cells, i)->opacity(), i < 4 ? 1.0 : 0.0) << i;
    }
}

TEST_F(DevicePages, LightingResetShowsDefaultsAndSendsColoursOnly) {
    start();
    showPage(kLighting);
    // Reset shows the defaults: power on, the first effect, brightness 7 and speed 4.
    click(member(colorPage(), "resetButton"));
    EXPECT_TRUE(member(colorPage(), "powerOn")->property("isSelect").toBool());
    EXPECT_EQ(intOf(member(colorPage(), "effectList"), "defaultIndex"), 0);
    EXPECT_EQ(intOf(member(colorPage(), "brightness"), "currentIndex"), 7);
    EXPECT_EQ(intOf(member(colorPage(), "speed"), "currentIndex"), 4);
    const MouseState m = bus->mouseState();
    // Cell 1's reset colour is sent at once.
    EXPECT_EQ((std::array<uchar, 3>{m.lightingColors[3], m.lightingColors[4], m.lightingColors[5]}),
              (std::array<uchar, 3>{255, 127, 0}));
    // The effect is not stored until apply.
    EXPECT_EQ(stored("color_R8/ledEffect"), "") << "the effect waits for apply";
}

// ---- profile column ---------------------------------------------------------------------

TEST_F(DevicePages, ChoosingAnotherProfileRereadsThePages) {
    // Profile entry 2 reads p3.bin, which sets both pages.
    folder.write("modules/setting/p3.bin", "[sensor]\ndpi_R8=250, 500, 0, 0, 0, 0, 0, 0\n"
                                           "[color_R8]\nledEffect=4, 3, 7, 1\n");
    start();
    showPage(kSensor);
    QObject *entries = member(profileMenu(), "entries");
    // The column, the store and both pages all move to the new profile.
    chooseProfile(2);
    EXPECT_EQ(window->view()->profileStore().currentIndex(), 2);
    EXPECT_EQ(intOf(profileMenu(), "currentIndex"), 2);
    EXPECT_EQ(dpiShown(), (QVariantList{250, 500, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(intOf(member(colorPage(), "effectList"), "defaultIndex"), 4);

    // A second click on the current profile reads nothing: an unsent choice stays shown.
    choosePollingRate(0);
    click(at(entries, 2));
    // The second click on the current entry left the choice shown.
    EXPECT_EQ(intOf(member(sensorPage(), "pollingRate"), "currentIndex"), 0);
    EXPECT_EQ(window->view()->profileStore().currentIndex(), 2);
}

TEST_F(DevicePages, ContextMenuResetAndCancelledLoad) {
    folder.write("modules/setting/p1.bin", "[sensor]\ndpi_R8=250, 0, 0, 0, 0, 0, 0, 0\n");
    folder.write("modules/setting/p2.bin", "[sensor]\ndpi_R8=750, 0, 0, 0, 0, 0, 0, 0\n");
    start();
    showPage(kSensor);
    QObject *entries = member(profileMenu(), "entries");
    QObject *menu = member(profileMenu(), "contextMenu");
    // Right-clicks a profile entry at (10, 10), checks the menu opened, picks an action and waits
    // out the lock; the actions used are LOAD 0, RESET 2 and CANCEL 3.
    const auto menuAction = [&](int profile, int action) {
        click(at(entries, profile), QPointF(10, 10), Qt::RightButton);
        ASSERT_TRUE(menu->property("visible").toBool());
        click(at(member(profileMenu(), "menuEntries"), action));
        ASSERT_TRUE(unlocked());
    };

    // RESET on another profile replaces its file and leaves the pages alone.
    choosePollingRate(0);
    // Profile entry 1 is p2.bin, which RESET replaces byte for byte with the factory file.
    menuAction(1, 2);
    EXPECT_EQ(folder.read("modules/setting/p2.bin"), shippedDefaults());
    EXPECT_EQ(intOf(member(sensorPage(), "pollingRate"), "currentIndex"), 0);
    // The current profile is p1, so the unsent rate and its DPI value stay shown.
    EXPECT_EQ(dpiShown()[0].toInt(), 250);

    // A cancelled LOAD on the current profile still reads it again.
    dialogs.fileAnswer.clear();
    // One file request is made by LOAD; the reread shows position 3 because p1.bin stores no rate.
    menuAction(0, 0);
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(intOf(member(sensorPage(), "pollingRate"), "currentIndex"), 3);

    // RESET on the current profile shows the defaults.
    menuAction(0, 2);
    // p1.bin was replaced by the factory file, so the defaults appear with the second stage
    // selected.
    EXPECT_EQ(dpiShown(), (QVariantList{500, 1000, 1500, 2000, 2500, 3000, 3500, 4000}));
    EXPECT_EQ(intOf(dpiLevel(), "currentIndex"), 1);

    // CANCEL does nothing but close the menu.
    menuAction(0, 3);
    // The menu closes a little after the click, so it is polled.
    EXPECT_TRUE(waitFor([menu] { return !menu->property("visible").toBool(); }));
    // CANCEL opens no dialog: the count stays at LOAD's one request.
    EXPECT_EQ(dialogs.fileRequests.size(), 1);
}

TEST_F(DevicePages, ProfileColumnIsDimmedAndDeafWhileTheMacroPageShows) {
    start();
    // While the macro page shows, the column is disabled and dimmed to 0.2.
    showPage(kMacros);
    EXPECT_FALSE(item(profileMenu())->isEnabled());
    EXPECT_DOUBLE_EQ(item(profileMenu())->opacity(), 0.2);
    // The click on entry 3 neither moves the column nor switches the store.
    click(at(member(profileMenu(), "entries"), 3));
    EXPECT_EQ(intOf(profileMenu(), "currentIndex"), 0);
    EXPECT_EQ(window->view()->profileStore().currentIndex(), 0);
    // Back on another page the column takes clicks again.
    showPage(kSensor);
    EXPECT_TRUE(item(profileMenu())->isEnabled());
    chooseProfile(3);
    EXPECT_EQ(window->view()->profileStore().currentIndex(), 3);
}

// P01 -> P02: the mouse gets P02 (rate, DPI values and stage, indicator colours, palette,
// lighting, buttons) under ALL SAVE's busy lock; keys P02 lacks come from the factory.
TEST_F(DevicePages, ASwitchPutsTheNewProfileOnTheMouse) {
    // p2.bin stores a rate of 8, three DPI values, stage 3, a 24-value palette, the WAVE effect
    // and one key; keys absent from it come from the factory.
    folder.write("modules/setting/p2.bin",
                 "[sensor]\nreportRate_R8=8\ndpi_R8=250, 750, 1250, 0, 0, 0, 0, 0\n"
                 "stage_R8=3\n[color_R8]\ntype0=1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "
                 "15, 16, 17, 18, 19, 20, 21, 22, 23, 24\nledEffect=4, 3, 7, 1\n"
                 "[keydefine_R8]\n5=1, 0, 242, 0\n");
    EmulatorOptions options;
    options.logoLed = false; // free RGB indicator colours
    start(options);
    showPage(kSensor);
    // A plain click, not chooseProfile, so the lock can be seen before it lifts.
    click(at(member(profileMenu(), "entries"), 1));
    EXPECT_FALSE(window->view()->isEnabled()) << "ALL SAVE's busy lock";
    ASSERT_TRUE(unlocked());
    const MouseState m = bus->mouseState();
    EXPECT_EQ(m.reportRate, 8);
    // Stages without values go out as in the sensor tests, and the rate goes out as stored, 8.
    EXPECT_EQ(m.dpiCodes, (std::array<uchar, 8>{0x01, 0x03, 0x05, 0x80, 0x80, 0x80, 0x80, 0x80}));
    EXPECT_EQ(m.dpiStage, 3);
    EXPECT_EQ(m.lightingColors[0], 1);
    // The palette bytes go out in stored order, 1 at index 0 through 24 at index 23.
    EXPECT_EQ(m.lightingColors[23], 24);
    // The factory indicator colours, stage 1 red.
    EXPECT_EQ((std::array<uchar, 3>{m.stageColors[0], m.stageColors[1], m.stageColors[2]}),
              (std::array<uchar, 3>{255, 0, 0}));
    EXPECT_EQ(m.effect, 5) << "WAVE";
    // Each key takes four bytes, so key 5 starts at byte 4 * 5 = 20; the file's values 1, 0, 242,
    // 0 show as "01 00 f2 00".
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(m.keyMatrix.data()) + 4 * 5, 4).toHex(' '),
              QByteArray("01 00 f2 00"));
    // Key 0 is not in p2.bin, so its factory value is sent.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(m.keyMatrix.data()), 4).toHex(' '),
              QByteArray("01 00 f0 00"))
        << "the factory left button";
}

// ALL SAVE sends everything the pages show, the DPI values and colours included.
TEST_F(DevicePages, AllSaveSendsDpiValuesColoursAndPalette) {
    // Two stages have values and the second is selected, so nothing of this is on the mouse before
    // ALL SAVE.
    folder.write("modules/setting/p1.bin",
                 "[sensor]\ndpi_R8=250, 500, 0, 0, 0, 0, 0, 0\nstage_R8=2\n");
    EmulatorOptions options;
    options.logoLed = false;
    start(options);
    showPage(kSensor);
    ASSERT_NE(bus->mouseState().dpiCodes[0], 0x01) << "not sent before ALL SAVE";
    // ALL SAVE is the bottom bar's apply button.
    click(member(object("downItem"), "applyButton"));
    ASSERT_TRUE(unlocked());
    const MouseState m = bus->mouseState();
    // The stage goes out 1-based, as stored.
    EXPECT_EQ(m.dpiCodes, (std::array<uchar, 8>{0x01, 0x02, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}));
    EXPECT_EQ(m.dpiStage, 2);
    EXPECT_EQ(m.stageColors[0], 255) << "the factory indicator colours";
    // Every palette value the page stores must match the byte sent at the same index.
    const QStringList palette = stored("color_R8/type0").split(", ");
    ASSERT_EQ(palette.size(), 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(m.lightingColors[size_t(i)], palette[i].toInt()) << i;
}

// ---- application config -----------------------------------------------------------------

// The handshake reads the config that is current when it runs, never the one a reset
// replaced (and deleted): here the factory copy names another secrecy code, so the next
// device check refuses the mouse.
TEST_F(DevicePages, ADeviceCheckAfterAConfigResetReadsTheNewConfig) {
    // The factory copy is the current config with one code changed, so a check that reads the new
    // config refuses the mouse.
    folder.write("modules/setting/apConfigD.bin",
                 config.text().replace("sCode1=482915", "sCode1=123456"));
    start();
    // The reset replaces the config object and hands the old one to deleteLater.
    window->view()->resetApconfig();
    // Runs the pending deletions now, so the old config is gone before the check runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old config goes
    window->checkDevice();
    EXPECT_FALSE(DeviceFlags::connected.load());
    ASSERT_EQ(dialogs.boxes.size(), 1);
    // Exactly one message box follows the refused check.
    EXPECT_EQ(dialogs.boxes[0].text, "Can not detect R8 !");
}

TEST_F(DevicePages, AConfigResetWithoutTheFactoryCopyKeepsTheConfigAndSaysSo) {
    start();
    // Only apConfig.bin exists here; there is no factory copy for the reset to use.
    const QByteArray before = folder.read("modules/setting/apConfig.bin");
    window->view()->resetApconfig();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The file and the loaded config both stay unchanged, and the single message names the missing
    // factory file.
    EXPECT_EQ(folder.read("modules/setting/apConfig.bin"), before);
    EXPECT_EQ(window->view()->apConfig()->value("common/name").toString(), "R8 Pages");
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_TRUE(dialogs.boxes[0].text.contains("apConfigD.bin"));
    // Cleared first, so the true read after the check comes from this check and not from start.
    DeviceFlags::connected = false;
    window->checkDevice();
    EXPECT_TRUE(DeviceFlags::connected.load());
}

} // namespace
