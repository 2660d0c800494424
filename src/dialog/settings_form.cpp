/*
 * Keeps the settings dialog's state independent of its window: the chosen values, the client
 * corner in twips, and visibility. Dragging changes the corner, and ApplySettings writes the
 * choices into the settings and then lays out the window.
 */
#include "dialog/settings_form.h"

#include "common/units.h"
#include "dialog/dialog_controls.h"
#include "layout/options.h"
#include "store/settings_view.h"

namespace orvalen {

SettingsForm::SettingsForm(const Settings& settings) : chosen(ChoicesOf(settings, Reader::Dialog)) {}

PixelRect SettingsForm::Place() const {
    const PixelRect area = DialogClientArea.Pixels();
    // Place is the twip corner rounded half to even, plus the client area's fixed 295 × 171 px.
    return {TwipsToPixels(LeftTwips), TwipsToPixels(TopTwips), area.width, area.height};
}

void SettingsForm::DragSettingsDialog(const DragValues& drag, float x, float y) {
    // The dialog moves only when it is visible and Dragging is nonzero.
    if (Visible && drag.Dragging) DragBy(*this, drag, x, y);
}

void SettingsForm::ApplySettings(Settings& settings, MainWindowModel& window) const {
    TakeChoices(settings, chosen);
    ApplyChoices(window, chosen);
}

}  // namespace orvalen
