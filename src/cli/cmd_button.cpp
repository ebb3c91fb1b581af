// button: the key assignment page's choices for one button, applied as the page applies.
#include "cli.h"
#include "cli_values.h"
#include "key_functions.h"
#include "key_names.h"
#include "key_rules.h"
#include "language_catalog.h"
#include "macro_library.h"
#include "profile_macros.h"
#include "stored_profile.h"

#include <QJsonArray>

#include <algorithm>

using KeyFunctions::Record;

namespace {

// Buttons are numbered 1..kKeys by the user and 0..15 as keyId; each has a four-byte record, which
// is why the factory defaults are sliced at 4 * keyId.
constexpr int kKeys = 16;

// The page's play modes.
const QList<QPair<const char *, int>> kPlayModes = {{"normal", 0}, {"repeat", 1}, {"hold", 2}};

// Reverse lookup by a linear scan. QMap runs in key order, so when two names share a code the
// first in that order wins; a code no name has is printed as hex, 5 as "0x05".
QString keyNameOf(unsigned char code) {
    const QMap<QString, uchar> &table = keyNameTable();
    for (auto it = table.begin(); it != table.end(); ++it) {
        if (it.value() == code)
            return it.key();
    }
    return QStringLiteral("0x%1").arg(code, 2, 16, QLatin1Char('0'));
}

// The function names in the squashed form a user must type, joined for error messages.
QString functionNames(const QList<KeyFunctions::Named> &rows) {
    QStringList names;
    for (const auto &row : rows)
        names.append(CliValues::squash(QLatin1String(row.name)));
    return names.join(QStringLiteral(", "));
}

// record is final for most choices. A macro choice gets its record from the slot plan later, and a
// factory choice gets its record from the profile defaults.
struct Choice {
    Record record{};
    QString macro; // a macro to bind, when the choice is MACRO
    int playMode = 0;
    std::optional<int> times;
    bool factory = false; // the factory record of the key
};

// All four options are taken out of args before any words are counted, so they may stand anywhere
// on the line, and each branch sees only its positional words. Every branch checks its word count,
// then fills the choice, and expectNoMore catches anything left over.
Status parseChoice(Cli &cli, Arguments &args, Choice *choice) {
    const QString function = args.takeFirst().toLower();
    Status error;
    bool hasMode = false, hasTimes = false, hasSpeed = false, hasShots = false;
    const QString modeText = args.takeOption(QStringLiteral("--mode"), &hasMode);
    const QString timesText = args.takeOption(QStringLiteral("--times"), &hasTimes);
    const QString speedText = args.takeOption(QStringLiteral("--speed"), &hasSpeed);
    const QString shotsText = args.takeOption(QStringLiteral("--shots"), &hasShots);
    // Checked before the function is parsed, so "key A --times 3" fails even though "key A" alone
    // is valid.
    if ((hasMode || hasTimes) && function != QLatin1String("macro"))
        return Status::badInput(QStringLiteral("--mode and --times belong to 'macro'"));
    if ((hasSpeed || hasShots) && function != QLatin1String("fire"))
        return Status::badInput(QStringLiteral("--speed and --shots belong to 'fire'"));

    if (function == QLatin1String("key")) {
        if (args.size() != 1)
            return Status::badInput(QStringLiteral("usage: button N key KEYNAME"));
        const auto code = CliValues::keyName(args.takeFirst(), &error);
        if (!code)
            return error;
        choice->record = KeyFunctions::keyboardKey(*code);
    } else if (function == QLatin1String("combo")) {
        // Two or three words: the modifier, the first key and an optional second key.
        if (args.size() < 2 || args.size() > 3)
            return Status::badInput(
                QStringLiteral("usage: button N combo MODIFIER|none KEY [KEY2]"));
        const QString modifier = args.takeFirst();
        unsigned char bits = 0;
        // The modifier's bit is its position in modifierNames: the third name gives 1 << 2 = 0x04.
        // One modifier is allowed per combo, and "none" leaves the bits at 0.
        if (CliValues::squash(modifier) != QLatin1String("none")) {
            const QList<const char *> &names = KeyFunctions::modifierNames();
            for (int k = 0; k < names.size(); ++k) {
                if (CliValues::squash(QLatin1String(names[k])) == CliValues::squash(modifier))
                    bits = uchar(1u << k);
            }
            // No bit set after the scan means no modifier name matched.
            if (!bits)
                return Status::badInput(
                    QStringLiteral("unknown modifier '%1': choose none, lctrl, lshift, "
                                   "lalt, lwin, rctrl, rshift, ralt or rwin")
                        .arg(modifier));
        }
        const auto key1 = CliValues::keyName(args.takeFirst(), &error);
        if (!key1)
            return error;
        unsigned char key2 = 0;
        if (!args.isEmpty()) {
            const auto k = CliValues::keyName(args.takeFirst(), &error);
            if (!k)
                return error;
            key2 = *k;
        }
        choice->record = KeyFunctions::combo(bits, *key1, key2);
    } else if (function == QLatin1String("mouse")) {
        if (args.size() != 1)
            return Status::badInput(QStringLiteral("usage: button N mouse FUNCTION"));
        // The typed word and the table names both go through squash, so the match is made on
        // squashed forms only.
        const QString wanted = CliValues::squash(args.takeFirst());
        const auto &rows = KeyFunctions::mouseFunctions();
        auto it = std::find_if(rows.begin(), rows.end(), [&](const KeyFunctions::Named &row) {
            return CliValues::squash(QLatin1String(row.name)) == wanted;
        });
        if (it == rows.end())
            return Status::badInput(QStringLiteral("unknown mouse function '%1': choose %2")
                                        .arg(wanted, functionNames(rows)));
        choice->record = it->record;
    } else if (function == QLatin1String("media")) {
        if (args.size() != 1)
            return Status::badInput(QStringLiteral("usage: button N media KEY"));
        // '/' is also stripped from both sides, so a table name holding a slash is typed without
        // it.
        const QString wanted = CliValues::squash(args.takeFirst()).remove(QLatin1Char('/'));
        const auto &rows = KeyFunctions::mediaKeys();
        auto it = std::find_if(rows.begin(), rows.end(), [&](const KeyFunctions::Media &row) {
            return CliValues::squash(QLatin1String(row.name)).remove(QLatin1Char('/')) == wanted;
        });
        if (it == rows.end()) {
            QStringList names;
            for (const auto &row : rows)
                names.append(CliValues::squash(QLatin1String(row.name)).remove(QLatin1Char('/')));
            return Status::badInput(QStringLiteral("unknown media key '%1': choose %2")
                                        .arg(wanted, names.join(QStringLiteral(", "))));
        }
        choice->record = KeyFunctions::media(it->usage);
    } else if (function == QLatin1String("macro")) {
        if (args.size() != 1)
            return Status::badInput(QStringLiteral(
                "usage: button N macro NAME [--mode normal|repeat|hold] [--times N]"));
        // Only existence is checked here, before the device is opened; the slot config is read
        // again once the device is open.
        choice->macro = args.takeFirst();
        if (!cli.macroFiles().exists(choice->macro))
            return Status::badInput(QStringLiteral("no macro named '%1'").arg(choice->macro));
        if (hasMode) {
            const QString m = modeText.toLower();
            auto it = std::find_if(kPlayModes.begin(), kPlayModes.end(),
                                   [&](const auto &row) { return m == QLatin1String(row.first); });
            if (it == kPlayModes.end())
                return Status::badInput(
                    QStringLiteral("unknown play mode '%1': choose normal, repeat or hold")
                        .arg(modeText));
            choice->playMode = it->second;
        }
        // Because the mode is parsed first, "--times" with "--mode repeat" is rejected wherever
        // either option stands on the line; the count must lie in 0..65535.
        if (hasTimes) {
            if (choice->playMode != 0)
                return Status::badInput(QStringLiteral("--times goes with --mode normal only"));
            choice->times =
                CliValues::integer(timesText, 0, 65535, QStringLiteral("--times"), &error);
            if (!choice->times)
                return error;
        }
    } else if (function == QLatin1String("fire")) {
        if (args.size() != 1)
            return Status::badInput(
                QStringLiteral("usage: button N fire left|right|middle|backward|forward|KEY "
                               "[--speed 0..7] [--shots 0..255]"));
        // The five button names become consecutive codes from kMouseButtonFirst. describeKeyRecord
        // reads 0xF0..0xF4 back as these same names, so the two must agree.
        const QString what = args.takeFirst();
        unsigned char code = 0;
        const QList<const char *> buttons = {"left", "right", "middle", "backward", "forward"};
        for (int i = 0; i < buttons.size(); ++i) {
            if (what.compare(QLatin1String(buttons[i]), Qt::CaseInsensitive) == 0)
                code = uchar(KeyFunctions::kMouseButtonFirst + i);
        }
        // A zero code means no button name matched, so the word is tried as a key name.
        if (!code) {
            const auto k = CliValues::keyName(what, &error);
            if (!k)
                return error;
            code = *k;
        }
        // With no options given, a fire key runs at speed 7 with 10 shots.
        int speed = 7, shots = 10;
        if (hasSpeed) {
            const auto v = CliValues::integer(speedText, 0, 7, QStringLiteral("--speed"), &error);
            if (!v)
                return error;
            speed = *v;
        }
        if (hasShots) {
            const auto v = CliValues::integer(shotsText, 0, 255, QStringLiteral("--shots"), &error);
            if (!v)
                return error;
            shots = *v;
        }
        choice->record = KeyFunctions::fire(code, speed, uchar(shots));
    } else if (function == QLatin1String("led")) {
        choice->record = KeyFunctions::lightingControl();
    } else if (function == QLatin1String("default")) {
        choice->factory = true;
    } else {
        // An empty function word gets the general usage line instead of "unknown function ''".
        return Status::badInput(
            function.isEmpty()
                ? QStringLiteral("usage: button N key|combo|mouse|media|macro|fire|led|default ...")
                : QStringLiteral("unknown button function '%1' (key, combo, mouse, media, macro, "
                                 "fire, led, default)")
                      .arg(function));
    }
    // This catches extra words after any choice, and any words at all after led or default, which
    // read none.
    return expectNoMore(args);
}

// The macro files with the slots their configs claim.
QList<KeyRules::MacroFile> macroFileSlots(Cli &cli) {
    // The last four characters of each file name are cut off to give the macro name. Only configs
    // of exactly two entries (the slot, then the play count) are kept; other files are skipped.
    QList<KeyRules::MacroFile> files;
    for (QString file : cli.macroFiles().getMacroIniNames()) {
        file.chop(4);
        const QVariantList config = cli.macroFiles().loadMacroIniConfig(file, cli.deviceType());
        if (config.size() == 2)
            files.append({file, config[0].toInt()});
    }
    return files;
}

// Macros whose slot no key uses any more give it up, as the page does.
void freeSlots(Cli &cli, const QStringList &files) {
    // Slot -1 with a count of 1 is the config of a macro that holds no slot.
    for (const QString &file : files)
        cli.macroFiles().setMacroIniConfig(file, {-1, 1}, cli.deviceType());
}

} // namespace

