/*
 * Runs the r8ctl command line from the first word to the exit code. runR8ctl sorts the words into
 * tool options, the command and the command's own words, and answers --version and help at once.
 * It then validates the emulation options and wire log before switching to the program's folder
 * and preparing profiles and key names. A Cli is built, the command runs through runToEnd, and
 * warnings and the report are printed as JSON or text. Every failure goes through fail(), whose
 * status code becomes the exit code, and debug output from the device layer passes through
 * messageFilter.
 */
#include "r8ctl_app.h"

#include "cli.h"
#include "cli_commands.h"
#include "cli_values.h"
#include "key_names.h"
#include "leftover_files.h"
#include "profile_seeding.h"
#include "r8_build_info.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <atomic>

namespace {

// Global because the message handler is a plain function with no context of its own.
std::atomic<bool> g_verbose{false};

// The device layer speaks to the debug output ("Device Connect", "cmd Failed 11"); a tool
// whose output is read by scripts keeps that for --verbose.
void messageFilter(QtMsgType type, const QMessageLogContext &, const QString &text) {
    // Messages other than debug always reach stderr with the r8ctl prefix.
    if (type == QtDebugMsg && !g_verbose.load())
        return;
    QTextStream(stderr) << "r8ctl: " << text << '\n';
}

// Restores the current directory when the run ends.
struct FolderScope {
    // Captured when the scope is created, before runR8ctl switches to the program folder.
    QString previous = QDir::currentPath();
    ~FolderScope() { QDir::setCurrent(previous); }
};

// With --json the error is one compact object on err, e.g. {"error":"...","exitCode":N}; the
// returned code is the process exit code.
int fail(const Status &status, bool json, QTextStream &err) {
    if (json) {
        const QJsonObject o{{"error", status.message}, {"exitCode", status.code}};
        err << QJsonDocument(o).toJson(QJsonDocument::Compact) << '\n';
    } else {
        err << "r8ctl: " << status.message << '\n';
    }
    err.flush();
    return status.code;
}

} // namespace

// finish() comes before the commit and the transfer check, because writes are only counted once
// finish() has waited for them. A failed command skips both steps, and a failed commit skips the
// check.
Status runToEnd(Cli &cli, const CliCommand &command, Arguments &args) {
    Status status = command.run(cli, args);
    cli.device().finish();
    if (status.ok())
        status = cli.commit();
    if (status.ok())
        status = cli.device().transferOutcome();
    return status;
}

