// The key assignment page in the real scene: choices made with the mouse and the keyboard,
// checked in the virtual mouse's key matrix, its macro slots and the profile file.
#include "scene_fixture.h"

#include <QTest>

namespace {

class KeyPage : public scene::SceneTest {
protected:
    // The scene for these tests is given this one language file, so the page's strings and key
    // names come from it.
    KeyPage() { languages = {"lang_031000.ini"}; }

    // Profile 1 is the staged profile with every edit applied in list order, or an empty file when
    // emptyProfile is set. Profile 2 differs from the staged profile only in key 3, whose record
    // becomes 0,0,5,0; the profile-switch tests expect exactly that record after reloading.
    void prepareFolder() override {
        QByteArray profile = scene::staged("setting/pD.bin");
        // QByteArray::replace changes every occurrence of `from`, so each edit string has to be
        // unique in the file to touch only one key.
        for (const auto &[from, to] : profileEdits)
            profile.replace(from, to);
        folder.write("modules/setting/p1.bin", emptyProfile ? QByteArray() : profile);
        QByteArray second = scene::staged("setting/pD.bin");
        second.replace("\n3=1, 0, 244, 0", "\n3=0, 0, 5, 0");
        folder.write("modules/setting/p2.bin", second);
        // Each macro file holds one A down/up pair. The int is the slot index stored in the file;
        // -1 marks a file holding no slot, which is what config/index reads back after a slot is
        // given up.
        for (const auto &[name, index] : macros)
            writeMacro(name, {"A    [Down]", "A      [Up]"}, index);
    }

    void SetUp() override {
        start();
        // A fatal failure in start leaves no scene, so openPage is skipped rather than run against
        // nothing.
        if (HasFatalFailure())
            return;
        // The key assignment page is entry 0 of the function menu, found by its object name.
        page = openPage(0, "_Page_Keydefine");
        ASSERT_TRUE(page);
    }

