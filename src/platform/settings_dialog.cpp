#include "platform/settings_dialog.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "common/units.h"
#include "common/words.h"
#include "platform/layer_pointer.h"
#include "platform/layer_shell.h"
#include "platform/layer_surface.h"
#include "platform/painter_canvas.h"
#include "platform/qt_geometry.h"

namespace orvalen {
namespace {

QRect PlaceOf(DialogControl control) { return ToQRect(Definition(control).place.Pixels()); }

QString WordsOf(DialogControl control) { return QString::fromUtf8(Definition(control).words); }

// The OK hot spot: a transparent area over the painted button, which Tab
// reaches and Space presses, as a push button; Return, Enter and Escape do
// nothing, for the dialog defines no keys of its own. The pointer goes on
// to the dialog, whose clock decides what a press and a release there are.
class OkArea final : public QWidget {
public:
    OkArea(QWidget* parent, std::function<void()> clicked) : QWidget(parent), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(WordsOf(DialogControl::Ok));
        setGeometry(PlaceOf(DialogControl::Ok));
        setFocusPolicy(Qt::TabFocus);
    }
    void Click() const { clicked_(); }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->ignore(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->ignore(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->ignore(); }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Space || event->isAutoRepeat()) return QWidget::keyPressEvent(event);
        spaceDown_ = true;
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !spaceDown_)
            return QWidget::keyReleaseEvent(event);
        spaceDown_ = false;
        Click();
    }
    void focusOutEvent(QFocusEvent* event) override {
        spaceDown_ = false;
        QWidget::focusOutEvent(event);
    }
    // Only a focus frame: the button itself is painted in the background.
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

private:
    std::function<void()> clicked_;
    bool spaceDown_ = false;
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
        QMetaObject::invokeMethod(
            widget(), [area] { area->Click(); }, Qt::QueuedConnection);
    }
};

// The dialog is a dialog to assistive technology, not a top-level "filler".
QAccessibleInterface* DialogPartFor(const QString&, QObject* object) {
    if (auto* area = dynamic_cast<OkArea*>(object)) return new OkButton(area);
    if (auto* dialog = dynamic_cast<SettingsDialog*>(object)) return new QAccessibleWidget(dialog, QAccessible::Dialog);
    return nullptr;
}

// Over the background's words, on its ground.
template <typename Button>
Button* Captionless(QWidget* parent, DialogControl control, bool checked) {
    auto* button = new Button(parent);
    button->setGeometry(PlaceOf(control));
    button->setAccessibleName(WordsOf(control));
    button->setChecked(checked);
    button->setAutoFillBackground(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, ToQColor(Ground));
    palette.setColor(QPalette::Button, ToQColor(Ground));
    button->setPalette(palette);
    return button;
}

}  // namespace

SettingsDialog::SettingsDialog(ClockApp& app, const SettingsForm& form, const PictureSet& pictures,
                               LayerShell* layerShell)
    : QWidget(nullptr, FramelessWindowFlags(layerShell)), app_(app), layerShell_(layerShell), pictures_(pictures) {
    if (layerShell_)
        layer_ = std::make_unique<LayerSurface>(
            *layerShell_, *this, wayland::TopLayer, true,
            LayerSurface::Listener{[](PixelPoint) {}, [this] { app_.DialogClosedByWindowSystem(); }});
    setWindowTitle(QString::fromUtf8(ProgramTitle));
    setFixedSize(ToQRect(DialogClientArea.Pixels()).size());
    setAttribute(Qt::WA_OpaquePaintEvent);
    [[maybe_unused]] static const bool partsKnown = (QAccessible::installFactory(DialogPartFor), true);

    // Made in tab order: the style buttons, the boxes, then the hot spot.
    for (int i = 0; i < StyleCount; ++i) {
        const auto style = static_cast<Style>(i);
        auto* button = Captionless<QRadioButton>(this, StyleButton(style), form.chosen.style == style);
        styles_.addButton(button, i);
        // The keyboard starts at the chosen style, as in every dialog of choices.
        if (form.chosen.style == style) button->setFocus();
        Report(button, StyleButton(style));
    }
    for (int i = 0; i < OptionCount; ++i) {
        const auto option = static_cast<Option>(i);
        Report(Captionless<QCheckBox>(this, OptionBox(option), form.chosen[option]), OptionBox(option));
    }
    new OkArea(this, [this] { app_.DialogOk(); });
}

void SettingsDialog::Report(QAbstractButton* button, DialogControl control) {
    connect(button, &QAbstractButton::toggled, this,
            [this, control](bool on) { app_.DialogControlChanged(control, on); });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::Present() {
    const SettingsForm* form = app_.Dialog();
    if (!form) return;
    const PixelRect place = form->Place();
    if (!layer_) return move(place.left, place.top);
    if (form->Visible) layer_->Present(place, app_.DialogOutput());
}

void SettingsDialog::Unload() {
    if (layer_) layer_->Hide();
    else hide();
}

// On the layer path where the dialog's own pointer says, since Qt's global
// position is only a guess there.
DesktopPoint SettingsDialog::PointerOf(const QMouseEvent& event) const {
    if (const auto pointer = LayerPointerOnDesktop(layerShell_)) return *pointer;
    return {event.globalPosition().x(), event.globalPosition().y()};
}

void SettingsDialog::paintEvent(QPaintEvent*) {
    PainterCanvas canvas(*this, pictures_);
    ComposeDialog(canvas);
}

void SettingsDialog::mousePressEvent(QMouseEvent* event) { app_.DialogPointerPressed(PointerOf(*event)); }

void SettingsDialog::mouseMoveEvent(QMouseEvent* event) {
    app_.DialogPointerMoved(PointerOf(*event), event->buttons() != Qt::NoButton);
}

void SettingsDialog::mouseReleaseEvent(QMouseEvent* event) { app_.DialogPointerReleased(PointerOf(*event)); }

// Closing by the window system discards the choices.
void SettingsDialog::closeEvent(QCloseEvent* event) {
    event->ignore();
    app_.DialogClosedByWindowSystem();
}

}  // namespace orvalen
