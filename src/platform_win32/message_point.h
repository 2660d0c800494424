#pragma once

#include "platform_win32/windows_api.h"

#include "shell/scaled_desktop.h"

namespace orvalen {

// The pointer where the message being handled was sent, in the clock's
// desktop pixels: the place of the press, not where the pointer has gone
// since.
inline DesktopPoint MessagePoint(const ScaledDesktop& desktop) {
    const DWORD position = GetMessagePos();
    return desktop.ToModel(PixelPoint{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))});
}

}  // namespace orvalen