    // The page's controls carry their role as objectName.
    QObject *control(const char *name) {
        // A missing control is a non-fatal failure naming it, and the null result goes back to the
        // caller.
        QObject *o = page->findChild<QObject *>(QString::fromLatin1(name));
        EXPECT_TRUE(o) << name;
        return o;
    }
    // The current entry of a dropdown or list, read through the control's own getCurIndex method.
    int index(const char *name) { return call(control(name), "getCurIndex").toInt(); }
    // The selector's index is the key being edited. Most tests leave it on 3, so they read and
    // write record 3.
    void selectKey(int selectorIndex) { pickDropdown(control("keySelector"), selectorIndex); }
    void chooseFunction(int function) { pickDropdown(control("functionMenu"), function); }
    void apply() {
        // The click only queues device writes. Waiting for them lets deviceKey read what was
        // actually sent.
        click(control("applyButton"));
        window->hid()->waitForTransfers();
        // The page's busy lock ends before the next click can land.
        ASSERT_TRUE(waitFor([this] { return window->view()->isEnabled(); }));
    }
    // Evaluates record(id) on the page's model and joins it into four decimal numbers, e.g.
    // "0,0,4,0". deviceKey shows the same four values as hex bytes once they are sent.
    QString modelKey(int keyId) {
        return eval(control("model"), QStringLiteral("record(%1).join(',')").arg(keyId)).toString();
    }
    // A snapshot of all 16 records, ids 0 to 15, used to prove that an edit stayed on one key.
    QStringList modelKeys() {
        QStringList all;
        for (int id = 0; id < 16; ++id)
            all << modelKey(id);
        return all;
    }
    // Clicks into a text field, replaces its text and, with `confirm`, presses Return.
    void type(const char *field, const QString &text, bool confirm) {
        click(control(field));
        // Ctrl+A selects the field's old text, so the typed text replaces it instead of being
        // appended.
        QTest::keyClick(window->view(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(window->view(), text);
        if (confirm)
            QTest::keyClick(window->view(), Qt::Key_Return);
        // The pump lets the field handle the keys and any commit they cause before the caller
        // checks results.
        pump(20);
    }
    // Device traffic: every transfer opens the mouse's interface.
    int deviceOpens() {
        // Pending transfers finish first, so the count includes all traffic the last action
        // started.
        window->hid()->waitForTransfers();
        return bus->openCount();
    }

    // (from, to) byte replacements for profile 1. Every `from` begins with a newline, so "\n3="
    // cannot match inside "\n13=".
    std::vector<std::pair<QByteArray, QByteArray>> profileEdits;
    std::vector<std::pair<QString, int>> macros;
    QObject *page = nullptr;
    // When true, profile 1 is written empty, and the page has to fall back to its default records.
    bool emptyProfile = false;
};

TEST_F(KeyPage, ALanguageNamingFiveKeysListsFiveAndIndexThreeEditsKeyThree) {
    QObject *r8 = object("main_R8");
    // Five named keys followed by eleven empty names. translateStrings and initUI then rebuild the
    // selector from this list.
    r8->setProperty("_ProductLayoutStringList", QStringList{"L", "R", "M", "F", "B", "", "", "", "",
                                                            "", "", "", "", "", "", ""});
    call(page, "translateStrings");
    call(page, "initUI");
    QObject *selector = control("keySelector");
    EXPECT_EQ(member(selector, "mdItems")->property("count").toInt(), 5);
    // Five entries are listed, and the selector still stands on entry 3, so the capture below
    // edits record 3.
    EXPECT_EQ(index("keySelector"), 3);

    chooseFunction(0); // KEYBOARD
    click(control("keyboardInput"));
    // Key code 0x04 pressed while the capture field has focus goes into record 3 at once. It
    // reaches the device and the profile file only through Apply.
    SceneTest::key(true, 0x04);
    EXPECT_EQ(modelKey(3), "0,0,4,0");
    apply();
    EXPECT_EQ(deviceKey(3), "00 00 04 00");
    EXPECT_EQ(storedKey(3), "0,0,4,0");
}

// Key code 0x31 has no name in the installed language file.
TEST_F(KeyPage, AKeyWithoutANameIsWrittenWithItsCodeAndShowsEmpty) {
    chooseFunction(0);
    click(control("keyboardInput"));
    SceneTest::key(true, 0x31);
    // The code is still stored as its decimal value, 0x31 = 49, in the third number, while the
    // field's label stays empty.
    EXPECT_EQ(modelKey(3), "0,0,49,0");
    EXPECT_EQ(control("keyboardInput")->property("tmpKeyString").toString(), "");
}

TEST_F(KeyPage, ComboWithLShiftAndAReopensAsLShift) {
    // Function 3 is the combination: modifier entry 2 becomes the second number and key 0x04 the
    // third, giving 0,2,4,0.
    chooseFunction(3);
    pickDropdown(control("comboModifier"), 2);
    click(control("comboKey1"));
    tap(0x04);
    EXPECT_EQ(modelKey(3), "0,2,4,0");
    apply();
    EXPECT_EQ(deviceKey(3), "00 02 04 00");

    // Moving to key 0 and back makes the page rebuild the menu, the modifier and the key label
    // from stored record 3, not from what was clicked.
    selectKey(0);
    EXPECT_EQ(index("functionMenu"), 1);
    selectKey(3);
    EXPECT_EQ(index("functionMenu"), 3);
    EXPECT_EQ(index("comboModifier"), 2);
    EXPECT_EQ(control("comboKey1")->property("tmpKeyString").toString(), "A");
}

class FirstStart : public KeyPage {
protected:
    // Profile 1 is empty, so every key starts from its default record.
    FirstStart() { emptyProfile = true; }
};

TEST_F(FirstStart, KeysNeverStoredShowTheirDefaults) {
    // 1,0,244,0 is also the record that ALL RESET and the reset button give back in later tests.
    // The page shows it as function 1, mouseList entry 4.
    EXPECT_EQ(modelKey(3), "1,0,244,0");
    EXPECT_EQ(index("functionMenu"), 1);
    EXPECT_EQ(index("mouseList"), 4);
}

class StoredKeys : public KeyPage {
protected:
    StoredKeys() {
        // Keys 3 and 4 get records starting 10, 240. Key 5's third number goes from 3 to 1, and
        // scroll swap is stored on.
        profileEdits = {{"\n3=1, 0, 244, 0", "\n3=10, 240, 33, 3"},
                        {"\n4=1, 0, 243, 0", "\n4=10, 240, 45, 3"},
                        {"\n5=7, 0, 3, 0", "\n5=7, 0, 1, 0"},
                        {"scrollswap=false", "scrollswap=true"}};
    }
};

TEST_F(StoredKeys, FireRecordsShowAsTripleClickOrFireKey) {
    EXPECT_EQ(index("functionMenu"), 1) << "0A F0 21 03 is TRIPLE CLICK on the MOUSE list";
    EXPECT_EQ(index("mouseList"), 5);

    // Key 4's record 10,240,45,3 differs from key 3's 10,240,33,3 only in the third number. Yet it
    // shows as function 5 with the mouse radio set, list entry 0, slider position 6 and 3 shots
    // (the last number).
    selectKey(4);
    EXPECT_EQ(index("functionMenu"), 5);
    EXPECT_TRUE(control("fireMouseRadio")->property("isSelect").toBool());
    EXPECT_EQ(index("fireMouseList"), 0);
    EXPECT_EQ(control("fireSlider")->property("currentIndex").toInt(), 6);
    EXPECT_EQ(control("shotsField")->property("text").toString(), "3");

    // The English file names DPI + itself; the list shows it.
    selectKey(5);
    // Key 5's record, now 7,0,1,0, selects mouseList entry 6.
    EXPECT_EQ(index("mouseList"), 6);
    EXPECT_EQ(eval(control("mouseList"), "mdItems.get(6).textX").toString(), "DPI +");
}

TEST_F(KeyPage, FireKeyWithAKeyAndSliderWritesSpeedAndShots) {
    // Fire key with keyboard key 0x04: the key code becomes the second number.
    chooseFunction(5);
    click(control("fireKeyInput"));
    tap(0x04);
    EXPECT_EQ(modelKey(3), "10,4,10,10") << "no slider position yet: the default speed";
    QQuickItem *slider = item(control("fireSlider"));
    // A click 5 px from the slider's left edge picks the slowest position, which writes speed 255
    // as the third number.
    click(slider, QPointF(5, slider->height() / 2)); // far left: slowest
    EXPECT_EQ(modelKey(3), "10,4,255,10");
}

TEST_F(KeyPage, ListChoicesWriteTheirRecords) {
    struct Case {
        int function;
        const char *list;
        int entry;
        const char *record;
    };
    // All cases run in turn on key 3, so each choice overwrites the record the previous case left.
    const Case cases[] = {
        {1, "mouseList", 9, "4,0,1,0"},   // SCROLL UP
        {1, "mouseList", 7, "7,0,2,0"},   // DPI -
        {2, "mediaList", 1, "3,0,182,0"}, // PREVIOUS TRACK, usage 0x00B6
        {2, "mediaList", 8, "3,0,138,1"}, // MAIL, usage 0x018A
        {6, nullptr, 0, "11,0,0,0"},      // LED CONTROL: written by the menu itself
    };
    for (const Case &c : cases) {
        chooseFunction(c.function);
        if (c.list)
            pickFileListButton(control(c.list), c.entry);
        EXPECT_EQ(modelKey(3), c.record) << c.function << " " << c.entry;
    }
}

TEST_F(StoredKeys, ApplySendsTheStoredScrollSwapWithTheMatrix) {
    // The stored scroll swap shows as selected before anything is changed.
    EXPECT_TRUE(control("scrollSwap")->property("isSelect").toBool());
    apply();
    // Apply sends the stored option along with the key matrix; the virtual mouse sees bit 0x40 set
    // in option1.
    EXPECT_EQ(bus->mouseState().option1 & 0x40, 0x40);
    // Key 4's record 10,240,45,3 arrives as bytes 0a f0 2d 03 (45 = 0x2d).
    EXPECT_EQ(deviceKey(4), "0a f0 2d 03");
}

class MacroKeys : public KeyPage {
protected:
    MacroKeys() {
        // Thirteen files, "Macro. 001" to "Macro. 013", numbered with three zero-padded digits and
        // none holding a slot.
        for (int i = 1; i <= 13; ++i)
            macros.push_back({QStringLiteral("Macro. %1").arg(i, 3, 10, QChar('0')), -1});
    }
};

TEST_F(MacroKeys, BindingTakesTheLowestFreeSlotAndWritesIt) {
    chooseFunction(4);
    // Entry 1 is Macro. 002. With every slot free it takes slot index 0, and the record's third
    // number is that index plus one: 9,0,1,0.
    pickFileListButton(control("macroList"), 1);
    EXPECT_EQ(modelKey(3), "9,0,1,0");
    EXPECT_EQ(macroValue("Macro. 002", "config/index").toInt(), 0);
    // Binding writes the macro into device slot 0 at once; its first 8 bytes are compared as hex.
    window->hid()->waitForTransfers();
    const auto slot = bus->mouseState().macros[0];
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(slot.data()), 8).toHex(' '),
              "00 01 01 04 81 04 00 00");
    EXPECT_EQ(deviceKey(3), "00 00 00 00") << "the key itself waits for Apply";
}

// Rebinding a key to another macro gives the first file's slot back before the new file is
// placed, so two files never claim one slot.
TEST_F(MacroKeys, RebindingFreesTheOldSlotFirst) {
    chooseFunction(4);
    pickFileListButton(control("macroList"), 0);
    EXPECT_EQ(modelKey(3), "9,0,1,0");
    // The second binding again ends on index 0 (third number 1). That only happens because Macro.
    // 001's slot was freed before Macro. 002 was placed.
    pickFileListButton(control("macroList"), 1);
    EXPECT_EQ(modelKey(3), "9,0,1,0");
    EXPECT_EQ(macroValue("Macro. 001", "config/index").toInt(), -1);
    EXPECT_EQ(macroValue("Macro. 002", "config/index").toInt(), 0);
}

TEST_F(MacroKeys, AllResetGivesTheMacroSlotBack) {
    chooseFunction(4);
    pickFileListButton(control("macroList"), 0);
    ASSERT_EQ(macroValue("Macro. 001", "config/index").toInt(), 0);
    // ALL RESET in the bottom bar sets key 3 back to its default and releases Macro. 001's slot,
    // so its index returns to -1.
    click(member("downItem", "resetButton")); // ALL RESET
    EXPECT_EQ(modelKey(3), "1,0,244,0");
    EXPECT_EQ(macroValue("Macro. 001", "config/index").toInt(), -1);
}

class TwelveSlotsUsed : public KeyPage {
protected:
    TwelveSlotsUsed() {
        // Macro. 001 to 012 hold slot indexes 0 to 11, and Macro. 013 holds none.
        for (int i = 1; i <= 13; ++i)
            macros.push_back(
                {QStringLiteral("Macro. %1").arg(i, 3, 10, QChar('0')), i <= 12 ? i - 1 : -1});
        // Keys 0 and 3 are not among these twelve; key 3 is the one the test binds.
        const int keys[12] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        for (int k = 0; k < 12; ++k) {
            const QByteArray id = "\n" + QByteArray::number(keys[k]) + "=";
            QByteArray old = scene::staged("setting/pD.bin");
            // The search starts at the [keydefine_R8] header, so the line found is this key's line
            // in that section and not an entry with the same number earlier in the file.
            const int at = old.indexOf(id, old.indexOf("[keydefine_R8]"));
            const int end = old.indexOf('\n', at + 1);
            // The whole old line, newline included, becomes the edit's `from`. For example, k = 0
            // rewrites key 1 to "\n1=9, 0, 1, 0", so records point at slots 1 to 12.
            profileEdits.push_back(
                {old.mid(at, end - at), id + "9, 0, " + QByteArray::number(k + 1) + ", 0"});
        }
    }
};

TEST_F(TwelveSlotsUsed, AThirteenthMacroLeavesAnEmptyRecord) {
    chooseFunction(4);
    // Entry 12 is Macro. 013, which finds no free slot. Key 3's record becomes all zeros, and the
    // file keeps index -1.
    pickFileListButton(control("macroList"), 12);
    EXPECT_EQ(modelKey(3), "0,0,0,0");
    EXPECT_EQ(macroValue("Macro. 013", "config/index").toInt(), -1);
}

TEST_F(KeyPage, TheOnlyLeftButtonAsksAndARefusalKeepsIt) {
    selectKey(0);
    // The question dialog answers no.
    dialogs.questionAnswer = false;
    // Key 0, record 1,0,240,0, is the only key with that record, so choosing function 6 for it
    // asks a question first.
    chooseFunction(6);
    ASSERT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(dialogs.boxes[0].kind, "question");
    EXPECT_EQ(modelKey(0), "1,0,240,0");
    EXPECT_EQ(index("functionMenu"), 1);
    EXPECT_EQ(index("mouseList"), 0);

    // A second left button: the first may go without a question.
    selectKey(1);
    // Key 1 is given mouseList entry 0 too, so two keys now carry 1,0,240,0.
    pickFileListButton(control("mouseList"), 0);
    EXPECT_EQ(modelKey(1), "1,0,240,0");
    selectKey(0);
    chooseFunction(6);
    // The box count stays at one: with a second such key no question is asked, and key 0 takes
    // function 6's record.
    EXPECT_EQ(dialogs.boxes.size(), 1);
    EXPECT_EQ(modelKey(0), "11,0,0,0");
}

TEST_F(KeyPage, NothingIsSentBeforeApplyAndAProfileSwitchDropsEdits) {
    chooseFunction(6);
    // Neither pumping nor waiting for transfers sends anything, because the menu choice only
    // changes the model.
    pump(50);
    window->hid()->waitForTransfers();
    EXPECT_EQ(deviceKey(3), "00 00 00 00");
    EXPECT_EQ(storedKey(3), "1,0,244,0");

    // Profile menu entry 1 (P02) reloads key 3 from profile 2 and drops the unapplied function 6
    // choice.
    click(at(member(member("main_R8", "profileMenu"), "entries"), 1)); // P02
    EXPECT_EQ(modelKey(3), "0,0,5,0") << "reloaded from the second profile";
    EXPECT_EQ(index("functionMenu"), 0);

    // ALL SAVE in the bottom bar sends the reloaded record from the second profile.
    click(member("downItem", "applyButton")); // ALL SAVE
    window->hid()->waitForTransfers();
    EXPECT_EQ(deviceKey(3), "00 00 05 00");
}

TEST_F(KeyPage, ResetRestoresTheDefaultRecordWithoutSending) {
    chooseFunction(6);
    // The reset button puts back the default record and mouseList entry 4 in the model only. The
    // device still shows zeros afterwards.
    click(control("resetButton"));
    EXPECT_EQ(modelKey(3), "1,0,244,0");
    EXPECT_EQ(index("mouseList"), 4);
    window->hid()->waitForTransfers();
    EXPECT_EQ(deviceKey(3), "00 00 00 00");
}

// The "times" and "shots" fields keep the focus after Return and after clicks elsewhere on
// the page; what they hold goes only to the key and function it was typed for.
class TypedFields : public KeyPage {
protected:
    TypedFields() {
        // Key 3 starts bound to Macro. 001 in slot 0, with record 9,0,1,0.
        profileEdits = {{"\n3=1, 0, 244, 0", "\n3=9, 0, 1, 0"}};
        macros = {{"Macro. 001", 0}};
    }
    void SetUp() override {
        KeyPage::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(index("functionMenu"), 4) << "key 4 shows its macro";
        // The baseline for expectOthersUntouched, taken after the page has loaded profile 1.
        before = modelKeys();
    }
    // Every record but `keyId` as it was at the start.
    void expectOthersUntouched(int keyId) {
        // Compares every record except keyId with the SetUp snapshot, naming the key that differs.
        const QStringList now = modelKeys();
        for (int id = 0; id < 16; ++id) {
            if (id != keyId) {
                EXPECT_EQ(now[id], before[id]) << "key ID " << id;
            }
        }
    }
    QStringList before;
};

TEST_F(TypedFields, TimesConfirmedForOneKeyStayThereWhenAnotherIsChosen) {
    // Return commits 3 as Macro. 001's repeat count in its file, while key 3's record stays
    // 9,0,1,0.
    type("timesField", "3", true);
    EXPECT_EQ(modelKey(3), "9,0,1,0");
    EXPECT_EQ(macroValue("Macro. 001", "config/repeat").toInt(), 3);
    // The open count after the commit. Choosing another key must not add any traffic.
    const int opens = deviceOpens();
    selectKey(1); // KEY 2, the right button
    EXPECT_EQ(deviceOpens(), opens) << "no second macro write";
    expectOthersUntouched(3);
    apply();
    // Key 1's unchanged record 1,0,241,0 goes out with the matrix (241 = 0xf1), and key 3 still
    // carries its macro record.
    EXPECT_EQ(deviceKey(1), "01 00 f1 00");
    EXPECT_EQ(deviceKey(3), "09 00 01 00");
}

TEST_F(TypedFields, AKeyCapturedAfterTheFunctionChangedIsWhatApplySends) {
    // The times field holds the focus while the function changes, so leaving it is the only commit
    // point left.
    click(control("timesField"));
    chooseFunction(0); // KEYBOARD
    click(control("keyboardInput"));
    SceneTest::key(true, 0x04);
    EXPECT_EQ(control("keyboardInput")->property("tmpKeyString").toString(), "A");
    apply();
    EXPECT_EQ(deviceKey(3), "00 00 04 00");
    EXPECT_EQ(storedKey(3), "0,0,4,0");
    expectOthersUntouched(3);
}

TEST_F(TypedFields, AProfileSwitchLeavesNothingForApplyToCommit) {
    click(control("timesField"));
    click(at(member(member("main_R8", "profileMenu"), "entries"), 1)); // P02
    // Profile 2's key 3 record replaces profile 1's macro binding while the times field still
    // holds the focus.
    ASSERT_EQ(modelKey(3), "0,0,5,0");
    apply();
    EXPECT_EQ(deviceKey(3), "00 00 05 00");
    // profiles()[1] is P02's stored settings. Key 3 there is still 0,0,5,0, so nothing typed under
    // profile 1 was committed into it.
    EXPECT_EQ(window->view()->profiles()[1]->value("keydefine_R8/3").toStringList().join(','),
              "0,0,5,0");
}

TEST_F(TypedFields, ShotsConfirmedForOneKeyStayThereWhenAnotherIsChosen) {
    chooseFunction(5); // FIRE KEY
    // Fire mouse entry 0 gives second number 240; speed and shots start at their defaults, 10 and
    // 10.
    pickDropdown(control("fireMouseList"), 0);
    ASSERT_EQ(modelKey(3), "10,240,10,10");
    // Return writes the typed 5 into the fourth number right away.
    type("shotsField", "5", true);
    EXPECT_EQ(modelKey(3), "10,240,10,5");
    selectKey(2); // KEY 3, the middle button
    EXPECT_EQ(modelKey(2), "1,0,242,0");
    expectOthersUntouched(3);
    apply();
    EXPECT_EQ(deviceKey(2), "01 00 f2 00");
    // Record 10,240,10,5 arrives as 0a f0 0a 05.
    EXPECT_EQ(deviceKey(3), "0a f0 0a 05");
}

// Typed without Return: the busy lock taking the focus commits nothing, leaving the field
// on the empty window does, and only once.
TEST_F(TypedFields, OnlyLeavingTheFieldCommitsAnUnconfirmedValue) {
    type("timesField", "7", false);
    const int opens = deviceOpens();
    // Turning the view off and on takes the focus the same way the busy lock does.
    window->view()->setEnabled(false); // what the busy lock does
    pump(20);
    window->view()->setEnabled(true);
    pump(20);
    // That loss of focus wrote nothing: no new device traffic, and the repeat count in the file is
    // still 1.
    EXPECT_EQ(deviceOpens(), opens);
    EXPECT_EQ(macroValue("Macro. 001", "config/repeat").toInt(), 1);

    // A click at (4, 4) lands on empty window, which takes the focus from the field and commits
    // the 7.
    click(item(root()), QPointF(4, 4)); // the empty window
    EXPECT_FALSE(control("timesField")->property("activeFocus").toBool());
    EXPECT_EQ(macroValue("Macro. 001", "config/repeat").toInt(), 7);
    const int afterCommit = deviceOpens();
    EXPECT_GT(afterCommit, opens) << "the macro went to its slot with the new count";
    // The field's value did not change, so a second click commits nothing and sends nothing.
    click(item(root()), QPointF(4, 4));
    EXPECT_EQ(deviceOpens(), afterCommit) << "unchanged: nothing more";
    expectOthersUntouched(3);
}

TEST_F(TypedFields, ApplyKeepsAShotCountTypedWithoutReturn) {
    chooseFunction(5);
    // Fire mouse entry 1 makes the second number 241 (0xf1).
    pickDropdown(control("fireMouseList"), 1);
    type("shotsField", "42", false);
    apply();
    // Apply commits the 42 typed without Return: 42 = 0x2a in the fourth byte.
    EXPECT_EQ(deviceKey(3), "0a f1 0a 2a");
    expectOthersUntouched(3);
}

} // namespace
