/*
 * Keeps the settings dialog's form in an optional that is empty until Make or Show builds it, and
 * empty again after Apply or Unload, with the host told at each end. A press over OK only sets
 * okPressed_, and the release counts as a click if it lands on OK again. Any other press feeds the
 * form's drag in client twips. A first showing and each drag's end record the screen the dialog
 * stands on.
 */
#include "shell/dialog_life.h"

#include <cmath>
#include <utility>

#include "common/units.h"
#include "dialog/dialog_opening.h"

namespace orvalen {

void DialogLife::Make(const Settings& settings) {
    if (!form_) Create(settings);
}

void DialogLife::Show(const Settings& settings, const PixelRect& clock) {
    if (!form_) Create(settings);
    if (!form_->Visible) {
        const PixelRect area = form_->Place();
        // Place is read only for the dialog's size; the form keeps its position in twips, so the
        // pixel corner is converted before it is stored.
        const PixelPoint corner = DialogOpensAt(clock, area.width, area.height, windows_.ScreenAreas());
        form_->LeftTwips = static_cast<float>(PixelsToTwips(corner.x));
        form_->TopTwips = static_cast<float>(PixelsToTwips(corner.y));
        form_->Visible = true;
        // Only a first showing places the dialog; an already visible one keeps where it stands.
        SettleScreen();
    }
    host_.ShowDialog();
}

void DialogLife::PointerPressed(DesktopPoint pointer) {
    if (!form_) return;
    okPressed_ = OkAt(pointer);
    if (okPressed_) return;
    const auto [x, y] = ClientTwips(pointer);
    form_->MouseDown(drag_, x, y);
}

void DialogLife::PointerMoved(DesktopPoint pointer, bool buttonsHeld, const PlaceKeeper& clockPlace) {
    // A move with no button held means no release was heard, so any drag ends before the move is
    // handled.
    if (!buttonsHeld) PointerCaptureLost();
    if (!form_ || okPressed_) return;
    // Once the clock's place keeper hands the drag to the window system, the form must not move
    // the dialog as well.
    if (drag_.Dragging && clockPlace.HandDragOver(windows_, WindowRole::Dialog, drag_)) return;
    const auto [x, y] = ClientTwips(pointer);
    form_->MouseMove(drag_, x, y);
}

bool DialogLife::PointerReleased(DesktopPoint pointer) {
    if (!form_) return false;
    // The flag clears either way: a release on OK is a click, one elsewhere cancels it, and no
    // drag needs ending because none began.
    if (std::exchange(okPressed_, false)) return OkAt(pointer);
    form_->MouseUp(drag_);
    SettleScreen();
    return false;
}

void DialogLife::PointerCaptureLost() {
    okPressed_ = false;
    if (!form_ || !drag_.Dragging) return;
    form_->MouseUp(drag_);
    SettleScreen();
}

bool DialogLife::OkAt(DesktopPoint pointer) const {
    if (!form_) return false;
    const PixelRect place = form_->Place();
    // Floors the fractional desktop position, then subtracts the dialog's pixel corner, e.g. x
    // 120.7 with left 100 gives client x 20.
    const PixelPoint client{static_cast<int>(std::floor(pointer.x)) - place.left,
                            static_cast<int>(std::floor(pointer.y)) - place.top};
    return ControlAt(client) == DialogControl::Ok;
}

void DialogLife::ControlChanged(DialogControl control, bool on) {
    if (!form_) return;
    // A style button turning off changes nothing, because its partner turning on sets the style;
    // boxes record both on and off.
    if (const auto style = StyleOf(control); style && on) form_->chosen.style = *style;
    if (const auto option = OptionOf(control)) form_->chosen[*option] = on;
}

void DialogLife::Apply(Settings& settings, MainWindowModel& clock) {
    if (!form_) return;
    form_->ApplySettings(settings, clock);
    Unload();
}

void DialogLife::Create(const Settings& settings) {
    form_.emplace(settings);
    host_.CreateDialog(*form_);
}

void DialogLife::Unload() {
    if (!form_) return;
    form_.reset();
    okPressed_ = false;
    host_.UnloadDialog();
}

std::pair<float, float> DialogLife::ClientTwips(DesktopPoint pointer) const {
    return {static_cast<float>(TwipsFrom(pointer.x, form_->LeftTwips)),
            static_cast<float>(TwipsFrom(pointer.y, form_->TopTwips))};
}

void DialogLife::SettleScreen() { screen_.Settle(form_->Place(), windows_.ScreenAreas()); }

}  // namespace orvalen
