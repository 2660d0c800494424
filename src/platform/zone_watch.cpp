#include "platform/zone_watch.h"

#include <QDir>
#include <QFileInfo>
#include <ctime>

namespace orvalen {
namespace {

const QString ZoneFile = QStringLiteral("/etc/localtime");
// Long enough for a zone file of a few kilobytes to be written whole.
constexpr int SettleMs = 300;

}  // namespace

ZoneWatch::ZoneWatch(SystemClock& clock) : clock_(clock) {
    if (qEnvironmentVariableIsSet("TZ")) return;
    WatchZoneFiles();
    const auto changed = [this] { ZoneFileChanged(); };
    QObject::connect(&zoneFiles_, &QFileSystemWatcher::directoryChanged, &zoneFiles_, changed);
    QObject::connect(&zoneFiles_, &QFileSystemWatcher::fileChanged, &zoneFiles_, changed);
    settle_.setSingleShot(true);
    settle_.setInterval(SettleMs);
    QObject::connect(&settle_, &QTimer::timeout, &zoneFiles_, [this] { ReadZone(); });
}

// A file being replaced (removed and copied, renamed over, linked anew) may
// be read before it is written whole, and what was written before the watch
// on the new file began is never told: the zone is read again once the
// changes have settled.
void ZoneWatch::ZoneFileChanged() {
    ReadZone();
    settle_.start();
}

// /etc tells when the zone file is removed, replaced or linked anew; the
// file, followed through its links, when it is rewritten in place; the
// folder of the file it links to, when the file is replaced there; and that
// folder's parent, when the folder is. Each is watched anew when the file it
// stands for is a new one.
void ZoneWatch::WatchZoneFiles() {
    const QString target = QFileInfo(ZoneFile).canonicalFilePath();
    QStringList folders{QStringLiteral("/etc")};
    if (!target.isEmpty()) {
        // Qt is not told when a watched folder itself is renamed: its
        // parent is.
        const QDir folder = QFileInfo(target).absoluteDir();
        folders << folder.absolutePath() << QFileInfo(folder.absolutePath()).absolutePath();
    }
    for (const QString& folder : zoneFiles_.directories())
        if (!folders.contains(folder)) zoneFiles_.removePath(folder);
    for (const QString& folder : folders)
        if (!zoneFiles_.directories().contains(folder)) zoneFiles_.addPath(folder);
    if (target == watchedTarget_ && zoneFiles_.files().contains(ZoneFile)) return;
    if (zoneFiles_.files().contains(ZoneFile)) zoneFiles_.removePath(ZoneFile);
    if (!target.isEmpty()) zoneFiles_.addPath(ZoneFile);
    watchedTarget_ = target;
}

void ZoneWatch::ReadZone() {
    WatchZoneFiles();
    // The C library reads the zone once; tzset reads it again when the file
    // has changed since.
    tzset();
    clock_.ZoneChanged();
}

}  // namespace orvalen
