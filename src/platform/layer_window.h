#pragma once

// The clock on the layer path: a layer surface on a Wayland connection of
// its own (LayerShell::ConnectOwn), which the program draws itself into
// shared memory, with no window of Qt's behind it. Once a second the face
// commits the seconds dial, and the compositor answers by letting a buffer
// go; on Qt's connection that answer woke both of Qt's Wayland event
// threads and the main thread, with handovers of their locks between them,
// about seven wake-ups a frame. Here it wakes the main thread once.
//
// It stands on one output, at that output's scale: the pictures' density
// follows the output's scale, which is heard as the compositor changes it,
// and the surface takes the density with its next buffer. It hears the
// pointer itself (LayerPointer), every motion the compositor sends.

#include <QObject>
#include <QRegion>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/layer_pointer.h"
#include "platform/layer_role.h"
#include "platform/layer_shell.h"
#include "platform/window_presenter.h"

namespace orvalen {

class ShownFrame;

class LayerWindow final : public QObject, public WindowPresenter {
public:
    LayerWindow(LayerShell& shell, WindowEvents events);
    ~LayerWindow() override;

    void Show(const PixelRect& place, const std::optional<PixelRect>& screen) override;
    void Hide() override;
    bool Shown() const override { return role_.Given(); }
    // The pointer comes from the layer pointer, never through Qt.
    DesktopPoint PointerOf(const QMouseEvent& event, const PixelRect& place) const override;
    bool StartSystemMove() override { return false; }
    int Density() const override;
    std::unique_ptr<FaceDrawing> OwnDrawing(const PictureSet& pictures) override;

    // Draws what changed of the face, as the frame composes it from the
    // pictures, and commits it; a surface not shown yet is drawn whole when
    // it shows. Logical pixels of the window.
    void Draw(const ShownFrame& frame, const PictureSet& pictures, const QRegion& changed);
    // Whether a frame has reached the compositor.
    bool Drawn() const { return drawn_; }

private:
    struct Buffer;
    struct Pool;

    void MakeOn(const LayerShell::Output& output, const PixelRect& place);
    void OutputsChanged();
    std::optional<LayerShell::Output> OutputFor(const PixelRect& place, const std::optional<PixelRect>& screen) const;
    void Commit();
    bool Attach(const PixelRect& place);
    void Committed();
    void MakeBuffers(int width, int height);
    static void Released(void* data, wl_proxy* buffer);
    void Heard(const LayerPointer::Heard& heard);

    LayerShell& shell_;
    WindowEvents events_;
    LayerRole role_;
    wl_proxy* surface_ = nullptr;
    // The output it stands on, by the compositor's name for it, and what
    // the output was when the surface was made there.
    std::uint32_t output_ = 0;
    PixelPoint origin_;
    int scale_ = 1;
    // What draws the face, from the last Draw.
    const ShownFrame* frame_ = nullptr;
    const PictureSet* pictures_ = nullptr;
    std::unique_ptr<Pool> pool_;
    std::vector<std::unique_ptr<Buffer>> buffers_;
    int bufferScale_ = 1;
    // What changed since the last commit, in logical pixels.
    QRegion damage_;
    bool drawn_ = false;
    // The last press, for a double-click: Qt's interval and distance.
    std::optional<LayerPointer::Heard> lastPress_;
};

}  // namespace orvalen
