/*
 * Builds the settings window as a top-level widget whose background is painted from the pictures,
 * with captionless radio buttons, check boxes and an OK area over the painted words. Toggles,
 * pointer events, OK and closing all go to ClockApp, and where the window stands comes from
 * app_.Dialog() through the presenter. Present does nothing while the app has no visible form.
 */
#include "platform/settings_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QRadioButton>

#include "common/words.h"
#include "platform/dialog_accessible.h"
#include "platform/ok_area.h"
#include "platform/painter_canvas.h"
#include "platform/presenters.h"
#include "platform/qt_geometry.h"

namespace orvalen {
namespace {

// Over the background's words, on its ground.
template <typename Button>
Button* Captionless(QWidget* parent, DialogControl control, bool checked) {
    // With no text of its own, the button takes the definition's words as its accessible name;
    // filling its background with Ground lets it stand over the painted background.
    const DialogControlDefinition& definition = Definition(control);
    auto* button = new Button(parent);
    button->setGeometry(ToQRect(definition.place.Pixels()));
    button->setAccessibleName(QString::fromUtf8(definition.words));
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
                               const Presenters& presenters)
    : QWidget(nullptr, presenters.Flags()), app_(app), pictures_(&pictures),
      presenter_(presenters.ForDialog(*this, {{}, [this] { app_.DialogClosedByWindowSystem(); }, {}, {}})) {
    setWindowTitle(QString::fromUtf8(ProgramTitle));
    setFixedSize(ToQRect(DialogClientArea.Pixels()).size());
    // Qt then does not erase before paintEvent, which relies on ComposeDialog covering the whole
    // area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakeTheDialogAccessible();

    // Made in tab order: the style buttons, the boxes, then OK.
    for (int i = 0; i < StyleCount; ++i) {
        const auto style = static_cast<Style>(i);
        auto* button = Captionless<QRadioButton>(this, StyleButton(style), form.chosen.style == style);
        // In the group the styles exclude each other: choosing one toggles the old button off and
        // the new one on, two reports.
        styles_.addButton(button, i);
        // The keyboard starts at the chosen style, as in every dialog of choices.
        if (form.chosen.style == style) button->setFocus();
        // Connected after the button was checked, so the form's own state is not reported back as
        // a change.
        Report(button, StyleButton(style));
    }
    for (int i = 0; i < OptionCount; ++i) {
        const auto option = static_cast<Option>(i);
        Report(Captionless<QCheckBox>(this, OptionBox(option), form.chosen[option]), OptionBox(option));
    }
    // Parented to the dialog, which deletes it along with itself.
    new OkArea(this, [this] { app_.DialogOk(); });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::Report(QAbstractButton* button, DialogControl control) {
    connect(button, &QAbstractButton::toggled, this,
            [this, control](bool on) { app_.DialogControlChanged(control, on); });
}

void SettingsDialog::Present() {
    const SettingsForm* form = app_.Dialog();
    if (form && form->Visible) presenter_->Show(form->Place(), app_.DialogScreen());
}

void SettingsDialog::Show() {
    Present();
    raise();
    activateWindow();
}

void SettingsDialog::Unload() { presenter_->Hide(); }

DesktopPoint SettingsDialog::PointerOf(const QMouseEvent& event) const {
    const SettingsForm* form = app_.Dialog();
    // With no form the place is an empty rectangle.
    return presenter_->PointerOf(event, form ? form->Place() : PixelRect{});
}

void SettingsDialog::paintEvent(QPaintEvent*) {
    PainterCanvas canvas(*this, *pictures_);
    ComposeDialog(canvas);
}

void SettingsDialog::mousePressEvent(QMouseEvent* event) {
    lastPointer_ = PointerOf(*event);
    app_.DialogPointerPressed(lastPointer_);
}

void SettingsDialog::mouseMoveEvent(QMouseEvent* event) {
    lastPointer_ = PointerOf(*event);
    app_.DialogPointerMoved(lastPointer_, event->buttons() != Qt::NoButton);
}

// The last step of a drag that Qt dropped is taken before the release.
void SettingsDialog::mouseReleaseEvent(QMouseEvent* event) {
    const DesktopPoint at = PointerOf(*event);
    // Only where the presenter says moves may be lost, and only when the release lies elsewhere
    // than the last move, is a final move reported, so a drag ends where the pointer let go.
    if (presenter_->MovesMayBeLost() && (at.x != lastPointer_.x || at.y != lastPointer_.y))
        app_.DialogPointerMoved(at, true);
    lastPointer_ = at;
    app_.DialogPointerReleased(at);
}

void SettingsDialog::UsePictures(const PictureSet& pictures) {
    pictures_ = &pictures;
    update();
}

// Closing by the window system discards the choices.
void SettingsDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window; the clock decides whether it goes.
    event->ignore();
    app_.DialogClosedByWindowSystem();
}

}  // namespace orvalen
