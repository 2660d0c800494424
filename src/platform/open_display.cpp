#include "platform/open_display.h"

#include <QApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

#include "platform/wayland_globals.h"
#include "shell/standard_ends.h"

namespace orvalen {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsSet(const char* name) { return !Variable(name).empty(); }

bool XServerAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// Qt's messages while the application object is made, told only when it
// has been made.
struct HeldMessage {
    QtMsgType type;
    const char* category;
    QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler told = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    ReportErrorAndEnd(NoDisplayMessage({Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")}));
}

}  // namespace

WindowPath ChooseSession() {
    const SessionFacts facts{
        .windowChosen = Variable("ORVALEN_WINDOW"),
        .platformChosen = IsSet("QT_QPA_PLATFORM"),
        .waylandSession = Variable("XDG_SESSION_TYPE") == "wayland" || IsSet("WAYLAND_DISPLAY"),
        .displayNamed = IsSet("DISPLAY"),
    };
    const SessionChoice choice = ChooseWindowPath(facts, {XServerAnswers, WaylandGlobals});
    if (!choice.warning.empty()) WarnOnStandardError(choice.warning);
    // Before any thread exists, so changing the environment is safe.
    switch (choice.path) {
        case WindowPath::LeftToQt: break;
        case WindowPath::X11: setenv("QT_QPA_PLATFORM", "xcb", 1); break;
        // A window that bypasses the window manager gets a bare surface,
        // to which the clock gives the layer role itself.
        case WindowPath::Layer: setenv("QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT", "1", 1); [[fallthrough]];
        case WindowPath::Native: setenv("QT_QPA_PLATFORM", "wayland", 1); break;
    }
    return choice.path;
}

std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv) {
    told = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(told);
    for (const HeldMessage& message : held) told(message.type, {nullptr, 0, nullptr, message.category}, message.text);
    held.clear();
    return application;
}

}  // namespace orvalen
