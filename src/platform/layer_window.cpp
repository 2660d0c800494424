#include "platform/layer_window.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QStyleHints>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <string>

#include "face/shown_frame.h"
#include "platform/face_drawing.h"
#include "platform/layer_shell.h"
#include "platform/picture_set.h"
#include "platform/qt_geometry.h"
#include "shell/standard_ends.h"

namespace orvalen {

// Shared memory the compositor reads the buffers from, one mapping for all.
struct LayerWindow::Pool {
    explicit Pool(const WaylandLibrary& library) : wayland(library) {}
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const WaylandLibrary& wayland;
    int fd = -1;
    void* memory = MAP_FAILED;
    std::size_t bytes = 0;
    wl_proxy* pool = nullptr;

    ~Pool() {
        if (pool != nullptr) wayland.Destroy(pool, wayland::DestroyPool);
        if (memory != MAP_FAILED) munmap(memory, bytes);
        if (fd >= 0) close(fd);
    }
};

// A buffer the compositor shows while it holds it (busy), and what of it is
// out of date: drawn since another buffer was shown.
struct LayerWindow::Buffer {
    Buffer(const WaylandLibrary& library, LayerWindow& window) : wayland(library), owner(&window) {}
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    const WaylandLibrary& wayland;
    wl_proxy* buffer = nullptr;
    QImage image;
    QRegion stale;
    bool busy = false;
    LayerWindow* owner = nullptr;

    ~Buffer() {
        if (buffer != nullptr) wayland.Destroy(buffer, wayland::DestroyBuffer);
    }
};

namespace {

// A canvas of ShownFrame::Compose over a buffer's pixels, in the window's
// logical pixels at the pictures' density: fills and copies of rows, as
// the X server's copies are, with none of a painter's setting up, which
// cost more than the dial it drew.
class BufferCanvas final {
public:
    BufferCanvas(QImage& buffer, const PictureSet& pictures)
        : buffer_(buffer), pictures_(pictures), density_(pictures.density()) {}

    void Fill(const PixelRect& rect, Colour colour) {
        const QRect area = Device(rect) & buffer_.rect();
        const std::uint32_t pixel = 0xff000000u | colour.Rgb();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(buffer_.scanLine(y));
            std::fill(row + area.left(), row + area.left() + area.width(), pixel);
        }
    }

    void Draw(PictureId id, PixelPoint at, const PixelRect& clip) {
        const QImage picture = pictures_[id].toImage().convertToFormat(QImage::Format_RGB32);
        const QRect place(at.x * density_, at.y * density_, picture.width(), picture.height());
        const QRect part = place & Device(clip) & buffer_.rect();
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(buffer_.scanLine(y) + part.left() * 4,
                        picture.constScanLine(y - place.top()) + (part.left() - place.left()) * 4,
                        static_cast<std::size_t>(part.width()) * 4);
    }

private:
    QRect Device(const PixelRect& rect) const {
        return {rect.left * density_, rect.top * density_, rect.width * density_, rect.height * density_};
    }

    QImage& buffer_;
    const PictureSet& pictures_;
    int density_;
};

// The face drawn by the window itself.
class LayerWindowFace final : public FaceDrawing {
public:
    LayerWindowFace(LayerWindow& window, const PictureSet& pictures) : window_(window), pictures_(pictures) {}

    bool DrawsOnScreen() const override { return true; }
    bool Showing(const QWidget&) const override { return window_.Drawn(); }
    void Changed(QWidget&, const ShownFrame& frame, const QRegion& changed) override {
        window_.Draw(frame, pictures_, changed);
    }
    void Paint(QWidget&, const ShownFrame& frame, const QRegion& region) override {
        window_.Draw(frame, pictures_, region);
    }
    void LoadTheRest() override {
        for (PictureId id = 0; id < PictureCount; ++id)
            if (id != picture::DialogBackground) pictures_[id];
    }

private:
    LayerWindow& window_;
    const PictureSet& pictures_;
};

}  // namespace

LayerWindow::LayerWindow(LayerShell& shell, WindowEvents events)
    : shell_(shell), events_(std::move(events)), role_(shell, *this, wayland::BottomLayer, false,
                                                       {[stands = events_.stands](PixelPoint place) {
                                                            if (stands) stands({place, false, std::nullopt});
                                                        },
                                                        [this] {
                                                            Hide();
                                                            if (events_.closed) events_.closed();
                                                        }}) {
    shell_.Pointer().Hear(role_, [this](const LayerPointer::Heard& heard) { Heard(heard); });
    shell_.OnOutputsChanged([this] { OutputsChanged(); });
}

LayerWindow::~LayerWindow() {
    shell_.OnOutputsChanged({});
    Hide();
    buffers_.clear();
    pool_.reset();
    shell_.Flush();
}

DesktopPoint LayerWindow::PointerOf(const QMouseEvent& event, const PixelRect& place) const {
    return {event.position().x() + place.left, event.position().y() + place.top};
}

