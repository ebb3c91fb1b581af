#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

class QSettings;

// The application config (apConfig.bin): window title, product names, secrecy codes, the
// preference list of the global settings page and the lighting page's colour stage count.
//
// Owns one QSettings object on `path` for its whole life; reset() and the save after a
// failed one replace it. The object returned by settings() is valid until then, after which it is
// deleted from the event loop, so callers must not keep it.
class AppConfig : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultColorMaxStage = 8;
    // The page saves 32 entries; a damaged or hostile common/total reads no more than this.
    static constexpr int kMaxEntries = 256;

    // `factoryPath` is the read-only factory copy used by reset().
    AppConfig(const QString &path, const QString &factoryPath, QObject *parent = nullptr);

    QSettings *settings() const { return m_settings; }

    // Writes common/total and common/0 .. common/<n-1>, each entry as given, to disk at once.
    // Entries of an earlier, longer list stay in the file; load() stops at the new total.
    // False when the file could not be written (a read-only folder, a full disk).
    bool save(const QVariantList &entries);

    // The preference list. The total (at most kMaxEntries) is read again before every entry; a
    // missing entry is 0.
    // After the file has been reloaded every entry is text.
    QVariantList load() const;

    // A one-entry list: R8/colorMaxStage as int, 8 when missing.
    QVariantList loadDevice() const;

    // Puts the factory copy in place of the config file and reopens it. When the factory
    // copy cannot be read (or the folder not written) the current config stays as it is,
    // object and file, and the result is false.
    bool reset();

private:
    void reopen();

    QString m_path;
    QString m_factoryPath;
    QSettings *m_settings = nullptr;
};
