// The real root scene, loaded offscreen in the real window against the real host view:
// page switching, the settings panel, the busy lock, animations, skins and the global
// settings page.
#include "scene_fixture.h"
#include "ui_controler.h"

#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// No device: the scene on its own, started without waiting for the power-on.
class Scene : public scene::SceneTest {
protected:
    // With no virtual mouse and no wait for power-on, each test decides when the power-on must be
    // finished, through poweredOn.
    Scene() {
        config.secrecyCode = "k-wodrum";
        config.productName.clear();
        skins = {"skin1", "skin2"};
        mouse.reset();
        waitForPowerOn = false;
    }
    // Only the scene is started; unlike the page fixtures, no page is opened.
    void SetUp() override { start(); }

    QVariant value(QObject *o, const char *name) const { return o->property(name); }

    bool poweredOn() {
        return waitFor([this] { return settled(); });
    }

    // Clicks the top bar's settings button, then waits until the panel's slide-in animation has
    // stopped.
    bool settingsPanelOpen() {
        click(member("upItem", "settingsButton"));
        return waitFor(
            [this] { return !value(member(root(), "settingsPanelIn"), "running").toBool(); });
    }

    // pageArea holds the pages. Its curID is the page shown, or -1 when no function is chosen.
    QObject *page() { return member("main_R8", "pageArea"); }
    QObject *slideIn() { return member("main_R8", "slideIn"); }
    QObject *slideOut() { return member("main_R8", "slideOut"); }
    int curID() { return value(page(), "curID").toInt(); }
    // A page change is in progress as long as either slide animation runs.
    bool sliding() {
        return value(slideIn(), "running").toBool() || value(slideOut(), "running").toBool();
    }
    // The slide duration in ms, set on the global settings page. Tests lengthen it to catch a
    // slide while it runs.
    void setAnimationSpeed(int ms) {
        object("_Page_Globalsetting")->setProperty("_AnimationSpeed", ms);
    }
};

TEST_F(Scene, WithShortAnimationsPowerOnEndsAtOnceWithEveryStepDone) {
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(poweredOn());
    EXPECT_LT(clock.elapsed(), 1000) << "ten 10 ms steps, not seconds";
    EXPECT_TRUE(root()->isVisible());
    // Every power-on step reached its end: logo at y 4, both backgrounds fully opaque, top bar at
    // y 0.
    EXPECT_EQ(value(object("logoWeb_img"), "y").toInt(), 4);
    EXPECT_EQ(value(object("envItem"), "opacity").toReal(), 1.0);
    EXPECT_EQ(value(object("envDecorationItem"), "opacity").toReal(), 1.0);
    EXPECT_EQ(value(object("upItem"), "y").toInt(), 0);
    QObject *down = object("downItem");
    // The bottom bar sits on the bottom edge of the 600 px high scene.
    EXPECT_EQ(value(down, "y").toInt(), 600 - value(down, "height").toInt());
    QObject *fn = member("main_R8", "functionMenu");
    QObject *pf = member("main_R8", "profileMenu");
    EXPECT_EQ(value(fn, "x").toInt(), 8);
    // The function menu stands 8 px from the left edge, and the profile menu 8 px in from the
    // right edge of a 1000 px width.
    EXPECT_EQ(value(pf, "x").toInt(), 1000 - value(pf, "width").toInt() - 8);
    // The menus' end handler ran after playOnPowerOn: page area shown, no page chosen.
    EXPECT_TRUE(value(page(), "visible").toBool());
    EXPECT_EQ(curID(), -1);
    EXPECT_EQ(value(page(), "contentX").toReal(), 0.0);
    EXPECT_TRUE(soundLog.contains("1 play")) << "the power-on sound";
}