// Mouse functions are matched first on the whole record, so their records are named as mouse
// functions before the type byte r[0] is looked at.
QString describeKeyRecord(const Record &r, const MacroFiles &macros, int deviceType) {
    for (const auto &row : KeyFunctions::mouseFunctions()) {
        if (row.record == r)
            return QStringLiteral("mouse %1").arg(QString::fromLatin1(row.name).toLower());
    }
    switch (r[0]) {
    case 0x00:
        // Type 0 with only the third byte set is a single key, and all zero is "none". Anything
        // else is a combo: the set bits of the second byte name the modifiers, then come one or
        // two keys, so {0,0x01,k,0} reads as the first modifier name plus k.
        if (r[1] == 0 && r[2] != 0 && r[3] == 0)
            return QStringLiteral("key %1").arg(keyNameOf(r[2]));
        if (r == Record{})
            return QStringLiteral("none");
        {
            QStringList mods;
            for (int k = 0; k < 8; ++k)
                if (r[1] & (1 << k))
                    mods.append(QLatin1String(KeyFunctions::modifierNames()[k]));
            QString text =
                QStringLiteral("combo %1 + %2")
                    .arg(mods.isEmpty() ? QStringLiteral("none") : mods.join('+'), keyNameOf(r[2]));
            if (r[3])
                text += QStringLiteral(" + ") + keyNameOf(r[3]);
            return text;
        }
    case 0x03: {
        // The usage is little-endian in the last two bytes: r[2] = 0x34 and r[3] = 0x12 give
        // 0x1234.
        const unsigned short usage = ushort(r[2] | (r[3] << 8));
        for (const auto &m : KeyFunctions::mediaKeys()) {
            if (m.usage == usage)
                return QStringLiteral("media %1").arg(QString::fromLatin1(m.name).toLower());
        }
        return QStringLiteral("media 0x%1").arg(usage, 4, 16, QLatin1Char('0'));
    }
    case KeyFunctions::kMacroType: {
        // The record holds the slot counted from 1, while configs count from 0, so record slot 3
        // matches a config slot of 2. When no file claims the slot it is shown as "slot N"; when
        // several do, the last one found wins.
        QString name = QStringLiteral("slot %1").arg(r[2]);
        for (QString file : macros.getMacroIniNames()) {
            file.chop(4);
            const QVariantList config = macros.loadMacroIniConfig(file, deviceType);
            if (config.size() == 2 && config[0].toInt() == r[2] - 1)
                name = file;
        }
        // A play mode byte above 2 has no name and shows as "?".
        const char *modes[] = {"normal", "repeat", "hold"};
        return QStringLiteral("macro %1 (%2)")
            .arg(name, QLatin1String(r[1] < 3 ? modes[r[1]] : "?"));
    }
    case 0x0A: {
        const QString what =
            r[1] >= 0xF0 && r[1] <= 0xF4
                ? QStringList{"left", "right", "middle", "backward", "forward"}[r[1] - 0xF0]
                : keyNameOf(r[1]);
        const int speed = KeyFunctions::fireSlider(r[2]);
        return QStringLiteral("fire %1 speed %2 shots %3").arg(what).arg(speed).arg(r[3]);
    }
    case 0x0B:
        return QStringLiteral("led control");
    default:
        break;
    }
    // Any other type is shown as four two-digit hex bytes.
    return QStringLiteral("raw %1 %2 %3 %4")
        .arg(r[0], 2, 16, QLatin1Char('0'))
        .arg(r[1], 2, 16, QLatin1Char('0'))
        .arg(r[2], 2, 16, QLatin1Char('0'))
        .arg(r[3], 2, 16, QLatin1Char('0'));
}

