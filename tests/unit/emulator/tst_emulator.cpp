// The virtual R8 itself: its options, its wire log and how its firmware takes reports.
#include "cipher.h"
#include "emulated_bus.h"
#include "emulator_command_line.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Flattens every option into one string so that a single comparison checks all fields; booleans
// print as 1 or 0, and one arg call fills both %6 and %7 with the two codes.
QString describe(const EmulatorOptions &o) {
    return QStringLiteral("mouse=%1 keyboard=%2 sensor=%3 logo=%4 stages=%5 code=%6 kcode=%7 "
                          "cipher=%8 fault=%9 after=%10 reports=%11 slow=%12 ack=%13 log=%14")
        .arg(o.mouse)
        .arg(o.keyboard)
        .arg(o.sensorType)
        .arg(o.logoLed)
        .arg(o.dpiStages)
        .arg(o.mouseCode, o.keyboardCode)
        .arg(o.cipher)
        .arg(int(o.fault))
        .arg(o.faultAfter)
        .arg(o.faultReports)
        .arg(o.slowMs)
        .arg(o.ackDelayMs)
        .arg(o.wireLog);
}

// Options are comma-separated key or key=value items, and a space after a comma is accepted. A
// bare "keyboard" adds a keyboard and keeps the mouse, while "keyboard-only" drops the mouse. The
// printed fault numbers are removal 4, garbage 2 and slow 5.
TEST(EmulatorOptions, ParsesEachKeyAndRejectsBadInput) {
    const QString defaults = describe(EmulatorOptions());
    EXPECT_EQ(defaults, "mouse=1 keyboard=0 sensor=0 logo=1 stages=8 code=482915 kcode=482915 "
                        "cipher=1 fault=0 after=-1 reports=0 slow=3000 ack=2 log=");
    const struct {
        const char *text;
        const char *result; // null: rejected
    } rows[] = {
        {"", "mouse=1 keyboard=0 sensor=0 logo=1 stages=8 code=482915 kcode=482915 cipher=1 "
             "fault=0 after=-1 reports=0 slow=3000 ack=2 log="},
        {"sensor=3, logo=off,stages=4",
         "mouse=1 keyboard=0 sensor=3 logo=0 stages=4 code=482915 kcode=482915 cipher=1 fault=0 "
         "after=-1 reports=0 slow=3000 ack=2 log="},
        {"keyboard,code=482915",
         "mouse=1 keyboard=1 sensor=0 logo=1 stages=8 code=482915 "
         "kcode=482915 cipher=1 fault=0 after=-1 reports=0 slow=3000 ack=2 log="},
        {"keyboard-only,keyboard-code=abcdef",
         "mouse=0 keyboard=1 sensor=0 logo=1 stages=8 code=482915 kcode=abcdef cipher=1 fault=0 "
         "after=-1 reports=0 slow=3000 ack=2 log="},
        {"cipher=off,fault=removal,fault-after=5",
         "mouse=1 keyboard=0 sensor=0 logo=1 stages=8 code=482915 kcode=482915 cipher=0 fault=4 "
         "after=5 reports=0 slow=3000 ack=2 log="},
        {"fault=garbage,fault-after=7,fault-reports=2",
         "mouse=1 keyboard=0 sensor=0 logo=1 stages=8 code=482915 kcode=482915 cipher=1 fault=2 "
         "after=7 reports=2 slow=3000 ack=2 log="},
        {"fault=slow,slow=250,ack-delay=9,wire-log=/tmp/w",
         "mouse=1 keyboard=0 sensor=0 logo=1 stages=8 code=482915 kcode=482915 cipher=1 fault=5 "
         "after=-1 reports=0 slow=250 ack=9 log=/tmp/w"},
        {"sensor=4", nullptr},
        {"stages=0", nullptr},
        {"code=12345", nullptr},
        {"logo=maybe", nullptr},
        {"fault=fire", nullptr},
        {"fault-reports=-1", nullptr},
        {"colour=red", nullptr},
        {"sensor", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EmulatorOptions options;
        QString error;
        const bool ok = parseEmulatorOptions(row.text, &options, &error);
        EXPECT_EQ(ok, row.result != nullptr);
        if (ok) {
            EXPECT_EQ(describe(options), row.result);
            EXPECT_TRUE(error.isEmpty());
        } else {
            // A rejected text must leave every option at its default and give an error that names
            // the bad option.
            EXPECT_EQ(describe(options), defaults) << "untouched";
            EXPECT_TRUE(error.contains("bad emulator option"));
        }
    }
}

// Covers --emulate=value, --wire-log with a separate argument or with =value, and the R8_EMULATE
// and R8_WIRE_LOG variables. Both variables are cleared first so the runner's environment cannot
// leak in.
TEST(EmulatorCommandLine, EmulateAndWireLog) {
    qunsetenv("R8_EMULATE");
    qunsetenv("R8_WIRE_LOG");
    EmulatorCommandLine plain = parseEmulatorCommandLine({"r8config", "-platform", "offscreen"});
    EXPECT_FALSE(plain.emulate);
    EXPECT_TRUE(plain.error.isEmpty());

    EmulatorCommandLine a = parseEmulatorCommandLine(
        {"r8config", "--emulate=sensor=2,logo=off", "--wire-log", "/tmp/x.log"});
    EXPECT_TRUE(a.emulate);
    EXPECT_EQ(a.options.sensorType, 2);
    EXPECT_FALSE(a.options.logoLed);
    EXPECT_EQ(a.options.wireLog, "/tmp/x.log");

    // Both a --wire-log with no following argument and an invalid --emulate value give an error.
    EXPECT_FALSE(parseEmulatorCommandLine({"r8config", "--wire-log"}).error.isEmpty());
    EXPECT_FALSE(parseEmulatorCommandLine({"r8config", "--emulate=stages=9"}).error.isEmpty());

    qputenv("R8_EMULATE", "keyboard");
    qputenv("R8_WIRE_LOG", "/tmp/env.log");
    EmulatorCommandLine env = parseEmulatorCommandLine({"r8config", "--wire-log=/tmp/arg.log"});
    // Cleared straight after parsing so no later test sees them.
    qunsetenv("R8_EMULATE");
    qunsetenv("R8_WIRE_LOG");
    EXPECT_TRUE(env.emulate);
    EXPECT_TRUE(env.options.keyboard);
    EXPECT_EQ(env.options.wireLog, "/tmp/arg.log") << "the command line wins";
}

// Sends a plain frame the way the host does: report ID 0, enciphered with `code`.
QByteArray report(const char *frameHex, const char *code) {
    // The key is 8 bytes with the six code characters in bytes 1 to 6, the same layout the
    // handshake tests expect. The frame is enciphered in place, and report ID 0 is put in front of
    // it afterwards.
    QByteArray frame = QByteArray::fromHex(frameHex);
    uchar secrecy[8] = {};
    for (int k = 0; k < 6; ++k)
        secrecy[k + 1] = uchar(code[k]);
    USBDataEncryption(reinterpret_cast<uchar *>(frame.data()), secrecy);
    return QByteArray(1, '\0') + frame;
}

// A set (11H) with one data report, then a get (8B), should give five lines: feature out, output
// out, the acknowledgement read on interface 2, feature out, and the feature reply in. The bus is
// closed at the end of the block, before the file is read.
TEST(WireLog, OneLinePerReportInTheDocumentedFormat) {
    QTemporaryDir dir;
    EmulatorOptions options;
    options.wireLog = dir.filePath("wire.log");
    {
        EmulatedBus bus(options);
        auto primary = bus.open("emulated:mouse:1");
        auto secondary = bus.open("emulated:mouse:2");
        ASSERT_TRUE(primary && secondary);
        const QByteArray set = report("11030800000000e3", "482915");
        primary->sendFeatureReport(reinterpret_cast<const uchar *>(set.constData()), 9);
        QByteArray data(33, '\0');
        data[1] = 0x11;
        primary->write(reinterpret_cast<const uchar *>(data.constData()), 33);
        uchar ack[4];
        EXPECT_EQ(secondary->readTimeout(ack, 4, 200), 4);
        const QByteArray get = report("8b000000000000"
                                      "74",
                                      "482915");
        primary->sendFeatureReport(reinterpret_cast<const uchar *>(get.constData()), 9);
        uchar reply[9] = {};
        EXPECT_EQ(primary->getFeatureReport(reply, 9), 9);
    }
    QFile f(options.wireLog);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5);
    // Each line holds a number, the direction, the report kind, interface 1 or 2 and the bytes in
    // hex; it may end with "| plain" and the eight frame bytes in their plain form.
    const QRegularExpression shape("^\\d+ (OUT|IN) (FEATURE|OUTPUT|INPUT) [12] ([0-9a-f]{2} "
                                   ")*[0-9a-f]{2}( \\| plain ([0-9a-f]{2} ){7}[0-9a-f]{2})?$");
    for (const QString &line : lines)
        EXPECT_TRUE(shape.match(line).hasMatch()) << line.toStdString();
    EXPECT_TRUE(lines[0].contains(" OUT FEATURE 1 00 "));
    EXPECT_TRUE(lines[0].endsWith("| plain 11 03 08 00 00 00 00 e3"));
    EXPECT_TRUE(lines[1].contains(" OUT OUTPUT 1 00 11 00"));
    // An output report carries data, not a frame, so it has no plain part.
    EXPECT_FALSE(lines[1].contains("plain"));
    EXPECT_TRUE(lines[2].endsWith(" IN INPUT 2 04 04 00 00"));
    EXPECT_TRUE(lines[3].endsWith("| plain 8b 00 00 00 00 00 00 74"));
    EXPECT_TRUE(lines[4].contains(" IN FEATURE 1 00 "));
    EXPECT_TRUE(lines[4].endsWith("| plain 8b 01 00 00 00 00 00 73")) << "stage 1 at start";
}

