#pragma once

#include <QFileSystemWatcher>
#include <QTimer>

#include "system/system_clock.h"

namespace orvalen {

// The system's zone as the desktop's date settings change it, by replacing
// or rewriting /etc/localtime: the clock reads it anew, without a restart.
// TZ in the environment names a zone of its own, and then nothing is
// watched.
class ZoneWatch final {
public:
    explicit ZoneWatch(SystemClock& clock);

private:
    void ZoneFileChanged();
    void ReadZone();
    void WatchZoneFiles();

    SystemClock& clock_;
    QFileSystemWatcher zoneFiles_;
    QString watchedTarget_;  // the file /etc/localtime stood for when watched
    QTimer settle_;
};

}  // namespace orvalen
