// Application config slots of the host view: forwards to AppConfig.
#include "app_config.h"
#include "dialogs.h"
#include "myqquickview.h"

#include <QDir>
#include <QSettings>

void myQQuickView::saveApConfig(QVariantList apConfigs) {
    // Only a failed save warns, and only when there is a dialog service; the message names the
    // config file as a cleaned absolute path resolved against the current folder.
    if (m_appConfig->save(apConfigs) || !m_seams.dialogs)
        return;
    m_seams.dialogs->warning(
        window()->windowTitle(),
        tr("The change is not saved: cannot write %1.")
            .arg(QDir::cleanPath(QDir::current().absoluteFilePath(apConfig()->fileName()))));
}

QVariantList myQQuickView::loadApConfig() {
    return m_appConfig->load();
}

QVariantList myQQuickView::loadDeviceApConfig() {
    return m_appConfig->loadDevice();
}

void myQQuickView::resetApconfig() {
    // A failed reset keeps the current settings and names the factory file by its relative path;
    // with no dialogs it fails silently.
    if (m_appConfig->reset() || !m_seams.dialogs)
        return;
    m_seams.dialogs->warning(window()->windowTitle(),
                             tr("The factory settings %1 cannot be read: the current settings "
                                "are kept.")
                                 .arg(QStringLiteral("modules/setting/apConfigD.bin")));
}
