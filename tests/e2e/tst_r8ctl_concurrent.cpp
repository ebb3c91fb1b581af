// Several writers of one profile at once, as happens when a desktop shortcut runs r8ctl while
// another r8ctl or the window stores: every change is built on what the others stored, so
// none is lost.
#include "mouse_settings.h"
#include "pointer_settings.h"
#include "profile_store.h"
#include "r8ctl_rig.h"

#include <QTemporaryDir>

#include <vector>

namespace {

QJsonObject shownProfile(const R8ctlRig &rig) {
    return rig.run({"--json", "profile", "show"}).json();
}

// Two runs changing two DPI stages change one stored list, and two buttons one stored
// matrix: each run reads the whole, changes its part and writes the whole back.
TEST(R8ctlConcurrentWriters, RunsChangingOneProfileAtOnceKeepEveryChange) {
    R8ctlRigOnVirtualMouse rig;
    // Every round sets values the rounds before did not, so a lost change shows.
    const struct {
        int stage2;
        int stage3;
        const char *key4;
        const char *mouse5;
    } rounds[] = {
        {750, 3000, "B", "forward"},
        {1250, 500, "C", "middle"},
        {1750, 3500, "D", "backward"},
    };
    for (const auto &round : rounds) {
        const QList<QStringList> writers = {
            {"dpi", "set", "2", QString::number(round.stage2)},
            {"dpi", "set", "3", QString::number(round.stage3)},
            {"button", "4", "key", round.key4},
            {"button", "5", "mouse", round.mouse5},
        };
        std::vector<std::unique_ptr<QProcess>> running;
        for (const QStringList &words : writers)
            running.push_back(rig.start(words));
        for (size_t i = 0; i < running.size(); ++i) {
            const R8ctlRun r = R8ctlRig::finish(*running[i]);
            EXPECT_EQ(r.exitCode, 0)
                << writers[int(i)].join(' ').toStdString() << ": " << r.err.toStdString();
        }
        const QJsonObject shown = shownProfile(rig);
        const QJsonArray dpi = shown["dpi"].toArray();
        EXPECT_EQ(dpi[1].toInt(), round.stage2) << "stage 2 lost";
        EXPECT_EQ(dpi[2].toInt(), round.stage3) << "stage 3 lost";
        EXPECT_EQ(shown["button4"].toString(), QString("key ") + round.key4);
        EXPECT_EQ(shown["button5"].toString(), QString("mouse ") + round.mouse5);
    }
    EXPECT_FALSE(QFile::exists(rig.programFile("modules/setting/profiles.lock")))
        << "every run let the lock go";
}

// The window keeps its profiles open for its whole run; r8ctl changes them meanwhile.
struct WindowStoreBesideR8ctl : ::testing::Test {
    // What the file holds, read through a copy: a settings object on the file itself would
    // share this process's cache with the store.
    QString stored(const QString &key) const {
        QTemporaryDir copy;
        QFile::copy(rig.programFile("modules/setting/p1.bin"), copy.filePath("p1.bin"));
        const QSettings file(copy.filePath("p1.bin"), QSettings::IniFormat);
        return file.value(key).toStringList().join(", ");
    }

    R8ctlRigOnVirtualMouse rig;
    // The profiles exist, with every key, before the window opens them.
    const int seeded = rig.run({"profile", "list"}).exitCode;
    ProfileStore store{rig.programFile("modules/setting")};
    MouseSettings mouse{store, nullptr};
    PointerSettings pointer{store, nullptr};
};

TEST_F(WindowStoreBesideR8ctl, AValuePutBackAfterR8ctlChangedItIsStored) {
    ASSERT_EQ(seeded, 0);
    ASSERT_FALSE(stored("sensor/cursorSpeed_R8").isEmpty());
    const unsigned shown = pointer.cursorSpeed();
    const unsigned other = shown == 7 ? 3 : 7;
    ASSERT_EQ(rig.run({"pointer", "speed", QString::number(other)}).exitCode, 0);
    ASSERT_EQ(stored("sensor/cursorSpeed_R8"), QString::number(other));

    // The window's slider goes back to the value the window read at its start: what the
    // window last read is not what the file holds any more, so it must be written.
    pointer.setCursorSpeed(shown);
    EXPECT_EQ(stored("sensor/cursorSpeed_R8"), QString::number(shown));
}

TEST_F(WindowStoreBesideR8ctl, AWindowChangeKeepsR8ctlsChangeAndReadsItBack) {
    ASSERT_EQ(seeded, 0);
    ASSERT_EQ(rig.run({"light", "neon", "--speed", "2"}).exitCode, 0);
    const QString light = stored("color_R8/ledEffect");
    ASSERT_FALSE(light.isEmpty());

    mouse.setDpiSet(8, {}, {400, 800, 1200, 1600, 2000, 2400, 2800, 3200});
    EXPECT_EQ(stored("sensor/dpi_R8"), "400, 800, 1200, 1600, 2000, 2400, 2800, 3200");
    EXPECT_EQ(stored("color_R8/ledEffect"), light) << "the window wrote back its old copy";
    QStringList read;
    for (const QVariant &v : mouse.ledEffect())
        read.append(v.toString());
    EXPECT_EQ(read.join(", "), light) << "the window still shows its old copy";
}

} // namespace
