#include "shell/dialog_life.h"

#include "common/units.h"
#include "dialog/dialog_controls.h"
#include "dialog/dialog_place.h"

namespace orvalen {

bool DialogLife::Visible(const Settings& settings) {
    if (!form_) Create(settings);
    return form_->Visible;
}

void DialogLife::Show(const Settings& settings, const PixelRect& clock) {
    if (!form_) Create(settings);
    if (!form_->Visible) {
        const PixelRect area = DialogClientArea.Pixels();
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
    const auto [x, y] = ClientTwips(pointer);
    form_->MouseDown(drag_, x, y);
}

void DialogLife::PointerMoved(DesktopPoint pointer, const WindowPlace& clockPlace) {
    if (!form_) return;
    if (drag_.Dragging && clockPlace.HandDragOver(windows_, WindowRole::Dialog, drag_)) return;
    const auto [x, y] = ClientTwips(pointer);
    form_->MouseMove(drag_, x, y);
}

void DialogLife::PointerReleased() {
    if (!form_) return;
    form_->MouseUp(drag_);
    SettleOutput();
}

void DialogLife::ChooseStyle(Style style) {
    if (form_) form_->chosen.style = style;
}

void DialogLife::CheckBox(Option option, bool checked) {
    if (form_) form_->chosen[option] = checked;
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
    host_.UnloadDialog();
}

std::pair<float, float> DialogLife::ClientTwips(DesktopPoint pointer) const {
    return {static_cast<float>(TwipsFrom(pointer.x, form_->Left)),
            static_cast<float>(TwipsFrom(pointer.y, form_->Top))};
}

void DialogLife::SettleOutput() {
    const PixelRect area = DialogClientArea.Pixels();
    output_.Settle({TwipsToPixels(form_->Left), TwipsToPixels(form_->Top), area.width, area.height},
                   windows_.ScreenAreas());
}

}  // namespace orvalen
