#include "platform/system_clock.h"

#include <QFileInfo>
#include <chrono>
#include <ctime>

#include "face/local_time.h"
#include "platform/clock_timer.h"

namespace orvalen {
namespace {

const QString ZoneFile = QStringLiteral("/etc/localtime");
// Long enough for a zone file of a few kilobytes to be written whole.
constexpr int SettleMs = 300;

}  // namespace

SystemClock::SystemClock() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    // The folder tells when the file is replaced or removed; the file, when
    // it is rewritten in place.
    zoneFiles_.addPath(QStringLiteral("/etc"));
    zoneFiles_.addPath(ZoneFile);
    const auto changed = [this] { ZoneFileChanged(); };
    QObject::connect(&zoneFiles_, &QFileSystemWatcher::directoryChanged, &zoneFiles_, changed);
    QObject::connect(&zoneFiles_, &QFileSystemWatcher::fileChanged, &zoneFiles_, changed);
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    QObject::connect(&settle_, &QTimer::timeout, &zoneFiles_, [this] { ReadZone(); });
}

// The same reading of the wall clock that the clock timer is aimed by, so that a tick
// just after a whole second shows that second.
LocalDateTime SystemClock::Now() {
    const std::time_t second = std::chrono::floor<std::chrono::seconds>(WallNow()).count();
    if (second != second_) {
        local_ = LocalDateTimeAt(second);
        second_ = second;
    }
    return local_;
}

// A file being replaced (removed and copied, renamed over, linked anew) may
// be read before it is written whole, and what was written before the watch
// on the new file began is never told: the zone is read again once the
// changes have settled.
void SystemClock::ZoneFileChanged() {
    ReadZone();
    settle_.start();
}

void SystemClock::ReadZone() {
    // A replaced file is a new one to watch.
    if (!zoneFiles_.files().contains(ZoneFile) && QFileInfo::exists(ZoneFile)) zoneFiles_.addPath(ZoneFile);
    // The C library reads the zone once; tzset reads it again when the file
    // has changed since.
    tzset();
    second_.reset();
}

}  // namespace orvalen
