#include "profile_store.h"

#include "file_replace.h"
#include "writer_lock.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

QSettings *openProfile(const QString &fileName) {
    return new QSettings(fileName, QSettings::IniFormat);
}

void appendEntries(QVariantList &out, const QSettings &settings, const QString &key) {
    out.append(settingsList(settings.value(key)));
}

// A value as the file holds it: texts, one per list entry.
QStringList asTexts(const QVariant &value) {
    const int type = value.metaType().id();
    if (type != QMetaType::QVariantList && type != QMetaType::QStringList)
        return {value.toString()};
    QStringList texts;
    for (const QVariant &entry : value.toList())
        texts.append(entry.toString());
    return texts;
}

} // namespace

QVariantList settingsList(const QVariant &value) {
    if (!value.isValid())
        return {};
    if (value.metaType().id() == QMetaType::QVariantList)
        return value.toList();
    // toList() would split a lone text into characters (Qt 6); toStringList() keeps it whole.
    QVariantList entries;
    const QStringList texts = value.toStringList();
    for (const QString &text : texts)
        entries.append(text);
    return entries;
}

ProfileStore::ProfileStore(const QString &folder)
    : m_folder(folder),
      m_defaults(std::make_unique<QSettings>(defaultFileName(), QSettings::IniFormat)),
      m_lock(std::make_unique<WriterLock>(folder + QStringLiteral("/profiles.lock"))) {
    for (int i = 0; i < kCount; ++i)
        m_profiles.append(openProfile(profileFileName(i)));
}

ProfileStore::~ProfileStore() {
    // Deleting a settings object writes out what it still buffers: a change that failed
    // before, which is tried once more, under the lock.
    const bool failed = std::any_of(m_profiles.cbegin(), m_profiles.cend(), [](QSettings *p) {
        return p->status() == QSettings::AccessError;
    });
    m_onFailure = nullptr; // whoever would be told is going away too
    if (failed && m_editDepth == 0) {
        const Edit retry(*this);
    }
    qDeleteAll(m_profiles);
}

bool ProfileStore::select(int index) {
    if (!isValidIndex(index) || index == m_current)
        return false;
    m_current = index;
    // The pages read the profile now: what another process stored since it was opened.
    refresh(index);
    return true;
}

QSettings *ProfileStore::profile(int index) const {
    return isValidIndex(index) ? m_profiles[index] : nullptr;
}

QString ProfileStore::profileFileName(int index) const {
    return QStringLiteral("%1/p%2.bin").arg(m_folder).arg(index + 1);
}

QString ProfileStore::defaultFileName() const {
    return m_folder + QStringLiteral("/pD.bin");
}

ProfileStore::Stamp ProfileStore::stampOf(const QString &file) {
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return {};
    return {quint64(st.st_ino), qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000};
}

void ProfileStore::keepTimeMoving(const QString &file, const Stamp &before) {
    // A settings object sees a new version of its file by size and time to the millisecond;
    // another process would miss a rewrite of the same size within the millisecond of the
    // version it holds. Each rewrite (a new file, renamed into place) is made a later one.
    const Stamp after = stampOf(file);
    if (after.inode == 0 || after.inode == before.inode || after.modifiedMs > before.modifiedMs)
        return;
    const qint64 ms = before.modifiedMs + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ms / 1000), long(ms % 1000) * 1000000}};
    ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0);
}

void ProfileStore::beginEdit() {
    if (m_editDepth++ > 0)
        return;
    m_lockProblem.clear();
    // The lock lives beside the profiles; like the settings library, make their folder.
    QDir().mkpath(m_folder);
    m_editLocked = m_lock->acquire(kLockWaitMs, &m_lockProblem);
    m_stamps.clear();
    for (int i = 0; i < kCount; ++i) {
        // A settings object keeps its first error for ever: after a failed write, a fresh
        // one (made now, under the lock, when the folder may take the change again) tells
        // whether this edit is stored.
        if (m_editLocked && m_profiles[i]->status() == QSettings::AccessError) {
            delete m_profiles[i];
            m_profiles[i] = openProfile(profileFileName(i));
        }
        // Another process may have written since: its version is what this edit changes.
        refresh(i);
        m_stamps.append(stampOf(profileFileName(i)));
    }
}

