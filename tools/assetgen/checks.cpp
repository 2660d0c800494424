/*
 * Reads every written picture back and collects problems as text instead of stopping at the first.
 * Verify checks each catalogue file for size at the given scale, a PNG colour type without alpha,
 * and full opacity; then it checks the areas that must be white and looks for files that are not
 * in the catalogue. VerifyIcons applies the opposite transparency rules to the icon set. Both
 * share ReadBack for loading and reporting the size, and CheckNoStrays for the folder listing.
 */
#include "checks.h"

#include "artwork.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QSet>

namespace {

// PNG colour type from the IHDR chunk: 0 grey, 2 RGB. Anything else could
// carry transparency (alpha channel or a tRNS palette).
int PngColourType(const QString& file) {
    // Returns -1 when the file cannot be opened or is shorter than 26 bytes. Offset 25 is past the
    // 8-byte signature, the IHDR length and type, width, height and bit depth.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = f.read(26);
    return head.size() == 26 ? uchar(head[25]) : -1;
}

// Colour type 6 carries an alpha channel, which icons need.
constexpr int PngRgba = 6;

bool FullyOpaque(const QImage& image) {
    // Converting to ARGB32 lets alpha be read the same way whatever the stored format; formats
    // without alpha come out at 255.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) return false;
    }
    return true;
}

// True when every pixel of `area` (in 1x pixels) is pure white.
bool PlainWhite(const QImage& image, QRect area, int scale) {
    // The 1x area scaled to device pixels: at scale 2, (36,0,11,21) becomes (72,0,22,42). bottom()
    // and right() are inclusive, so the loops cover exactly that rectangle. Alpha is masked off.
    const QRect device(area.topLeft() * scale, area.size() * scale);
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff) return false;
    return true;
}

void CheckWhiteAreas(const QString& folder, int scale, QStringList& problems) {
    const QImage dialog(folder + "/dialog-background.png");
    for (const DialogControl& control : DialogControls()) {
        // One pixel of clearance around the control as well.
        if (!PlainWhite(dialog, control.box.adjusted(-1, -1, 1, 1), scale))
            problems << "dialog-background.png: artwork under the control for " + control.label;
    }
    const QImage blank(folder + "/large-digits/blank.png");
    if (!PlainWhite(blank, QRect(QPoint(0, 0), blank.size() / scale), scale))
        problems << "large-digits/blank.png is not all white";
    const QImage panel(folder + "/bottom-panel.png");
    const QSize panelSize = panel.size() / scale;
    // Row 0 holds the top rule, so the check starts at row 1.
    if (!PlainWhite(panel, QRect(0, 1, panelSize.width(), panelSize.height() - 1), scale))
        problems << "bottom-panel.png carries marks below its top rule";
    const QImage monday(folder + "/weekdays/mon-bright.png");
    // Columns from 36, the common weekday width, to the right edge: 11 columns for a 47-wide
    // picture.
    if (!PlainWhite(monday, QRect(36, 0, monday.width() / scale - 36, monday.height() / scale), scale))
        problems << "weekdays/mon-bright.png is not white right of its label";
}

// Every picture in the folder belongs to the catalogue; the 2x set lives in
// its own subfolder and is checked on its own.
void CheckNoStrays(const QString& folder, const std::vector<Picture>& pictures, QStringList& problems) {
    QSet<QString> expected;
    for (const Picture& picture : pictures) expected.insert(picture.path);
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    const QDir root(folder);
    while (it.hasNext()) {
        const QString relative = root.relativeFilePath(it.next());
        // Relative paths use '/' and match Picture paths directly. Anything under the 2x folder is
        // skipped here because that folder is verified on its own.
        if (!expected.contains(relative) && !relative.startsWith(QLatin1String(HighDensityFolder) + '/'))
            problems << "stray picture not in the catalogue: " + relative;
    }
}

// The picture's file read back (null when it cannot be read), reporting a
// size other than `expected`.
QImage ReadBack(const QString& file, const QString& name, QSize expected, QStringList& problems) {
    // Returns the image even when its size is wrong, so the caller's other checks still run on it.
    const QImage image(file);
    if (image.isNull()) {
        problems << name + ": cannot be read";
    } else if (image.size() != expected) {
        problems << QStringLiteral("%1: %2x%3, expected %4x%5")
                        .arg(name)
                        .arg(image.width())
                        .arg(image.height())
                        .arg(expected.width())
                        .arg(expected.height());
    }
    return image;
}

}  // namespace

// Expected sizes are scaled: the 285x31 title bar must be 570x62 at scale 2. Only colour types 0
// and 2 pass.
QStringList Verify(const QString& folder, const std::vector<Picture>& pictures, int scale) {
    QStringList problems;
    for (const Picture& picture : pictures) {
        const QString file = folder + '/' + picture.path;
        const QImage image = ReadBack(file, picture.path, picture.size * scale, problems);
        if (image.isNull()) continue;
        const int colourType = PngColourType(file);
        if (colourType != 0 && colourType != 2)
            problems << picture.path + ": PNG colour type " + QString::number(colourType) + " may carry transparency";
        if (!FullyOpaque(image)) problems << picture.path + ": has pixels that are not fully opaque";
    }
    // The white-area checks index pixels by catalogue rectangles, so they run only when every file
    // has been read at its expected size.
    if (problems.isEmpty()) CheckWhiteAreas(folder, scale, problems);
    // Runs whatever else failed, since stray files do not depend on the pictures' contents.
    CheckNoStrays(folder, pictures, problems);
    return problems;
}

QStringList VerifyIcons(const QString& folder, const std::vector<Picture>& icons) {
    QStringList problems;
    for (const Picture& icon : icons) {
        const QString file = folder + '/' + icon.path;
        const QImage image = ReadBack(file, icon.path, icon.size, problems);
        if (image.isNull()) continue;
        if (PngColourType(file) != PngRgba) problems << icon.path + ": PNG without an alpha channel";
        const QPoint middle(image.width() / 2, image.height() / 2);
        // The top-left corner must be fully transparent and the centre pixel fully opaque.
        if (qAlpha(image.pixel(0, 0)) != 0 || qAlpha(image.pixel(middle)) != 255)
            problems << icon.path + ": the ground is not transparent or the shield not opaque";
    }
    CheckNoStrays(folder, icons, problems);
    return problems;
}
