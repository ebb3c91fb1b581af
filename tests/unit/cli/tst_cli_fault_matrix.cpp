// r8ctl against a virtual mouse that fails at each report of a command in turn: removed, no
// longer answering, answering noise, or slow over one report. In every cell each device
// command ends within 2.5 s, the files are as before or as a run without the fault leaves
// them, and r8ctl either exits 1 naming what failed or exits 0 with the mouse holding exactly
// what a run without the fault gives it. The commands run in this process, one Cli per cell.
#include "cli.h"
#include "cli_arguments.h"
#include "cli_commands.h"
#include "device_flags.h"
#include "emulated_bus.h"
#include "key_names.h"
#include "profile_seeding.h"
#include "program_folder.h"
#include "qt_print.h"
#include "r8ctl_app.h"
#include "test_pacer.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kCommandBoundMs = 2500;

// The faults, each from report N on (the slow one over that report alone, longer than the
// 500 ms r8ctl allows one report).
const struct Fault {
    const char *name;
    const char *options; // the emulator's words; fault-after comes from the cell
} kFaults[] = {
    {"removal", "fault=removal"},
    {"no answer", "fault=no-answer"},
    {"garbage", "fault=garbage"},
    {"slow", "fault=slow,slow=600,fault-reports=1"},
};

// The commands. Each runs its setup on a mouse without faults first; `stride` > 1 would take
// every stride-th report index (and always the second and the last). With the pacer that
// does not wait, a cell costs what the command costs without the protocol's pauses, so both
// take every index.
const struct Sequence {
    const char *name;
    QList<QStringList> setup;
    QStringList command;
    int stride;
} kSequences[] = {
    // A macro that holds a slot is written into it again: handshake, 13H and its data.
    {"macro set",
     {{"macro", "create", "Jump"},
      {"macro", "set", "Jump", "jump.txt"},
      {"button", "6", "macro", "Jump"}},
     {"macro", "set", "Jump", "jump2.txt"},
     1},
    // Everything the profile holds, the macro its button 6 plays included.
    {"profile apply",
     {{"macro", "create", "Jump"},
      {"macro", "set", "Jump", "jump.txt"},
      {"button", "6", "macro", "Jump"}},
     {"profile", "apply"},
     1},
};

struct CellResult {
    Status status;
    qint64 longestCommandMs = 0;
    QString slowestCommand;
    QString mouse; // what the mouse holds
    int primaryReports = 0;
};

QString mouseText(const MouseState &m) {
    auto hex = [](const uchar *p, size_t n) {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(p), int(n)).toHex());
    };
    QString t = QStringLiteral("rate %1 option %2 stage %3 effect %4/%5/%6 ")
                    .arg(m.reportRate)
                    .arg(m.option1)
                    .arg(m.dpiStage)
                    .arg(m.effect)
                    .arg(m.brightness)
                    .arg(m.speed);
    t += hex(m.lightingColors.data(), 24) + ' ' + hex(m.stageColors.data(), 24) + ' ' +
         hex(m.stageColorIndices.data(), 4) + ' ' + hex(m.dpiCodes.data(), 8) + ' ' +
         hex(m.keyMatrix.data(), 64);
    for (const auto &slot : m.macros)
        t += ' ' + hex(slot.data(), 128);
    return t;
}

