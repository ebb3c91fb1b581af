import QtQuick
import "../common"

// The mouse's document: function menu on the left, profile menu on the right and the page
// area between them, where one page at a time slides in.
Item {
    id: mainItem_R8
    property int lastPressKeyCode: 0
    property var _ProductLayoutStringList: []
    property alias pageArea: _fkPage
    property alias functionMenu: fnItem
    property alias profileMenu: pfItem
    property alias slideIn: slideIn
    property alias slideOut: slideOut
    property alias menusIn: menusIn
    signal msg_KB(bool isDown, int usbCode)

    // The pages are made when first shown, or when ALL SAVE, ALL RESET or a profile switch
    // needs them; one made after the start reads the profile then, as the start would have.
    property bool started: false
    property bool translated: false
    property var deviceApConfig: []
    readonly property var pages: [keydefinePage, macroPage, colorPage, sensorPage]

    function initUI() {
        deviceApConfig = ui_View.loadDeviceApConfig()
        started = true
        for (var i = 0; i < pages.length; ++i) {
            if (pages[i].item)
                initPage(i, pages[i].item)
        }
    }

    function initPage(index, page) {
        if (index === 2)
            page.initUI(deviceApConfig)
        else
            page.initUI()
    }

    function pageMade(index, page) {
        if (translated)
            page.translateStrings()
        if (started)
            initPage(index, page)
    }

    // The page, made now when it was not yet.
    function page(index) {
        pages[index].active = true
        return pages[index].item
    }

    // A switch: pages made before read the new profile, the others are made from it.
    function rereadPages() {
        if (keydefinePage.item)
            keydefinePage.item.initUI()
        else
            page(0)
        if (colorPage.item)
            colorPage.item.refreshUI()
        else
            page(2)
        if (sensorPage.item)
            sensorPage.item.initUI()
        else
            page(3)
    }

    function playOnPowerOn() {
        pfItem.visible = true
        fnItem.visible = true
        _fkPage.visible = true
        _fkPage.curID = fnItem.currentIndex
        menusIn.start()
    }

    function setSkin() {
        fnItem.setSkin()
    }

    function translateStrings(code) {
        _ProductLayoutStringList = ui_View.getProductLayoutStrings_R8(code)
        translated = true
        for (var i = 0; i < pages.length; ++i) {
            if (pages[i].item)
                pages[i].item.translateStrings()
        }
        fnItem.translateStrings()
        pfItem.translateStrings()
    }

    width: 1000
    height: 600

    // ALL SAVE and ALL RESET reach every page, in the order the mouse has always seen them:
    // sensor, lighting, keys. ALL SAVE then puts the macros the buttons play back into their
    // slots, which every profile shares.
    Connections {
        target: downItem
        function onBtnTotalApplyClicked() {
            mainItem_R8.page(3).totalApply()
            mainItem_R8.page(2).totalApply()
            mainItem_R8.page(0).pageApply()
            ui_View.uploadProfileMacros()
        }
        function onBtnTotalResetClicked() {
            mainItem_R8.page(3).pageReset()
            mainItem_R8.page(2).pageReset()
            mainItem_R8.page(0).pageResetAll()
        }
    }

    Connections {
        target: mainIten
        function onMsg_KB(isDown, usbCode) {
            if (isDown)
                mainItem_R8.lastPressKeyCode = usbCode
            mainItem_R8.msg_KB(isDown, usbCode)
        }
    }

    Flickable {
        id: _fkPage
        property int curID: 0

        // index < 0 retracts the page area; a click during a slide finishes it at once
        // with the new choice.
        function show(index) {
            ui_View.playMedia_Index(0x02)
            if (slideOut.running) {
                slideOut.tmpIndex = index
                slideOut.complete()
            } else if (slideIn.running) {
                curID = index
                slideIn.complete()
            } else if (index < 0) {
                slideOut.tmpIndex = index
                slideOut.start()
            } else if (slideOut.tmpIndex < 0) {
                slideOut.tmpIndex = index
                curID = index
                slideIn.start()
            } else {
                slideOut.tmpIndex = index
                slideOut.start()
            }
        }

        x: 171
        y: 96
        width: 759
        height: 442
        interactive: false
        clip: true
        visible: false
        enabled: !upItem.isGlobalSettingSelect
        opacity: enabled ? 1.0 : 0.2

        // A page's background is decoded while the page shows, not for every page at start.
        Loader {
            id: keydefinePage
            y: 46
            active: false
            visible: _fkPage.curID === 0
            sourceComponent: Page_Keydefine {
                source: keydefinePage.visible ? mainIten.sourceFnKeydefineBackground : ""
            }
            onLoaded: mainItem_R8.pageMade(0, item)
        }
        Loader {
            id: macroPage
            y: 46
            active: false
            visible: _fkPage.curID === 1
            sourceComponent: Page_Macro {
                source: macroPage.visible ? mainIten.sourceFnMacroBackground : ""
            }
            onLoaded: mainItem_R8.pageMade(1, item)
        }
        Loader {
            id: colorPage
            y: 46
            active: false
            visible: _fkPage.curID === 2
            sourceComponent: Page_Color {
                source: colorPage.visible ? mainIten.sourceFnColorBackground : ""
            }
            onLoaded: mainItem_R8.pageMade(2, item)
        }
        Loader {
            id: sensorPage
            y: 46
            active: false
            visible: _fkPage.curID === 3
            sourceComponent: Page_Sensor {
                source: sensorPage.visible ? mainIten.sourceFnCommonBackground : ""
            }
            onLoaded: mainItem_R8.pageMade(3, item)
        }
        onCurIDChanged: {
            if (curID >= 0)
                mainItem_R8.page(curID)
        }
    }

    Menu_Func {
        id: fnItem
        x: 8
        y: 180
        visible: false
        enabled: !upItem.isGlobalSettingSelect
        opacity: enabled ? 1.0 : 0.2
        onIndexChanged_btn: function (currentIndex) { _fkPage.show(currentIndex) }
    }

    Menu_Prof {
        id: pfItem
        x: 1000 - width - 8
        y: 95
        visible: false
        enabled: !upItem.isGlobalSettingSelect && _fkPage.curID !== 1
        opacity: enabled ? 1.0 : 0.2
        // A switch, or a new file for the current profile: the pages show it and the mouse
        // gets it, with ALL SAVE's sound and lock.
        onIndexChanged_btn: function (currentIndex) {
            ui_View.ui_02H_SetCurrentProfile(currentIndex)
            mainItem_R8.rereadPages()
            ui_View.playMedia_Index(0x04)
            mainIten.setProtectUI(2000)
            ui_View.applyProfile()
        }
    }

    NumberAnimation {
        id: slideIn
        target: _fkPage
        property: "contentX"
        from: -2 * 759
        to: 0
        easing.type: Easing.OutCubic
        duration: mainIten.animation_speed / 2
    }
    NumberAnimation {
        id: slideOut
        property int tmpIndex: -1
        target: _fkPage
        property: "contentX"
        from: 0
        to: -2 * 759
        easing.type: Easing.InCubic
        duration: mainIten.animation_speed / 2
        onStopped: {
            _fkPage.curID = tmpIndex
            if (tmpIndex >= 0)
                slideIn.start()
        }
    }

    ParallelAnimation {
        id: menusIn
        NumberAnimation {
            target: pfItem
            property: "x"
            from: 1000
            to: 1000 - pfItem.width - 8
            easing.type: Easing.OutElastic
            duration: mainIten.animation_speed
        }
        NumberAnimation {
            target: fnItem
            property: "x"
            from: -150
            to: 8
            easing.type: Easing.OutElastic
            duration: mainIten.animation_speed
        }
        onStopped: {
            _fkPage.visible = true
            _fkPage.curID = fnItem.currentIndex
            slideIn.start()
        }
    }
}
