// The guard r8ctl talks to the mouse through: it stops at the mouse's first fault, says why,
// lets nothing through afterwards, and ends a run that outlasts its budget.
#include "bounded_bus.h"
#include "cipher.h"
#include "device_flags.h"
#include "emulated_bus.h"
#include "hid_thread.h"
#include "qt_print.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct GuardRig {
    DeviceStateGuard state{DeviceStateGuard::Fresh, true};
    EmulatedBus *mouse;
    BoundedBus bus;
    Hid_Thread hid{&bus};

    explicit GuardRig(BoundedBus::Limits limits)
        : mouse(new EmulatedBus()),
          bus(
              std::unique_ptr<HidBackend>(mouse),
              [](const QString &path) { return path == QLatin1String("emulated:mouse:1"); },
              limits) {
        loadSecrecyCode("482915");
        hid.updateDeviceList({tableRecordFor(VirtualKeyboard::defaultIdentity(), 0, "R8 Keyboard"),
                              tableRecordFor(VirtualMouse::defaultIdentity(), 1, "R8")});
    }
    ~GuardRig() { hid.waitForTransfers(); }

    int reports() const {
        int n = 0;
        for (const WireRecord &r : mouse->wireLog().records())
            n += r.iface == 1 ? 1 : 0;
        return n;
    }
};

TEST(BoundedBus, StopsAtTheFirstFaultSaysWhyAndLetsNothingThrough) {
    const struct {
        const char *name;
        EmulatorFault fault;
        int slowMs;
        bool dataRead; // 91H (with a data phase) instead of 81H
        const char *why;
    } rows[] = {
        {"removal", EmulatorFault::Removal, 0, false, "the mouse stopped answering"},
        {"no answer", EmulatorFault::NoAnswer, 0, false, "the mouse stopped answering"},
        {"no data", EmulatorFault::NoData, 0, true, "the mouse sent no data"},
        {"garbage reply", EmulatorFault::Garbage, 0, false, "the mouse answered with noise"},
        {"garbage data reply", EmulatorFault::Garbage, 0, true, "the mouse answered with noise"},
        {"slow", EmulatorFault::Slow, 600, false,
         "the mouse took 6\\d\\d ms over one report \\(r8ctl allows 500 ms\\)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        GuardRig rig({500, 10000});
        uchar rate = 0;
        rig.hid.hid_81H_GetReportRate(rate);
        ASSERT_EQ(rate, 1);
        ASSERT_TRUE(rig.bus.fault().isEmpty());

        rig.mouse->setFault(row.fault, 0, row.slowMs);
        uchar stages = 0, codes[8] = {};
        if (row.dataRead)
            EXPECT_FALSE(rig.hid.hid_91H_GetDPISet(stages, codes));
        else
            rig.hid.hid_81H_GetReportRate(rate);
        EXPECT_TRUE(
            QRegularExpression("^" + QString(row.why) + "$").match(rig.bus.fault()).hasMatch())
            << rig.bus.fault().toStdString();

        // Nothing more reaches the mouse, at once, even when it is well again.
        rig.mouse->setFault(EmulatorFault::None);
        rig.mouse->plug(EmulatedBus::Mouse);
        const int sent = rig.reports();
        const quint64 serial = rig.hid.nextTransferSerial();
        QElapsedTimer clock;
        clock.start();
        rig.hid.hid_01H_SetReportRate(8);
        rig.hid.waitForTransfers();
        EXPECT_LT(clock.elapsed(), 500) << "refused, not sent";
        EXPECT_EQ(rig.reports(), sent);
        const auto results = rig.hid.transferResultsSince(serial);
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].outcome, Hid_Thread::TransferOutcome::Failed);

        // A new handshake starts from a clean slate.
        rig.bus.restart();
        rig.hid.updateDeviceList(
            {tableRecordFor(VirtualKeyboard::defaultIdentity(), 0, "R8 Keyboard"),
             tableRecordFor(VirtualMouse::defaultIdentity(), 1, "R8")});
        rig.hid.hid_01H_SetReportRate(8);
        rig.hid.waitForTransfers();
        EXPECT_EQ(rig.mouse->mouseState().reportRate, 8);
        EXPECT_TRUE(rig.bus.fault().isEmpty());
    }
}

// Every report in time, yet too many of them: the budget ends the run.
TEST(BoundedBus, ARunThatOutlastsItsBudgetEnds) {
    GuardRig rig({500, 1000});
    rig.mouse->setFault(EmulatorFault::Slow, 0, 150);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 20; ++i)
        rig.hid.hid_01H_SetReportRate(uchar(1 + i % 8));
    rig.hid.waitForTransfers();
    // Twenty commands take 20 × (150 + 64) ms at the least; the budget, the transfer under way
    // when it ends (150 ms and two pauses) and some slack.
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_EQ(rig.bus.fault(), "the mouse did not finish within 1 s");
    int done = 0;
    for (const auto &r : rig.hid.transferResultsSince(0))
        done += r.outcome == Hid_Thread::TransferOutcome::Done ? 1 : 0;
    EXPECT_GT(done, 0);
    EXPECT_LT(done, 20);
}

} // namespace
