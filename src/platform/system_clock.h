#pragma once

#include <QFileSystemWatcher>
#include <QTimer>
#include <ctime>
#include <optional>

#include "face/clock_source.h"
#include "face/local_time.h"

namespace orvalen {

// The local time from the C library's clock and zone, so that TZ and a faked
// clock apply. The zone follows the system's as the desktop's date settings
// change it, by replacing or rewriting /etc/localtime; TZ in the
// environment names a zone of its own instead.
class SystemClock final : public ClockSource {
public:
    SystemClock();

    LocalDateTime Now() override;

private:
    void ZoneFileChanged();
    void ReadZone();
    void WatchZoneFiles();

    QFileSystemWatcher zoneFiles_;
    QString watchedTarget_;  // the file /etc/localtime stood for when watched
    QTimer settle_;
    LocalTimeCache localTime_;
};

}  // namespace orvalen
