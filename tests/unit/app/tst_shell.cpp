/*
 * Unit tests for the application window `Widget`, each built from the fixture's `seams` after the
 * `Shell` fixture has written a name-only config into the program folder, from which the window
 * takes its title. The tests read the window's parts (view, controller, hid, check timer) and
 * drive them through controller calls, posted events, notices and device checks. Much of this work
 * is queued, so many tests check once, call `pump` to let the event loop run, and check again. The
 * last test calls `deviceAccessHint` with a fake HID backend rather than a window.
 */
#include "close_spy.h"
#include "device_change_source.h"
#include "hid_backend.h"
#include "notice.h"
#include "notice_channel.h"
#include "scene_fixture.h"
#include "startup.h"
#include "ui_controler.h"
#include "user_event.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// Resolves a scene object by its QML id through the root item's context, so tests can read
// properties such as a timer's `interval` directly.
QObject *sceneObject(Widget &w, const char *id) {
    return qmlContext(w.view()->rootObject())->objectForName(QString::fromLatin1(id));
}

// The power-on animation runs once "run" has been called.
bool started(Widget &w) {
    return w.view()->rootObject()->isVisible();
}

// Windows made by each test; the folder holds a config of names only.
class Shell : public scene::SceneTest {
protected:
    // With `withConfig` false no apConfig.bin is written, which is how `ShellWithoutConfig` gets
    // its empty title; tests may change `config` and write it again before building the window.
    explicit Shell(bool withConfig = true) {
        config.name = "R8 Shell Test";
        config.secrecyCode = "k-wodrum";
        config.productName = "Keyboard, R8";
        config.preferences = false;
        if (withConfig)
            folder.write("modules/setting/apConfig.bin", config.text());
    }
};

TEST_F(Shell, WindowIsFramelessTranslucentAndSizedFromTheScene) {
    Widget w(seams);
    EXPECT_EQ(w.objectName(), "Widget");
    EXPECT_EQ(w.windowFlags(), Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    EXPECT_TRUE(w.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(w.styleSheet(), "background:transparent;");
    EXPECT_EQ(w.size(), QSize(1000, 600));
    EXPECT_EQ(w.windowTitle(), "R8 Shell Test");
    ASSERT_NE(w.view()->rootObject(), nullptr);
    EXPECT_EQ(w.view()->objectName(), "ui_View");
    EXPECT_EQ(w.view()->parentWidget(), &w);
    EXPECT_EQ(w.view()->hid(), w.hid());
    EXPECT_FALSE(w.checkTimer().isActive());
    // The single-shot 2048 ms check timer is idle at start; it is the debounce window timed in
    // `DeviceChangeNoticesAreDebouncedIntoOneCheck`.
    EXPECT_EQ(w.checkTimer().interval(), 2048);
    EXPECT_TRUE(w.checkTimer().isSingleShot());
    EXPECT_EQ(w.view()->profiles().size(), 10);
}

TEST_F(Shell, ContextPropertiesReachTheScene) {
    Widget w(seams);
    QQmlContext *context = w.view()->rootContext();
    EXPECT_EQ(context->contextProperty("ui_View").value<QObject *>(), w.view());
    EXPECT_EQ(context->contextProperty("ui_Ctl").value<QObject *>(), w.controller());
    EXPECT_EQ(context->contextProperty("hid").value<QObject *>(), w.hid());
}

TEST_F(Shell, DragMovesTheWindowByEachOffsetInTurn) {
    Widget w(seams);
    w.move(100, 200);
    // Each offset is added to the current position and leaves the other coordinate alone: x goes
    // 100 + 10 = 110, then y goes 200 + 5 = 205.
    w.controller()->onXChanged(10);
    EXPECT_EQ(w.pos(), QPoint(110, 200));
    w.controller()->onYChanged(5);
    EXPECT_EQ(w.pos(), QPoint(110, 205));
}

TEST_F(Shell, SetBusyCallsTheSceneDirectlyWithTheLockTime) {
    Widget w(seams);
    QObject *timer = sceneObject(w, "tmrProtectUI");
    QObject *busy = sceneObject(w, "protectUIItem");
    // The lock time goes straight into the scene timer's `interval`, and the view is disabled
    // while `isBusy` holds.
    w.controller()->setBusy(1500);
    EXPECT_EQ(timer->property("interval").toInt(), 1500);
    EXPECT_TRUE(timer->property("running").toBool());
    EXPECT_TRUE(busy->property("isBusy").toBool());
    EXPECT_FALSE(w.view()->isEnabled());
    // With no argument the interval drops to 0, but the unlock happens only on a later event-loop
    // tick, hence the pump before the checks.
    w.controller()->setBusy();
    EXPECT_EQ(timer->property("interval").toInt(), 0);
    pump(50);
    EXPECT_FALSE(busy->property("isBusy").toBool()) << "0 unlocks on the next tick";
    EXPECT_TRUE(w.view()->isEnabled());
}

TEST_F(Shell, OnMinimizeClosesTheWindow) {
    Widget w(seams);
    w.show();
    EXPECT_TRUE(w.isVisible());
    // `onMinimize` hides the window, as the visibility check shows.
    w.controller()->onMinimize();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Shell, InitUiRunsBeforeRunAndDemoModeAnnouncesItself) {
    // Preferences with the larger text size: initUI shows it by its effect on the scene.
    QByteArray config = "[common]\nname=R8 Shell Test\nsCode1=k-wodrum\nproduct_name=Keyboard, R8\n"
                        "total=8\n0=1\n1=1\n2=0\n3=0\n4=0\n5=false\n6=\n7=1\n";
    folder.write("modules/setting/apConfig.bin", config);
    Widget w(seams);
    NoticeServer notices;
    // The server listens under the window title, and received messages go through `noticeFilter`
    // to the handler set below; this is the path by which the demo-mode text reaches
    // `dialogs.boxes`.
    ASSERT_TRUE(notices.listen(w.windowTitle()));
    QObject::connect(&notices, &NoticeServer::noticeReceived,
                     [](const NoticeMessage &m) { noticeFilter(m, nullptr); });
    setNoticeHandler(showNotice, &w);

    // The default secrecy code passes the check, and here the emulated device reports demo mode.
    w.checkDevice();
    EXPECT_TRUE(DeviceFlags::connected);
    EXPECT_TRUE(DeviceFlags::demo);
    EXPECT_TRUE(startConnectedWindow(w));
    EXPECT_TRUE(w.isVisible());
    QQuickItem *root = w.view()->rootObject();
    // Before the queued start calls run, the size is still 11; after the pump it is 12, which
    // shows that `initUI` loaded the preferences.
    EXPECT_EQ(root->property("globalSetting_size").toInt(), 11);
    EXPECT_FALSE(started(w)) << "both start calls are queued";
    pump(300);
    // Clearing the handler keeps it from pointing at `w` after this test ends.
    setNoticeHandler(nullptr, nullptr);

    EXPECT_EQ(root->property("globalSetting_size").toInt(), 12) << "initUI loaded the preferences";
    EXPECT_TRUE(started(w)) << "run started the power-on";
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].title, "R8 Shell Test");
    EXPECT_EQ(dialogs.boxes[0].text, "===== Demo Mode =====");
}

