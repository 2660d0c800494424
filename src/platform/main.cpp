// Orvalen on Qt: a desktop clock and calendar.

#include <QApplication>
#include <memory>

#include "platform/open_display.h"
#include "platform/qt_platform.h"
#include "platform/system_clock.h"

int main(int argc, char* argv[]) {
    orvalen::ChooseSession();
    const std::unique_ptr<QApplication> application = orvalen::OpenDisplay(argc, argv);
    // So that a desktop finds the clock's menu entry, and its name and icon, by its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORVALEN_APP_ID));
    // The clock ends by a double-click or when the window system closes
    // it; closing the settings dialog must not end it.
    application->setQuitOnLastWindowClosed(false);

    orvalen::SystemClock clock;
    orvalen::QtPlatform platform(clock);
    platform.Start();
    return application->exec();
}
