.pragma library
.import "keyrecord.js" as KeyRecord

// Which macro slot a key's macro plays, and which macro files give their slot back. Files
// are { name, slot } as their configs say (slot -1: the file has none); records are the
// sixteen key records.

// The files whose slot no record plays: they give it back.
function freedFiles(records, files) {
    var used = KeyRecord.usedMacroSlots(records)
    var freed = []
    for (var i = 0; i < files.length; ++i)
        if (files[i].slot >= 0 && used.indexOf(files[i].slot) < 0)
            freed.push(files[i].name)
    return freed
}

function findFile(files, name) {
    for (var i = 0; i < files.length; ++i)
        if (files[i].name === name)
            return files[i]
    return null
}

// Key `keyId` is to play file `chosen` in `playMode`. The key's old record is dropped first,
// and the files no other key plays give their slots back (`freed`), so the chosen file
// cannot be handed a slot another file still claims. The chosen file keeps a slot another
// key plays; otherwise it takes the lowest free one. `slot` is -1 and `record` the empty
// record when there is no such file or no free slot.
function planMacro(records, keyId, files, chosen, playMode) {
    var cleared = records.slice()
    cleared[keyId] = KeyRecord.emptyRecord()
    var plan = { freed: freedFiles(cleared, files), slot: -1, record: KeyRecord.emptyRecord() }
    var file = findFile(files, chosen)
    if (file === null)
        return plan
    var slot = plan.freed.indexOf(file.name) >= 0 ? -1 : file.slot
    if (slot < 0 || slot >= 12)
        slot = KeyRecord.lowestFreeSlot(KeyRecord.usedMacroSlots(cleared))
    if (slot < 0)
        return plan
    plan.slot = slot
    plan.record = KeyRecord.macroRecord(playMode, slot)
    return plan
}

// The index in `files` of the file that claims slot index `slot`; -1 for none. A record
// without a slot (-1) plays no file, whatever files have none either.
function fileForSlot(files, slot) {
    if (slot < 0)
        return -1
    for (var i = 0; i < files.length; ++i)
        if (files[i].slot === slot)
            return i
    return -1
}
