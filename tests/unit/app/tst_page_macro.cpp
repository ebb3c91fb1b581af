// The macro editor in the real scene: recording, inserting and the scrapbook, checked in the
// macro files on disk.
#include "scene_fixture.h"

#include <QTest>

namespace {

class MacroPage : public scene::SceneTest {
protected:
    // The first profile is built from defaults, so only the macro files matter here.
    MacroPage() {
        languages = {"lang_031000.ini"};
        firstProfileFromDefaults = true;
    }

    void prepareFolder() override {
        // Four lines in this order: A down, A up, B down, B up. The insert and scrapbook tests
        // count positions from this order.
        writeMacro("Jump", {"A    [Down]", "A      [Up]", "B    [Down]", "B      [Up]"});
    }

    void SetUp() override {
        start();
        if (HasFatalFailure())
            return;
        // The macro editor is entry 1 of the function menu.
        page = openPage(1, "_Page_Macro");
        ASSERT_TRUE(page);
    }

    // byId resolves paths such as "inputArea/_btnAddMouse" through nested ids inside the page.
    QObject *control(const char *path) { return byId(page, path); }
    // Reads the macro file from disk, so checks see what was saved and not what the list shows.
    QStringList lines(const QString &name) { return window->view()->loadMacroIni(name); }
    QStringList shown() { return eval(page, "getAllMacroActions()").toStringList(); }
    bool enabled(const char *path) { return control(path)->property("enabled").toBool(); }
    void openJump() {
        // Jump is the only file, so row 0 makes it the current macro.
        clickListRow(control("files"), 0);
        ASSERT_EQ(eval(page, "getCurrentMacroName()").toString(), "Jump");
    }

