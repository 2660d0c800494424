/*
 * Stores the window's size in whole pixels, rounding twips on set and converting back on read.
 * Place pairs the public Left and Top fields, converted on each call, with that stored size.
 */
#include "face/main_window_model.h"

#include <algorithm>

#include "common/units.h"

namespace orvalen {

MainWindowModel::MainWindowModel()
    : widthPixels_(TwipsToPixels(DesignClientWidth)), heightPixels_(TwipsToPixels(DesignClientHeight)) {}

// A negative size is no size at all.
void MainWindowModel::SetWidth(double twips) { widthPixels_ = std::max(0, TwipsToPixels(twips)); }
void MainWindowModel::SetHeight(double twips) { heightPixels_ = std::max(0, TwipsToPixels(twips)); }
double MainWindowModel::Width() const { return PixelsToTwips(widthPixels_); }
double MainWindowModel::Height() const { return PixelsToTwips(heightPixels_); }

// LeftTwips and TopTwips are public and may change at any time, so they are converted here rather
// than stored in pixels.
PixelRect MainWindowModel::Place() const {
    return {TwipsToPixels(LeftTwips), TwipsToPixels(TopTwips), widthPixels_, heightPixels_};
}

}  // namespace orvalen
