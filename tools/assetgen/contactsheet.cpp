/*
 * Loads a fixed selection of pictures from a folder, magnifies each one 3 times, and lays them out
 * in rows on a grey sheet. The first pass loads and measures everything and sizes the sheet; the
 * second pass draws at positions computed the same way. A missing or unreadable picture returns
 * false before anything is saved.
 */
#include "contactsheet.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <vector>

namespace {

constexpr int Zoom = 3;
constexpr int Gap = 12;
constexpr QColor Backdrop{0x9a, 0xa0, 0xaa};

// Substitutes each name into the pattern's %1.
QStringList Expand(const QString& pattern, const QStringList& names) {
    QStringList out;
    for (const QString& name : names) out << pattern.arg(name);
    return out;
}

// Each row of the sheet is one kind of picture.
std::vector<QStringList> Rows() {
    const QStringList days{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    QStringList digits;
    for (int d = 0; d <= 9; ++d) digits << QString::number(d);
    return {
        {"title-bar.png", "banner.png", "reveal-strip.png"},
        {"emblem.png", "dialog-background.png", "bottom-panel.png"},
        Expand("large-digits/%1.png", digits) + QStringList{"colon.png", "large-digits/blank.png"},
        Expand("small-digits/%1.png", digits) +
            QStringList{"numbers/1.png", "numbers/12.png", "slash.png", "numbers/19.png", "numbers/31.png"},
        Expand("weekdays/%1-bright.png", days),
        Expand("weekdays/%1-dim.png", days),
        {"marks/am-bright.png", "marks/am-dim.png", "marks/pm-bright.png", "marks/pm-dim.png", "dial-start.png",
         "dial/0.png", "dial/5.png", "dial/30.png", "dial/60.png", "dial/90.png", "dial/110.png"},
    };
}

}  // namespace

bool WriteContactSheet(const QString& folder, const QString& file) {
    std::vector<std::vector<QImage>> images;
    // Both margins and every gap are counted: a row of two 10-wide pictures, 30 after zoom, is
    // 12+30+12+30+12 = 96 wide.
    int height = Gap, width = 0;
    for (const QStringList& row : Rows()) {
        std::vector<QImage> loaded;
        int rowHeight = 0, rowWidth = Gap;
        for (const QString& name : row) {
            QImage image(folder + '/' + name);
            if (image.isNull()) return false;
            // Nearest-neighbour scaling turns each pixel into a sharp 3x3 block.
            image = image.scaled(image.size() * Zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            rowHeight = std::max(rowHeight, image.height());
            rowWidth += image.width() + Gap;
            loaded.push_back(image);
        }
        images.push_back(loaded);
        height += rowHeight + Gap;
        width = std::max(width, rowWidth);
    }

    // The opaque grey backdrop shows where white pictures end.
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Backdrop);
    QPainter p(&sheet);
    int y = Gap;
    for (const auto& row : images) {
        // Row height is computed the same way as in the first pass, so the rows stay within the
        // sheet.
        int x = Gap, rowHeight = 0;
        for (const QImage& image : row) {
            p.drawImage(x, y, image);
            x += image.width() + Gap;
            rowHeight = std::max(rowHeight, image.height());
        }
        y += rowHeight + Gap;
    }
    // The painter is ended before saving so that all drawing is finished.
    p.end();
    return sheet.save(file);
}