TEST_F(Scene, TheSelectedFunctionClickedAgainRetractsThePageArea) {
    ASSERT_TRUE(poweredOn());
    click(functionButton(0));
    ASSERT_TRUE(waitFor([this] { return !sliding(); }));
    EXPECT_EQ(curID(), 0);
    EXPECT_EQ(value(page(), "contentX").toReal(), 0.0);
    // Clicking the selected function again clears the menu's selection. After the slide the page
    // area stands at contentX -1518 with no page.
    click(functionButton(0));
    EXPECT_EQ(value(member("main_R8", "functionMenu"), "currentIndex").toInt(), -1);
    ASSERT_TRUE(waitFor([this] { return !sliding(); }));
    EXPECT_EQ(curID(), -1);
    EXPECT_EQ(value(page(), "contentX").toReal(), -2 * 759.0);
}

TEST_F(Scene, AnotherFunctionSlidesTheOldPageOutAndTheNewOneIn) {
    ASSERT_TRUE(poweredOn());
    // 400 ms slides are long enough to watch the slide-out and the slide-in one after the other.
    setAnimationSpeed(400);
    click(functionButton(0));
    ASSERT_TRUE(waitFor([this] { return !sliding(); }));
    click(functionButton(2));
    EXPECT_TRUE(value(slideOut(), "running").toBool());
    EXPECT_EQ(curID(), 0) << "the old page leaves first";
    // curID changes to the new page only when the slide-in starts.
    ASSERT_TRUE(waitFor([this] { return value(slideIn(), "running").toBool(); }));
    EXPECT_EQ(curID(), 2);
    ASSERT_TRUE(waitFor([this] { return !sliding(); }));
    EXPECT_EQ(value(page(), "contentX").toReal(), 0.0);
}

TEST_F(Scene, AClickDuringASlideCompletesItWithTheNewChoice) {
    ASSERT_TRUE(poweredOn());
    // 2000 ms slides are still running when the next click arrives.
    setAnimationSpeed(2000);
    click(functionButton(0));
    ASSERT_TRUE(value(slideIn(), "running").toBool());
    // A click during a slide-in ends it at once on the newly chosen page, at contentX 0.
    click(functionButton(3));
    EXPECT_FALSE(value(slideIn(), "running").toBool());
    EXPECT_EQ(curID(), 3);
    EXPECT_EQ(value(page(), "contentX").toReal(), 0.0);

    click(functionButton(1));
    ASSERT_TRUE(value(slideOut(), "running").toBool());
    // A click during a slide-out ends the slide-out and starts the slide-in for the latest choice
    // right away.
    click(functionButton(2));
    EXPECT_FALSE(value(slideOut(), "running").toBool());
    EXPECT_EQ(curID(), 2) << "the slide-out ends with the latest choice";
    EXPECT_TRUE(value(slideIn(), "running").toBool());
    EXPECT_EQ(value(member("main_R8", "functionMenu"), "currentIndex").toInt(), 2);
}

TEST_F(Scene, OpenSettingsPanelDimsAndLocksEverythingButTheTopMenu) {
    ASSERT_TRUE(poweredOn());
    QObject *up = object("upItem");
    ASSERT_TRUE(settingsPanelOpen());
    ASSERT_TRUE(value(up, "isGlobalSettingSelect").toBool());
    EXPECT_TRUE(value(object("_fkGlobalsetting"), "visible").toBool());
    EXPECT_EQ(value(object("_fkGlobalsetting"), "contentX").toReal(), 0.0);

    // The page area, both menus and the bottom bar are disabled and dimmed to 0.2 while the top
    // bar stays usable.
    QObject *locked[] = {page(), member("main_R8", "functionMenu"),
                         member("main_R8", "profileMenu"), object("downItem")};
    for (QObject *o : locked) {
        EXPECT_FALSE(value(o, "enabled").toBool());
        EXPECT_DOUBLE_EQ(value(o, "opacity").toReal(), 0.2);
    }
    EXPECT_TRUE(value(up, "enabled").toBool());
    EXPECT_DOUBLE_EQ(value(up, "opacity").toReal(), 1.0);

    // A function button under the panel's lock does nothing.
    click(functionButton(3));
    pump(30);
    EXPECT_EQ(value(member("main_R8", "functionMenu"), "currentIndex").toInt(), -1);

    // A second click on the same button closes the panel and undoes the dimming.
    click(member("upItem", "settingsButton"));
    EXPECT_FALSE(value(up, "isGlobalSettingSelect").toBool());
    ASSERT_TRUE(waitFor([this] { return !value(object("_fkGlobalsetting"), "visible").toBool(); }));
    for (QObject *o : locked)
        EXPECT_DOUBLE_EQ(value(o, "opacity").toReal(), 1.0);
    click(functionButton(3));
    EXPECT_EQ(value(member("main_R8", "functionMenu"), "currentIndex").toInt(), 3);
}

