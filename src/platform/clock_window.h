#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "face/shown_frame.h"
#include "platform/clock_accessible.h"
#include "platform/face_drawing.h"
#include "platform/window_presenter.h"
#include "shell/clock_app.h"

namespace orvalen {

class PictureSet;
class Presenters;

// The main window on the screen: shows the clock's model as its path's
// presenter and face drawing do, and feeds the pointer and the keys into
// the clock.
class ClockWindow final : public QWidget {
    Q_OBJECT

public:
    // rescale: asked for pictures of another density, which come through
    // UsePictures.
    ClockWindow(ClockApp& app, const PictureSet& pictures, const Presenters& presenters,
                std::function<void(int density)> rescale = {});
    ~ClockWindow() override;

    // Brings the screen up to the model: place, size, visibility, and the
    // rectangles of the face that changed.
    void Present();

    // The face drawn from these pictures from now on, all of it at once.
    void UsePictures(const PictureSet& pictures);
    // A screen's scale may have changed: the window, and its pictures,
    // follow.
    void ScreensRescaled();

    // Hands the drag held on the window to the window system's own move.
    bool StartSystemMove() { return presenter_->StartSystemMove(); }

    // None while the face is drawn past Qt's painting.
    QPaintEngine* paintEngine() const override;

signals:
    // The first frame is on the screen: the program's other work may start.
    void firstFrameShown();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    DesktopPoint PointerOf(const QMouseEvent& event) const;
    void LoadTheRestOnce();
    void StartTheRest();
    void CheckDensity();
    void CheckDrawing();

    ClockApp& app_;
    const MainWindowModel& model_;
    const Presenters& presenters_;
    const PictureSet* pictures_;
    std::function<void(int)> rescale_;
    ShownFrame frame_;
    std::unique_ptr<FaceDrawing> drawing_;
    std::unique_ptr<WindowPresenter> presenter_;
    ClockAccessible accessible_;
    bool restLoaded_ = false;
    bool restStarted_ = false;
    bool fallingBack_ = false;
    // Where Qt's last pointer event was.
    DesktopPoint lastPointer_;
};

}  // namespace orvalen