TEST_F(Shell, OnlyTheStartRequestStartsTheScene) {
    Widget w(seams);
    // Neither code 0x880 nor a start request posted with event type 1001 starts the scene; only
    // the 0x881 event does, so both the code and the event type matter.
    QCoreApplication::postEvent(&w, new UserEvent(0x880));
    QCoreApplication::postEvent(&w, new UserEvent(UserEvent::kStartRequest, QEvent::Type(1001)));
    pump(50);
    EXPECT_FALSE(started(w));
    QCoreApplication::postEvent(&w, new UserEvent(0x881));
    pump(50);
    EXPECT_TRUE(started(w));
}

TEST_F(Shell, NoticesShowOnlyWellFormedTextTitledWithTheWindowTitle) {
    Widget w(seams);
    // Data carries a NUL terminator, and `byteCount` is the text size plus `delta`, so a `delta`
    // of +1 gives a count that includes the terminator.
    const auto make = [](quint32 tag, const QByteArray &text, int delta) {
        NoticeMessage m;
        m.tag = tag;
        m.data = text + '\0';
        m.byteCount = quint32(text.size() + delta);
        return m;
    };
    // These three are each rejected: a count that includes the NUL, the wrong tag 0x250E, and a
    // null window. Only the fourth call, with the right tag, the exact count and a window, opens a
    // box.
    showNotice(make(kNoticeTag, "hello", +1), &w);
    showNotice(make(0x250E, "hello", 0), &w);
    showNotice(make(kNoticeTag, "hello", 0), nullptr);
    EXPECT_TRUE(dialogs.boxes.isEmpty());
    showNotice(make(kNoticeTag, "hello", 0), &w);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].title, "R8 Shell Test");
    EXPECT_EQ(dialogs.boxes[0].text, "hello");
}