void ProfileStore::endEdit() {
    if (--m_editDepth > 0)
        return;
    if (!m_editLocked)
        return;
    bool ok = true;
    for (int i = 0; i < kCount; ++i) {
        if (syncChecked(i))
            keepTimeMoving(profileFileName(i), m_stamps.value(i));
        else
            ok = false;
    }
    m_lock->release();
    m_editLocked = false;
    if (ok)
        m_failing = false;
}

void ProfileStore::refresh(int index) {
    // A change that could not be written stays in the object, and a sync would write it
    // now, outside the lock: it waits for the next edit.
    if (m_profiles[index]->status() != QSettings::AccessError)
        m_profiles[index]->sync();
}

bool ProfileStore::syncChecked(int index) {
    QSettings *profile = m_profiles[index];
    profile->sync();
    // Only a failed write is a failure here; a file the reader found malformed
    // (FormatError) is no reason to fail every later change.
    if (profile->status() != QSettings::AccessError)
        return true;
    fail(profile->fileName(),
         QStringLiteral("the file or its folder cannot be written, or the disk is full"));
    return false;
}

void ProfileStore::fail(const QString &file, const QString &reason) {
    const QString message =
        QStringLiteral("cannot write %1 (%2)")
            .arg(QDir::cleanPath(QDir::current().absoluteFilePath(file)), reason);
    if (m_failure.isEmpty())
        m_failure = message;
    if (!m_failing && m_onFailure)
        m_onFailure(message);
    m_failing = true;
}

QString ProfileStore::takeFailure() {
    return std::exchange(m_failure, QString());
}

void ProfileStore::write(const QString &key, const QVariant &value) {
    // Compare with what the file holds now, not with what this process read before another
    // one changed it: a value put back to what this process last saw must still be written.
    if (m_editDepth == 0)
        refresh(m_current);
    // Writing what the file already holds would only reorder it: a profile that was reset
    // and then applied stays a byte copy of the factory profile.
    if (current()->contains(key) && asTexts(current()->value(key)) == asTexts(value))
        return;
    const Edit edit(*this);
    if (!edit.ok()) {
        fail(current()->fileName(), m_lockProblem);
        return;
    }
    current()->setValue(key, value);
}

QVariant ProfileStore::read(const QString &key, const QVariant &missing) const {
    if (current()->contains(key))
        return current()->value(key);
    return m_defaults->value(key, missing);
}

bool ProfileStore::replaceFromFile(int index, const QString &source, QString *error) {
    if (!isValidIndex(index))
        return false;
    const Edit edit(*this);
    if (!edit.ok()) {
        if (error)
            *error = m_lockProblem;
        return false;
    }
    QSettings *old = m_profiles[index];
    // Flush first: a buffered change written later by the old object would be merged into
    // the new file.
    old->sync();
    if (!replaceWithCopy(source, profileFileName(index), error))
        return false;
    delete old;
    m_profiles[index] = openProfile(profileFileName(index));
    return true;
}

bool ProfileStore::exportToFile(int index, const QString &target, QString *error) {
    if (!isValidIndex(index))
        return false;
    refresh(index);
    return replaceWithCopy(profileFileName(index), target, error);
}

QVariantList ProfileStore::defaultList(int pageId) const {
    const QSettings defaults(defaultFileName(), QSettings::IniFormat);
    QVariantList list;
    switch (pageId) {
    case 0:
        for (int n = 0; n < 16; ++n)
            appendEntries(list, defaults, QStringLiteral("keydefine_R8/%1").arg(n));
        break;
    case 2:
        appendEntries(list, defaults, QStringLiteral("color_R8/type0"));
        appendEntries(list, defaults, QStringLiteral("color_R8/ledEffect"));
        break;
    case 3:
        list.append(defaults.value(QStringLiteral("sensor/reportRate_R8"), 2).toInt());
        list.append(defaults.value(QStringLiteral("sensor/cursorSpeed_R8"), 5).toInt());
        list.append(defaults.value(QStringLiteral("sensor/verticalScrollLines_R8"), 2).toInt());
        list.append(defaults.value(QStringLiteral("sensor/doubleClickSpeed_R8"), 5).toInt());
        appendEntries(list, defaults, QStringLiteral("sensor/dpi_R8"));
        list.append(defaults.value(QStringLiteral("sensor/stage_R8"), 2).toInt());
        appendEntries(list, defaults, QStringLiteral("color_R8/type1"));
        appendEntries(list, defaults, QStringLiteral("color_R8/type2"));
        break;
    default:
        break;
    }
    return list;
}
