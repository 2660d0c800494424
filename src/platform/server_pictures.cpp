/*
 * Keeps the clock's pictures as pixmaps inside the X server and draws the window by copying from
 * them there. ForWindow checks the platform, the density and the window's pixel layout, then sends
 * the first picture and copies it into the window, and hands the object out only if the server
 * accepts. After that, Fill and Draw serve ShownFrame::Compose as a canvas, Pixmap sends each
 * picture on first use, and Flush pushes the requests out. Each checked request's sequence number
 * waits in unchecked_ until Refused drains it; refused_, once set there or by Lost, stays set.
 */
#include "platform/server_pictures.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/malloc_owned.h"
#include "platform/picture_set.h"
#include "platform/qt_geometry.h"
#include "shell/standard_ends.h"

namespace orvalen {
namespace {

// Walks every screen, allowed depth and visual the server announced at connection; null when no
// visual has the id.
const xcb_visualtype_t* FindVisual(const xcb_setup_t* setup, xcb_visualid_t id) {
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem; xcb_depth_next(&depth))
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem; xcb_visualtype_next(&visual))
                if (visual.data->visual_id == id) return visual.data;
    return nullptr;
}

// The first pixmap format the server lists for that depth, or null when it lists none.
const xcb_format_t* FindFormat(const xcb_setup_t* setup, std::uint8_t depth) {
    const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
    const xcb_format_t* end = formats + xcb_setup_pixmap_formats_length(setup);
    const xcb_format_t* format = std::find_if(formats, end, [&](const xcb_format_t& f) { return f.depth == depth; });
    return format == end ? nullptr : format;
}

// Narrow ints into the 16-bit signed and unsigned fields that X requests carry.
std::int16_t Coordinate(int value) { return static_cast<std::int16_t>(value); }
std::uint16_t Extent(int value) { return static_cast<std::uint16_t>(value); }

// Whether the server keeps pixels of this depth and visual exactly as an
// opaque 32-bit QImage holds them in memory.
bool SameLayoutAsImages(const xcb_setup_t* setup, std::uint8_t depth, xcb_visualid_t visualId) {
    // QImage's opaque 32-bit format keeps each pixel as a native-endian 0xffRRGGBB word, so rows
    // can be sent as they are only with the host's byte order, 32 bits per pixel, rows padded to
    // 32 bits, and true colour with red, green and blue in those bytes.
    const auto hostOrder = std::endian::native == std::endian::little ? XCB_IMAGE_ORDER_LSB_FIRST
                                                                      : XCB_IMAGE_ORDER_MSB_FIRST;
    const xcb_format_t* format = FindFormat(setup, depth);
    const xcb_visualtype_t* visual = FindVisual(setup, visualId);
    return setup->image_byte_order == hostOrder && format && format->bits_per_pixel == 32 &&
           format->scanline_pad == 32 && visual && visual->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

}  // namespace

std::unique_ptr<ServerPictures> ServerPictures::ForWindow(const PictureSet& pictures, QWidget& window) {
    // The offscreen platform offers the X11 interface too, without a server.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Copies go one to one in device pixels, so the pictures' density must equal the window's
    // pixel ratio.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 ||
        qEnvironmentVariableIsSet("ORVALEN_CLIENT_PAINTING") || window.devicePixelRatio() != pictures.density())
        return nullptr;
    xcb_connection_t* connection = x11->connection();
    // Creates the native window now, to learn its depth and visual.
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto geometry = OwnMalloced(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    const auto attributes =
        OwnMalloced(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, id), nullptr));
    if (!geometry || !attributes || !SameLayoutAsImages(xcb_get_setup(connection), geometry->depth, attributes->visual))
        return nullptr;
    // The constructor is private, hence new rather than make_unique.
    std::unique_ptr<ServerPictures> server(new ServerPictures(pictures, connection, id, geometry->depth));
    // The first picture, sent and copied into the window: a server that
    // refuses it draws nothing of the clock's.
    const xcb_void_cookie_t copy =
        xcb_copy_area_checked(connection, server->Pixmap(0), id, server->gc_, 0, 0, 0, 0, 1, 1);
    server->unchecked_.push_back(copy.sequence);
    if (server->Refused()) {
        WarnOnStandardError(RefusedWords);
        return nullptr;
    }
    // Under "later" the first picture went at the real depth and passed; every Send from here uses
    // the impossible depth.
    if (server->drill_ == Drill::Later) server->drill_ = Drill::All;
    return server;
}

// pixmaps_ starts as PictureCount zeros, one unsent slot per picture id; foreground_ matches the
// colour the context is made with.
ServerPictures::ServerPictures(const PictureSet& pictures, xcb_connection_t* connection, std::uint32_t window,
                               std::uint8_t depth)
    : pictures_(pictures), connection_(connection), window_(window), depth_(depth), gc_(xcb_generate_id(connection)),
      foreground_(Ground.Rgb()), pixmaps_(PictureCount) {
    // No exposure events, since copies come from pixmaps that are always
    // whole.
    const std::uint32_t values[] = {foreground_, 0};
    // The value list follows the mask bits in ascending order, as X requires: foreground first,
    // then graphics exposures off.
    unchecked_.push_back(
        xcb_create_gc_checked(connection_, gc_, window_, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, values)
            .sequence);
    const QByteArray drill = qgetenv("ORVALEN_SERVER_REFUSES");
    // Any non-empty value other than "later" refuses every picture, the first included.
    if (!drill.isEmpty()) drill_ = drill == "later" ? Drill::Later : Drill::All;
}

