#pragma once

// The settings dialog's life: made hidden when first asked about, shown by
// the strip's click, applied by OK, discarded by a close of the window
// system. One dialog at a time; a new one shows the settings as they are.

#include <optional>

#include "common/drag_values.h"
#include "dialog/dialog_controls.h"
#include "dialog/settings_form.h"
#include "shell/place_keeper.h"
#include "shell/pointer_routing.h"
#include "shell/ports.h"
#include "shell/surface_screen.h"

namespace orvalen {

class DialogLife final {
public:
    DialogLife(DialogHost& host, WindowSystem& windows, DragValues& drag)
        : host_(host), windows_(windows), drag_(drag) {}

    // Makes the dialog, hidden and loaded from the settings, when there is
    // none: the main window's drag handler has always asked whether the
    // dialog is shown so, and the dialog's state follows from it.
    void Make(const Settings& settings);

    // Shows it modeless; one that was hidden opens below the clock, on the
    // screen that shows the clock.
    void Show(const Settings& settings, const PixelRect& clock);

    // The pointer on the dialog, on the desktop, where no option button or
    // box takes it: the background drags the dialog; OK is a hot spot,
    // where a press and a release make a click and start no drag. The
    // release tells whether it clicked OK.
    void PointerPressed(DesktopPoint pointer);
    void PointerMoved(DesktopPoint pointer, bool buttonsHeld, const PlaceKeeper& clockPlace);
    bool PointerReleased(DesktopPoint pointer);
    // The window system took the pointer away: a drag ends where it stands,
    // a press on OK comes to nothing.
    void PointerCaptureLost();

    // A style button went on, a box on or off.
    void ControlChanged(DialogControl control, bool on);

    // OK: the choices into the settings, the clock laid out anew, the
    // dialog unloaded.
    void Apply(Settings& settings, MainWindowModel& clock);
    // The dialog destroyed, its choices with it, as when the window system
    // closes it.
    void Unload();

    const SettingsForm* Form() const { return form_ ? &*form_ : nullptr; }
    // Whether it is shown.
    bool Shown() const { return form_ && form_->Visible; }
    // The screen it opened on, or its drag last ended on.
    const SurfaceScreen& Screen() const { return screen_; }

private:
    // Whether the pointer is over OK's hot spot.
    bool OkAt(DesktopPoint pointer) const;
    void Create(const Settings& settings);
    // The pointer in twips of the dialog's client area.
    std::pair<float, float> ClientTwips(DesktopPoint pointer) const;
    void SettleScreen();

    DialogHost& host_;
    WindowSystem& windows_;
    DragValues& drag_;
    std::optional<SettingsForm> form_;
    SurfaceScreen screen_;
    bool okPressed_ = false;
};

}  // namespace orvalen
