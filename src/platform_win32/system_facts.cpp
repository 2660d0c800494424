#include "platform_win32/system_facts.h"

#include "platform_win32/windows_api.h"
#include <knownfolders.h>
#include <sddl.h>
#include <shlobj.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "store/paths.h"
#include "system/windows_text.h"

namespace orvalen {
namespace {

std::string ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            throw std::runtime_error("cannot tell where the program is: " + WindowsErrorText(GetLastError()));
        if (length < path.size()) {
            path.resize(length);
            return FolderOf(Narrow(path));
        }
        path.resize(path.size() * 2);
    }
}

// Whether a file can be made there: what Windows allows depends on the
// folder's access list, the user's rights and the volume, and only trying
// tells. The file is gone when its handle closes.
bool Writable(const std::string& folder) {
    const std::wstring probe = Widen(JoinPath(folder, ".orvalen-probe-" + std::to_string(GetCurrentProcessId())));
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                    nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

// A regular file: a folder of that name is no mark of setup's.
bool FileThere(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Empty where Windows knows no such folder.
std::string KnownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    const HRESULT found = SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &path);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(path, &CoTaskMemFree);
    return SUCCEEDED(found) && path ? Narrow(path) : std::string();
}

}  // namespace

SettingsLocationFacts GatherSettingsFacts() {
    const std::string folder = ProgramFolder();
    std::vector<std::string> installFolders;
    for (const KNOWNFOLDERID* id : {&FOLDERID_ProgramFiles, &FOLDERID_ProgramFilesX86})
        if (std::string known = KnownFolder(*id); !known.empty()) installFolders.push_back(std::move(known));
    // Where installs for one user go (the user's program files, which not
    // every Windows names by that folder's id).
    if (const std::string local = KnownFolder(FOLDERID_LocalAppData); !local.empty())
        installFolders.push_back(JoinPath(local, "Programs"));
    return {
        .programFolder = folder,
        .programFolderWritable = Writable(folder),
        .installFolders = std::move(installFolders),
        .configHome = KnownFolder(FOLDERID_RoamingAppData),
        .home = "",
        .accountHome = "",
        .configDirs = "",
        .installedMark = FileThere(JoinPath(folder, InstalledMarkName)),
        .settingsFolderName = "Orvalen",
        .systemConfigDirs = "",
    };
}

std::string CurrentUser() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        throw std::runtime_error("cannot tell who runs the program: " + WindowsErrorText(GetLastError()));
    const std::unique_ptr<void, decltype(&CloseHandle)> owned(token, &CloseHandle);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    wchar_t* sid = nullptr;
    if (!GetTokenInformation(token, TokenUser, buffer.data(), size, &size) ||
        !ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(buffer.data())->User.Sid, &sid))
        throw std::runtime_error("cannot tell who runs the program: " + WindowsErrorText(GetLastError()));
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> sidOwned(sid, &LocalFree);
    return Narrow(sid);
}

}  // namespace orvalen
