/*
 * Models a device's command protocol. The host sends an 8-byte command frame as a feature report;
 * the frame is deciphered when the cipher is on, checked against its checksum and passed to a
 * command registered with addSet or addRead. A read leaves a reply frame for getFeature and queues
 * its data as input reports on interface 1. A set either runs at once or gathers its data from
 * output reports, and queues acknowledgement input reports for interface 2. Fault flags set by the
 * bus silence replies, turn them into noise, or hold back data-phase reports.
 */
#include "virtual_device.h"

#include "cipher.h"

#include <algorithm>

namespace {
// The device buffers only this many unread acknowledgements, as a HID input queue does.
constexpr size_t kAckQueueLimit = 16;
} // namespace

// The secrecy code's first six bytes go to m_code[1..6]; a shorter code leaves the remaining
// entries as they were.
VirtualDevice::VirtualDevice(const Identity &identity, const QString &secrecyCode, bool cipher)
    : m_identity(identity), m_cipher(cipher) {
    const QByteArray code = secrecyCode.toLatin1();
    for (int k = 0; k < 6 && k < code.size(); ++k)
        m_code[k + 1] = uchar(code[k]);
}

void VirtualDevice::addSet(uchar code, LengthFn length, SetFn run) {
    m_commands.push_back({code, false, std::move(length), std::move(run), nullptr});
}

void VirtualDevice::addRead(uchar code, LengthFn length, ReadFn run) {
    m_commands.push_back({code, true, std::move(length), nullptr, std::move(run)});
}

// Registers the commands every device has: a challenge read that echoes bytes 1 to 4, and a set
// and a read of the report rate held in byte 1.
void VirtualDevice::addSharedCommands() {
    // The challenge comes back as it was; only a host with the same code reads it unchanged.
    addRead(0x00, fixed(0), [](const CommandFrame &q, CommandFrame &r, Block &) {
        std::copy(q.begin() + 1, q.begin() + 5, r.begin() + 1);
    });
    addSet(0x01, fixed(0), [this](const CommandFrame &q, const Block &) { reportRate = q[1]; });
    addRead(0x81, fixed(0),
            [this](const CommandFrame &, CommandFrame &r, Block &) { r[1] = reportRate; });
}

// When two commands share a code, the one registered first wins.
const VirtualDevice::Command *VirtualDevice::find(uchar code) const {
    for (const Command &c : m_commands)
        if (c.code == code)
            return &c;
    return nullptr;
}

// One xorshift step; bits 11 to 18 of the new state become the noise byte.
uchar VirtualDevice::noise() {
    m_noise ^= m_noise << 13;
    m_noise ^= m_noise >> 17;
    m_noise ^= m_noise << 5;
    return uchar(m_noise >> 11);
}

// The acknowledgement shows on interface 2 once the configured delay has passed; past 16 unread
// ones the oldest is dropped, so a 17th push discards the first.
void VirtualDevice::acknowledge(qint64 nowMs) {
    if (m_noAnswer)
        return;
    std::deque<PendingInput> &queue = m_inputs[1];
    if (queue.size() >= kAckQueueLimit)
        queue.pop_front();
    queue.push_back({nowMs + m_ackDelayMs, m_ackReport});
}

void VirtualDevice::setFeature(const uchar *report, size_t length, qint64 nowMs,
                               QByteArray *plain) {
    // Needs the report ID byte plus the 8-byte frame; shorter reports are ignored and counted
    // nowhere.
    if (length < 9)
        return;
    CommandFrame frame;
    std::copy(report + 1, report + 9, frame.begin());
    if (m_cipher)
        USBDataDecipher(frame.data(), m_code);
    if (plain)
        *plain = QByteArray(reinterpret_cast<const char *>(frame.data()), 8);

    // Every new frame, even a rejected one, cancels a pending set's data phase and the previous
    // read's reply.
    m_pendingSet = nullptr;
    m_hasReply = false;
    // Byte 7 carries the frame's checksum; a mismatch is only counted and gets no acknowledgement.
    if (hidCS(frame.data()) != frame[7]) {
        ++m_badChecksums;
        return;
    }
    const Command *command = find(frame[0]);
    if (!command) {
        ++m_unknownCommands;
        return;
    }
    if (command->read) {
        answerRead(*command, frame);
        return;
    }
    // The command gives the data length, held to 0..512 bytes; a set without data runs and is
    // acknowledged at once.
    const int n = std::clamp(command->length(frame), 0, 512);
    if (n == 0) {
        command->set(frame, {});
        acknowledge(nowMs);
        return;
    }
    m_pendingSet = command;
    m_pendingRequest = frame;
    m_pendingLength = n;
    m_pendingData.clear();
    // The frame itself is acknowledged now, and output acknowledges again when the data completes
    // the set.
    acknowledge(nowMs);
}

