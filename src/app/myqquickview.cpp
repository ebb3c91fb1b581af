/*
 * Hosts the QML scene in a transparent widget, forwards the scene's config calls to an AppConfig
 * on the two files under modules/setting, and plays sound slots through players made by the seams'
 * factory. Slot 0 is a background track: when player 0 or player 1 finishes, the background starts
 * again, so it loops and comes back after the first effect. The scene's initUI and run functions
 * are invoked queued, so they run from the event loop after the caller returns.
 */
#include "myqquickview.h"

#include "app_config.h"
#include "dialogs.h"
#include "key_names.h"
#include "sound_player.h"

#include <QQuickItem>
#include <QSettings>

namespace {
const char *const kSoundFiles[myQQuickView::kSoundCount] = {
    "./modules/media/00.mp3", "./modules/media/01.wav", "./modules/media/02.wav",
    "./modules/media/03.wav", "./modules/media/04.wav"};

QUrl soundUrl(int index) {
    return QUrl::fromLocalFile(QString::fromLatin1(kSoundFiles[index]));
}
} // namespace

myQQuickView::myQQuickView(QWidget *parent, const AppSeams &seams)
    : QQuickWidget(parent), m_seams(seams) {
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setClearColor(Qt::transparent);
    setAttribute(Qt::WA_AlwaysStackOnTop);
    buildKeyNameTable();

    // One player per slot, each parented to the view; kSoundCount must be at least 2, as players 0
    // and 1 are connected right below.
    for (int i = 0; i < kSoundCount; ++i)
        m_players.append(m_seams.soundPlayers(this));
    connect(m_players[0], &SoundPlayer::finished, this, &myQQuickView::playMedia_Background);
    connect(m_players[1], &SoundPlayer::finished, this, &myQQuickView::playMedia_Background);

    m_appConfig = new AppConfig(QStringLiteral("./modules/setting/apConfig.bin"),
                                QStringLiteral("./modules/setting/apConfigD.bin"), this);
    // A change that cannot be stored (a read-only folder, a full disk) is said, once for a
    // run of failures, rather than shown as saved.
    m_profileStore.setFailureHandler([this](const QString &message) {
        if (m_seams.dialogs)
            m_seams.dialogs->warning(window()->windowTitle(),
                                     tr("The change is not saved: %1.").arg(message));
    });
}

myQQuickView::~myQQuickView() = default;

QSettings *myQQuickView::apConfig() const {
    return m_appConfig->settings();
}

void myQQuickView::invokeRoot(const char *function) {
    if (QQuickItem *root = rootObject())
        QMetaObject::invokeMethod(root, function, Qt::QueuedConnection);
}

void myQQuickView::initUI() {
    invokeRoot("initUI");
}

void myQQuickView::runUI() {
    invokeRoot("run");
}

void myQQuickView::setEnableAudio(bool isEnable) {
    m_audioEnabled = isEnable;
}

void myQQuickView::playMedia_Index(uchar index) {
    // A muted view and an index out of range do nothing; index 0 restarts the background without
    // clearing its player first.
    if (!m_audioEnabled || index >= kSoundCount)
        return;
    if (index == 0) {
        playMedia_Background();
        return;
    }
    SoundPlayer *player = m_players[index];
    player->clear();
    player->setSource(soundUrl(index));
    player->play();
}

void myQQuickView::playMedia_Background() {
    m_players[0]->setSource(soundUrl(0));
    m_players[0]->play();
}

void myQQuickView::clearAllMedia() {
    for (SoundPlayer *player : std::as_const(m_players))
        player->clear();
}
