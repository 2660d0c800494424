// Orvalen on Qt: a desktop clock and calendar.

#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/one_clock.h"
#include "platform/open_display.h"
#include "platform/qt_platform.h"
#include "platform/zone_watch.h"
#include "shell/command_line.h"
#include "shell/one_clock_name.h"
#include "shell/standard_ends.h"

namespace {

// --help and --version answer without a display; anything else is refused.
std::optional<int> AnswerArguments(int argc, char* argv[]) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const orvalen::CommandLineAnswer answer = orvalen::AnswerCommandLine(arguments);
    switch (answer.kind) {
        case orvalen::CommandLineAnswer::StartClock: return std::nullopt;
        case orvalen::CommandLineAnswer::PrintAndEnd: std::fputs(answer.text.c_str(), stdout); break;
        case orvalen::CommandLineAnswer::Refuse: orvalen::WarnOnStandardError(answer.text); break;
    }
    return answer.status;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerArguments(argc, argv)) return *status;
    const orvalen::WindowPath path = orvalen::ChooseSession();
    const std::unique_ptr<QApplication> application = orvalen::OpenDisplay(argc, argv);
    // So that a desktop finds the clock's menu entry, and its name and icon, by its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVALEN_APP_ID));
    // The clock ends by a double-click or when the window system closes
    // it; closing the settings dialog must not end it.
    application->setQuitOnLastWindowClosed(false);

    orvalen::SystemClock clock;
    orvalen::QtPlatform platform(clock, path);
    orvalen::OneClock single(
        QString::fromStdString(orvalen::OneClockName(std::to_string(geteuid()), platform.Gather())));
    if (!single.TakeOver()) {
        single.AskToShow();
        return 0;
    }
    QObject::connect(&single, &orvalen::OneClock::showAsked, [&platform] { platform.app().ShowAsked(); });
    platform.Start();
    // What the first frame does not need waits for it.
    std::optional<orvalen::ZoneWatch> zoneWatch;
    QObject::connect(&platform.clockWindow(), &orvalen::ClockWindow::firstFrameShown, [&] {
        single.Listen();
        zoneWatch.emplace(clock);
    });
    return application->exec();
}