ServerPictures::~ServerPictures() {
    for (std::uint32_t pixmap : pixmaps_)
        if (pixmap) xcb_free_pixmap(connection_, pixmap);
    xcb_free_gc(connection_, gc_);
    xcb_flush(connection_);
}

// Logical to device pixels: at density 2, (3, 4, 10×5) becomes (6, 8, 20×10).
QRect ServerPictures::Device(QRect rect) const {
    const int d = pictures_.density();
    return {rect.x() * d, rect.y() * d, rect.width() * d, rect.height() * d};
}

void ServerPictures::Fill(const PixelRect& rect, Colour colour) {
    // The context changes only when the colour differs from the last one set, so a run of fills in
    // one colour costs no extra request.
    if (colour.Rgb() != foreground_) {
        foreground_ = colour.Rgb();
        xcb_change_gc(connection_, gc_, XCB_GC_FOREGROUND, &foreground_);
    }
    const QRect r = Device(ToQRect(rect));
    const xcb_rectangle_t area{Coordinate(r.x()), Coordinate(r.y()), Extent(r.width()), Extent(r.height())};
    xcb_poly_fill_rectangle(connection_, window_, gc_, 1, &area);
}

// The source offset is where the clipped part starts inside the picture: a 20×20 picture at (10,
// 10), density 1, clipped to (15, 0, 100×100), copies 15×20 from (5, 0) to (15, 10).
void ServerPictures::Draw(PictureId id, PixelPoint at, const PixelRect& clip) {
    const QRect picture = Device(QRect(QPoint(at.x, at.y), QSize(PictureSize(id).width, PictureSize(id).height)));
    const QRect part = picture & Device(ToQRect(clip));
    if (part.isEmpty()) return;
    xcb_copy_area(connection_, Pixmap(id), window_, gc_, Coordinate(part.x() - picture.x()),
                  Coordinate(part.y() - picture.y()), Coordinate(part.x()), Coordinate(part.y()), Extent(part.width()),
                  Extent(part.height()));
}

void ServerPictures::Flush() { xcb_flush(connection_); }

// The server answers in order: the first look waits for all of them.
bool ServerPictures::Refused() {
    // std::exchange leaves the list empty, so each request is checked once; xcb_request_check
    // waits for the server's answer to that sequence.
    for (const unsigned int sequence : std::exchange(unchecked_, {})) {
        const auto error = OwnMalloced(xcb_request_check(connection_, xcb_void_cookie_t{sequence}));
        if (error) refused_ = true;
    }
    // A broken connection counts as refusal too.
    if (xcb_connection_has_error(connection_) != 0) refused_ = true;
    return refused_;
}

std::optional<bool> ServerPictures::Shows(PixelPoint at, std::uint32_t rgb) {
    const int d = pictures_.density();
    const auto image =
        OwnMalloced(xcb_get_image_reply(connection_,
                                        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_,
                                                      Coordinate(at.x * d), Coordinate(at.y * d), 1, 1, ~0u),
                                        nullptr));
    if (!image) return std::nullopt;
    std::uint32_t pixel = 0;
    // Only the low 24 bits count, the ones the red, green and blue masks cover; a reply shorter
    // than four bytes leaves the pixel at 0.
    if (xcb_get_image_data_length(image.get()) >= 4) std::memcpy(&pixel, xcb_get_image_data(image.get()), 4);
    return (pixel & 0xffffff) == (rgb & 0xffffff);
}

std::uint32_t ServerPictures::Pixmap(PictureId id) {
    std::uint32_t& pixmap = pixmaps_[id];
    // The reference writes the new id into its slot, so later calls return it without a request.
    if (!pixmap) pixmap = Send(pictures_.Image(id));
    return pixmap;
}

// In bands of rows that each fit in one request.
std::uint32_t ServerPictures::Send(const QImage& image) {
    const std::uint32_t pixmap = xcb_generate_id(connection_);
    // A depth no server offers: it must refuse the pixmap and every band.
    constexpr std::uint8_t NoSuchDepth = 3;
    // At depth 3 the pixmap's creation and every band put into it fail; the bands still state
    // depth_, the data's real depth.
    const std::uint8_t depth = drill_ == Drill::All ? NoSuchDepth : depth_;
    unchecked_.push_back(
        xcb_create_pixmap_checked(connection_, depth, pixmap, window_, Extent(image.width()), Extent(image.height()))
            .sequence);
    constexpr std::size_t RequestHeader = 24;
    // The maximum length counts 4-byte units; less the 24-byte header it is the room for pixels
    // per request. With 65535 units and 400-byte rows that is 262116 bytes, bands of 655 rows, and
    // a thousand rows go as 655 and 345.
    const std::size_t room = std::size_t{xcb_get_maximum_request_length(connection_)} * 4 - RequestHeader;
    const int band = std::max(1, static_cast<int>(room / image.bytesPerLine()));
    for (int top = 0; top < image.height(); top += band) {
        const int rows = std::min(band, image.height() - top);
        unchecked_.push_back(xcb_put_image_checked(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc_,
                                                   Extent(image.width()), Extent(rows), 0, Coordinate(top), 0, depth_,
                                                   static_cast<std::uint32_t>(rows * image.bytesPerLine()),
                                                   image.constScanLine(top))
                                 .sequence);
    }
    return pixmap;
}

}  // namespace orvalen
