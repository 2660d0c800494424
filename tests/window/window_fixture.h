#pragma once

// The real Qt layer on the offscreen platform, fed by a settable clock.

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/picture_set.h"
#include "platform/qt_platform.h"

namespace orvalen::testing {

class SettableClock final : public ClockSource {
public:
    LocalDateTime time{2003, 4, 19, 18, 10, 39};
    WallTime WallNow() override { return {}; }
    LocalDateTime Now() override { return time; }
};

class WindowTest : public ::testing::Test {
public:
    // The pictures as the tests expect them, apart from the clock's own set.
    static const PictureSet& Pictures() {
        static const PictureSet pictures(qApp->devicePixelRatio());  // needs the application
        return pictures;
    }
    static QImage Picture(PictureId id) { return Pictures()[id].toImage().convertToFormat(QImage::Format_RGB32); }

protected:
    WindowTest() { platform.Start(); }

    // What the main window shows now, one pixel per device pixel.
    QImage Shot() {
        QCoreApplication::processEvents();
        return platform.clockWindow().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    void Tick() { platform.app().ClockTick(); }
    MainForm& form() { return platform.app().Main(); }

    SettableClock clock;
    QtPlatform platform{clock};
};

}  // namespace orvalen::testing