// A frame with a wrong checksum and one enciphered with another code are both dropped, counted by
// badChecksums and not acknowledged, so the stage stays 1. The same frame under the right code
// sets stage 3 and is acknowledged.
TEST(Firmware, DropsFramesWithABadChecksumOrAnotherCode) {
    EmulatedBus bus;
    auto primary = bus.open("emulated:mouse:1");
    auto secondary = bus.open("emulated:mouse:2");
    const QByteArray bad = report("0b030000000000ff", "482915");
    primary->sendFeatureReport(reinterpret_cast<const uchar *>(bad.constData()), 9);
    const QByteArray otherCode = report("0b03000000000"
                                        "0f1",
                                        "123456");
    primary->sendFeatureReport(reinterpret_cast<const uchar *>(otherCode.constData()), 9);
    uchar ack[4];
    EXPECT_EQ(secondary->readTimeout(ack, 4, 50), 0) << "no acknowledgement";
    EXPECT_EQ(bus.mouseState().dpiStage, 1);
    int bad_ = 0;
    bus.withDevice(EmulatedBus::Mouse, [&](VirtualDevice &d) { bad_ = d.badChecksums(); });
    EXPECT_EQ(bad_, 2);

    const QByteArray good = report("0b03000000000"
                                   "0f1",
                                   "482915");
    primary->sendFeatureReport(reinterpret_cast<const uchar *>(good.constData()), 9);
    EXPECT_EQ(secondary->readTimeout(ack, 4, 200), 4);
    EXPECT_EQ(bus.mouseState().dpiStage, 3);
}

