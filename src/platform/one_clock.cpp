#include "platform/one_clock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace orvalen {
namespace {

// The user's own runtime folder, where no other user can put a lock or a
// socket in the way.
QDir RuntimeFolder() { return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)); }

constexpr std::string_view ShowRequest = "show\n";
constexpr int AnswerWaitMs = 1000;
constexpr int RetryMs = 20;

// A socket address for path, or none where the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

int NewSocket() { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0); }

int RemainingMs(const QDeadlineTimer& deadline) { return static_cast<int>(deadline.remainingTime()); }

}  // namespace

OneClock::OneClock(const QString& name) : OneClock(RuntimeFolder(), name) {}

OneClock::OneClock(const QDir& folder, const QString& name)
    : socketPath_(QFile::encodeName(folder.filePath(name + QStringLiteral(".socket")))),
      lockPath_(QFile::encodeName(folder.filePath(name + QStringLiteral(".lock")))) {}

OneClock::~OneClock() {
    notifier_.reset();
    if (listening_ >= 0) close(listening_);
    if (lock_ >= 0) close(lock_);
}

bool OneClock::TakeOver() {
    lock_ = open(lockPath_.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock_ < 0) return true;
    held_ = flock(lock_, LOCK_EX | LOCK_NB) == 0;
    return held_ || errno != EWOULDBLOCK;
}

// A clock that cannot listen still runs; only a second start cannot find it.
void OneClock::Listen() {
    if (!held_) return;
    const std::optional<sockaddr_un> address = AddressOf(socketPath_);
    if (!address) return;
    // Whatever is there is a dead clock's: the lock is this one's.
    unlink(socketPath_.constData());
    listening_ = NewSocket();
    if (listening_ < 0) return;
    if (bind(listening_, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        listen(listening_, 4) != 0) {
        close(std::exchange(listening_, -1));
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(listening_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &OneClock::Accept);
}

// The request is one short line, written at once after the connection: read
// without waiting, then hung up, which tells the asker it was heard.
void OneClock::Accept() {
    const int connection = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (connection < 0) return;
    pollfd readable{connection, POLLIN, 0};
    char request[16] = {};
    const bool heard = poll(&readable, 1, AnswerWaitMs) == 1 && read(connection, request, sizeof request) > 0 &&
                       std::string_view(request) == ShowRequest;
    close(connection);
    if (heard) emit showAsked();
}

bool OneClock::AskToShow() {
    const std::optional<sockaddr_un> address = AddressOf(socketPath_);
    if (!address) return false;
    const QDeadlineTimer deadline(AnswerWaitMs);
    const int asker = NewSocket();
    if (asker < 0) return false;
    // The first clock may hold the lock a moment before it listens.
    bool connected = false;
    while (!(connected = ::connect(asker, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0) &&
           (errno == ENOENT || errno == ECONNREFUSED) && !deadline.hasExpired())
        usleep(RetryMs * 1000);
    bool answered = false;
    if (connected && write(asker, ShowRequest.data(), ShowRequest.size()) == static_cast<ssize_t>(ShowRequest.size())) {
        pollfd hangUp{asker, POLLIN, 0};
        char rest = 0;
        answered = poll(&hangUp, 1, RemainingMs(deadline)) == 1 && read(asker, &rest, 1) == 0;
    }
    close(asker);
    return answered;
}

}  // namespace orvalen
