#pragma once

// One clock per user and settings file: the first start locks a file
// (QLockFile) and listens on a local socket, both named by the core's
// SameClockName in the user's runtime folder; a later start finds the lock
// held, asks the running clock over the socket to show itself, and ends. A
// clock that died leaves a lock whose process is gone and a socket nobody
// listens on: the next start takes both over. The socket is a plain Unix
// one: Qt's own lives in a library that would load Kerberos and a proxy
// resolver into every start.

#include <QDir>
#include <QLockFile>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <memory>

namespace orvalen {

class SingleClock final : public QObject {
    Q_OBJECT

public:
    explicit SingleClock(const QString& name);
    ~SingleClock() override;

    // True for the first clock of the name, which then holds it until it ends.
    bool TakeOver();

    // Asks the clock that holds the name to show itself; false when none
    // answers within a second.
    bool AskToShow();

signals:
    void showAsked();

private:
    SingleClock(const QDir& folder, const QString& name);
    void Listen();
    void Accept();

    QByteArray socketPath_;
    QLockFile lock_;
    int listening_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace orvalen
