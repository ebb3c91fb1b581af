#pragma once

#include <QtGlobal>

// The device stack's sense of time: the pauses the protocol needs (8 ms after each data
// report and after starting some set commands, 64 or 128 ms for an acknowledgement) and
// the whole-second clock that seeds the handshake's challenge. One real implementation,
// realPacer(); tests pass one that does not wait and whose clock they set.
//
// Who calls it: Hid_Thread, on the GUI thread (the pause after starting a set command, the
// handshake's clock) and on the pool thread of each write task (the pauses of a transfer),
// so an implementation must take calls from several threads at once.
//
// Ownership: Hid_Thread does not own its pacer. It must outlive the Hid_Thread, whose
// destructor waits for the write tasks still pausing.
//
// Not paced: the wait in Hid_Thread::waitIdle ends as soon as the running transfer gives
// the idle flag back, so it is a wake-up; only a layer that stays busy waits its 255 times
// 8 ms out, and a pacer that did not wait would make a command give up on a transfer that
// is still running. Nor is the poll in waitForTransfers, which ends with the tasks.
class Pacer {
public:
    virtual ~Pacer() = default;
    // Blocks the calling thread for `ms` milliseconds (0 or more). The callers check the
    // acknowledgement flag after it however long it really took.
    virtual void pause(int ms) = 0;
    // Whole seconds since 1970-01-01 00:00 UTC: two handshakes in the same second send the
    // same challenge.
    virtual qint64 currentSecond() = 0;
};

// QThread::msleep and the system clock. Process-wide, stateless, never destroyed.
Pacer &realPacer();
