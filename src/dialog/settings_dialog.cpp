/*
 * Shows the settings dialog as a frameless Qt window: a painted background with captionless radio
 * buttons and check boxes at fixed twip places, and a transparent OK area. Toggling a control
 * writes straight into the Form2 model. A press on the background is turned into client twips,
 * measured from the model's Left and Top, and handed to the model. After each move, Sync puts the
 * window where the model says. OK emits applyClicked, and a close by the window system emits
 * closedByWindowSystem. A process-wide accessibility factory presents the dialog and its OK area
 * as a dialog and a button.
 */
#include "dialog/settings_dialog.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include "common/units.h"
#include "common/words.h"
#include "dialog/dialog_words.h"

namespace orvalen {
namespace {

// Each field rounds on its own, half to even: 195 twips becomes 13 px, and 165 becomes 11 px.
struct TwipRect {
    int left, top, width, height;
    QRect Pixels() const {
        return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
    }
};

// The client area is 295 × 171 pixels.
constexpr TwipRect ClientArea{0, 0, 4425, 2565};
constexpr std::array<TwipRect, 3> OptionPlaces = {{{210, 930, 195, 165}, {210, 1260, 195, 195}, {210, 1590, 195, 195}}};
constexpr std::array<TwipRect, 3> CheckPlaces = {{{2460, 900, 195, 195}, {2460, 1260, 195, 195}, {2460, 1590, 195, 195}}};
constexpr TwipRect OkPlace{3810, 1920, 525, 405};

// Label1: a transparent hot spot that reports a click and starts no drag.
class OkArea final : public QWidget {
public:
    explicit OkArea(QWidget* parent, std::function<void()> clicked) : QWidget(parent), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QString::fromUtf8(OkWord));
    }
    void Click() const { clicked_(); }

protected:
    // Accepting the press keeps it from reaching the dialog's mousePressEvent, which would start a
    // drag.
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A press that slides off the area before release does not click.
        if (rect().contains(event->position().toPoint())) Click();
    }

private:
    std::function<void()> clicked_;
};

// The hot spot as assistive technology sees it: a button whose press does
// what a click does. The click comes from the event loop, since applying
// destroys the dialog, and with it this interface, which is still answering.
class OkButton final : public QAccessibleWidget {
public:
    explicit OkButton(OkArea* area) : QAccessibleWidget(area, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        const OkArea* area = static_cast<const OkArea*>(widget());
        // The call is queued, so Click runs after doAction returns, once the event loop picks it
        // up.
        QMetaObject::invokeMethod(widget(), [area] { area->Click(); }, Qt::QueuedConnection);
    }
};

// The dialog is a dialog to assistive technology, not a top-level "filler".
QAccessibleInterface* DialogPartFor(const QString&, QObject* object) {
    // Any other object gets nullptr, which leaves it to Qt's other factories.
    if (auto* area = dynamic_cast<OkArea*>(object)) return new OkButton(area);
    if (auto* dialog = dynamic_cast<SettingsDialog*>(object)) return new QAccessibleWidget(dialog, QAccessible::Dialog);
    return nullptr;
}

template <typename Button>
Button* Captionless(QWidget* parent, const TwipRect& place) {
    // The parent owns the button through Qt's parent-child ownership.
    auto* button = new Button(parent);
    button->setGeometry(place.Pixels());
    // Filling with white in both palette roles matches the Ground colour behind the picture.
    button->setAutoFillBackground(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    button->setPalette(palette);
    return button;
}

}  // namespace

SettingsDialog::SettingsDialog(const Settings& settings, DragValues& drag, const QPixmap& background,
                               DragHandOver handOver)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), model_(settings), drag_(drag), background_(background),
      handOver_(std::move(handOver)) {
    setWindowTitle(QString::fromUtf8(ProgramTitle));
    setFixedSize(ClientArea.Pixels().size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The static runs installFactory once per process, on the first dialog built.
    [[maybe_unused]] static const bool partsKnown = (QAccessible::installFactory(DialogPartFor), true);

    for (int i = 0; i < 3; ++i) {
        options_[i] = Captionless<QRadioButton>(this, OptionPlaces[i]);
        options_[i]->setAccessibleName(QString::fromUtf8(StyleWords[i]));
        // The button's id in the group is its style index. A QButtonGroup is exclusive by default,
        // so only one radio stays checked.
        styles_.addButton(options_[i], i);
        // The initial state is set before the connect, so it does not call back into the model.
        options_[i]->setChecked(model_.Option1[i]);
        connect(options_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Only the button turning on acts; the one turning off is already cleared by
            // SelectOption.
            if (on) model_.SelectOption(static_cast<Face>(i));
        });
    }
    for (int i = 0; i < 3; ++i) {
        checks_[i] = Captionless<QCheckBox>(this, CheckPlaces[i]);
        checks_[i]->setAccessibleName(QString::fromUtf8(OptionBoxWords[i]));
        checks_[i]->setChecked(model_.Check1[i] != 0);
        connect(checks_[i], &QCheckBox::toggled, this, [this, i](bool on) { model_.Check1[i] = on ? 1 : 0; });
    }
    auto* ok = new OkArea(this, [this] { emit applyClicked(); });
    ok->setGeometry(OkPlace.Pixels());
    // The tab order is the order of creation: the options, the boxes, then
    // the hot spot, which takes no focus.
}

// Half to even: a Left of 2257.5 twips is 150.5 px, which moves the window to x 150.
void SettingsDialog::Sync() { move(TwipsToPixels(model_.Left), TwipsToPixels(model_.Top)); }

void SettingsDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // WA_OpaquePaintEvent means Qt clears nothing, so white must cover whatever the pixmap leaves
    // bare.
    painter.fillRect(rect(), Qt::white);
    painter.drawPixmap(0, 0, background_);
}

// Example: a global x of 200.4 px with Left 3000 twips gives 3006 − 3000, so 6 twips.
QPointF SettingsDialog::ClientTwips(QPointF global) const {
    return {TwipsFrom(global.x(), model_.Left), TwipsFrom(global.y(), model_.Top)};
}

void SettingsDialog::mousePressEvent(QMouseEvent* event) {
    const QPointF p = ClientTwips(event->globalPosition());
    model_.Form_MouseDown(drag_, static_cast<float>(p.x()), static_cast<float>(p.y()));
}

void SettingsDialog::mouseMoveEvent(QMouseEvent* event) {
    // Once the window system takes the move over, no release arrives, so the model's drag ends
    // here.
    if (drag_.Dragging && handOver_(windowHandle())) {
        model_.Form_MouseUp(drag_);
        return;
    }
    const QPointF p = ClientTwips(event->globalPosition());
    model_.Form_MouseMove(drag_, isVisible(), static_cast<float>(p.x()), static_cast<float>(p.y()));
    Sync();
}

void SettingsDialog::mouseReleaseEvent(QMouseEvent*) { model_.Form_MouseUp(drag_); }

// Closing by the window system discards the choices.
void SettingsDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open; the receiver of the signal decides what follows.
    event->ignore();
    emit closedByWindowSystem();
}

}  // namespace orvalen
