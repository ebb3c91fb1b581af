/*
 * Builds the application window: it owns the HID thread on the seams' bus and pacer, sets up the
 * controller's QML view, and gives the view the HID thread and its config. Each device change
 * notice restarts a single-shot precise timer, so a burst of notices leads to one device check
 * kCheckDelayMs after the last. The check runs the handshake against the DevInfo.ini table and
 * then syncs the firmware view. The free functions at the end are callbacks that take the Widget
 * as an untyped context and forward notices, keys and mouse buttons to it.
 */
#include "widget.h"

#include "device_check.h"
#include "dialogs.h"
#include "myqquickview.h"
#include "notice.h"
#include "startup.h"
#include "ui_controler.h"
#include "user_event.h"

#include <QSettings>

#include <cstdio>

Widget::Widget(const AppSeams &seams, QWidget *parent)
    : QWidget(parent), m_seams(seams), m_hid(seams.hidBackend, seams.pacer),
      m_notices([this](const QString &text) {
          if (Dialogs *dialogs = ownerDialogs())
              dialogs->warning(windowTitle(), text);
      }) {
    m_hid.setOwnerWindow(this);
    m_controller = new Ui_Controler;
    m_controller->setupUi(this, m_seams);
    view()->setHid(&m_hid);
    // Read through a callback, so the HID thread always gets the view's config object at the
    // moment it asks.
    m_hid.setAppConfigSource([this] { return view()->apConfig(); });
    m_checkTimer.setInterval(kCheckDelayMs);
    m_checkTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the check must come 2048 ms after the last notice.
    m_checkTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_checkTimer, &QTimer::timeout, this, &Widget::checkDevice);
}

Widget::~Widget() {
    // The watch is stopped before the members go; the controller is deleted later, from the event
    // loop.
    m_hid.stopWatch();
    m_controller->deleteLater();
}

myQQuickView *Widget::view() const {
    return m_controller->view();
}

QString Widget::sceneError() const {
    return m_controller->sceneError();
}

void Widget::postCloseRequest() {
    // Queued, so close runs after the caller returns, while closeRequested reaches its listeners
    // at once.
    QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection);
    emit closeRequested();
}

void Widget::deviceRefused() {
    if (!m_seams.hidBackend)
        return;
    const QString hint = deviceAccessHint(*m_seams.hidBackend, m_hid.currentDeviceIndex());
    if (!hint.isEmpty())
        std::fprintf(stderr, "r8config: %s\n", qPrintable(hint));
}

void Widget::checkDevice() {
    QSettings table(QStringLiteral(":/DevInfo.ini"), QSettings::IniFormat);
    runDeviceCheck(m_hid, table, view()->apConfig());
    view()->syncFW();
    emit deviceChecked();
}

void Widget::deviceChangeNotice() {
    m_checkTimer.start();
}

void Widget::customEvent(QEvent *event) {
    if (event->type() != QEvent::User)
        return;
    if (static_cast<UserEvent *>(event)->value() == UserEvent::kStartRequest)
        view()->runUI();
}

void showNotice(const NoticeMessage &message, void *context) {
    auto *widget = static_cast<Widget *>(context);
    QString text;
    // A null context or a notice that does not decode posts nothing.
    if (!widget || !decodeNotice(message, &text))
        return;
    widget->notices().post(text);
}

void forwardKeyboardToWindow(quint8 keyCode, bool isDown, void *context) {
    if (auto *widget = static_cast<Widget *>(context))
        widget->view()->forwardKeyboardEvent(isDown, keyCode);
}

void forwardMouseToWindow(quint8 buttonCode, bool isDown, qint32 x, qint32 y, void *context) {
    if (auto *widget = static_cast<Widget *>(context))
        widget->view()->forwardMouseEvent(isDown, buttonCode, x, y);
}
