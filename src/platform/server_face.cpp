#include "platform/server_face.h"

#include <QWindow>

#include "platform/qt_geometry.h"

namespace orvalen {

void ServerFace::Changed(QWidget& window, const ShownFrame& frame, const QRegion& changed) {
    if (window.windowHandle() && window.windowHandle()->isExposed()) Draw(frame, changed);
}

void ServerFace::Paint(QWidget&, const ShownFrame& frame, const QRegion& region) { Draw(frame, region); }

void ServerFace::Draw(const ShownFrame& frame, const QRegion& region) {
    for (const QRect& rect : region) frame.Compose(*pictures_, FromQRect(rect));
    pictures_->Flush();
}

void ServerFace::LoadTheRest() {
    for (PictureId id = 0; id < PictureCount; ++id)
        if (id != picture::DialogBackground) pictures_->Pixmap(id);
}

}  // namespace orvalen