int LayerWindow::Density() const { return DensityFor(scale_); }

std::unique_ptr<FaceDrawing> LayerWindow::OwnDrawing(const PictureSet& pictures) {
    return std::make_unique<LayerWindowFace>(*this, pictures);
}

// The output the core settled on, by its area; while the two connections
// disagree on the outputs for a moment, the one it stands on, or the one
// that holds its corner.
std::optional<LayerShell::Output> LayerWindow::OutputFor(const PixelRect& place,
                                                         const std::optional<PixelRect>& screen) const {
    const std::vector<LayerShell::Output> outputs = shell_.Outputs();
    const auto find = [&](auto&& matches) -> std::optional<LayerShell::Output> {
        const auto found = std::find_if(outputs.begin(), outputs.end(), matches);
        if (found == outputs.end()) return std::nullopt;
        return *found;
    };
    if (screen)
        if (auto output = find([&](const LayerShell::Output& o) { return o.area == *screen; })) return output;
    if (role_.Given())
        if (auto output = find([&](const LayerShell::Output& o) { return o.name == output_; })) return output;
    if (auto output = find([&](const LayerShell::Output& o) { return o.area.Contains(place.TopLeft()); }))
        return output;
    if (outputs.empty()) return std::nullopt;
    return outputs.front();
}

// A new size comes with its buffer in the same commit, drawn whole: the
// strip slides out with its picture.
void LayerWindow::Show(const PixelRect& place, const std::optional<PixelRect>& screen) {
    const std::optional<LayerShell::Output> output = OutputFor(place, screen);
    if (!output) return;
    if (!role_.Given() || output->name != output_ || output->area.TopLeft() != origin_) return MakeOn(*output, place);
    const PixelRect asked = role_.Asked();
    if (place == asked) return;
    bool attached = false;
    if (place.width != asked.width || place.height != asked.height) {
        damage_ = QRegion(0, 0, place.width, place.height);
        attached = Attach(place);
    }
    role_.Ask(place);
    // The role's commit took the buffer along.
    if (attached) Committed();
}

void LayerWindow::MakeOn(const LayerShell::Output& output, const PixelRect& place) {
    Hide();
    const int density = Density();
    output_ = output.name;
    origin_ = output.area.TopLeft();
    scale_ = output.scale;
    surface_ = shell_.RequestOnQueue(shell_.Compositor(), wayland::CreateSurface, {WireNewId()},
                                     shell_.Wayland().surface, shell_.CompositorVersion());
    // A new surface shows its buffers at scale 1 until told otherwise.
    bufferScale_ = 1;
    role_.Give(surface_, output.output, origin_, place);
    damage_ = QRegion(0, 0, place.width, place.height);
    Commit();
    if (Density() != density && events_.rescaled)
        QMetaObject::invokeMethod(this, events_.rescaled, Qt::QueuedConnection);
}

void LayerWindow::Hide() {
    role_.Drop();
    if (surface_ != nullptr) shell_.Wayland().Destroy(surface_, wayland::DestroySurface);
    surface_ = nullptr;
    // A buffer the surface held is the compositor's no more.
    for (const auto& buffer : buffers_) buffer->busy = false;
    drawn_ = false;
    shell_.Flush();
}

void LayerWindow::OutputsChanged() {
    if (!role_.Given()) return;
    for (const LayerShell::Output& output : shell_.Outputs()) {
        if (output.name != output_) continue;
        if (output.area.TopLeft() != origin_) MakeOn(output, role_.Asked());
        if (output.scale == scale_) return;
        scale_ = output.scale;
        if (events_.rescaled) QMetaObject::invokeMethod(this, events_.rescaled, Qt::QueuedConnection);
        return;
    }
}

void LayerWindow::Draw(const ShownFrame& frame, const PictureSet& pictures, const QRegion& changed) {
    // Other pictures are another density: all of it anew.
    if (pictures_ != &pictures) damage_ = QRegion(0, 0, role_.Asked().width, role_.Asked().height);
    frame_ = &frame;
    pictures_ = &pictures;
    damage_ += changed;
    Commit();
}

// The changes drawn into a buffer the compositor does not hold, which is
// then shown. With both held, the frame waits for the first let go.
void LayerWindow::Commit() {
    if (!role_.Given() || !Attach(role_.Asked())) return;
    shell_.Wayland().Request(surface_, wayland::Commit, {});
    Committed();
}

void LayerWindow::Committed() {
    drawn_ = true;
    shell_.Flush();
}