TEST_F(Scene, ProfileMenuIsDimmedWhileTheMacroPageShows) {
    ASSERT_TRUE(poweredOn());
    // Function 1 is the macro page, which locks the profile menu while the function menu stays
    // usable.
    click(functionButton(1));
    ASSERT_TRUE(waitFor([this] { return !sliding(); }));
    EXPECT_FALSE(value(member("main_R8", "profileMenu"), "enabled").toBool());
    EXPECT_DOUBLE_EQ(value(member("main_R8", "profileMenu"), "opacity").toReal(), 0.2);
    EXPECT_TRUE(value(member("main_R8", "functionMenu"), "enabled").toBool());
}

TEST_F(Scene, BottomMenuLocksTheInterfaceForItsLockTimes) {
    ASSERT_TRUE(poweredOn());
    click(member("downItem", "resetButton"));
    // The bottom bar's reset locks the interface for 800 ms, and its apply for 2000 ms.
    EXPECT_EQ(value(object("tmrProtectUI"), "interval").toInt(), 800);
    EXPECT_TRUE(value(object("protectUIItem"), "isBusy").toBool());
    EXPECT_FALSE(window->view()->isEnabled());
    // setBusy(0) ends the lock before its timer runs out.
    window->controller()->setBusy(0);
    pump(50);
    EXPECT_FALSE(value(object("protectUIItem"), "isBusy").toBool());
    EXPECT_TRUE(window->view()->isEnabled());
    click(member("downItem", "applyButton"));
    EXPECT_EQ(value(object("tmrProtectUI"), "interval").toInt(), 2000);
}

TEST_F(Scene, ASkinChangeSwapsEveryImage) {
    ASSERT_TRUE(poweredOn());
    const QMetaObject *meta = root()->metaObject();
    QStringList skinProperties;
    // The images come from the root's base type (SkinImages), so every level is searched.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // Every QUrl property on the root counts as a skin image except the custom background,
        // which comes from the user's file rather than a skin.
        if (p.metaType() == QMetaType::fromType<QUrl>() &&
            QByteArray(p.name()) != "sourceCustomBackground")
            skinProperties << QString::fromLatin1(p.name());
    }
    ASSERT_EQ(skinProperties.size(), 66); // with the web logo's two
    for (const QString &name : skinProperties)
        ASSERT_TRUE(root()->property(name.toLatin1()).toUrl().toString().contains("/skin1/"))
            << name.toStdString();

    // The skin list is how the user changes it.
    QObject *skinList = member("_Page_Globalsetting", "skinList");
    // Calls the list's own click handler with entry 1, the second skin.
    QMetaObject::invokeMethod(skinList, "listElementClicked", Q_ARG(int, 1));
    for (const QString &name : skinProperties) {
        const QUrl url = root()->property(name.toLatin1()).toUrl();
        EXPECT_TRUE(url.toString().startsWith("file:modules/img/skin2/")) << name.toStdString();
        // mid(5) strips "file:" so the relative path is checked on disk.
        EXPECT_TRUE(QFile::exists(url.toString().mid(5)))
            << "drawn by the generator: " << url.toString().toStdString();
    }
    // Function button icons switch to the new skin as well.
    QQuickItem *icon = functionButton(0)->property("icon").value<QQuickItem *>();
    EXPECT_TRUE(icon->property("source").toUrl().toString().contains("/skin2/list_fn/"));
}

