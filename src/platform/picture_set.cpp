#include "platform/picture_set.h"

#include <QImageReader>

#include <memory>
#include <string>

#include "platform/fatal_error.h"

namespace orvalen {
namespace {

// The pictures are the program's resources, under their paths. Every one
// is a PNG: naming the format spares Qt loading each image plugin to ask
// whether it can read the file.
std::unique_ptr<QImageReader> Reader(const std::string& path) {
    auto reader = std::make_unique<QImageReader>(QString::fromStdString(":/" + path), "png");
    reader->setAutoDetectImageFormat(false);
    return reader;
}

}  // namespace

PictureSet::PictureSet(qreal devicePixelRatio) : density_(DensityFor(devicePixelRatio)), pixmaps_(PictureCount) {
    CheckPictures(density_, [](const std::string& path) -> std::optional<PixelSize> {
        const QSize size = Reader(path)->size();
        if (!size.isValid()) return std::nullopt;
        return PixelSize{size.width(), size.height()};
    });
}

QImage PictureSet::Image(PictureId id) const {
    const std::string path = PicturePath(id, density_);
    const QImage image = Reader(path)->read();
    // The header was checked at start; only damaged data can fail here.
    if (image.isNull()) ReportFatalError("The picture " + path + " is damaged.");
    return image.convertToFormat(QImage::Format_RGB32);
}

const QPixmap& PictureSet::operator[](PictureId id) const {
    QPixmap& pixmap = pixmaps_[id];
    if (pixmap.isNull()) {
        pixmap = QPixmap::fromImage(Image(id));
        pixmap.setDevicePixelRatio(density_);
    }
    return pixmap;
}

}  // namespace orvalen
