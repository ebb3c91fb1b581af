/*
 * Checks the app config as a list store: `save` writes `common/total` plus numbered keys, and
 * `load` reads them back. The factory copy also supplies `reset`, and `loadDevice` reads the `R8`
 * group. Values saved by the same object keep their type, while a reloaded file gives text.
 * `reset` swaps in a new settings object built from the factory copy, and a failed reset keeps the
 * old one and the old file. A save that the folder refuses returns false each time, and the next
 * save it accepts is written.
 */
#include "app_config.h"
#include "program_folder.h"
#include "read_only_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QString kConfig = QStringLiteral("modules/setting/apConfig.bin");
const QString kFactory = QStringLiteral("modules/setting/apConfigD.bin");

// Entry 0 is 1, entry 5 is `true`, and every other entry i is i*3, so entry 31 is 93.
QVariantList preferenceList(int count) {
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(i == 5 ? QVariant(true) : QVariant(i == 0 ? 1 : i * 3));
    return list;
}

class AppConfigTest : public ::testing::Test {
protected:
    // Each test starts from a config with a name and no list.
    AppConfigTest() { folder.write(kConfig, "[common]\nname=R8 Test\n"); }
    ProgramFolder folder;
};

TEST_F(AppConfigTest, SavedListReadsBackAndComesBackAsTextAfterReload) {
    {
        AppConfig config(kConfig, kFactory);
        config.save(preferenceList(32));
        const QVariantList same = config.load();
        ASSERT_EQ(same.size(), 32);
        EXPECT_EQ(same[0], QVariant(1));
    }
    AppConfig reloaded(kConfig, kFactory);
    const QVariantList entries = reloaded.load();
    ASSERT_EQ(entries.size(), 32);
    // The reloaded INI gives text, so 1 comes back as "1" and `true` as "true".
    EXPECT_EQ(entries[0], QVariant(QStringLiteral("1")));
    EXPECT_EQ(entries[5], QVariant(QStringLiteral("true")));
    EXPECT_EQ(entries[31], QVariant(QStringLiteral("93")));
    EXPECT_EQ(reloaded.settings()->value("common/name").toString(), "R8 Test");
}

TEST_F(AppConfigTest, AShorterListLeavesOldEntriesButLoadStopsAtTheTotal) {
    AppConfig config(kConfig, kFactory);
    config.save(preferenceList(32));
    // Only `total` and keys 0 to 2 are rewritten; key 31 stays 93 on disk, but `load` stops after
    // three entries.
    config.save({7, 8, 9});
    EXPECT_EQ(config.load(), QVariantList({7, 8, 9}));
    config.settings()->sync();
    const QSettings file(kConfig, QSettings::IniFormat);
    EXPECT_EQ(file.value("common/total").toInt(), 3);
    EXPECT_EQ(file.value("common/31").toInt(), 93);
}

TEST_F(AppConfigTest, MissingEntriesAndKeysReadTheirDefaults) {
    folder.write(kConfig, "[common]\ntotal=3\n0=1\n2=x\n");
    AppConfig config(kConfig, kFactory);
    // Entry 1 is missing and reads 0. With no `R8` group, `loadDevice` gives 8.
    EXPECT_EQ(config.load(), QVariantList({QStringLiteral("1"), 0, QStringLiteral("x")}));
    EXPECT_EQ(config.loadDevice(), QVariantList({8}));
}

TEST_F(AppConfigTest, AnAbsurdTotalReadsAtMostTheCap) {
    // 2147483647 is the largest int; `load` returns only `kMaxEntries` entries, and those missing
    // from the file read 0.
    folder.write(kConfig, "[common]\ntotal=2147483647\n0=1\n");
    AppConfig config(kConfig, kFactory);
    const QVariantList entries = config.load();
    ASSERT_EQ(entries.size(), AppConfig::kMaxEntries);
    EXPECT_EQ(entries[0], QVariant(QStringLiteral("1")));
}

