// Feeds arbitrary bytes as "setting.dat" through the whole startup: the
// store's read, the number conversion, the settings fields, the layout and
// options they select, and the first tick. Nothing a user can write there
// may crash the clock or leave it without a face.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/fakes.h"
#include "support/temp_folder.h"

namespace {

// One folder for the whole run, removed as the fuzzer exits.
const orvalen::testing::TempFolder& Folder() {
    static const orvalen::testing::TempFolder folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folder().Write("setting.dat", std::string_view(reinterpret_cast<const char*>(data), size));
    orvalen::testing::FormRig rig;
    rig.services.folder = Folder().Path("");
    rig.services.SetTime({2028, 2, 29, 23, 59, 59});
    rig.form.Load();

    const orvalen::MainWindowModel& w = rig.form.window;
    const bool aFace = w.WidthPixels() == 283 &&
                       (w.HeightPixels() == 386 || w.HeightPixels() == 415 || w.HeightPixels() == 104 ||
                        w.HeightPixels() == 133 || w.HeightPixels() == 285 || w.HeightPixels() == 314);
    if (!aFace || w.CollapsedHeight != w.Height() || !w.Visible) std::abort();
    return 0;
}
