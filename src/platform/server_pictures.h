#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/ground.h"
#include "common/pixel_rect.h"
#include "face/pictures.h"

class QWidget;
struct xcb_connection_t;

namespace orvalen {

class PictureSet;

// The pictures as pixmaps inside the X server, each sent once on first use,
// and a window drawn from them by copies inside the server: no painting in
// the program, no image sent per frame, and no completion event that would
// wake the program again after every frame.
//
// Every request that makes something in the server is checked, and the
// window's first frame is read back, so that a server that refuses what the
// clock asks (out of memory, a request too long, a drawable it does not
// know) or loses what it drew shows as Refused(), and the face is painted
// through Qt instead: never a blank window. ORVALEN_SERVER_REFUSES makes the
// server refuse the pictures, for the tests: "later" every one but the
// first, which the check at the start sends, anything else all of them.
class ServerPictures final {
public:
    // What the clock says on standard error when the server refuses.
    static constexpr char RefusedWords[] = "the X server refused the clock's pictures; the clock paints them itself";

    // Null when the window does not show on X11 at the pictures' density in
    // the 32-bit true-colour layout of their images, when the server refuses
    // the first picture, and when ORVALEN_CLIENT_PAINTING is set (to compare
    // the two ways).
    static std::unique_ptr<ServerPictures> ForWindow(const PictureSet& pictures, QWidget& window);
    ~ServerPictures();
    ServerPictures(const ServerPictures&) = delete;
    ServerPictures& operator=(const ServerPictures&) = delete;

    // A canvas of ShownFrame::Compose, in logical pixels of the window: a
    // filled rectangle, and the part of a picture standing at `at` that lies
    // in clip.
    void Fill(const PixelRect& rect, Colour colour);
    void Draw(PictureId id, PixelPoint at, const PixelRect& clip);
    void Flush();

    // The picture's pixmap in the server, sent on first use.
    std::uint32_t Pixmap(PictureId id);

    const PictureSet& Pictures() const { return pictures_; }

    // Whether the server refused anything asked so far: one round trip when
    // something was made since the last look, none otherwise.
    bool Refused();
    // Whether the window's pixel at `at` (logical) shows the colour the
    // frame drew there. No answer while the server does not show the window
    // (a window manager may take it off the screen for a moment right after
    // it appeared): the server then keeps no pixels to give back.
    std::optional<bool> Shows(PixelPoint at, std::uint32_t rgb);
    // The server lost what was drawn: refused from then on.
    void Lost() { refused_ = true; }

private:
    ServerPictures(const PictureSet& pictures, xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth);
    std::uint32_t Send(const QImage& image);
    QRect Device(QRect rect) const;

    const PictureSet& pictures_;
    xcb_connection_t* connection_;
    std::uint32_t window_;
    std::uint8_t depth_;
    std::uint32_t gc_;
    std::uint32_t foreground_;            // the colour the context fills with
    std::vector<std::uint32_t> pixmaps_;  // 0 until sent
    // Requests not yet looked at, by their sequence numbers.
    std::vector<unsigned int> unchecked_;
    bool refused_ = false;
    // ORVALEN_SERVER_REFUSES: from which picture on the server is made to refuse.
    enum class Drill : std::uint8_t { None, All, Later } drill_ = Drill::None;
};

}  // namespace orvalen
