#pragma once

#include <QButtonGroup>
#include <QWidget>

#include "dialog/dialog_controls.h"
#include "shell/clock_app.h"

namespace orvalen {

// The settings dialog on the screen: the painted background with captionless
// option buttons and check boxes over it, and the OK hot spot. It drags by
// its background only; everything it is told goes to the clock.
class SettingsDialog final : public QWidget {
    Q_OBJECT

public:
    SettingsDialog(ClockApp& app, const SettingsForm& form, const QPixmap& background);

    // Moves the window to the form's place.
    void Present();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ClockApp& app_;
    const QPixmap& background_;
    QButtonGroup styles_;
};

}  // namespace orvalen
