#pragma once

#include <QAccessible>
#include <QWidget>
#include <memory>

#include "face/shown_frame.h"
#include "shell/clock_app.h"
#include "shell/place_request.h"

namespace orvalen {

class AttentionGuard;
class LayerShell;
class LayerSurface;
class PictureSet;
class PlaceWatch;
class ServerPictures;

// The main window on the screen: shows the clock's model, feeds the pointer
// and the keys into the clock, and tells assistive technology what the face
// shows.
class ClockWindow final : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    // On the layer path (a layer shell given) a layer surface on the
    // bottom layer: above the desktop, below windows.
    ClockWindow(ClockApp& app, const PictureSet& pictures, LayerShell* layerShell = nullptr);
    ~ClockWindow() override;

    // Brings the screen up to the model: place, size, visibility, and the
    // rectangles of the face that changed.
    void Present();

    // Hands the drag held on the window to the window system's own move.
    bool StartSystemMove();

    void OpenSettings() { app_.OpenSettings(); }
    void SaveAndClose() { app_.SaveAndClose(); }

    // None while the window is drawn inside the X server.
    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void accessibilityActiveChanged(bool active) override;
    void Describe();
    DesktopPoint PointerOf(const QMouseEvent& event) const;
    void Ask(const PixelRect& place);
    void Reported(PlaceReport report);
    void DrawInServer(const QRegion& dirty);
    void QueueRemainingPictures();

    ClockApp& app_;
    const MainWindowModel& model_;
    const PictureSet& pictures_;
    std::unique_ptr<ServerPictures> server_;
    std::unique_ptr<PlaceWatch> placeWatch_;
    LayerShell* layerShell_;
    std::unique_ptr<LayerSurface> layer_;
    std::unique_ptr<AttentionGuard> attentionGuard_;
    PlaceRequest request_;
    bool restQueued_ = false;
    ShownFrame frame_;
};

}  // namespace orvalen
