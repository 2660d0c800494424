#pragma once

// The settings dialog's behaviour, apart from its window: what its
// controls show, dragging it, and applying its choices.

#include "common/choices.h"
#include "common/drag_values.h"
#include "common/pixel_rect.h"
#include "face/main_window_model.h"
#include "store/settings.h"

namespace orvalen {

class SettingsForm final {
public:
    // The controls from the settings, as the dialog reads their words.
    explicit SettingsForm(const Settings& settings);

    // What the controls show: one style button selected, each box checked
    // or not. Nothing applies before OK.
    Choices chosen;

    // The client area's top-left corner on the screen, in twips (the form's
    // Left and Top).
    float LeftTwips = 0;
    float TopTwips = 0;
    bool Visible = false;

    // Where the client area stands on the desktop, in pixels.
    PixelRect Place() const;

    // Pointer handlers of the dialog's background; its controls start no
    // drag.
    void MouseDown(DragValues& drag, float x, float y) { drag.Press(x, y, LeftTwips, TopTwips); }
    void MouseUp(DragValues& drag) { drag.Release(); }
    void MouseMove(const DragValues& drag, float x, float y) { DragSettingsDialog(drag, x, y); }
    void DragSettingsDialog(const DragValues& drag, float x, float y);

    // Takes the choices over into the settings and lays the main window out
    // anew; the caller then unloads the dialog.
    void ApplySettings(Settings& settings, MainWindowModel& window) const;
};

}  // namespace orvalen
