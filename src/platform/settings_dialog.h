#pragma once

#include <QAbstractButton>
#include <QButtonGroup>
#include <QWidget>
#include <memory>

#include "dialog/dialog_controls.h"
#include "shell/clock_app.h"

namespace orvalen {

class LayerShell;
class LayerSurface;
class PictureSet;

// The settings dialog on the screen: the painted background with captionless
// option buttons and check boxes over it, and the OK hot spot. It drags by
// its background only; everything it is told goes to the clock.
class SettingsDialog final : public QWidget {
    Q_OBJECT

public:
    // On the layer path (a layer shell given) a layer surface on the top
    // layer, above windows, while it is open.
    SettingsDialog(ClockApp& app, const SettingsForm& form, const PictureSet& pictures, LayerShell* layerShell);
    ~SettingsDialog() override;

    // Moves the window to the form's place; a layer surface shows there.
    void Present();
    void Unload();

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
    LayerShell* layerShell_;
    std::unique_ptr<LayerSurface> layer_;
    const PictureSet& pictures_;
    QButtonGroup styles_;
};

}  // namespace orvalen
