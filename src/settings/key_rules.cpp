/*
 * Rules over key records for anyone who assigns keys: which keys the selector lists, when
 * reassigning a left button needs confirming, and how macro slots are taken and freed. planMacro
 * builds on usedMacroSlots, freedFiles and lowestFreeSlot. Apart from the built-in selector list,
 * which is read once, nothing here keeps state, writes a profile or talks to a device.
 */
#include "key_rules.h"

#include "mouse_tables.h"

#include <algorithm>

namespace {
constexpr int kMouseKeys = 16;

const QList<int> &builtInSelector() {
    // Read from the mouse tables on first use and kept for the rest of the run.
    static const QList<int> ids = [] {
        QList<int> list;
        for (const QJsonValue &v : MouseTables::data()[QLatin1String("selectorKeys")].toArray())
            list.append(v.toInt());
        return list;
    }();
    return ids;
}
} // namespace

namespace KeyRules {

QList<int> selectorKeyIds(const QStringList &layoutStrings) {
    QList<int> ids;
    // Only the first 16 layout strings count, and empty ones are skipped: layout ["a", "", "b"]
    // gives ids 0 and 2.
    for (int id = 0; id < kMouseKeys && id < layoutStrings.size(); ++id) {
        if (!layoutStrings[id].isEmpty())
            ids.append(id);
    }
    return ids.isEmpty() ? builtInSelector() : ids;
}

bool leftButtonAtRisk(const QList<KeyFunctions::Record> &records, const QList<int> &listedIds,
                      int keyId) {
    if (keyId < 0 || keyId >= records.size() || !KeyFunctions::isLeftButton(records[keyId]))
        return false;
    int lefts = 0;
    // keyId itself is counted when it is listed: with left buttons on listed keys 0 and 1 and
    // keyId 0, lefts is 2, so there is no risk.
    for (int id : listedIds) {
        if (id >= 0 && id < records.size() && KeyFunctions::isLeftButton(records[id]))
            ++lefts;
    }
    return lefts <= 1;
}

QList<int> usedMacroSlots(const QList<KeyFunctions::Record> &records) {
    QList<int> used;
    for (const KeyFunctions::Record &r : records) {
        // The record holds slot + 1, so a macro with 0 there yields -1. Duplicate slots stay in
        // the list.
        if (r[0] == KeyFunctions::kMacroType && r[3] == 0)
            used.append(r[2] - 1);
    }
    return used;
}

int lowestFreeSlot(const QList<int> &used) {
    for (int s = 0; s < kMacroSlots; ++s) {
        if (!used.contains(s))
            return s;
    }
    return -1;
}

QStringList freedFiles(const QList<KeyFunctions::Record> &records, const QList<MacroFile> &files) {
    const QList<int> used = usedMacroSlots(records);
    QStringList freed;
    for (const MacroFile &f : files) {
        if (f.slot >= 0 && !used.contains(f.slot))
            freed.append(f.name);
    }
    return freed;
}

MacroPlan planMacro(const QList<KeyFunctions::Record> &records, int keyId,
                    const QList<MacroFile> &files, const QString &chosen, int playMode) {
    // Dropping the key's own record first lets the file it played give its slot back when no other
    // key plays it.
    QList<KeyFunctions::Record> cleared = records;
    if (keyId >= 0 && keyId < cleared.size())
        cleared[keyId] = KeyFunctions::Record{};
    MacroPlan plan;
    plan.freed = freedFiles(cleared, files);
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&](const MacroFile &f) { return f.name == chosen; });
    if (file == files.end())
        return plan;
    // A freed file, or a claimed slot outside 0..11, falls back to the lowest slot that no
    // remaining record uses.
    int slot = plan.freed.contains(file->name) ? -1 : file->slot;
    if (slot < 0 || slot >= kMacroSlots)
        slot = lowestFreeSlot(usedMacroSlots(cleared));
    if (slot < 0)
        return plan;
    plan.slot = slot;
    // The slot is stored as slot + 1, the form usedMacroSlots reads back.
    plan.record = KeyFunctions::macro(uchar(playMode), uchar(slot + 1));
    return plan;
}

} // namespace KeyRules