// Global settings page ------------------------------------------------------------------

TEST_F(Scene, TwoSkinsShowTheSkinList) {
    ASSERT_TRUE(poweredOn());
    ASSERT_TRUE(settingsPanelOpen());
    EXPECT_TRUE(value(member("_Page_Globalsetting", "skinList"), "visible").toBool());
    // With two skins the skin list shows, and the language list sits at y 121.
    EXPECT_EQ(value(member("_Page_Globalsetting", "languageList"), "y").toInt(), 121);
}

class OneSkinScene : public Scene {
protected:
    OneSkinScene() { skins = {"skin1"}; }
};

TEST_F(OneSkinScene, OneSkinHidesTheSkinListAndMovesTheLanguageListUp) {
    ASSERT_TRUE(poweredOn());
    ASSERT_TRUE(settingsPanelOpen());
    EXPECT_FALSE(value(member("_Page_Globalsetting", "skinList"), "visible").toBool());
    // With a single skin the list is hidden, and the language list moves 11 px up.
    EXPECT_EQ(value(member("_Page_Globalsetting", "languageList"), "y").toInt(), 121 - 11);
}

TEST_F(Scene, BrightnessSetsTheTextAlpha) {
    ASSERT_TRUE(poweredOn());
    ASSERT_TRUE(settingsPanelOpen());
    auto *slider = qobject_cast<QQuickItem *>(member("_Page_Globalsetting", "brightnessSlider"));
    struct Case {
        qreal x; // in the slider; its segment row starts 5 px in
        int position;
        int alpha;
    };
    // The cases fit 20 px segments starting 5 px in: (145 - 5)/20 = 7 and (65 - 5)/20 = 3. Alpha
    // is 45 + 30*position, giving 45, 135 and 255.
    for (const Case &c : {Case{5, 0, 45}, Case{145, 7, 255}, Case{65, 3, 135}}) {
        click(slider, QPointF(c.x, 10));
        EXPECT_EQ(value(slider, "currentIndex").toInt(), c.position);
        const QColor colour = root()->property("globalSetting_color").value<QColor>();
        EXPECT_EQ(colour.alpha(), c.alpha) << "position " << c.position;
        // Only the alpha changes; the RGB part stays 0x00ffff.
        EXPECT_EQ(colour.rgb() & 0xffffff, 0x00ffffu) << "the colour itself stays";
    }
}

// A value typed into R and left without Return goes to its swatch when another is chosen.
TEST_F(Scene, AColourTypedWithoutReturnStaysWithItsSwatch) {
    ASSERT_TRUE(poweredOn());
    ASSERT_TRUE(settingsPanelOpen());
    QObject *settings = object("_Page_Globalsetting");
    const int typedFor = value(settings, "currentSwatch").toInt();
    // There are seven swatches, so the neighbour of the last one wraps to 0.
    const int other = (typedFor + 1) % 7;
    const auto swatch = [this, settings](int i) {
        return eval(settings, QStringLiteral("swatches[%1].join(',')").arg(i)).toString();
    };
    const QString otherBefore = swatch(other);
    click(value(settings, "fieldR").value<QObject *>());
    QTest::keyClick(window->view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->view(), "77");
    // Another swatch is chosen while the typed 77 is still unconfirmed.
    click(at(member("_Page_Globalsetting", "swatchCells"), other));
    // The 77 went into the first component of the swatch it was typed for, and the other swatch
    // kept its values.
    EXPECT_TRUE(swatch(typedFor).startsWith("77,")) << swatch(typedFor).toStdString();
    EXPECT_EQ(swatch(other), otherBefore);
    EXPECT_EQ(value(settings, "currentSwatch").toInt(), other);
    // The R field now shows the newly chosen swatch's own first component.
    EXPECT_EQ(value(value(settings, "fieldR").value<QObject *>(), "text").toString(),
              otherBefore.section(',', 0, 0));
}

