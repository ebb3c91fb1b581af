import QtQuick
import "../common"
import "../js/keyrecord.js" as KeyRecord

// The key assignment page's second level: the function menu, the choice for the function
// shown, and the page's Reset and Apply buttons. It shows records and reports choices; the
// page decides what they write.
Item {
    id: area
    readonly property int secondX: _menu1.width + 60
    property int playMode: 0
    property alias functionMenu: _menu1
    property alias mouseList: _list_mouse
    property alias mediaList: _list_media
    property alias macroGroup: _macroGroup
    property alias fireGroup: _fireGroup

    signal functionChosen(int index)
    signal keyboardKeyChosen(int usbCode)
    signal mouseItemChosen(int index)
    signal mediaItemChosen(int index)
    signal comboChanged
    signal macroFileChosen
    signal playModeChosen(int mode)
    signal timesConfirmed
    signal macroListRequested
    signal fireChanged
    signal shotsConfirmed
    signal resetClicked
    signal applyClicked

    // Every second-level choice back to nothing chosen.
    function clear() {
        _kb_input.setKeycodeUSB(0)
        _combo_key1.setKeycodeUSB(0)
        _combo_key2.setKeycodeUSB(0)
        _fireGroup.keyInput.setKeycodeUSB(0)
        _list_mouse.setCurIndex(-1)
        _list_media.setCurIndex(-1)
        _combo_mod.setCurIndex(-1)
        _macroGroup.list.setCurIndex(-1)
        _fireGroup.mouseList.setCurIndex(-1)
        _macroGroup.times.text = "1"
        _fireGroup.shots.text = String(KeyRecord.defaultShots)
        _fireGroup.slider.currentIndex = -1
    }

    // Shows a decoded record (KeyRecord.decode). A macro shows as the file at `macroFile`
    // with its repeat count `times`; its play mode is the page's.
    function show(d, macroFile, times) {
        clear()
        _menu1.setCurIndex(d.func)
        switch (d.func) {
        case KeyRecord.FN_KEYBOARD:
            _kb_input.setKeycodeUSB(d.key)
            break
        case KeyRecord.FN_MOUSE:
            _list_mouse.setCurIndex(d.item)
            break
        case KeyRecord.FN_MEDIA:
            _list_media.setCurIndex(d.item)
            break
        case KeyRecord.FN_COMBO:
            _combo_mod.setCurIndex(d.modifierItem)
            _combo_key1.setKeycodeUSB(d.key1)
            _combo_key2.setKeycodeUSB(d.key2)
            break
        case KeyRecord.FN_MACRO:
            _macroGroup.list.setCurIndex(macroFile)
            if (macroFile >= 0)
                _macroGroup.times.text = String(times)
            break
        case KeyRecord.FN_FIRE:
            _fireGroup.fireByMouse = d.fireMouseItem >= 0
            _fireGroup.mouseList.setCurIndex(d.fireMouseItem)
            _fireGroup.keyInput.setKeycodeUSB(d.fireKey)
            _fireGroup.slider.currentIndex = d.slider
            _fireGroup.shots.text = String(d.shots)
            break
        }
    }

    // The FIRE KEY choice as a record.
    function fireRecord() {
        var code = KeyRecord.fireCode(_fireGroup.fireByMouse, _fireGroup.mouseList.getCurIndex(),
                                      _fireGroup.keyInput.tmpKeycodeUSB)
        return KeyRecord.fireRecord(code, _fireGroup.slider.currentIndex,
                                    KeyRecord.toNumber(_fireGroup.shots.text))
    }
    function comboRecord() {
        return KeyRecord.comboRecord(_combo_mod.getCurIndex(), _combo_key1.tmpKeycodeUSB,
                                     _combo_key2.tmpKeycodeUSB)
    }

    function detectKeyboard(isDown, usbCode) {
        _kb_input.detectKeyboard(isDown, usbCode)
        _combo_key1.detectKeyboard(isDown, usbCode)
        _combo_key2.detectKeyboard(isDown, usbCode)
        _fireGroup.keyInput.detectKeyboard(isDown, usbCode)
    }

    DropdownList {
        id: _menu1
        objectName: "functionMenu"
        z: 10
        onListElementClicked: function (index) { area.functionChosen(index) }
    }

    // KEYBOARD
    KeyInput_2 {
        id: _kb_input
        objectName: "keyboardInput"
        x: area.secondX
        visible: _menu1.defaultIndex === KeyRecord.FN_KEYBOARD
        onInputComplete: function (usbCode) { area.keyboardKeyChosen(usbCode) }
    }

    // MOUSE
    FileListButton {
        id: _list_mouse
        objectName: "mouseList"
        x: area.secondX
        visible: _menu1.defaultIndex === KeyRecord.FN_MOUSE
        onListElementClicked: function (index) { area.mouseItemChosen(index) }
    }

    // MEDIA
    FileListButton {
        id: _list_media
        objectName: "mediaList"
        x: area.secondX
        visible: _menu1.defaultIndex === KeyRecord.FN_MEDIA
        onListElementClicked: function (index) { area.mediaItemChosen(index) }
    }

    // COMBO KEY
    Item {
        x: area.secondX
        y: 20
        visible: _menu1.defaultIndex === KeyRecord.FN_COMBO
        KeyInput_2 {
            id: _combo_key1
            objectName: "comboKey1"
            y: 33
            onInputComplete: area.comboChanged()
        }
        KeyInput_2 {
            id: _combo_key2
            objectName: "comboKey2"
            y: 66
            onInputComplete: area.comboChanged()
        }
        DropdownList {
            id: _combo_mod
            objectName: "comboModifier"
            z: 5
            Component.onCompleted: {
                var texts = KeyRecord.modifierItemTexts()
                for (var i = 0; i < texts.length; ++i)
                    mdItems.append({ "textX": texts[i] })
            }
            onListElementClicked: area.comboChanged()
        }
    }

    KeyMacroGroup {
        id: _macroGroup
        x: area.secondX
        visible: _menu1.defaultIndex === KeyRecord.FN_MACRO
        playMode: area.playMode
        onFileChosen: area.macroFileChosen()
        onPlayModeChosen: function (mode) { area.playModeChosen(mode) }
        onTimesConfirmed: area.timesConfirmed()
        onListRequested: area.macroListRequested()
    }

    KeyFireGroup {
        id: _fireGroup
        x: area.secondX
        visible: _menu1.defaultIndex === KeyRecord.FN_FIRE
        onRecordChanged: area.fireChanged()
        onShotsConfirmed: area.shotsConfirmed()
    }

    Row {
        x: 437
        spacing: 6
        Button_2state {
            id: _btnReset
            objectName: "resetButton"
            width: 30
            height: 30
            source0: mainIten.sourceReset0
            source1: mainIten.sourceReset1
            onClicked: area.resetClicked()
            ToolTipText {
                visible: _btnReset.mouse.containsMouse
                text: mainIten.globalSetting_stringList[106]
            }
        }
        Button_2state {
            id: _btnApply
            objectName: "applyButton"
            width: 30
            height: 30
            source0: mainIten.sourceApply0
            source1: mainIten.sourceApply1
            onClicked: area.applyClicked()
            ToolTipText {
                visible: _btnApply.mouse.containsMouse
                text: mainIten.globalSetting_stringList[107]
            }
        }
    }
}
