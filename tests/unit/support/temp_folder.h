#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvalen::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder final {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // name may hold '/', which stands for the system's separator.
    std::string Path(std::string_view name) const;
    void Write(std::string_view name, std::string_view bytes) const;
    // The folder and every missing one on its way.
    void MakeFolder(std::string_view name) const;
    std::string Read(std::string_view name) const;
    // Every entry, hidden ones too, sorted.
    std::vector<std::string> Names() const;

private:
    std::string root_;
};

// Tests that rely on permission bits cannot run as root, who ignores them,
// nor on Windows, which has none.
bool PermissionsAreIgnored();

}  // namespace orvalen::testing