    QObject *page = nullptr;
};

TEST_F(MacroPage, RecordingKeepsNamedKeysAndSavesOnStop) {
    // A new file takes the first free number, Macro. 001, and becomes current.
    click(control("_btnAddFile"));
    const QString name = eval(page, "getCurrentMacroName()").toString();
    ASSERT_EQ(name, "Macro. 001");
    EXPECT_FALSE(enabled("_btnStop"));
    // While recording, the file controls are locked so the current file cannot change.
    click(control("_btnRecord"));
    EXPECT_TRUE(page->property("isRecordStart").toBool());
    EXPECT_FALSE(enabled("_btnAddFile"));
    EXPECT_FALSE(enabled("files"));

    key(true, 0x04);
    // Key 0x31 has no name, and neither it nor the 0xF0 mouse press and release ends up in the
    // recording; only the A pair is kept. Keys are also released in the reverse order of pressing.
    key(true, 0x31); // no name
    window->view()->forwardMouseEvent(true, 0xF0, 10, 10);
    window->view()->forwardMouseEvent(false, 0xF0, 10, 10);
    pump(20);
    key(false, 0x31);
    key(false, 0x04);
    const QStringList recorded = {"A    [Down]", "A      [Up]"};
    EXPECT_EQ(shown(), recorded);
    EXPECT_TRUE(lines(name).isEmpty()) << "saved only when Stop is pressed";

    // Stop ends recording and writes exactly the lines shown.
    click(control("_btnStop"));
    EXPECT_FALSE(page->property("isRecordStart").toBool());
    EXPECT_EQ(lines(name), recorded);
}

TEST_F(MacroPage, AMouseButtonGoesBeforeTheSelectedLine) {
    openJump();
    // Row 2 is B down.
    clickListRow(control("actions"), 2);
    ASSERT_EQ(page->property("selectedLine").toInt(), 2);
    // The mouse pair is inserted at rows 2 and 3, which pushes the B pair to the end.
    click(control("inputArea/_btnAddMouse"));
    EXPECT_EQ(lines("Jump"), (QStringList{"A    [Down]", "A      [Up]", "MS-L    [Down]",
                                          "MS-L      [Up]", "B    [Down]", "B      [Up]"}));
}

TEST_F(MacroPage, AKeyIsAppendedWhenNoLineIsSelected) {
    openJump();
    click(control("inputArea/_keyInput"));
    // Key code 0x58 is shown as "KP Enter". With no row selected the pair lands after the four
    // existing lines.
    key(true, 0x58);
    click(control("inputArea/_btnAddKey"));
    EXPECT_EQ(lines("Jump").mid(4), (QStringList{"KP Enter    [Down]", "KP Enter      [Up]"}));
}

TEST_F(MacroPage, ADelayTypedAsFiveBecomesTen) {
    openJump();
    QQuickItem *field = item(control("inputArea/_delay"));
    click(field);
    ASSERT_TRUE(field->hasActiveFocus());
    QTest::keyClick(window->view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->view(), "5");
    // Adding the delay rewrites the typed 5 as 10, both in the field and in the file's last line.
    click(control("inputArea/_btnAddDelay"));
    EXPECT_EQ(field->property("text").toString(), "10");
    EXPECT_EQ(lines("Jump").last(), "10   [Delay]");
}

TEST_F(MacroPage, CutPastesOnceAndCopyPastesAgain) {
    openJump();
    clickListRow(control("actions"), 0);
    // Cut removes A down from the file, leaving 3 lines.
    click(control("lineTools/_btnCut"));
    EXPECT_EQ(lines("Jump").size(), 3);
    // The first paste puts the cut line back and disables Paste. The second click below changes
    // nothing, so A down appears only once.
    click(control("lineTools/_btnPaste"));
    EXPECT_FALSE(enabled("lineTools/_btnPaste")) << "a cut line is pasted once";
    click(control("lineTools/_btnPaste"));
    EXPECT_EQ(lines("Jump").size(), 4);
    EXPECT_EQ(lines("Jump").count("A    [Down]"), 1);

    // Row 3 holds B up, so copying it and pasting twice grows the file from 4 lines to 6, with
    // three B up lines.
    clickListRow(control("actions"), 3);
    click(control("lineTools/_btnCopy"));
    click(control("lineTools/_btnPaste"));
    click(control("lineTools/_btnPaste"));
    const QStringList after = lines("Jump");
    EXPECT_EQ(after.size(), 6);
    EXPECT_EQ(after.count("B      [Up]"), 3);
}

TEST_F(MacroPage, DeletingTheCurrentFileEmptiesTheActions) {
    openJump();
    ASSERT_EQ(shown().size(), 4);
    // Deleting the current file removes it from disk and empties both the list and the actions.
    // Record is disabled with no file left.
    click(control("_btnDeleteFile"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file("modules/macro/Jump.bin")));
    EXPECT_EQ(eval(control("files"), "mdItems.count").toInt(), 0);
    EXPECT_FALSE(enabled("_btnRecord"));
}

TEST_F(MacroPage, AnEditOfAFileDeletedMeanwhileEmptiesTheActions) {
    openJump();
    // The file is removed behind the page's back.
    QFile::remove(folder.file("modules/macro/Jump.bin"));
    clickListRow(control("actions"), 0);
    // Deleting a line then finds no file. The page empties its actions and does not write the file
    // again.
    click(control("lineTools/_btnDeleteLine"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_FALSE(QFile::exists(folder.file("modules/macro/Jump.bin")));
}

TEST_F(MacroPage, TheContextMenuRenamesAFile) {
    clickListRow(control("files"), 0, Qt::RightButton);
    QObject *menu = control("_menu");
    // Clicks during the menu's fade could miss, so the test waits until the fade is over.
    ASSERT_TRUE(waitFor([menu] { return !menu->property("fading").toBool(); }));
    QQuickItem *m = item(menu);
    // Menu items are 20 px tall, so y = 2*20 + 10 is the middle of the third item, RENAME.
    click(m, QPointF(22, 2 * 20 + 10)); // RENAME
    QTest::keyClick(window->view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->view(), "Run");
    QTest::keyClick(window->view(), Qt::Key_Return);
    pump(20);
    EXPECT_TRUE(QFile::exists(folder.file("modules/macro/Run.bin")));
    EXPECT_EQ(eval(control("files"), "mdItems.get(0).textX").toString(), "Run");
    EXPECT_TRUE(dialogs.boxes.isEmpty());

    // A hidden name would take the file out of the list: refused, with a word why.
    clickListRow(control("files"), 0, Qt::RightButton);
    ASSERT_TRUE(waitFor([menu] { return !menu->property("fading").toBool(); }));
    // The same rename path, now with a leading dot in the name.
    click(m, QPointF(22, 2 * 20 + 10));
    QTest::keyClick(window->view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(window->view(), ".Run");
    QTest::keyClick(window->view(), Qt::Key_Return);
    pump(20);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    // The refusal box quotes the rejected name, and both the file and its list entry keep "Run".
    EXPECT_TRUE(dialogs.boxes[0].text.contains("\".Run\""));
    EXPECT_TRUE(QFile::exists(folder.file("modules/macro/Run.bin")));
    EXPECT_EQ(eval(control("files"), "mdItems.get(0).textX").toString(), "Run");
}

// The menu opens at the row's height in the page, the list's scrolling taken off.
TEST_F(MacroPage, TheContextMenuOpensBesideItsRow) {
    // Fourteen more files plus Jump make 15 rows, enough for the list to scroll by 40.
    for (int i = 1; i <= 14; ++i)
        window->view()->createMacroIni();
    eval(page, "refreshMacroFiles()");
    QObject *list = control("files");
    QObject *menu = control("_menu");
    const struct {
        int row;
        qreal scroll;
    } cases[] = {{0, 0}, {3, 0}, {12, 40}};
    for (const auto &c : cases) {
        member(list, "lvItems")->setProperty("contentY", c.scroll);
        pump(20);
        call(menu, "openFor", c.row);
        // Rows are 20 px tall. For example, row 12 at scroll 40 gives 12*20 - 40 + 40 = 240, and
        // row 3 at scroll 0 gives 100.
        EXPECT_EQ(menu->property("y").toReal(), c.row * 20 - c.scroll + 40) << c.row;
        // x does not depend on the row or the scroll: 119 - 45 = 74.
        EXPECT_EQ(menu->property("x").toReal(), 119 - 45);
    }
}

} // namespace