// With the cipher off, 12H brings a 64-byte data phase. The frame is acknowledged, then nothing
// until the second 32-byte report completes it. Each report is filled with 7 after the zero ID, so
// keyMatrix[63] ends up 7.
TEST(Firmware, AcknowledgesTheFrameAndTheCompletedDataPhase) {
    EmulatorOptions options;
    options.cipher = false;
    EmulatedBus bus(options);
    auto primary = bus.open("emulated:mouse:1");
    auto secondary = bus.open("emulated:mouse:2");
    const QByteArray frame = QByteArray::fromHex("00"
                                                 "120140080000"
                                                 "00a4");
    primary->sendFeatureReport(reinterpret_cast<const uchar *>(frame.constData()), 9);
    QByteArray data(33, '\x07');
    data[0] = 0;
    primary->write(reinterpret_cast<const uchar *>(data.constData()), 33);
    uchar ack[4];
    EXPECT_EQ(secondary->readTimeout(ack, 4, 200), 4);
    EXPECT_EQ(secondary->readTimeout(ack, 4, 50), 0) << "half a key matrix is not acknowledged";
    primary->write(reinterpret_cast<const uchar *>(data.constData()), 33);
    EXPECT_EQ(secondary->readTimeout(ack, 4, 200), 4);
    EXPECT_EQ(bus.mouseState().keyMatrix[63], 7);
}