// All words are checked before anything is read or opened. Then the stored matrix is read, the
// factory record is filled in, the last left button is guarded, the device is opened, a macro slot
// is planned and unused slots are freed, and the whole matrix is written and reported.
Status runButton(Cli &cli, Arguments &args) {
    // At least the button number and a function word are needed; parseChoice checks the rest.
    if (args.size() < 2)
        return Status::badInput(
            QStringLiteral("usage: button N key|combo|mouse|media|macro|fire|led|default ..."));
    Status error;
    const auto button =
        CliValues::integer(args.takeFirst(), 1, kKeys, QStringLiteral("button number"), &error);
    if (!button)
        return error;
    const int keyId = *button - 1;
    Choice choice;
    if (Status s = parseChoice(cli, args, &choice); !s.ok())
        return s;

    // The old record is kept to know whether the key held a macro whose slot might need freeing.
    QList<Record> matrix = StoredProfile::keyMatrix(cli.keys(), cli.profiles());
    const Record old = matrix[keyId];
    if (choice.factory) {
        // defaultList(0) gives the factory values; button 3 has keyId 2 and takes entries 8..11.
        // Missing entries leave zeros in the zero-initialised record, and each value is masked to
        // a byte.
        const QVariantList defaults = cli.profiles().defaultList(0).mid(4 * keyId, 4);
        for (int k = 0; k < 4 && k < defaults.size(); ++k)
            choice.record[size_t(k)] = uchar(defaults[k].toInt() & 0xFF);
    }

    // The last left button the selector lists is not taken away without the user's word.
    const QList<int> selector = KeyRules::selectorKeyIds(
        LanguageCatalog().getProductLayoutStrings_R8(QStringLiteral("031000")));
    // A non-macro choice that is itself a left-button record keeps a left button on this key, so
    // no question is asked. Otherwise the confirmation is needed only when this key holds the last
    // left button among the keys the selector lists; with --yes the dialogs answer yes.
    const bool staysLeft = choice.macro.isEmpty() && KeyFunctions::isLeftButton(choice.record);
    if (!staysLeft && KeyRules::leftButtonAtRisk(matrix, selector, keyId) &&
        !cli.mouse().confirmLeftButtonRemoval(QStringList()))
        return Status::badInput(QStringLiteral("button %1 is the only left button; repeat with "
                                               "--yes to reassign it")
                                    .arg(*button));

    // The device is opened only after every check has passed, so rejected input never connects.
    if (Status s = cli.needDevice(); !s.ok())
        return s;

    if (!choice.macro.isEmpty()) {
        // The page's macro choice: the macro keeps its slot, or takes the lowest free one.
        const QVariantList config =
            cli.macroFiles().loadMacroIniConfig(choice.macro, cli.deviceType());
        // The config is read again; a macro that lost its file or config since the name was
        // checked is rejected.
        if (config.size() != 2)
            return Status::badInput(QStringLiteral("no macro named '%1'").arg(choice.macro));
        QList<KeyRules::MacroFile> files = macroFileSlots(cli);
        // A macro the name listing does not include is added with its own config, so the slot plan
        // still sees its current slot.
        if (std::none_of(files.begin(), files.end(),
                         [&](const KeyRules::MacroFile &f) { return f.name == choice.macro; }))
            files.append({choice.macro, config[0].toInt()}); // named, though not listed
        const KeyRules::MacroPlan plan =
            KeyRules::planMacro(matrix, keyId, files, choice.macro, choice.playMode);
        // A negative slot means every slot is taken and none could be freed.
        if (plan.slot < 0)
            return Status::badInput(
                QStringLiteral("all %1 macro slots are in use").arg(KeyRules::kMacroSlots));
        // The freed configs are written first and the chosen macro's config last, so its slot
        // stands even if its name also appears in the freed list.
        freeSlots(cli, plan.freed);
        const int slot = plan.slot;
        // Without --times, the play count already stored for the macro is kept.
        const int times = choice.times.value_or(config[1].toInt());
        cli.macroFiles().setMacroIniConfig(choice.macro, {slot, times}, cli.deviceType());
        // The profile and the macro library are given the slot counted from 1, matching the
        // record, while the config above counts from 0.
        ProfileMacros::remember(cli.profiles(), slot + 1, choice.macro);
        cli.macroLibrary().setMouseMacroKey(slot + 1, choice.macro, cli.deviceType());
        choice.record = plan.record;
        cli.report().set(QStringLiteral("macroSlot"), slot + 1);
        cli.report().set(QStringLiteral("times"), times);
    }
    // When a macro key gets a non-macro function, the freed files are computed on a copy that
    // holds the new record, so the old macro's slot is released only if no other key still uses
    // it.
    if (choice.macro.isEmpty() && old[0] == KeyFunctions::kMacroType) {
        QList<Record> after = matrix;
        after[keyId] = choice.record;
        freeSlots(cli, KeyRules::freedFiles(after, macroFileSlots(cli)));
    }
    matrix[keyId] = choice.record;

    // Apply, as the page does: the scroll-swap option, then the whole key matrix.
    cli.keys().setScrollPinSwap(cli.keys().scrollPinSwap());
    // The 16 records are flattened in key order into 64 byte values.
    QVariantList flat;
    for (const Record &r : matrix)
        for (unsigned char b : r)
            flat.append(int(b));
    cli.keys().setMouseKeyMatrix(flat);

    // For a macro this is the record from the slot plan; the reported function is decoded from it,
    // just as profile show decodes it.
    const Record &r = choice.record;
    cli.report().set(QStringLiteral("profile"), cli.profiles().currentIndex() + 1);
    cli.report().set(QStringLiteral("button"), *button);
    cli.report().set(QStringLiteral("function"),
                     describeKeyRecord(r, cli.macroFiles(), cli.deviceType()));
    cli.report().set(QStringLiteral("record"), QJsonArray{r[0], r[1], r[2], r[3]});
    return Status::done();
}
