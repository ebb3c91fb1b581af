#include "app_config.h"

#include "file_replace.h"

#include <QFile>
#include <QSettings>

AppConfig::AppConfig(const QString &path, const QString &factoryPath, QObject *parent)
    : QObject(parent), m_path(path), m_factoryPath(factoryPath),
      m_settings(new QSettings(path, QSettings::IniFormat, this)) {}

bool AppConfig::save(const QVariantList &entries) {
    // A settings object keeps its first error for ever: after a failed save, a fresh one
    // (made now, when the folder may take it again) tells whether this one is stored.
    if (m_settings->status() == QSettings::AccessError)
        reopen();
    m_settings->setValue(QStringLiteral("common/total"), int(entries.size()));
    for (int i = 0; i < entries.size(); ++i)
        m_settings->setValue(QStringLiteral("common/%1").arg(i), entries.at(i));
    m_settings->sync();
    return m_settings->status() != QSettings::AccessError;
}

void AppConfig::reopen() {
    m_settings->setParent(nullptr);
    m_settings->deleteLater();
    m_settings = new QSettings(m_path, QSettings::IniFormat, this);
}

QVariantList AppConfig::load() const {
    QVariantList entries;
    const auto total = [this] {
        return qMin(m_settings->value(QStringLiteral("common/total"), 0).toInt(), kMaxEntries);
    };
    for (int i = 0; i < total(); ++i)
        entries.append(m_settings->value(QStringLiteral("common/%1").arg(i), 0));
    return entries;
}

QVariantList AppConfig::loadDevice() const {
    return {m_settings->value(QStringLiteral("R8/colorMaxStage"), kDefaultColorMaxStage).toInt()};
}

bool AppConfig::reset() {
    // Flush pending writes to the old file first: left pending, the old object would merge
    // them into the fresh copy when the event loop finally deletes it.
    const QString fileName = m_settings->fileName();
    m_settings->sync();
    if (!replaceWithCopy(m_factoryPath, fileName))
        return false;
    // A copy of a read-only factory file would stay read-only and swallow later saves.
    QFile::setPermissions(fileName, QFile::permissions(fileName) | QFileDevice::WriteOwner);
    reopen();
    return true;
}