// With no delay, the acknowledgement goes out before interface 2 is opened and is not kept for it;
// one sent while the handle is open does arrive.
TEST(Firmware, AnAcknowledgementNobodyListensForIsLost) {
    EmulatorOptions options;
    options.ackDelayMs = 0;
    EmulatedBus bus(options);
    auto primary = bus.open("emulated:mouse:1");
    const QByteArray set = report("0b03000000000"
                                  "0f1",
                                  "482915");
    primary->sendFeatureReport(reinterpret_cast<const uchar *>(set.constData()), 9);
    QThread::msleep(5);
    auto late = bus.open("emulated:mouse:2");
    uchar ack[4];
    EXPECT_EQ(late->readTimeout(ack, 4, 50), 0);
    primary->sendFeatureReport(reinterpret_cast<const uchar *>(set.constData()), 9);
    EXPECT_EQ(late->readTimeout(ack, 4, 50), 4) << "one that comes while it is open arrives";
}

TEST(Firmware, OptionsShapeTheMouse) {
    EmulatorOptions options;
    options.sensorType = 3;
    options.logoLed = false;
    options.dpiStages = 5;
    EmulatedBus bus(options);
    const MouseState m = bus.mouseState();
    EXPECT_EQ(m.sensorType, 3);
    EXPECT_EQ(m.ledInstruct[0][0], 1) << "no logo LED";
    EXPECT_EQ(m.dpiStageCount, 5);
    // Index 5 is the sixth stage, the first one past a count of 5.
    EXPECT_EQ(m.dpiCodes[5], 0x80) << "stages beyond the count are off";
}

// What one round of a read with a data phase brings (91H: frame, reply, one input report).
struct ReadRound {
    // -1 marks a call that never happened, for example when the open fails and the round returns
    // early.
    int sent = -1, got = -1, read = -1;
    qint64 sendMs = 0, getMs = 0;
    QByteArray reply, data;
};

// Opens a fresh primary handle each round, sends a 91H frame, reads the feature reply and then one
// input report with a 100 ms timeout, and times the first two calls.
ReadRound readRound(EmulatedBus &bus) {
    ReadRound r;
    auto primary = bus.open("emulated:mouse:1");
    if (!primary)
        return r;
    const QByteArray request = QByteArray::fromHex("00"
                                                   "91000000000000"
                                                   "6e");
    QElapsedTimer clock;
    clock.start();
    r.sent = primary->sendFeatureReport(reinterpret_cast<const uchar *>(request.constData()), 9);
    r.sendMs = clock.restart();
    uchar frame[9] = {};
    r.got = primary->getFeatureReport(frame, 9);
    r.getMs = clock.elapsed();
    r.reply = QByteArray(reinterpret_cast<const char *>(frame), 9);
    uchar input[33] = {};
    r.read = primary->readTimeout(input, 33, 100);
    r.data = QByteArray(reinterpret_cast<const char *>(input), 33);
    return r;
}

// Three rounds, nine reports on the primary interface, each marked "." as on a mouse without
// a fault, "x" failed or missing, "n" noise, "s" slow.
QString markReports(EmulatedBus &bus, const ReadRound &clean, int slowMs) {
    // Three marks per round, for send, get and read: 'x' for failure, 's' when the call took at
    // least slowMs, 'n' when the bytes differ from the clean round.
    QString marks;
    for (int round = 0; round < 3; ++round) {
        const ReadRound r = readRound(bus);
        marks += r.sent < 0 ? 'x' : r.sendMs >= slowMs ? 's' : '.';
        marks += r.got < 0 ? 'x' : r.getMs >= slowMs ? 's' : r.reply != clean.reply ? 'n' : '.';
        marks += r.read <= 0 ? 'x' : r.data != clean.data ? 'n' : '.';
    }
    return marks;
}

