#pragma once

// The real main.qml in the real window through the real bridge, in a throw-away program
// folder; with the virtual mouse on the bus unless a suite goes without. Suites shape the
// folder, the config and the mouse, call start(), and drive the scene with mouse clicks and
// key events as a user would.
#include "device_check.h"
#include "device_flags.h"
#include "emulated_bus.h"
#include "event_wait.h"
#include "fake_dialogs.h"
#include "fake_sound_player.h"
#include "folder_copy.h"
#include "hid_thread.h"
#include "myqquickview.h"
#include "program_folder.h"
#include "qt_print.h"
#include "test_pacer.h"
#include "widget.h"

#include <QDirIterator>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSettings>
#include <QTest>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace scene {

// A file of the staged program folder (build/bin/modules/...).
inline QByteArray staged(const QString &relative) {
    QFile f(qEnvironmentVariable("R8_BIN_DIR") + "/modules/" + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Copies the staged skins into the program folder.
inline void copySkins(const ProgramFolder &folder, const QStringList &skins) {
    const QString from = qEnvironmentVariable("R8_BIN_DIR") + "/modules/img/";
    for (const QString &skin : skins)
        copyFiles(from + skin, folder.file("modules/img/" + skin));
}

// apConfig.bin as the scenes start with it: the names, and a full preference list with the
// first language, skin 1 and the factory colours.
struct AppConfigText {
    QByteArray name = "R8 Scene";
    QByteArray secrecyCode = "482915";          // the virtual mouse's
    QByteArray productName = "R8 Keyboard, R8"; // empty: no entry
    bool preferences = true;
    QByteArray sound = "0";     // switch position: 0 on, 1 off
    QByteArray animation = "1"; // 1: 10 ms steps
    QByteArray extra;           // further sections, as they are

    QByteArray text() const {
        QByteArray t = "[common]\nname=" + name + '\n';
        if (!productName.isEmpty())
            t += "product_name=" + productName + '\n';
        t += "sCode1=" + secrecyCode + '\n';
        if (preferences) {
            t +=
                "total=32\n0=1\n1=1\n2=" + sound + "\n3=" + animation + "\n4=0\n5=false\n6=\n7=0\n";
            const int colours[21] = {0,   255, 255, 255, 200, 150, 255, 180, 0,   200, 200,
                                     100, 200, 170, 255, 255, 180, 180, 160, 190, 160};
            for (int i = 0; i < 21; ++i)
                t += QByteArray::number(8 + i) + '=' + QByteArray::number(colours[i]) + '\n';
            t += "29=0\n30=7\n31=https://r8.example.org/\n";
        }
        return t + extra;
    }
};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        seams.dialogs = &dialogs;
        seams.pacer = &pacer;
        seams.soundPlayers = FakeSoundPlayer::factory(&soundLog, &players);
    }

    // Files a suite wants in place before the program starts (profiles, macros).
    virtual void prepareFolder() {}

    // Writes the folder, starts the window and, with `waitForPowerOn`, waits until the
    // power-on has ended and the page area shows.
    void start() {
        if (writeConfig)
            folder.write("modules/setting/apConfig.bin", config.text());
        copySkins(folder, skins);
        if (mouse) {
            folder.write("modules/setting/pD.bin", staged("setting/pD.bin"));
            if (firstProfileFromDefaults)
                folder.write("modules/setting/p1.bin", staged("setting/pD.bin"));
        }
        for (const QString &language : languages)
            folder.write("modules/i18n/" + language, staged("i18n/" + language));
        prepareFolder();

        if (mouse) {
            bus = std::make_unique<EmulatedBus>(*mouse);
            seams.hidBackend = bus.get();
        }
        window = std::make_unique<Widget>(seams);
        window->show();
        if (mouse) {
            checkDevice();
            ASSERT_TRUE(DeviceFlags::connected.load());
        }
        window->view()->initUI();
        window->view()->runUI();
        if (waitForPowerOn) {
            ASSERT_TRUE(waitFor([this] { return object("main_R8") && settled(); }, 4000));
        }
    }

    void TearDown() override {
        if (window)
            window->hid()->waitForTransfers();
        window.reset();
    }

    // --- finding things -----------------------------------------------------------------
    QQuickItem *root() const { return window->view()->rootObject(); }
    // An object of main.qml by its id.
    QObject *object(const char *id) const {
        return qmlContext(root())->objectForName(QString::fromLatin1(id));
    }
    // An object anywhere in the scene by its objectName (the pages carry one).
    QObject *named(const char *name) const {
        return root()->findChild<QObject *>(QString::fromLatin1(name));
    }
    // What property `alias` of `o` holds.
    static QObject *member(QObject *o, const char *alias) {
        QObject *m = o ? o->property(alias).value<QObject *>() : nullptr;
        EXPECT_TRUE(m) << alias;
        return m;
    }
    QObject *member(const char *id, const char *alias) const { return member(object(id), alias); }
    // The ids of the document `o` is the root of live in the context of the objects that
    // document declares; qmlContext(o) is the context of the document that placed `o`.
    static QQmlContext *documentContext(QObject *o) {
        for (QObject *child : o->children()) {
            QQmlContext *c = qmlContext(child);
            if (c && c != qmlContext(o))
                return c;
        }
        return qmlContext(o);
    }
    // An object by its id in the document `o` is the root of; "a/b" is id b in the document
    // of the object with id a, so tests reach a page's parts without aliases of their own.
    static QObject *byId(QObject *o, const char *path) {
        for (const QString &id : QString::fromLatin1(path).split(QLatin1Char('/')))
            o = o ? documentContext(o)->objectForName(id) : nullptr;
        EXPECT_TRUE(o) << path;
        return o;
    }
    static QQuickItem *item(QObject *o) { return qobject_cast<QQuickItem *>(o); }
    // Entry `index` of a repeater.
    static QQuickItem *at(QObject *repeater, int index) {
        QQuickItem *result = nullptr;
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, result),
                                  Q_ARG(int, index));
        EXPECT_TRUE(result) << index;
        return result;
    }

    // --- state --------------------------------------------------------------------------
    bool running() const {
        for (const char *a : {"slideIn", "slideOut", "menusIn"}) {
            if (member("main_R8", a)->property("running").toBool())
                return true;
        }
        return member(root(), "powerOnAnimation")->property("running").toBool();
    }
    bool settled() const {
        return member("main_R8", "pageArea")->property("visible").toBool() && !running();
    }
    // Page buttons lock the scene for a while; later clicks wait for it to come back.
    bool unlocked() {
        return waitFor([this] { return window->view()->isEnabled(); }, 3000);
    }

    // --- acting -------------------------------------------------------------------------
    // Moves there and clicks at `point` in the item's coordinates (its centre by default),
    // then lets the scene and the device work finish.
    void click(QQuickItem *target, QPointF point = QPointF(-1, -1),
               Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_TRUE(target);
        if (point.x() < 0)
            point = QPointF(target->width() / 2, target->height() / 2);
        const QPoint p = target->mapToScene(point).toPoint();
        QTest::mouseMove(window->view(), p);
        QTest::mouseClick(window->view(), button, {}, p);
        pump(20);
        window->hid()->waitForTransfers();
    }
    void click(QObject *target) { click(item(target)); }

    QQuickItem *functionButton(int index) {
        QObject *list = member(member("main_R8", "functionMenu"), "list");
        QQuickItem *button = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, button),
                                  Q_ARG(int, index));
        return button;
    }
    // Shows a page the way the function menu does.
    void showPage(int index) {
        click(functionButton(index));
        ASSERT_TRUE(waitFor([this] { return !running(); }, 4000));
        ASSERT_EQ(member("main_R8", "pageArea")->property("curID").toInt(), index);
    }

    // Shows a page and finds it by its objectName.
    QObject *openPage(int index, const char *name) {
        showPage(index);
        return HasFatalFailure() ? nullptr : named(name);
    }

    // Opens a drop-down list and clicks its entry.
    void pickDropdown(QObject *dropdown, int index) {
        QQuickItem *d = item(dropdown);
        ASSERT_TRUE(d);
        click(d, QPointF(d->width() / 2, 11));
        ASSERT_TRUE(waitFor([dropdown] { return dropdown->property("isSelect").toBool(); }));
        const qreal row = d->height() - 1;
        click(d, QPointF(d->width() / 2, row + index * row + row / 2));
        ASSERT_TRUE(waitFor([dropdown] { return !dropdown->property("isSelect").toBool(); }));
    }

    // Opens a file-list button and clicks its entry (rows 20 high, 1 shared), scrolling the
    // list as far as the entry needs.
    void pickFileListButton(QObject *button, int index) {
        QQuickItem *b = item(button);
        ASSERT_TRUE(b);
        click(b, QPointF(b->width() / 2, 11));
        ASSERT_TRUE(waitFor([button] { return button->property("isSelect").toBool(); }));
        QObject *list = member(member(button, "fileList"), "lvItems");
        const qreal height = list->property("height").toReal();
        const qreal scroll = std::max<qreal>(0, (index + 1) * 19 + 1 - height);
        list->setProperty("contentY", scroll);
        pump(20);
        click(b, QPointF(b->width() / 2, b->height() - 1 + index * 19 - scroll + 10));
        ASSERT_TRUE(waitFor([button] { return !button->property("isSelect").toBool(); }));
    }

    void clickListRow(QObject *fileList, int index, Qt::MouseButton button = Qt::LeftButton) {
        QQuickItem *l = item(fileList);
        click(l, QPointF(l->width() / 2, index * 19 + 10), button);
    }

    // A key as the capture delivers it: the root's detectKeyboard, queued like the bridge.
    void key(bool isDown, int code) {
        window->view()->forwardKeyboardEvent(isDown, quint8(code));
        pump(20);
    }
    void tap(int code) {
        key(true, code);
        key(false, code);
    }

    // A JavaScript expression in the scope of `o`.
    QVariant eval(QObject *o, const QString &expression) {
        QQmlExpression e(qmlContext(o), o, expression);
        const QVariant result = e.evaluate();
        EXPECT_FALSE(e.hasError()) << qPrintable(e.error().toString());
        return result;
    }

    QVariant call(QObject *o, const char *function, const QVariant &a = {},
                  const QVariant &b = {}) {
        QVariant result;
        bool ok;
        if (!b.isValid() && !a.isValid())
            ok = QMetaObject::invokeMethod(o, function, Q_RETURN_ARG(QVariant, result));
        else if (!b.isValid())
            ok = QMetaObject::invokeMethod(o, function, Q_RETURN_ARG(QVariant, result),
                                           Q_ARG(QVariant, a));
        else
            ok = QMetaObject::invokeMethod(o, function, Q_RETURN_ARG(QVariant, result),
                                           Q_ARG(QVariant, a), Q_ARG(QVariant, b));
        EXPECT_TRUE(ok) << function;
        return result;
    }

    // --- the mouse and the files ----------------------------------------------------------
    QString deviceKey(int keyId) {
        window->hid()->waitForTransfers();
        const auto m = bus->mouseState().keyMatrix;
        return QByteArray(reinterpret_cast<const char *>(m.data()) + 4 * keyId, 4).toHex(' ');
    }
    QString storedKey(int keyId) {
        return window->view()
            ->profiles()[0]
            ->value(QStringLiteral("keydefine_R8/%1").arg(keyId))
            .toStringList()
            .join(',');
    }
    QVariant macroValue(const QString &name, const QString &key) {
        const QSettings file(folder.file("modules/macro/" + name + ".bin"), QSettings::IniFormat);
        return file.value(key);
    }
    void writeMacro(const QString &name, const QStringList &lines, int index = -1) {
        QByteArray text = "[config]\nindex=" + QByteArray::number(index) +
                          "\nrepeat=1\ndid=" + (index >= 0 ? "1" : "-1") +
                          "\ntotal=" + QByteArray::number(lines.size()) + "\n\n[macro]\n";
        for (int i = 0; i < lines.size(); ++i)
            text += QByteArray::number(i) + "=\"" + lines[i].toUtf8() + "\"\n";
        folder.write("modules/macro/" + name + ".bin", text);
    }

    // --- what start() uses ----------------------------------------------------------------
    AppConfigText config;
    bool writeConfig = true;
    QStringList skins{"skin1"};
    QStringList languages;                                   // staged language files to copy
    std::optional<EmulatorOptions> mouse{EmulatorOptions()}; // none: no device on the bus
    bool firstProfileFromDefaults = false;                   // p1.bin as a copy of pD.bin
    bool waitForPowerOn = true;

    DeviceStateGuard deviceState{DeviceStateGuard::Fresh}; // first: restored last
    ProgramFolder folder;
    TestPacer pacer; // the device's pauses take no time
    FakeDialogs dialogs;
    QStringList soundLog;
    QList<FakeSoundPlayer *> players;
    std::unique_ptr<EmulatedBus> bus;
    AppSeams seams;
    std::unique_ptr<Widget> window;

private:
    // The program's own table asks for the cipher; a mouse without it is matched by a copy
    // of the table without it. Reads with a data phase come back readable only this way.
    void checkDevice() {
        if (mouse->cipher) {
            window->checkDevice();
            return;
        }
        QFile table(qEnvironmentVariable("R8_SOURCE_DIR") + "/resources/DevInfo.ini");
        ASSERT_TRUE(table.open(QIODevice::ReadOnly));
        folder.write("DevInfo.ini", table.readAll().replace("isEncode=true", "isEncode=false"));
        QSettings plain(folder.file("DevInfo.ini"), QSettings::IniFormat);
        runDeviceCheck(*window->hid(), plain, window->view()->apConfig());
    }
};

} // namespace scene