TEST_F(Shell, WithoutAnAcceptedDeviceTheWindowStaysHiddenAndCloses) {
    // Changing the secrecy code leaves `checkDevice` without an accepted device, so the window
    // never shows and the error box opens.
    config.secrecyCode = "123456";
    folder.write("modules/setting/apConfig.bin", config.text());
    Widget w(seams);
    CloseSpy spy;
    w.installEventFilter(&spy);
    w.checkDevice();
    EXPECT_FALSE(startConnectedWindow(w));
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].title, "R8 Shell Test");
    EXPECT_EQ(dialogs.boxes[0].text, "Can not detect R8 !");
    EXPECT_FALSE(spy.closed) << "the close request is queued";
    pump(50);
    EXPECT_TRUE(spy.closed);
}

class ShellWithoutConfig : public Shell {
protected:
    ShellWithoutConfig() : Shell(false) {}
};

TEST_F(ShellWithoutConfig, AMissingConfigGivesAnEmptyTitle) {
    Widget w(seams);
    // With no config file the title is empty, yet the size still comes from the scene.
    EXPECT_EQ(w.windowTitle(), "");
    EXPECT_EQ(w.size(), QSize(1000, 600));
}

TEST_F(Shell, DeviceChangeNoticesAreDebouncedIntoOneCheck) {
    Widget w(seams);
    DeviceChangeSource source; // what the udev monitor is in the program
    // Each notice restarts the 2048 ms timer. Notices arrive near 0, 500 and 1000 ms, so the one
    // check falls no earlier than about 3048 ms: none appears within the 1900 ms pump, the wait
    // catches it, and the last 2500 ms show that no second check follows.
    QObject::connect(&source, &DeviceChangeSource::devicesChanged, &w, &Widget::deviceChangeNotice);
    QSignalSpy checks(&w, &Widget::deviceChecked);
    QElapsedTimer clock;
    clock.start();
    emit source.devicesChanged();
    pump(500);
    emit source.devicesChanged();
    pump(500);
    emit source.devicesChanged();
    const qint64 third = clock.elapsed();
    pump(1900);
    EXPECT_EQ(checks.count(), 0) << "no check before 2048 ms after the last notice";
    ASSERT_TRUE(checks.wait(1000));
    EXPECT_GE(clock.elapsed() - third, 2048);
    pump(2500);
    EXPECT_EQ(checks.count(), 1);
}

// A bus that lists the mouse's two interfaces; `openable` says whether it lets them be opened.
class ListingBus : public HidBackend {
public:
    bool openable = false;
    // Only VID 04d9, PID a09f lists the two interfaces; any other pair gets an empty list.
    QList<HidInterfaceInfo> enumerate(unsigned short vid, unsigned short pid) override {
        if (vid != 0x04d9 || pid != 0xa09f)
            return {};
        return {{"/dev/hidraw3", 0xff00, 0xff00}, {"/dev/hidraw4", 0xff01, 0xff01}};
    }
    std::unique_ptr<HidDevice> open(const QString &) override {
        struct Open : HidDevice {
            int sendFeatureReport(const unsigned char *, size_t) override { return -1; }
            int getFeatureReport(unsigned char *, size_t) override { return -1; }
            int write(const unsigned char *, size_t) override { return -1; }
            int readTimeout(unsigned char *, size_t, int) override { return -1; }
        };
        // `open` yields nullptr unless `openable` is set; the opened stub fails every call, but
        // the hint depends only on whether opening succeeds.
        return openable ? std::make_unique<Open>() : nullptr;
    }
};

// A mouse on the bus that cannot be opened is a permission problem, told apart from a mouse
// that is not there: the hint names the nodes and the README's section.
TEST(DeviceAccessHint, NamesTheNodesOnlyWhenTheMouseIsThereButCannotBeOpened) {
    ListingBus bus;
    // Index 1 asks about the mouse, which is listed but cannot be opened, so the hint names both
    // nodes, the ids and the README section; index 0, the keyboard, is absent from this bus, and
    // once the mouse opens the hint is empty.
    const QString hint = deviceAccessHint(bus, 1);
    EXPECT_TRUE(hint.contains("/dev/hidraw3, /dev/hidraw4")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("04d9:a09f")) << hint.toStdString();
    EXPECT_TRUE(hint.contains("Using a real mouse")) << hint.toStdString();
    EXPECT_TRUE(deviceAccessHint(bus, 0).isEmpty()) << "the keyboard is not on this bus";
    bus.openable = true;
    EXPECT_TRUE(deviceAccessHint(bus, 1).isEmpty());
}

} // namespace
