#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QSettings;
class WriterLock;

// The ten profile files p1.bin .. p10.bin and the current profile index.
//
// Every file stays open for the whole run; index i owns the file numbered i + 1. The current
// index starts at 0 on every run and is never stored. Bridge operations read and write the
// current profile only; import and reset replace a whole file (see replaceFromFile).
//
// The window and any number of r8ctl runs share the files. Every change is made inside an
// Edit, which holds the lock beside the profiles (profiles.lock) and reads the files again
// first, so no process writes a change built on a version another one has replaced since.
class ProfileStore {
public:
    static constexpr int kCount = 10;
    // How long a writer waits for another process's edit to end.
    static constexpr int kLockWaitMs = 10000;

    // An edit of the profile files no other process can interleave with. Edits nest; the
    // outermost takes the lock, reads every file again, and at its end writes every change,
    // checks it and lets the lock go. write() and replaceFromFile() open one each; r8ctl
    // holds one for a whole command, around its reads and its writes.
    class Edit {
    public:
        explicit Edit(ProfileStore &store) : m_store(store) { m_store.beginEdit(); }
        ~Edit() { m_store.endEdit(); }
        Edit(const Edit &) = delete;
        Edit &operator=(const Edit &) = delete;
        // False when the lock could not be had (the folder cannot be written, another
        // process held it too long): then nothing is written.
        bool ok() const { return m_store.m_editLocked; }

    private:
        ProfileStore &m_store;
    };

    // `folder` holds the profile files and pD.bin, normally "./modules/setting".
    explicit ProfileStore(const QString &folder = QStringLiteral("./modules/setting"));
    ~ProfileStore();
    ProfileStore(const ProfileStore &) = delete;
    ProfileStore &operator=(const ProfileStore &) = delete;

    static bool isValidIndex(int index) { return index >= 0 && index < kCount; }

    int currentIndex() const { return m_current; }
    // Makes `index` current and reads its file again. False, and nothing changes, when it
    // already is or when it lies outside 0..9.
    bool select(int index);

    // The settings object of a profile; nullptr outside 0..9. Owned by the store; import and
    // reset replace it, so callers must not keep it.
    QSettings *profile(int index) const;
    QSettings *current() const { return m_profiles[m_current]; }
    const QList<QSettings *> &profiles() const { return m_profiles; }

    QString profileFileName(int index) const;
    QString defaultFileName() const;

    // What could not be stored since the last call ("cannot write FILE (why)"); empty when
    // every change was stored.
    QString takeFailure();
    // Called with that message when a change is not stored: once for a run of failures, which
    // the next change that is stored ends. Unset, failures are only kept for takeFailure().
    void setFailureHandler(std::function<void(const QString &message)> handler) {
        m_onFailure = std::move(handler);
    }

    // Stores `value` under `key` in the current profile, in an edit of its own unless one is
    // open, so what it compares with is what the file holds now.
    void write(const QString &key, const QVariant &value);
    // The current profile's value of `key`; where the profile has none, the factory value
    // from pD.bin; where that has none either, `missing`. A sparse profile thus shows the
    // factory values, never zeros or what another profile left on screen.
    QVariant read(const QString &key, const QVariant &missing = QVariant()) const;

    // Replaces the profile file with a byte copy of `source` and reopens it. The old file
    // stays as it was when the copy fails; false then (with the reason in `error`, which may
    // be null), and for an index outside 0..9.
    bool replaceFromFile(int index, const QString &source, QString *error = nullptr);
    // Writes a byte copy of the profile file (with every pending change) to `target`,
    // replacing an existing regular file only once the copy is complete and on disk.
    bool exportToFile(int index, const QString &target, QString *error = nullptr);

    // The factory values of a page (0 key assignment, 2 lighting, 3 sensor) as one flat list;
    // empty for other pages. Read from pD.bin on every call.
    QVariantList defaultList(int pageId) const;

private:
    void beginEdit();
    void endEdit();
    // Reads profile `index` again where another process changed it.
    void refresh(int index);
    // Syncs profile `index` and checks that it was written.
    bool syncChecked(int index);
    void fail(const QString &file, const QString &reason);
    void stored();

    QString m_folder;
    QList<QSettings *> m_profiles;
    std::unique_ptr<QSettings> m_defaults; // pD.bin, read only
    int m_current = 0;

    std::unique_ptr<WriterLock> m_lock;
    int m_editDepth = 0;
    bool m_editLocked = false;
    QString m_lockProblem; // why the open edit has no lock
    struct Stamp {
        quint64 inode = 0;
        qint64 modifiedMs = -1;
    };
    static Stamp stampOf(const QString &file);
    static void keepTimeMoving(const QString &file, const Stamp &before);
    QList<Stamp> m_stamps; // each file as the open edit found it
    QString m_failure;
    bool m_failing = false;
    std::function<void(const QString &)> m_onFailure;
};

// Settings lists come back in three shapes: the caller's own list while the writing object
// still caches it, a list of texts after a reload, and a plain text for a one-entry list.
// Returns the entries in order, whatever the shape; an empty list for a missing key.
QVariantList settingsList(const QVariant &value);
