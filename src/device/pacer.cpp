/*
 * One function-local static pacer: pause sleeps the calling thread, with negative milliseconds
 * taken as zero, and the clock gives whole epoch seconds.
 */
#include "pacer.h"

#include <QDateTime>
#include <QThread>

namespace {

class RealPacer final : public Pacer {
public:
    void pause(int ms) override { QThread::msleep(ulong(qMax(ms, 0))); }
    qint64 currentSecond() override { return QDateTime::currentSecsSinceEpoch(); }
};

} // namespace

Pacer &realPacer() {
    static RealPacer pacer;
    return pacer;
}
