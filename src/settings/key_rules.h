#pragma once

#include "key_functions.h"

#include <QList>
#include <QStringList>

// The key assignment page's rules over the mouse's 16 key records, for everyone who assigns
// keys the way the page does.
namespace KeyRules {

constexpr int kMacroSlots = 12;

// The key IDs the page's key selector lists: those the language file's product layout names,
// ascending; the built-in selector when it names none.
QList<int> selectorKeyIds(const QStringList &layoutStrings);

// Reassigning `keyId` needs the user's word when it is a left button and no other key of the
// selector is one (keys the selector does not list cannot be clicked, so they do not count).
bool leftButtonAtRisk(const QList<KeyFunctions::Record> &records, const QList<int> &listedIds,
                      int keyId);

// The slot indexes 0..11 that macro records (not of the keyboard's form) use, in key order;
// a macro that has no slot yet takes the lowest free one, -1 when all are taken.
QList<int> usedMacroSlots(const QList<KeyFunctions::Record> &records);
int lowestFreeSlot(const QList<int> &used);

// A macro file as its config says: the slot index it claims, -1 for none.
struct MacroFile {
    QString name;
    int slot = -1;
};

// The files whose slot no record plays: they give it back.
QStringList freedFiles(const QList<KeyFunctions::Record> &records, const QList<MacroFile> &files);

// Key `keyId` is to play file `chosen`. Its old record is dropped first and the files no other
// key plays give their slots back (`freed`), so the chosen file cannot be handed a slot another
// file still claims; it keeps a slot another key plays, else takes the lowest free one. `slot`
// is -1 and `record` empty when there is no such file or no free slot.
struct MacroPlan {
    QStringList freed;
    int slot = -1;
    KeyFunctions::Record record{};
};
MacroPlan planMacro(const QList<KeyFunctions::Record> &records, int keyId,
                    const QList<MacroFile> &files, const QString &chosen, int playMode);

} // namespace KeyRules