TEST_F(AppConfigTest, ColorMaxStageIsReadAsNumber) {
    folder.write(kConfig, "[R8]\ncolorMaxStage=4\n");
    AppConfig config(kConfig, kFactory);
    EXPECT_EQ(config.loadDevice(), QVariantList({4}));
}

TEST_F(AppConfigTest, ResetPutsTheFactoryCopyInPlaceByteForByte) {
    const QByteArray factory = "[common]\nname=Factory\ntotal=1\n0=1\n\n[R8]\ncolorMaxStage=6\n";
    folder.write(kFactory, factory);
    AppConfig config(kConfig, kFactory);
    QSettings *before = config.settings();
    // `reset` must drop this pending save; the deferred delete below would otherwise write it over
    // the factory copy.
    config.save(preferenceList(32)); // pending, not yet on disk
    EXPECT_TRUE(config.reset());
    EXPECT_NE(config.settings(), before);
    EXPECT_EQ(config.loadDevice(), QVariantList({6}));
    EXPECT_EQ(config.load(), QVariantList({QStringLiteral("1")}));
    // The old object goes from the event loop; its writes must not reach the new file.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(folder.read(kConfig), factory);
}

TEST_F(AppConfigTest, ResetWithoutAReadableFactoryCopyKeepsTheConfig) {
    const QByteArray current = "[common]\nname=Mine\nsCode1=123456\ntotal=1\n0=1\n";
    // The same config is tried against a factory copy that is absent and against one that cannot
    // be read.
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "factory copy unreadable" : "factory copy missing");
        folder.write(kConfig, current);
        if (present) // a folder in its place cannot be read, not even by root
            QDir().mkpath(folder.file(kFactory));
        AppConfig config(kConfig, kFactory);
        QSettings *before = config.settings();
        EXPECT_FALSE(config.reset());
        // Any deferred deletion runs now, so a wrongly scheduled deletion of the current object
        // would show in the checks that follow.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(config.settings(), before);
        EXPECT_EQ(config.settings()->value("common/name").toString(), "Mine");
        EXPECT_EQ(folder.read(kConfig), current);
    }
}

TEST_F(AppConfigTest, ConfigResetFromAReadOnlyFactoryCopyStaysWritable) {
    folder.write(kFactory, "[common]\ntotal=0\n");
    // The factory copy is readable by its owner only; after the reset the config must still accept
    // a save, `sync` must report no error, and `total` must reach the disk.
    QFile::setPermissions(folder.file(kFactory), QFileDevice::ReadOwner);
    AppConfig config(kConfig, kFactory);
    config.reset();
    config.save({1, 2});
    config.settings()->sync();
    EXPECT_EQ(config.settings()->status(), QSettings::NoError);
    EXPECT_EQ(QSettings(kConfig, QSettings::IniFormat).value("common/total").toInt(), 2);
}

// A save the folder does not take says so, every time, and the next one the folder takes
// is stored: a settings object that failed once would report its first error for ever.
TEST_F(AppConfigTest, ASaveThatCannotBeStoredSaysSoEachTime) {
    AppConfig config(kConfig, kFactory);
    const QByteArray before = folder.read(kConfig);
    {
        // The tree is read-only only while this scope lasts; both saves inside it must fail.
        const read_only::Tree setting(folder.file("modules/setting"));
        if (!setting.holdsForThisThread())
            GTEST_SKIP() << "no way to make a folder read-only for this thread here";
        const read_only::ThreadScope noOverrides;
        EXPECT_FALSE(config.save({1, 2}));
        EXPECT_FALSE(config.save({3}));
    }
    EXPECT_EQ(folder.read(kConfig), before);
    // Once the folder is writable again, the next save returns true and reaches the disk with
    // `total` 3.
    EXPECT_TRUE(config.save({4, 5, 6}));
    EXPECT_EQ(QSettings(kConfig, QSettings::IniFormat).value("common/total").toInt(), 3);
}

} // namespace
