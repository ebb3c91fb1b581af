import QtQuick
import QtTest
import "../../resources/modules/qml/js/macro_plan.js" as MacroPlan
import "../data/macro_plan_cases.js" as Cases

TestCase {
    name: "MacroPlan"

    function test_planMacro_data() {
        return Cases.cases
    }
    function test_planMacro(data) {
        var records = Cases.records(data)
        var before = JSON.stringify(records)
        var plan = MacroPlan.planMacro(records, data.keyId, data.files, data.chosen,
                                       data.playMode)
        compare(plan.slot, data.expected.slot)
        compare(plan.record, data.expected.record)
        compare(plan.freed, data.expected.freed)
        compare(JSON.stringify(records), before, "the records passed in stay as they are")
    }

    function test_fileForSlot_data() {
        var files = [{ name: "A", slot: -1 }, { name: "B", slot: 4 }, { name: "C", slot: 0 }]
        return [
            { tag: "the file claiming the slot", files: files, slot: 4, index: 1 },
            { tag: "slot 0", files: files, slot: 0, index: 2 },
            { tag: "a slot no file claims", files: files, slot: 7, index: -1 },
            { tag: "a record without a slot does not match an unplaced file", files: files,
              slot: -1, index: -1 },
            { tag: "no files", files: [], slot: 0, index: -1 }
        ]
    }
    function test_fileForSlot(data) {
        compare(MacroPlan.fileForSlot(data.files, data.slot), data.index)
    }
}
