#pragma once

// One clock per user and settings file: the first start locks a file and
// listens on a local socket, both named by the core's OneClockName in the
// user's runtime folder; a later start finds the lock held, asks the running
// clock over the socket to show itself, and ends. The lock is the kernel's
// (flock), so it goes with the process however it ends, and a dead clock's
// socket is taken over. QLockFile would write, sync and judge a stale lock
// at every start after a kill; Qt's own socket lives in a library that would
// load Kerberos and a proxy resolver into every start.

#include <QDir>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace orvalen {

class OneClock final : public QObject {
    Q_OBJECT

public:
    explicit OneClock(const QString& name);
    ~OneClock() override;

    // True for the first clock of the name, which then holds it until it
    // ends; true too where no lock can be made (no runtime folder), for a
    // clock runs rather than be stopped by its guard.
    bool TakeOver();

    // The first clock hears a later start's asks from now on (a later start
    // waits a second for it).
    void Listen();

    // Asks the clock that holds the name to show itself; false when none
    // answers within a second.
    bool AskToShow();

signals:
    void showAsked();

private:
    OneClock(const QDir& folder, const QString& name);
    void Accept();

    QByteArray socketPath_;
    QByteArray lockPath_;
    int lock_ = -1;
    bool held_ = false;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvalen
