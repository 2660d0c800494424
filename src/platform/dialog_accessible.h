#pragma once

namespace orvalen {

// What a screen reader makes of the settings dialog: a dialog, not a
// top-level "filler", whose OK is a push button whose press does what a
// click does. Its option buttons and boxes are Qt's own, named by their
// words. Installed once, for every dialog.
void MakeTheDialogAccessible();

}  // namespace orvalen
