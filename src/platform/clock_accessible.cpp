#include "platform/clock_accessible.h"

#include <QAccessibleWidget>

#include "common/words.h"

namespace orvalen {
namespace {

QString Words(std::string_view words) { return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size())); }

// A property of the clock's window: the clock it shows.
constexpr char ClockProperty[] = "orvalenClock";

// A top-level widget is a mere "filler" to assistive technology; the clock
// is a window of its own, which screen readers present by its title, with
// the two things a user does with it. They run from the event loop: the
// save ends the program, and the caller's answer must go first.
class ClockWindowAccessible final : public QAccessibleWidget {
public:
    ClockWindowAccessible(QWidget* window, ClockApp& app) : QAccessibleWidget(window, QAccessible::Window), app_(app) {}

    QStringList actionNames() const override { return {Words(OpenSettingsAction), Words(SaveAndCloseAction)}; }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == Words(OpenSettingsAction)) return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
        return {};
    }
    void doAction(const QString& action) override {
        ClockApp& app = app_;
        if (action == Words(OpenSettingsAction))
            QMetaObject::invokeMethod(
                widget(), [&app] { app.OpenSettings(); }, Qt::QueuedConnection);
        else if (action == Words(SaveAndCloseAction))
            QMetaObject::invokeMethod(
                widget(), [&app] { app.SaveAndExit(); }, Qt::QueuedConnection);
    }

private:
    ClockApp& app_;
};

QAccessibleInterface* ClockWindowFor(const QString&, QObject* object) {
    auto* window = qobject_cast<QWidget*>(object);
    const QVariant clock = window ? window->property(ClockProperty) : QVariant();
    if (!clock.isValid()) return nullptr;
    return new ClockWindowAccessible(window, *static_cast<ClockApp*>(clock.value<void*>()));
}

}  // namespace

// A window's title is its accessible name. Setting the name as well would
// bring up the screen reader bridge here, before the window is asked for,
// where its bus round trips delay the first frame.
ClockAccessible::ClockAccessible(QWidget& window, ClockApp& app) : window_(window), app_(app) {
    window_.setProperty(ClockProperty, QVariant::fromValue(static_cast<void*>(&app_)));
    QAccessible::installActivationObserver(this);
    [[maybe_unused]] static const bool seenAsWindow = (QAccessible::installFactory(ClockWindowFor), true);
}

ClockAccessible::~ClockAccessible() { QAccessible::removeActivationObserver(this); }

// Asking whether assistive technology listens brings up the screen reader
// bridge, with its round trips on the bus: not before the first frame.
void ClockAccessible::Begin() {
    begun_ = true;
    Tell();
}

void ClockAccessible::Tell() {
    if (!begun_ || !QAccessible::isActive()) return;
    if (const auto words = app_.NewFaceWords()) window_.setAccessibleDescription(QString::fromStdString(*words));
}

void ClockAccessible::accessibilityActiveChanged(bool active) {
    if (active) Tell();
}

}  // namespace orvalen
