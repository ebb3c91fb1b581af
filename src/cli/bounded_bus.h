#pragma once

#include "hid_backend.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

// The bus as r8ctl uses it: the real bus (or the virtual mouse) behind a guard that ends the
// talk with the mouse at its first fault, so that nothing is sent on the strength of an
// answer that never came, and that bounds a run in time.
//
// The guard stops the mouse's primary interface (every open and report fails at once from
// then on, as after a removal) when
//   - a report fails, or a data-phase report does not come;
//   - a reply does not echo the command it answers (noise, a confused device);
//   - one report took longer than `Limits::reportMs` (a healthy mouse takes a millisecond;
//     a call that is under way cannot be cut short, the kernel ends one after 5 s);
//   - the run's budget `Limits::runMs` is spent.
// The window keeps the protocol's behaviour (presets for what was not answered); only r8ctl
// sits behind this.
//
// Thread-safe: reports come from the GUI thread (reads) and the pool (writes, the watch).
class BoundedBus : public HidBackend {
public:
    struct Limits {
        int reportMs = 500;
        int runMs = 10000;
    };

    // `inner` is owned. `isMousePrimary` tells the mouse's primary interface by its path;
    // other interfaces (the secondary one, a probed keyboard) pass unguarded, except that
    // nothing opens once the guard stopped.
    BoundedBus(std::unique_ptr<HidBackend> inner,
               std::function<bool(const QString &)> isMousePrimary, Limits limits);
    ~BoundedBus() override;

    QList<HidInterfaceInfo> enumerate(unsigned short vid, unsigned short pid) override;
    std::unique_ptr<HidDevice> open(const QString &path) override;

    HidBackend *inner() const { return m_inner.get(); }
    const Limits &limits() const { return m_limits; }

    // A fresh budget and a clean slate: a new handshake, or the watcher's next apply.
    void restart();
    // Why the guard stopped the mouse; empty while it has not.
    QString fault() const;

private:
    friend class BoundedHandle;
    // False (and the guard stops, saying why) once the budget is spent.
    bool admit();
    void stop(const QString &reason);
    void noteRequest(const unsigned char *report, size_t length);
    // Whether a reply frame answers the last request, as the transport will read it.
    bool answersRequest(const unsigned char *report, size_t length) const;

    std::unique_ptr<HidBackend> m_inner;
    std::function<bool(const QString &)> m_isMousePrimary;
    Limits m_limits;
    mutable QMutex m_mutex;
    QDeadlineTimer m_deadline;
    QString m_fault;
    int m_requestCode = -1; // the code of the last command frame, -1 before the first
};
