#pragma once

// How the clock's face gets onto the screen: by copies inside the X server
// (ServerFace), or through Qt's painting (PainterFace). Either draws what
// ShownFrame says changed, as ShownFrame::Compose says.

#include <QRegion>
#include <QWidget>
#include <QWindow>

#include "face/shown_frame.h"

namespace orvalen {

class FaceDrawing {
public:
    virtual ~FaceDrawing() = default;

    // Whether it draws on the screen itself, past Qt's painting.
    virtual bool DrawsOnScreen() const = 0;
    // Whether what it draws reaches the screen: the window is shown there.
    virtual bool Showing(const QWidget& window) const {
        return window.windowHandle() != nullptr && window.windowHandle()->isExposed();
    }
    // The rectangles of the face that changed: drawn now, or at the next
    // paint.
    virtual void Changed(QWidget& window, const ShownFrame& frame, const QRegion& changed) = 0;
    // Qt asks for the region to be painted.
    virtual void Paint(QWidget& window, const ShownFrame& frame, const QRegion& region) = 0;
    // Every picture the face may show later made ready, so that no tick
    // waits for a decode.
    virtual void LoadTheRest() = 0;
    // Whether what draws it refused to, or lost what it drew: the face is
    // then painted another way.
    virtual bool Refused() { return false; }
};

}  // namespace orvalen
