// ALL SAVE in the real scene against a virtual mouse that fails at each report of it in turn:
// removed, no longer answering, answering noise, or slow over one report. In every cell each
// device command ends within 2.5 s, the files stay as they were (ALL SAVE stores what the
// pages show, which is stored already), no box opens, and afterwards (the mouse plugged back and
// checked, as a device change does) a click on a DPI value reaches the mouse.
#include <gio/gio.h>

#include "gsettings_pointer.h"
#include "scene_fixture.h"

#include <QElapsedTimer>

namespace {

constexpr qint64 kCommandBoundMs = 2500;
constexpr int kSensorPage = 3;
// ALL SAVE of the factory profile runs 17 reports; every index is taken. The scene's pacer
// takes the protocol's pauses out, so a cell costs a fraction of a second; a larger stride
// (the second and the last index are always taken) is for a test pacer that waits.
constexpr int kStride = 1;

// Each from report N on; the slow one over that report alone.
const struct Fault {
    const char *name;
    EmulatorFault fault;
    int reports; // 0: to the end
} kFaults[] = {
    {"removal", EmulatorFault::Removal, 0},
    {"no answer", EmulatorFault::NoAnswer, 0},
    {"garbage", EmulatorFault::Garbage, 0},
    {"slow", EmulatorFault::Slow, 1},
};

class WindowFaultMatrix : public scene::SceneTest {
protected:
    WindowFaultMatrix() {
        config.sound = "1";
        firstProfileFromDefaults = true;
        seams.pointer = &pointer; // ALL SAVE sets the pointer too (in memory here)
    }

    // The files ALL SAVE may write.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> all;
        for (const char *sub : {"modules/setting", "modules/macro"}) {
            QDirIterator it(folder.file(sub), QDir::Files);
            while (it.hasNext()) {
                it.next();
                all.insert(it.filePath(), folder.read(it.filePath().mid(folder.path().size() + 1)));
            }
        }
        return all;
    }

    // ALL SAVE as its button runs it (without the busy lock's timer), to the end of its
    // transfers. Returns the longest command, in ms.
    qint64 allSave() {
        const quint64 serial = window->hid()->nextTransferSerial();
        QMetaObject::invokeMethod(object("downItem"), "btnTotalApplyClicked");
        pump(20);
        window->hid()->waitForTransfers();
        qint64 longest = 0;
        for (const auto &r : window->hid()->transferResultsSince(serial))
            longest = std::max(longest, r.ms);
        return longest;
    }

    int primaryReports() const {
        int n = 0;
        for (const WireRecord &r : bus->wireLog().records())
            n += r.iface == 1 ? 1 : 0;
        return n;
    }

    // A DPI value of stage 2 picked from its menu, as a user picks it.
    void chooseDpi(int menuIndex) {
        QObject *level = member(named("pageSensor"), "dpiLevel");
        click(member(at(member(level, "buttons"), 1), "arrow"));
        ASSERT_TRUE(member(level, "menu")->property("visible").toBool());
        click(at(member(level, "menuItems"), menuIndex));
    }

    GSettingsPointer pointer;
};

TEST_F(WindowFaultMatrix, AllSaveEndsInTimeKeepsTheFilesAndTheWindowUsable) {
    start();
    showPage(kSensorPage);
    const int reportsBefore = primaryReports();
    ASSERT_LE(allSave(), kCommandBoundMs);
    const int reports = primaryReports() - reportsBefore;
    ASSERT_GT(reports, 10);

    QList<int> indices;
    for (int n = 0; n < reports; n += kStride)
        indices << n;
    for (int n : {1, reports - 1})
        if (!indices.contains(n))
            indices << n;
    QElapsedTimer clock;
    clock.start();
    int cells = 0, menuIndex = 4;
    for (const Fault &fault : kFaults) {
        for (int n : indices) {
            SCOPED_TRACE(std::string(fault.name) + " after " + std::to_string(n));
            const QMap<QString, QByteArray> prior = files();
            bus->setFault(fault.fault, n, 600, fault.reports);
            EXPECT_LE(allSave(), kCommandBoundMs);
            ++cells;
            const QMap<QString, QByteArray> now = files();
            EXPECT_EQ(now.keys(), prior.keys());
            for (auto it = now.begin(); it != now.end(); ++it)
                EXPECT_EQ(it.value(), prior.value(it.key())) << it.key().toStdString();
            EXPECT_TRUE(dialogs.boxes.isEmpty());

            // Back as after a device change; then the page works as before.
            bus->setFault(EmulatorFault::None);
            bus->plug(EmulatedBus::Mouse);
            window->checkDevice();
            ASSERT_TRUE(DeviceFlags::connected.load());
            const uchar old = bus->mouseState().dpiCodes[1];
            menuIndex = menuIndex == 4 ? 9 : 4;
            chooseDpi(menuIndex);
            EXPECT_NE(bus->mouseState().dpiCodes[1], old) << "the click reached the mouse";
        }
    }
    std::printf("ALL SAVE: %d reports, indices every %d, %d cells in %.1f s\n", reports, kStride,
                cells, double(clock.elapsed()) / 1000);
}

} // namespace