class CliFaultMatrix : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The device layer's debug lines ("cmd Failed", "Device removed") would flood the log.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &m) {
            if (type != QtDebugMsg)
                fprintf(stderr, "%s\n", qPrintable(m));
        });
        buildKeyNameTable();
    }

    CliFaultMatrix() {
        const QString bin = qEnvironmentVariable("R8_BIN_DIR") + "/modules/";
        for (const char *sub : {"setting", "i18n"}) {
            QDirIterator it(bin + sub, QDir::Files);
            while (it.hasNext()) {
                it.next();
                folder.write(QString("modules/%1/%2").arg(sub, it.fileName()),
                             readFile(it.filePath()));
            }
        }
        QDir().mkpath(folder.file("modules/macro"));
        seedMissingProfiles();
        folder.write("user/jump.txt", "A down\n50 ms\nA up\n");
        folder.write("user/jump2.txt", "B down\n30 ms\nB up\n20 ms\nC down\nC up\n");
    }

    static QByteArray readFile(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> all;
        QDirIterator it(folder.file("modules"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            all.insert(it.filePath(), readFile(it.filePath()));
        }
        return all;
    }
    void restore(const QMap<QString, QByteArray> &snapshot) const {
        for (const QString &path : files().keys())
            if (!snapshot.contains(path))
                QFile::remove(path);
        for (auto it = snapshot.begin(); it != snapshot.end(); ++it) {
            QFile f(it.key());
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(it.value());
        }
    }

    // One run of r8ctl on a fresh device stack, as runR8ctl runs it.
    CellResult run(const QStringList &words, const QString &emulation) {
        DeviceStateGuard state(DeviceStateGuard::Fresh);
        CliOptions options;
        options.userFolder = folder.file("user");
        options.emulation = parseEmulatorCommandLine({"r8ctl", "--emulate=" + emulation});
        EXPECT_TRUE(options.emulation.error.isEmpty()) << options.emulation.error.toStdString();
        CellResult result;
        TestPacer pacer; // the protocol's pauses take no time; the slow fault still does
        Cli cli(options, &pacer);
        const CliCommand *command = findCliCommand(words.value(0));
        EXPECT_TRUE(command);
        Arguments args(words.mid(1));
        result.status = runToEnd(cli, *command, args);
        for (const auto &r : cli.device().transfers().transferResultsSince(0)) {
            if (r.ms > result.longestCommandMs) {
                result.longestCommandMs = r.ms;
                result.slowestCommand = QString::number(r.code, 16);
            }
        }
        if (auto *bus = dynamic_cast<EmulatedBus *>(cli.device().bus())) {
            result.mouse = mouseText(bus->mouseState());
            for (const WireRecord &r : bus->wireLog().records())
                result.primaryReports += r.iface == 1 ? 1 : 0;
        }
        return result;
    }

    ProgramFolder folder;
};

TEST_F(CliFaultMatrix, EveryCommandEndsInTimeAndSaysWhatFailed) {
    const QRegularExpression named(
        "^(.+ did not reach the mouse|the mouse did not report .+|Can not detect R8 !)");
    QElapsedTimer total;
    total.start();
    int cells = 0;
    const QMap<QString, QByteArray> pristine = files();
    for (const Sequence &sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        restore(pristine);
        for (const QStringList &words : sequence.setup)
            ASSERT_TRUE(run(words, "").status.ok()) << words.join(' ').toStdString();
        const QMap<QString, QByteArray> before = files();
        const CellResult clean = run(sequence.command, "");
        ASSERT_TRUE(clean.status.ok()) << clean.status.message.toStdString();
        ASSERT_GT(clean.primaryReports, 2);
        const QMap<QString, QByteArray> after = files();

        QElapsedTimer clock;
        clock.start();
        int unharmed = 0; // cells where the fault touched nothing the command needed
        QList<int> indices;
        for (int n = 0; n < clean.primaryReports; n += sequence.stride)
            indices << n;
        for (int n : {1, clean.primaryReports - 1})
            if (!indices.contains(n))
                indices << n;
        for (const Fault &fault : kFaults) {
            for (int n : indices) {
                const std::string cell = std::string(fault.name) + " after " + std::to_string(n);
                SCOPED_TRACE(cell);
                restore(before);
                const CellResult r =
                    run(sequence.command, QString("%1,fault-after=%2").arg(fault.options).arg(n));
                ++cells;
                EXPECT_LE(r.longestCommandMs, kCommandBoundMs)
                    << "command " << r.slowestCommand.toStdString();
                if (r.status.ok()) {
                    // Nothing failed that the run needed: the mouse holds what it holds
                    // without the fault.
                    EXPECT_EQ(r.mouse, clean.mouse) << "exit 0, yet the mouse differs";
                    ++unharmed;
                } else {
                    EXPECT_EQ(r.status.code, Status::DeviceFailure);
                    EXPECT_TRUE(named.match(r.status.message).hasMatch())
                        << r.status.message.toStdString();
                }
                const QMap<QString, QByteArray> now = files();
                EXPECT_EQ(now.keys(), after.keys());
                for (auto it = now.begin(); it != now.end(); ++it)
                    EXPECT_TRUE(it.value() == before.value(it.key()) ||
                                it.value() == after.value(it.key()))
                        << it.key().toStdString() << " changed beyond the command";
            }
        }
        std::printf("%s: %d reports, indices every %d, %lld cells (%d exit 0) in %.1f s\n",
                    sequence.name, clean.primaryReports, sequence.stride,
                    qlonglong(indices.size()) * qlonglong(std::size(kFaults)), unharmed,
                    double(clock.elapsed()) / 1000);
    }
    std::printf("%d cells in %.1f s\n", cells, double(total.elapsed()) / 1000);
}

} // namespace