void VirtualDevice::answerRead(const Command &command, const CommandFrame &request) {
    const int n = std::clamp(command.length(request), 0, 512);
    CommandFrame reply{};
    reply[0] = request[0];
    Block data(size_t(n), 0);
    command.answer(request, reply, data);
    reply[7] = hidCS(reply.data());
    // The firmware enciphers the reply of a frame-only read; a read with a data phase answers
    // with a plain frame, which the host takes as it comes.
    m_replyEnciphered = m_cipher && n == 0;
    if (m_replyEnciphered)
        USBDataEncryption(reply.data(), m_code);
    m_reply = reply;
    m_hasReply = true;

    // New data replaces any unread data of an earlier read and is split into reportLength-sized
    // reports that are due at once; 100 bytes with reportLength 64 give one full report and one of
    // 36 data bytes followed by 28 zeros.
    m_inputs[0].clear();
    const int length = m_identity.reportLength;
    for (int offset = 0; offset < n && length > 0; offset += length) {
        QByteArray report(length, '\0');
        const int part = std::min(length, n - offset);
        std::copy(data.begin() + offset, data.begin() + offset + part, report.begin());
        m_inputs[0].push_back({0, report});
    }
}

bool VirtualDevice::getFeature(QByteArray *report, QByteArray *plain) {
    if (m_noAnswer)
        return false;
    // With no reply from a read the host gets an all-zero frame; Garbage replaces all eight bytes
    // after the reply has been chosen.
    CommandFrame frame = m_hasReply ? m_reply : CommandFrame{};
    if (m_garbage) {
        for (uchar &b : frame)
            b = noise();
    }
    *report = QByteArray(1, '\0') + QByteArray(reinterpret_cast<const char *>(frame.data()), 8);
    // The plain copy is made only for an enciphered reply and deciphers exactly what was sent,
    // noise included.
    if (plain && m_replyEnciphered && m_hasReply) {
        USBDataDecipher(frame.data(), m_code);
        *plain = QByteArray(reinterpret_cast<const char *>(frame.data()), 8);
    }
    return true;
}

void VirtualDevice::output(const uchar *report, size_t length, qint64 nowMs) {
    // Acts only during a set's data phase; byte 0 is the report ID and is skipped.
    if (!m_pendingSet || length < 2)
        return;
    const int room = m_pendingLength - int(m_pendingData.size());
    // Each report adds at most reportLength bytes and never more than the announced length; a
    // 100-byte set with reportLength 64 takes 64 bytes, then 36, and runs on the second report.
    const int part = std::min({room, m_identity.reportLength, int(length) - 1});
    m_pendingData.insert(m_pendingData.end(), report + 1, report + 1 + part);
    if (int(m_pendingData.size()) < m_pendingLength)
        return;
    const Command *command = m_pendingSet;
    m_pendingSet = nullptr;
    command->set(m_pendingRequest, m_pendingData);
    acknowledge(nowMs);
}

qint64 VirtualDevice::nextInputDue(int iface) const {
    // Interface 2 reads the acknowledgement queue and every other interface reads the data queue.
    const std::deque<PendingInput> &queue = m_inputs[iface == 2 ? 1 : 0];
    return queue.empty() ? -1 : queue.front().dueMs;
}

bool VirtualDevice::takeInput(int iface, qint64 nowMs, QByteArray *report, qint64 listeningSince) {
    std::deque<PendingInput> &queue = m_inputs[iface == 2 ? 1 : 0];
    // Acknowledgements due before this handle was opened are dropped, so a new listener never
    // takes an earlier command's acknowledgement.
    while (iface == 2 && !queue.empty() && queue.front().dueMs < listeningSince)
        queue.pop_front();
    // The faults of the data phase: its reports stay away, or come as noise.
    if (iface != 2 && (m_noAnswer || m_noData))
        return false;
    // A report can be taken only once its due time has been reached.
    if (queue.empty() || queue.front().dueMs > nowMs)
        return false;
    *report = queue.front().report;
    queue.pop_front();
    if (iface != 2 && m_garbage) {
        for (char &b : *report)
            b = char(noise());
    }
    return true;
}

// Copies the identity's ids, usage pairs and report length into a DeviceInfo, together with the
// given type and name.
DeviceInfo tableRecordFor(const VirtualDevice::Identity &identity, int type, const QString &name) {
    DeviceInfo info;
    info.type = type;
    info.vid = identity.vid;
    info.pid = identity.pid;
    info.usagePage = identity.usagePage;
    info.usage = identity.usage;
    info.usagePage2 = identity.usagePage2;
    info.usage2 = identity.usage2;
    info.name = name;
    info.reportLength = quint32(identity.reportLength);
    return info;
}
