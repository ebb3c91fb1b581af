import QtQuick
import "../common"
import "../js/keyrecord.js" as KeyRecord
import "../js/macro_plan.js" as MacroPlan
import "../js/typed_field.js" as TypedField

// Key assignment: pick a button, pick what it does. Edits stay in the model until Apply or
// ALL SAVE sends the whole matrix.
Image {
    id: root
    property var mapping_for_keyId: KeyRecord.builtInKeyIds.slice()
    property int playMode: 0

    // The "times" and "shots" fields keep the focus after Return and after clicks on the
    // page, so a value typed there is committed explicitly: by Return, by a click on the
    // empty window and by Apply, each time only to the key and function it was typed for
    // and only when it changed. Whatever else takes the focus (the busy lock, a message box,
    // a file dialog, another key chosen) commits nothing.
    property int profileLoads: 0
    property var fieldsShownFor: null
    property string timesShown: ""
    property string shotsShown: ""

    function curKeyId() {
        var i = _menu_matrix.getCurIndex()
        return i >= 0 && i < mapping_for_keyId.length ? mapping_for_keyId[i] : -1
    }
    function curRecord() { return _model.record(curKeyId()) }
    function setCurRecord(r) {
        var id = curKeyId()
        if (id >= 0)
            _model.setRecord(id, r)
    }

    function initUI() {
        ++profileLoads
        initKeyMatrix()
        refreshMacroFiles()
        _ScrollSwap_CHK.isSelect = ui_View.getScrollPinSwap()
        // A profile that never stored a key (a first start) shows the key's default.
        for (var id = 0; id < 16; ++id) {
            var stored = ui_View.getKeydefine(id)
            _model.setRecord(id, stored.length >= 4 ? KeyRecord.storedRecord(stored)
                                                    : _model.defaultRecord(id))
        }
        showCurrentKey()
    }

    // Without a language that names the keys the built-in selector stays.
    function initKeyMatrix() {
        var defaults = KeyRecord.toNumbers(ui_View.loadDefaultProfile(0))
        if (defaults.length >= 64)
            _model.keyCode_Default = defaults.slice(0, 64)
        mapping_for_keyId = KeyRecord.selectorKeyIds(mainItem_R8._ProductLayoutStringList)
    }

    function translateStrings() {
        var s = mainIten.globalSetting_stringList
        var byIndex = function (i) { return KeyRecord.text(s, i) }
        fillTexts(fnArea.functionMenu.mdItems, KeyRecord.functionTexts.map(byIndex))
        fillTexts(fnArea.mouseList.mdItems,
                  KeyRecord.mouseItems.map(function (m) { return KeyRecord.text(s, m.text) }))
        var media = []
        for (var m = 0; m < KeyRecord.mediaUsages.length; ++m)
            media.push(KeyRecord.text(s, KeyRecord.mediaFirstText + m))
        fillTexts(fnArea.mediaList.mdItems, media)
        fillTexts(fnArea.fireGroup.mouseList.mdItems, KeyRecord.fireMouseTexts.map(byIndex))

        var layout = mainItem_R8._ProductLayoutStringList
        var ids = KeyRecord.layoutKeyIds(layout)
        if (ids.length > 0) {
            mapping_for_keyId = ids
            fillTexts(_menu_matrix.mdItems, ids.map(function (id) { return String(layout[id]) }))
        }
        _menu_matrix.setCurIndex(Math.min(3, _menu_matrix.mdItems.count - 1))
        showCurrentKey()
    }

    // Entries are replaced in place so that current indexes survive a language change.
    function fillTexts(listModel, texts) {
        for (var i = 0; i < texts.length; ++i) {
            if (i < listModel.count)
                listModel.setProperty(i, "textX", texts[i])
            else
                listModel.append({ "textX": texts[i] })
        }
        while (listModel.count > texts.length)
            listModel.remove(listModel.count - 1)
    }

    function refreshMacroFiles() {
        fnArea.macroGroup.setFileNames(ui_View.getMacroIniNames().map(function (n) {
            return String(n).slice(0, -4)
        }))
    }

    // The listed macro files with the slots and repeat counts their configs hold.
    function macroFiles() {
        var files = []
        for (var i = 0; i < fnArea.macroGroup.fileCount(); ++i) {
            var name = fnArea.macroGroup.fileName(i)
            var config = ui_View.loadMacroIniConfig(name)
            if (config.length >= 2)
                files.push({ name: name, slot: KeyRecord.toNumber(config[0]),
                             times: KeyRecord.toNumber(config[1]) })
        }
        return files
    }

    function freeMacroSlots(names) {
        for (var i = 0; i < names.length; ++i)
            ui_View.setMacroIniConfig(names[i], [-1, 1])
    }

    // A macro file whose slot no key plays any more gives the slot back.
    function refreshMacroIndex() {
        freeMacroSlots(MacroPlan.freedFiles(_model.records(), macroFiles()))
    }

    function chkMacroKeyAndClear(tmpKey) {
        if (tmpKey < 0 || !KeyRecord.isMacro(_model.record(tmpKey)))
            return
        _model.setRecord(tmpKey, KeyRecord.emptyRecord())
        refreshMacroIndex()
    }

    function foolProofing() {
        if (KeyRecord.leftButtonAtRisk(_model.records(), mapping_for_keyId, curKeyId()))
            return ui_View.getMsgAns_FoolProofing()
        return true
    }

    function showCurrentKey() {
        var id = curKeyId()
        if (id >= 0) {
            var r = _model.record(id)
            keyCodeToUI(r[0], r[1], r[2], r[3])
        }
    }

    function clearSecondLevel() {
        fnArea.clear()
        playMode = 0
        markFieldsShown()
    }

    function fieldContext() {
        return TypedField.context(curKeyId(), fnArea.functionMenu.getCurIndex(), profileLoads)
    }
    function markFieldsShown() {
        fieldsShownFor = fieldContext()
        timesShown = fnArea.macroGroup.times.text
        shotsShown = fnArea.fireGroup.shots.text
    }
    // The repeat count counts only in NORMAL PLAY; in the other modes it waits.
    function commitTimes() {
        if (playMode === 0 && TypedField.due(fieldsShownFor, fieldContext(), KeyRecord.FN_MACRO,
                                             timesShown, fnArea.macroGroup.times.text))
            setMacro()
    }
    function commitShots() {
        if (TypedField.due(fieldsShownFor, fieldContext(), KeyRecord.FN_FIRE, shotsShown,
                           fnArea.fireGroup.shots.text))
            writeFire()
    }

    function keyCodeToUI(byte0, byte1, byte2, byte3) {
        var d = KeyRecord.decode([byte0, byte1, byte2, byte3])
        if (d === null)
            return
        var file = -1, times = 1
        if (d.func === KeyRecord.FN_MACRO) {
            fnArea.macroGroup.list.setCurIndex(-1)
            refreshMacroFiles()
            var files = macroFiles()
            var f = MacroPlan.fileForSlot(files, d.slot - 1)
            if (f >= 0) {
                file = fnArea.macroGroup.indexOf(files[f].name)
                times = files[f].times
            }
        }
        fnArea.show(d, file, times)
        if (d.func === KeyRecord.FN_MACRO)
            playMode = d.playMode
        markFieldsShown()
    }

    function chooseFunction(index) {
        endTextInput(false)
        if (!foolProofing()) {
            fnArea.functionMenu.setCurIndex(KeyRecord.FN_MOUSE)
            fnArea.mouseList.setCurIndex(0)
            return
        }
        clearSecondLevel()
        if (KeyRecord.isMacro(curRecord())) {
            setCurRecord(KeyRecord.emptyRecord())
            refreshMacroIndex()
        }
        if (index === KeyRecord.FN_LED)
            setCurRecord(KeyRecord.ledRecord())
    }

    function chooseMouseItem(index) {
        if (index < 0)
            return
        if (!foolProofing()) {
            fnArea.mouseList.setCurIndex(0)
            return
        }
        setCurRecord(KeyRecord.mouseRecord(index))
    }

    function writeFire() {
        setCurRecord(fnArea.fireRecord())
        shotsShown = fnArea.fireGroup.shots.text
    }

    function setMacro() {
        timesShown = fnArea.macroGroup.times.text
        var id = curKeyId()
        if (id < 0)
            return
        var name = fnArea.macroGroup.currentFile()
        var plan = MacroPlan.planMacro(_model.records(), id, macroFiles(), name, playMode)
        freeMacroSlots(plan.freed)
        if (plan.slot >= 0) {
            ui_View.setMacroIniConfig(name, [plan.slot, KeyRecord.toNumber(timesShown)])
            ui_View.ui_13H_SetMacroKey(plan.slot + 1, name)
        }
        _model.setRecord(id, plan.record)
    }

    function choosePlayMode(index) {
        playMode = index
        setMacro()
    }

    // Ends typing in the fields; with `commit`, what was typed is kept first where it belongs.
    function endTextInput(commit) {
        if (commit) {
            commitTimes()
            commitShots()
        }
        fnArea.macroGroup.times.focus = false
        fnArea.fireGroup.shots.focus = false
    }

    function pageReset() {
        endTextInput(false)
        var id = curKeyId()
        if (id < 0 || !foolProofing())
            return
        chkMacroKeyAndClear(id)
        _model.setRecord(id, _model.defaultRecord(id))
        showCurrentKey()
    }

    function pageResetAll() {
        endTextInput(false)
        _model.resetAll()
        showCurrentKey()
    }

    function pageApply() {
        endTextInput(true)
        ui_View.setScrollPinSwap(_ScrollSwap_CHK.isSelect)
        ui_View.ui_12H_SetKeyMatrix(KeyRecord.matrix(_model.records()))
    }

    objectName: "_Page_Keydefine"
    width: 759
    height: 396
    source: mainIten.sourceFnKeydefineBackground

    Connections {
        target: mainItem_R8
        function onMsg_KB(isDown, usbCode) {
            fnArea.detectKeyboard(isDown, usbCode)
        }
    }
    Connections {
        target: mainIten
        function onEmptyAreaPressed() { root.endTextInput(true) }
    }

    Text {
        x: 24
        y: 14
        text: mainIten.globalSetting_stringList[74]
        color: mainIten.globalSetting_color
        font.family: mainIten.globalSetting_fontFamily
        font.pixelSize: mainIten.globalSetting_size + 3
        font.bold: true
    }

    Model_KeyDefine_R8 {
        id: _model
        objectName: "model"
        x: 70
        y: 90
        curKeyMatrix: _menu_matrix.defaultIndex
        onResetDone: root.refreshMacroIndex()
    }

    DropdownList {
        id: _menu_matrix
        objectName: "keySelector"
        x: 210
        y: 65
        z: 30
        Component.onCompleted: {
            var digits = ["１", "２", "３", "４", "５", "６", "７", "８", "９"]
            for (var i = 0; i < digits.length; ++i)
                mdItems.append({ "textX": "KEY " + digits[i] })
            setCurIndex(3)
        }
        onListElementClicked: function (index) {
            root.endTextInput(true) // kept only when the same key was chosen again
            root.showCurrentKey()
        }
    }
    Checkbox {
        id: _ScrollSwap_CHK
        objectName: "scrollSwap"
        x: _menu_matrix.x + _menu_matrix.width + 20
        y: _menu_matrix.y + 4
        visible: false
        chkStr: mainIten.globalSetting_stringList[108]
    }

    Image {
        x: 210
        y: 110
        width: 480
        source: mainIten.sourceLine
    }

    KeyFunctionArea {
        id: fnArea
        x: 210
        y: 135
        z: 20
        width: 480
        height: 240
        enabled: root.curKeyId() >= 0 && _model.curKeyMatrix >= 0
        opacity: enabled ? 1.0 : 0.2
        playMode: root.playMode
        onFunctionChosen: function (index) { root.chooseFunction(index) }
        onKeyboardKeyChosen: function (usbCode) {
            root.setCurRecord(KeyRecord.keyboardRecord(usbCode))
        }
        onMouseItemChosen: function (index) { root.chooseMouseItem(index) }
        onMediaItemChosen: function (index) {
            if (index >= 0)
                root.setCurRecord(KeyRecord.mediaRecord(index))
        }
        onComboChanged: root.setCurRecord(fnArea.comboRecord())
        onMacroFileChosen: root.setMacro()
        onPlayModeChosen: function (mode) { root.choosePlayMode(mode) }
        onTimesConfirmed: root.commitTimes()
        onMacroListRequested: root.refreshMacroFiles()
        onFireChanged: root.writeFire()
        onShotsConfirmed: root.commitShots()
        onResetClicked: root.pageReset()
        onApplyClicked: {
            mainIten.setProtectUI(800)
            root.pageApply()
        }
    }
}
