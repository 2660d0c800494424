#pragma once

#include <memory>

#include "platform/face_drawing.h"
#include "platform/server_pictures.h"

namespace orvalen {

// The face drawn inside the X server from its own pixmaps: nothing is
// painted in the program and nothing comes back that would wake it, but
// while pictures are being sent, and once, after the first draw the server
// shows, when a pixel of it is read back.
class ServerFace final : public FaceDrawing {
public:
    explicit ServerFace(std::unique_ptr<ServerPictures> pictures) : pictures_(std::move(pictures)) {}

    bool DrawsOnScreen() const override { return true; }
    // At once, without the detour of a paint event, into a window the
    // server shows (its first expose draws all of it).
    void Changed(QWidget& window, const ShownFrame& frame, const QRegion& changed) override;
    void Paint(QWidget& window, const ShownFrame& frame, const QRegion& region) override;
    void LoadTheRest() override;
    bool Refused() override { return pictures_->Refused(); }

private:
    void Draw(const ShownFrame& frame, const QRegion& region);
    void ReadBack(const QWidget& window, const ShownFrame& frame, const QRegion& region);

    std::unique_ptr<ServerPictures> pictures_;
    bool readBack_ = false;
};

}  // namespace orvalen
