#include "language_file.h"

#include "bounded_file.h"
#include "language_checksum.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <signal.h>

namespace {

// QSettings keeps every file it has read and answers from that copy while the file's size
// and modification time (to the millisecond) are unchanged, so a file rewritten at once to
// the same size, as the stamp does, would read as it was. Each read goes through a link of
// a name never used before in this process; without one the file is read by its own name.
// Links that runs killed in the middle of a read left behind, once per process.
void removeLinksOfEndedRuns(const QString &folder) {
    static std::once_flag once;
    std::call_once(once, [&] {
        const QStringList names = QDir(folder).entryList({QStringLiteral("r8_lang_*_*.ini")},
                                                         QDir::System | QDir::Hidden);
        for (const QString &name : names) {
            bool numeric = false;
            const qint64 pid = name.section(QLatin1Char('_'), 2, 2).toLongLong(&numeric);
            if (numeric && pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
                QFile::remove(folder + QLatin1Char('/') + name);
        }
    });
}

class FreshName {
public:
    explicit FreshName(const QString &path) : m_name(path) {
        removeLinksOfEndedRuns(QDir::tempPath());
        static std::atomic<quint64> serial{0};
        const QString link = QStringLiteral("%1/r8_lang_%2_%3.ini")
                                 .arg(QDir::tempPath())
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(serial.fetch_add(1));
        if (QFile::link(QFileInfo(path).absoluteFilePath(), link))
            m_name = m_link = link;
    }
    ~FreshName() {
        if (!m_link.isEmpty())
            QFile::remove(m_link);
    }
    FreshName(const FreshName &) = delete;
    FreshName &operator=(const FreshName &) = delete;
    const QString &name() const { return m_name; }

private:
    QString m_name;
    QString m_link;
};

// The INI reader turns an unquoted value with commas into a list; a language text is one
// string, so such a value is put back together the way it was written.
QString textOf(const QVariant &value) {
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).left(LanguageFile::kMaxTextLength);
    return value.toString().left(LanguageFile::kMaxTextLength);
}
} // namespace

qint64 LanguageFile::stringsLength() const {
    qint64 total = 0;
    for (const QString &s : strings)
        total += s.size();
    return total;
}

QString LanguageFile::expectedChecksum() const {
    return languageChecksum(stringsLength());
}

LanguageFile LanguageFile::read(const QString &path) {
    LanguageFile file;
    // The settings library reads the whole file before it answers a single key.
    if (!BoundedFile::isRegularWithin(path, kMaxFileBytes))
        return file;
    // Qt 6 reads INI files as UTF-8.
    const FreshName fresh(path);
    QSettings ini(fresh.name(), QSettings::IniFormat);
    file.fontFamily = textOf(ini.value(QStringLiteral("font/family")));
    const int total = qBound(0, ini.value(QStringLiteral("font/total")).toInt(), kMaxStrings);
    file.storedChecksum = textOf(ini.value(QStringLiteral("font/cs")));
    file.strings.reserve(total);
    for (int k = 1; k <= total; ++k)
        file.strings.append(textOf(ini.value(QStringLiteral("strings/%1").arg(k))));
    for (int i = 0; i < kMessageCount; ++i)
        file.messages.append(textOf(ini.value(QStringLiteral("msg/%1").arg(i))));
    for (int i = 0; i < kLayoutCount; ++i)
        file.layoutStrings.append(textOf(ini.value(QStringLiteral("R8_5D0E4B1/%1").arg(i))));
    return file;
}