int runR8ctl(const QStringList &arguments, const QString &programFolder, QTextStream &out,
             QTextStream &err) {
    CliOptions options;
    options.userFolder = QDir::currentPath();
    options.out = &out;
    // The emulation words start with the first argument, so the list is shaped like a command
    // line.
    QStringList emulation{arguments.value(0)};
    bool help = false;
    int i = 1;
    Status error;
    // Options of the tool may stand before or after the command; the first other word is
    // the command and the rest belong to it.
    QString command;
    QStringList commandWords;
    bool commandSeen = false;
    // Tool options are taken wherever they stand, so a command never receives --json, --profile
    // and the like. --version exits at once, before any later word is judged.
    for (; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (a == QLatin1String("--json")) {
            options.json = true;
        } else if (a == QLatin1String("--yes") || a == QLatin1String("-y")) {
            options.yes = true;
        } else if (a == QLatin1String("--verbose") || a == QLatin1String("-v")) {
            options.verbose = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            help = true;
        } else if (a == QLatin1String("--version")) {
            out << "r8ctl " << R8BuildInfo::kVersion << '\n';
            out.flush();
            return 0;
        } else if (a == QLatin1String("--emulate") || a.startsWith(QLatin1String("--emulate=")) ||
                   a.startsWith(QLatin1String("--wire-log="))) {
            emulation.append(a);
        } else if (a == QLatin1String("--wire-log") || a == QLatin1String("--profile")) {
            // The value is the next word, whatever it is; "--profile 2" consumes "2".
            if (i + 1 >= arguments.size())
                return fail(Status::badInput(QStringLiteral("%1 needs a value").arg(a)),
                            options.json, err);
            if (a == QLatin1String("--wire-log")) {
                emulation << a << arguments[++i];
            } else {
                const auto index = CliValues::profile(arguments[++i], &error);
                if (!index)
                    return fail(error, options.json, err);
                options.profile = *index;
            }
        } else if (a.startsWith(QLatin1String("--profile="))) {
            // mid(10) skips the ten characters of "--profile=".
            const auto index = CliValues::profile(a.mid(10), &error);
            if (!index)
                return fail(error, options.json, err);
            options.profile = *index;
        } else if (commandSeen) {
            commandWords.append(a); // the command judges its own options
        } else if (a.startsWith(QLatin1Char('-'))) {
            return fail(
                Status::badInput(QStringLiteral("unknown option '%1' (see r8ctl --help)").arg(a)),
                options.json, err);
        } else {
            command = a;
            commandSeen = true;
        }
    }
    g_verbose.store(options.verbose);
    qInstallMessageHandler(messageFilter);

    Arguments args(commandWords);
    if (help || command == QLatin1String("help")) {
        // With "help", the topic is the word after it ("r8ctl help dpi" gives dpi); with --help,
        // the topic is the command itself.
        const QString topic = command == QLatin1String("help") ? args.at(0) : command;
        const QString text = helpText(topic);
        if (text.isEmpty())
            return fail(Status::badInput(QStringLiteral("unknown command '%1'").arg(topic)),
                        options.json, err);
        out << text;
        out.flush();
        return 0;
    }
    // Without a command, the general help goes to err and the exit code is the bad-input code.
    if (command.isEmpty()) {
        err << helpText(QString());
        err.flush();
        return Status::BadInput;
    }
    const CliCommand *runner = findCliCommand(command);
    if (!runner)
        return fail(Status::badInput(
                        QStringLiteral("unknown command '%1' (see r8ctl --help)").arg(command)),
                    options.json, err);

    options.emulation = parseEmulatorCommandLine(emulation);
    if (!options.emulation.error.isEmpty())
        return fail(Status::badInput(options.emulation.error), options.json, err);
    // The log path is made absolute against the user's folder now, before the switch to the
    // program folder would change what a relative path means.
    if (!options.emulation.options.wireLog.isEmpty()) {
        options.emulation.options.wireLog =
            QDir(options.userFolder).absoluteFilePath(options.emulation.options.wireLog);
        // Asked for and not written is worse than refused: say so before anything runs.
        QFile log(options.emulation.options.wireLog);
        // Opening the log is tried only when emulating.
        if (options.emulation.emulate && !log.open(QIODevice::WriteOnly | QIODevice::Append))
            return fail(
                Status::badInput(QStringLiteral("cannot write the wire log '%1': %2")
                                     .arg(options.emulation.options.wireLog, log.errorString())),
                options.json, err);
    }

    // Every relative path of the program ("./modules/...") is relative to its own folder.
    FolderScope folder;
    QDir::setCurrent(programFolder);
    // These run after the switch, so their relative paths resolve against the program folder.
    LeftoverFiles::clean();
    seedMissingProfiles();
    buildKeyNameTable();

    Status status;
    QJsonObject result;
    QString text;
    QStringList warnings;
    {
        // The block ends the Cli's life before anything is printed.
        Cli cli(options);
        // The profile watcher runs until stopped and only reads profiles: it must not keep
        // the window from storing.
        if (command != QLatin1String("auto"))
            cli.holdProfiles();
        status = runToEnd(cli, *runner, args);
        // Warnings are gathered while the Cli still exists, from both the report and
        // cli.dialogs().
        warnings = cli.report().warnings() + cli.dialogs().takeWarnings();
        result = cli.report().toJson();
        text = cli.report().toText();
    }
    // In JSON mode warnings go into the result object, which is printed only on success; in text
    // mode they reach err before the status is judged.
    if (options.json) {
        if (!warnings.isEmpty())
            result.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(warnings));
    } else {
        for (const QString &w : warnings)
            err << "r8ctl: warning: " << w << '\n';
        err.flush();
    }
    if (!status.ok())
        return fail(status, options.json, err);
    if (options.json)
        out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    else
        out << text;
    out.flush();
    return 0;
}