TEST_F(Scene, ApplyWritesTheWhole32EntryListAndClosesThePanel) {
    ASSERT_TRUE(poweredOn());
    ASSERT_TRUE(settingsPanelOpen());
    // Change something first: the larger text.
    object("_Page_Globalsetting")->setProperty("sizePosition", 1);
    click(member("_Page_Globalsetting", "applyButton"));
    EXPECT_FALSE(value(object("upItem"), "isGlobalSettingSelect").toBool());

    // sync flushes the settings object, so the QSettings reader below sees the written file.
    window->view()->apConfig()->sync();
    const QSettings file("modules/setting/apConfig.bin", QSettings::IniFormat);
    // The list holds entries 0 to 31: total is 32 and there is no entry 32.
    EXPECT_EQ(file.value("common/total").toInt(), 32);
    EXPECT_EQ(file.value("common/0").toInt(), 1);
    EXPECT_EQ(file.value("common/1").toInt(), 1);
    EXPECT_EQ(file.value("common/3").toInt(), 1) << "animation OFF as loaded";
    EXPECT_EQ(file.value("common/7").toInt(), 1);
    EXPECT_EQ(file.value("common/8").toInt(), 0);
    EXPECT_EQ(file.value("common/9").toInt(), 255);
    EXPECT_EQ(file.value("common/30").toInt(), 7);
    EXPECT_EQ(file.value("common/31").toString(), "https://r8.example.org/");
    EXPECT_FALSE(file.contains("common/32"));
}

class SoundOffScene : public Scene {
protected:
    // The sound entry is stored as the text "1", not as a number.
    SoundOffScene() { config.sound = "1"; }
};

TEST_F(SoundOffScene, ASoundEntryStoredAsTextOneSwitchesSoundOff) {
    ASSERT_TRUE(poweredOn());
    // Sound is off, so the power-on sound is missing from the log.
    EXPECT_FALSE(soundLog.contains("1 play")) << soundLog.join(", ").toStdString();
    EXPECT_EQ(value(member("_Page_Globalsetting", "soundList"), "defaultIndex").toInt(), 1);
}

TEST_F(Scene, ResetRestoresTheFactoryPreferences) {
    // The factory file is the loaded preferences with entry 7 changed from 0 to 1. It is written
    // before power-on so the scene can read it.
    folder.write("modules/setting/apConfigD.bin", config.text().replace("\n7=0\n", "\n7=1\n"));
    ASSERT_TRUE(poweredOn());
    // Size 11 comes from the loaded preferences; resetApconfig replaces it with the factory file's
    // value.
    EXPECT_EQ(root()->property("globalSetting_size").toInt(), 11);
    QMetaObject::invokeMethod(object("_Page_Globalsetting"), "resetApconfig");
    EXPECT_EQ(root()->property("globalSetting_size").toInt(), 12);
    EXPECT_TRUE(soundLog.endsWith("0 play")) << "sound comes back with the factory preferences";
}

TEST_F(Scene, CustomBackgroundSwitchAsksForAPictureAndSwitchesBack) {
    ASSERT_TRUE(poweredOn());
    QObject *page = object("_Page_Globalsetting");
    QObject *toggle = member("_Page_Globalsetting", "customBackgroundSwitch");

    // No file answer is set, so the picture request is cancelled and the switch falls back to off.
    QMetaObject::invokeMethod(toggle, "toggle"); // the user cancels
    EXPECT_FALSE(value(page, "isCustomBackground").toBool());
    EXPECT_EQ(root()->property("sourceCustomBackground").toUrl(), QUrl());

    // A 4x4 picture saved into the scene folder becomes the dialog's answer for the next toggle.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(folder.file("wall.png")));
    dialogs.fileAnswer = folder.file("wall.png");
    QMetaObject::invokeMethod(toggle, "toggle");
    EXPECT_TRUE(value(page, "isCustomBackground").toBool());
    EXPECT_EQ(root()->property("sourceCustomBackground").toUrl(),
              QUrl("file:" + folder.file("wall.png")));

    // Switching off clears the background without a picture request, so only two requests are
    // counted.
    QMetaObject::invokeMethod(toggle, "toggle");
    EXPECT_FALSE(value(page, "isCustomBackground").toBool());
    EXPECT_EQ(root()->property("sourceCustomBackground").toUrl(), QUrl());
    EXPECT_EQ(dialogs.fileRequests.size(), 2) << "switching off asks nothing";
}

