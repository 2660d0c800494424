#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>
#include <memory>

#include "dialog/dialog_controls.h"
#include "platform/window_presenter.h"
#include "shell/clock_app.h"

namespace orvalen {

class PictureSet;
class Presenters;

// The settings dialog on the screen: the painted background with captionless
// option buttons and check boxes over it, and OK. It drags by its
// background; everything it is told goes to the clock.
class SettingsDialog final : public QWidget {
    Q_OBJECT

public:
    SettingsDialog(ClockApp& app, const SettingsForm& form, const PictureSet& pictures, const Presenters& presenters);
    ~SettingsDialog() override;

    // Brings the window to the form's place while the form is shown.
    void Present();
    // Shows it there, raised, with the keyboard.
    void Show();
    void Unload();
    bool StartSystemMove() { return presenter_->StartSystemMove(); }
    // Its background drawn from these pictures from now on.
    void UsePictures(const PictureSet& pictures);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    DesktopPoint PointerOf(const QMouseEvent& event) const;
    // The control's changes go to the clock.
    void Report(QAbstractButton* button, DialogControl control);

    ClockApp& app_;
    const PictureSet* pictures_;
    std::unique_ptr<WindowPresenter> presenter_;
    // Where Qt's last pointer event was.
    DesktopPoint lastPointer_;
    QButtonGroup styles_;
};

}  // namespace orvalen