// Draws what changed into a free buffer of the place's size and attaches
// it, for the surface's next commit; false where nothing was attached.
bool LayerWindow::Attach(const PixelRect& place) {
    if (frame_ == nullptr || damage_.isEmpty()) return false;
    const int density = pictures_->density();
    const QRegion whole(0, 0, place.width, place.height);
    MakeBuffers(place.width * density, place.height * density);
    const auto free = std::find_if(buffers_.begin(), buffers_.end(), [](const auto& buffer) { return !buffer->busy; });
    if (free == buffers_.end()) return false;
    for (const auto& buffer : buffers_) buffer->stale += damage_;
    Buffer& buffer = **free;
    BufferCanvas canvas(buffer.image, *pictures_);
    for (const QRect& rect : buffer.stale& whole) frame_->Compose(canvas, FromQRect(rect));
    buffer.stale = QRegion();
    const WaylandLibrary& wayland = shell_.Wayland();
    if (bufferScale_ != density) {
        bufferScale_ = density;
        wayland.Request(surface_, wayland::SetBufferScale, {WireInt(density)});
    }
    wayland.Request(surface_, wayland::Attach, {WireObject(buffer.buffer), WireInt(0), WireInt(0)});
    for (const QRect& rect : damage_& whole)
        wayland.Request(surface_, wayland::DamageBuffer,
                        {WireInt(rect.x() * density), WireInt(rect.y() * density), WireInt(rect.width() * density),
                         WireInt(rect.height() * density)});
    buffer.busy = true;
    damage_ = QRegion();
    return true;
}

// A frame that found both buffers busy goes now.
void LayerWindow::Released(void* data, wl_proxy*) {
    auto* buffer = static_cast<Buffer*>(data);
    buffer->busy = false;
    buffer->owner->Commit();
}

// Two buffers of the size, in one pool; the ones there are kept while they
// fit. A new pair holds nothing yet: all of it is drawn.
void LayerWindow::MakeBuffers(int width, int height) {
    if (!buffers_.empty() && buffers_.front()->image.width() == width && buffers_.front()->image.height() == height)
        return;
    buffers_.clear();
    pool_.reset();
    const WaylandLibrary& wayland = shell_.Wayland();
    const int stride = width * 4;
    const std::size_t each = static_cast<std::size_t>(stride) * height;
    auto pool = std::make_unique<Pool>(wayland);
    pool->bytes = 2 * each;
    pool->fd = memfd_create("orvalen", MFD_CLOEXEC);
    if (pool->fd >= 0 && ftruncate(pool->fd, static_cast<off_t>(pool->bytes)) == 0)
        pool->memory = mmap(nullptr, pool->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, pool->fd, 0);
    // Better a clear end than a clock that shows nothing.
    if (pool->memory == MAP_FAILED)
        ReportErrorAndEnd("cannot make shared memory for the clock's pictures: " + std::string(std::strerror(errno)));
    pool->pool = wayland.Request(shell_.Shm(), wayland::CreatePool,
                                 {WireNewId(), WireInt(pool->fd), WireInt(static_cast<std::int32_t>(pool->bytes))},
                                 wayland.shmPool, 1);
    for (int i = 0; i < 2; ++i) {
        auto buffer = std::make_unique<Buffer>(wayland, *this);
        buffer->buffer = wayland.Request(pool->pool, wayland::CreateBuffer,
                                         {WireNewId(), WireInt(static_cast<std::int32_t>(i * each)), WireInt(width),
                                          WireInt(height), WireInt(stride), WireUint(wayland::FormatXrgb8888)},
                                         wayland.buffer, 1);
        static const wayland::BufferListener listener{Released};
        wayland.addListener(buffer->buffer, Handlers(listener), buffer.get());
        buffer->image =
            QImage(static_cast<uchar*>(pool->memory) + i * each, width, height, stride, QImage::Format_RGB32);
        buffer->stale = QRegion(0, 0, width, height);
        buffers_.push_back(std::move(buffer));
    }
    pool_ = std::move(pool);
}

// The pointer as Qt would give it: a press soon after the last one, near
// it, is a double-click instead (which ends in its own release).
void LayerWindow::Heard(const LayerPointer::Heard& heard) {
    const HeardPointer& pointer = events_.pointer;
    switch (heard.kind) {
        case LayerPointer::Heard::Entered: shell_.Pointer().ShowCursor(heard.serial, scale_); return;
        case LayerPointer::Heard::Moved:
            if (pointer.moved) pointer.moved(heard.at, heard.held);
            return;
        case LayerPointer::Heard::Released:
            if (pointer.released) pointer.released(heard.at, heard.held);
            return;
        case LayerPointer::Heard::Pressed: break;
    }
    const QStyleHints* hints = QGuiApplication::styleHints();
    const bool twice = lastPress_ &&
                       heard.time - lastPress_->time < static_cast<std::uint32_t>(hints->mouseDoubleClickInterval()) &&
                       std::abs(heard.at.x - lastPress_->at.x) <= hints->mouseDoubleClickDistance() &&
                       std::abs(heard.at.y - lastPress_->at.y) <= hints->mouseDoubleClickDistance();
    if (twice) {
        lastPress_.reset();
        if (pointer.doubleClicked) pointer.doubleClicked(heard.at);
        return;
    }
    lastPress_ = heard;
    if (pointer.pressed) pointer.pressed(heard.at);
}

}  // namespace orvalen