TEST_F(Scene, KeyEventsReachTheMouseDocument) {
    QObject *mouseDocument = object("main_R8");
    // Spies on the mouse document's msg_KB signal, which carries the press flag and the key code.
    QSignalSpy keys(mouseDocument, SIGNAL(msg_KB(bool, int)));
    // A press of 0x2c followed by a release of 0x04: both are forwarded, but only the press
    // updates lastPressKeyCode.
    QMetaObject::invokeMethod(root(), "detectKeyboard", Q_ARG(QVariant, true),
                              Q_ARG(QVariant, 0x2c));
    QMetaObject::invokeMethod(root(), "detectKeyboard", Q_ARG(QVariant, false),
                              Q_ARG(QVariant, 0x04));
    ASSERT_EQ(keys.count(), 2);
    EXPECT_EQ(keys[1][1].toInt(), 0x04);
    EXPECT_EQ(value(mouseDocument, "lastPressKeyCode").toInt(), 0x2c) << "only presses count";
}

} // namespace

namespace {

// With the shipped language files beside the program, the settings page lists every
// language and choosing one re-translates the interface.
class LanguageScene : public Scene {
protected:
    void SetUp() override {
        // Every shipped lang_*.ini is copied into the scene folder before Scene::SetUp starts the
        // scene, so the settings page finds them when it loads.
        const QString shipped = qEnvironmentVariable("R8_SOURCE_DIR") + "/data/modules/i18n/";
        for (const QString &name : QDir(shipped).entryList({"lang_*.ini"}, QDir::Files)) {
            QFile f(shipped + name);
            // A shipped file that cannot be read is a fatal failure.
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            folder.write("modules/i18n/" + name, f.readAll());
        }
        Scene::SetUp();
    }

    // Evaluates a script in the context of the global settings page, where languageList and
    // setLanguage are reachable.
    QVariant onPage(const QString &script) { return eval(object("_Page_Globalsetting"), script); }
};

TEST_F(LanguageScene, TheShippedLanguagesAreListedAndChoosingOneTranslates) {
    ASSERT_TRUE(poweredOn());
    const QStringList names = onPage("var n = []; for (var i = 0; i < languageList.mdItems.count;"
                                     " ++i) n.push(languageList.mdItems.get(i).textX); n")
                                  .toStringList();
    // The shipped folder has nine language files, and each one becomes a list entry.
    EXPECT_EQ(names.size(), 9);
    EXPECT_TRUE(names.contains("ENGLISH"));
    EXPECT_TRUE(names.contains("CHINESE (Simp)"));
    EXPECT_TRUE(names.contains("CHINESE (Trad)"));
    // indexOf returns -1 when German is missing, and the assertion stops the test before that
    // index is used.
    const int german = int(names.indexOf("GERMAN"));
    ASSERT_GE(german, 0) << names.join(", ").toStdString();

    onPage(QString("setLanguage(%1)").arg(german));
    const QStringList strings = root()->property("globalSetting_stringList").toStringList();
    // More than 116 strings makes index 115 valid for the check below.
    ASSERT_GT(strings.size(), 116);
    EXPECT_EQ(strings[1], "OPTIONEN");
    EXPECT_EQ(strings[115], "DPI +");
    EXPECT_TRUE(DeviceFlags::languageCheck.load()) << "the shipped file passes its check";
}

} // namespace
