#include "platform/server_face.h"

#include <QScreen>
#include <QWindow>

#include "common/ground.h"
#include "platform/picture_set.h"

#include "platform/qt_geometry.h"

namespace orvalen {

void ServerFace::Changed(QWidget& window, const ShownFrame& frame, const QRegion& changed) {
    if (!Showing(window)) return;
    Draw(frame, changed);
    if (!readBack_) ReadBack(window, frame, changed);
}

void ServerFace::Paint(QWidget& window, const ShownFrame& frame, const QRegion& region) {
    Draw(frame, region);
    if (!readBack_) ReadBack(window, frame, region);
}

// A pixel of what the first draw on the screen drew, as the server holds
// it, against the picture the frame put there: the topmost one, or the
// ground. Only a pixel within the screen: the server gives none beyond its
// edge, and a clock may stand partly past it. Asked again after the next
// draw while the server has no answer. A draw made while a window manager
// had the window off the screen is gone without a refusal, so a pixel that
// differs is drawn and asked once more before it counts.
void ServerFace::ReadBack(const QWidget& window, const ShownFrame& frame, const QRegion& region) {
    const QRegion onScreen = region & window.screen()->virtualGeometry().translated(-window.geometry().topLeft());
    if (onScreen.isEmpty()) return;
    const QPoint middle = onScreen.begin()->center();
    const PixelPoint at{middle.x(), middle.y()};
    std::uint32_t rgb = Ground.Rgb();
    frame.ForEachPictureIn({at.x, at.y, 1, 1}, [&](PictureId id, PixelPoint corner) {
        const int d = pictures_->Pictures().density();
        rgb = pictures_->Pictures().Image(id).pixel((at.x - corner.x) * d, (at.y - corner.y) * d);
    });
    std::optional<bool> shows = pictures_->Shows(at, rgb);
    if (shows == false) {
        Draw(frame, onScreen);
        shows = pictures_->Shows(at, rgb);
    }
    if (!shows) return;
    readBack_ = true;
    if (!*shows) pictures_->Lost();
}

void ServerFace::Draw(const ShownFrame& frame, const QRegion& region) {
    for (const QRect& rect : region) frame.Compose(*pictures_, FromQRect(rect));
    pictures_->Flush();
}

void ServerFace::LoadTheRest() {
    for (PictureId id = 0; id < PictureCount; ++id)
        if (id != picture::DialogBackground) pictures_->Pixmap(id);
}

}  // namespace orvalen