// A clean bus answers 9, 9 and 32 bytes and gives nine dots. Each row starts its fault at primary
// report `after`, counting from 0, and keeps it for `reports` reports, with 0 meaning to the end.
// For example Garbage 2,1 garbles report 2, the first round's input, giving "..n......". A removal
// lasts whatever the count, and sends are never marked as noise.
TEST(EmulatedBus, EveryFaultStartsAtItsReportAndLastsItsCount) {
    EmulatorOptions options;
    options.cipher = false;
    ReadRound clean;
    {
        EmulatedBus bus(options);
        clean = readRound(bus);
        ASSERT_EQ(clean.sent, 9);
        ASSERT_EQ(clean.got, 9);
        ASSERT_EQ(clean.read, 32);
        ASSERT_EQ(markReports(bus, clean, 1000), ".........");
    }
    const struct {
        EmulatorFault fault;
        int after, reports;
        const char *marks;
    } rows[] = {
        {EmulatorFault::Removal, 4, 0, "....xxxxx"},
        {EmulatorFault::Removal, 4, 1, "....xxxxx"}, // a removal lasts
        {EmulatorFault::NoAnswer, 4, 2, "....xx..."},
        {EmulatorFault::NoAnswer, 0, 0, ".xx.xx.xx"}, // frames are still taken
        {EmulatorFault::Garbage, 1, 1, ".n......."},
        {EmulatorFault::Garbage, 2, 1, "..n......"},
        {EmulatorFault::Garbage, 6, 0, ".......nn"},
        {EmulatorFault::NoData, 0, 0, "..x..x..x"},
        {EmulatorFault::NoData, 5, 1, ".....x..."},
        {EmulatorFault::Slow, 3, 1, "...s....."},
        {EmulatorFault::Slow, 6, 0, "......ss."}, // the data phase is not slowed
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(QString("fault %1 after %2 for %3")
                         .arg(int(row.fault))
                         .arg(row.after)
                         .arg(row.reports)
                         .toStdString());
        EmulatedBus bus(options);
        bus.setFault(row.fault, row.after, 300, row.reports);
        EXPECT_EQ(markReports(bus, clean, 300), QString(row.marks));
    }
}

// Each device shows two interfaces, found by the vendor and product ids used here. Unknown paths
// are refused. After an unplug, enumeration is empty and opening fails, and a handle opened before
// the unplug keeps failing with -1 even after the device is plugged back in.
TEST(EmulatedBus, EnumeratesPluggedDevicesAndRefusesUnknownPaths) {
    EmulatorOptions options;
    options.keyboard = true;
    EmulatedBus bus(options);
    EXPECT_EQ(bus.enumerate(0x04d9, 0xa09f).size(), 2);
    const QList<HidInterfaceInfo> keyboard = bus.enumerate(0x04d9, 0x8008);
    ASSERT_EQ(keyboard.size(), 2);
    EXPECT_EQ(keyboard[1].path, "emulated:keyboard:2");
    EXPECT_EQ(keyboard[1].usagePage, 0xff02);
    EXPECT_TRUE(bus.enumerate(0x1234, 0x5678).isEmpty());
    EXPECT_EQ(bus.open("emulated:mouse:3"), nullptr);
    EXPECT_EQ(bus.open("/dev/hidraw0"), nullptr);
    auto handle = bus.open("emulated:mouse:1");
    bus.unplug(EmulatedBus::Mouse);
    EXPECT_TRUE(bus.enumerate(0x04d9, 0xa09f).isEmpty());
    EXPECT_EQ(bus.open("emulated:mouse:1"), nullptr);
    uchar buffer[9] = {};
    EXPECT_EQ(handle->getFeatureReport(buffer, 9), -1) << "a handle from before stays dead";
    bus.plug(EmulatedBus::Mouse);
    EXPECT_EQ(handle->getFeatureReport(buffer, 9), -1);
}

} // namespace
