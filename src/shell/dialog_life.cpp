#include "shell/dialog_life.h"

#include <cmath>
#include <utility>

#include "common/units.h"
#include "dialog/dialog_place.h"

namespace orvalen {

bool DialogLife::Visible(const Settings& settings) {
    if (!form_) Create(settings);
    return form_->Visible;
}

void DialogLife::Show(const Settings& settings, const PixelRect& clock) {
    if (!form_) Create(settings);
    if (!form_->Visible) {
        const PixelRect area = form_->Place();
        const PixelPoint corner = DialogPlace(clock, area.width, area.height, windows_.ScreenAreas());
        form_->Left = static_cast<float>(PixelsToTwips(corner.x));
        form_->Top = static_cast<float>(PixelsToTwips(corner.y));
        form_->Visible = true;
        SettleOutput();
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

void DialogLife::PointerMoved(DesktopPoint pointer, bool buttonsHeld, const WindowPlace& clockPlace) {
    if (!buttonsHeld) PointerCaptureLost();
    if (!form_ || okPressed_) return;
    if (drag_.Dragging && clockPlace.HandDragOver(windows_, WindowRole::Dialog, drag_)) return;
    const auto [x, y] = ClientTwips(pointer);
    form_->MouseMove(drag_, x, y);
}

bool DialogLife::PointerReleased(DesktopPoint pointer) {
    if (!form_) return false;
    if (std::exchange(okPressed_, false)) return OkAt(pointer);
    form_->MouseUp(drag_);
    SettleOutput();
    return false;
}

void DialogLife::PointerCaptureLost() {
    okPressed_ = false;
    if (!form_ || !drag_.Dragging) return;
    form_->MouseUp(drag_);
    SettleOutput();
}

bool DialogLife::OkAt(DesktopPoint pointer) const {
    if (!form_) return false;
    const PixelRect place = form_->Place();
    const PixelPoint client{static_cast<int>(std::floor(pointer.x)) - place.left,
                            static_cast<int>(std::floor(pointer.y)) - place.top};
    return ControlAt(client) == DialogControl::Ok;
}

void DialogLife::ControlChanged(DialogControl control, bool on) {
    if (!form_) return;
    if (const auto style = StyleOf(control); style && on) form_->chosen.style = *style;
    if (const auto option = OptionOf(control)) form_->chosen[*option] = on;
}

void DialogLife::Apply(Settings& settings, MainWindowModel& clock) {
    if (!form_) return;
    form_->ApplySettings(settings, clock);
    Unload();
}

void DialogLife::Discard() {
    if (form_) Unload();
}

void DialogLife::Create(const Settings& settings) {
    form_.emplace(settings);
    host_.CreateDialog(*form_);
}

void DialogLife::Unload() {
    form_.reset();
    okPressed_ = false;
    host_.UnloadDialog();
}

std::pair<float, float> DialogLife::ClientTwips(DesktopPoint pointer) const {
    return {static_cast<float>(TwipsFrom(pointer.x, form_->Left)),
            static_cast<float>(TwipsFrom(pointer.y, form_->Top))};
}

void DialogLife::SettleOutput() { output_.Settle(form_->Place(), windows_.ScreenAreas()); }

}  // namespace orvalen
