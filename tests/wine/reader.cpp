// A screen reader's view of orvalen.exe, from another process, through
// Windows' accessibility interface (MSAA), as the tests under Wine need it:
//   reader tree clock|dialog       the window's object and its children, a line each:
//                                  role | name | description or state | action
//   reader press clock|dialog NAME the default action of the child named NAME
//   reader foreground              the clock brought to the front, as Alt+Tab does
//   reader listen SECONDS          "listening", then each change of the clock's
//                                  description as "Orvalen: words", for SECONDS
// Waits up to ten seconds for the window. Writes UTF-8; ends with status 0,
// or 1 and a line on standard error.

#include <oleacc.h>
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Converts with two calls: the first, given no buffer, returns the byte count, and the second
// fills a string of exactly that size. The length is passed explicitly, so no terminator is
// written. Empty text returns early because a zero length makes the call fail.
std::string Utf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::string out(
        static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
    return out;
}

// WriteFile sends the bytes straight to the standard handle with one newline added. Nothing waits
// in a buffer when Fail ends the process with ExitProcess.
void Write(DWORD standard, const std::string& line) {
    const std::string text = line + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(standard), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

[[noreturn]] void Fail(const std::string& why) {
    Write(STD_ERROR_HANDLE, "reader: " + why);
    ExitProcess(1);
}

// The clock's window, or its dialog's, by title and class.
HWND Find(bool dialog) {
    // The search state travels through LPARAM because the callback is a captureless lambda
    // converted to a plain function pointer.
    struct Search {
        bool dialog;
        HWND found = nullptr;
    } search{dialog};
    // 200 tries at most, 50 ms apart, make the ten seconds the tool waits for the window.
    for (int tries = 0; tries < 200 && !search.found; ++tries) {
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(data);
                // Sixteen characters hold "Orvalen" whole. A longer title is cut off and so never
                // compares equal.
                wchar_t title[16] = L"";
                wchar_t name[64] = L"";
                GetWindowTextW(window, title, 16);
                GetClassNameW(window, name, 64);
                // Only visible windows titled Orvalen count. The class then tells them apart:
                // "OrvalenSettings" is the dialog, and any other class is taken as the clock.
                if (std::wstring_view(title) != L"Orvalen" || !IsWindowVisible(window)) return TRUE;
                if ((std::wstring_view(name) == L"OrvalenSettings") != s.dialog) return TRUE;
                s.found = window;
                // Returning FALSE stops the enumeration at the first match.
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (!search.found) Sleep(50);
    }
    if (!search.found) Fail(std::string("no ") + (dialog ? "dialog" : "clock") + " window");
    return search.found;
}

// The client object carries the window's contents and their children. A failure here ends the tool
// with the HRESULT in the message.
IAccessible* ClientOf(HWND window) {
    IAccessible* object = nullptr;
    const HRESULT result =
        AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object));
    if (FAILED(result) || !object) Fail("no accessible object for the window: " + std::to_string(result));
    return object;
}

// An integer VARIANT names a child by id. CHILDID_SELF (0) names the object itself.
VARIANT Child(LONG id) {
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// Take owns the BSTR: it converts and then frees it. SysFreeString accepts null, so callers pass
// whatever a get_acc call left, even after a failure that left it null.
std::string Take(BSTR text) {
    const std::string out = text ? Utf8({text, SysStringLen(text)}) : std::string();
    SysFreeString(text);
    return out;
}

struct Element {
    IAccessible* object;
    LONG id;
};

std::string Name(const Element& e) {
    BSTR name = nullptr;
    e.object->get_accName(Child(e.id), &name);
    return Take(name);
}

// Each property is asked for separately, and missing ones drop out. A line reads role | name, then
// description, "checked", default action and shortcut, each only when present. Only the checked
// state is reported.
std::string Line(const Element& e) {
    VARIANT role{};
    VARIANT state{};
    BSTR description = nullptr;
    BSTR action = nullptr;
    BSTR shortcut = nullptr;
    e.object->get_accRole(Child(e.id), &role);
    e.object->get_accState(Child(e.id), &state);
    e.object->get_accDescription(Child(e.id), &description);
    e.object->get_accDefaultAction(Child(e.id), &action);
    e.object->get_accKeyboardShortcut(Child(e.id), &shortcut);
    wchar_t roleText[64] = L"";
    GetRoleTextW(role.vt == VT_I4 ? static_cast<DWORD>(role.lVal) : 0, roleText, 64);
    std::string line = Utf8(roleText) + " | " + Name(e);
    if (std::string words = Take(description); !words.empty()) line += " | " + words;
    if (state.vt == VT_I4 && (state.lVal & STATE_SYSTEM_CHECKED)) line += " | checked";
    if (std::string words = Take(action); !words.empty()) line += " | " + words;
    if (std::string words = Take(shortcut); !words.empty()) line += " | " + words;
    return line;
}

// The object itself, then its children: its simple elements, or, for a
// child window, that window's own client object.
std::vector<Element> Elements(IAccessible* object) {
    // Element 0 is always the object itself, which is why Press starts its search at 1.
    std::vector<Element> elements{{object, CHILDID_SELF}};
    LONG count = 0;
    object->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG got = 0;
    // AccessibleChildren may return fewer than asked for, so the loop runs to got rather than
    // count.
    if (count > 0 && FAILED(AccessibleChildren(object, 0, count, children.data(), &got))) Fail("no children");
    for (LONG i = 0; i < got; ++i) {
        if (children[i].vt == VT_I4) {
            elements.push_back({object, children[i].lVal});
        } else if (children[i].vt == VT_DISPATCH) {
            IAccessible* child = nullptr;
            HWND window = nullptr;
            children[i].pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&child));
            if (child && SUCCEEDED(WindowFromAccessibleObject(child, &window)) && window)
                elements.push_back({ClientOf(window), CHILDID_SELF});
        }
    }
    return elements;
}

void Tree(bool dialog) {
    for (const Element& e : Elements(ClientOf(Find(dialog)))) Write(STD_OUTPUT_HANDLE, Line(e));
}

void Press(bool dialog, const std::string& name) {
    const std::vector<Element> elements = Elements(ClientOf(Find(dialog)));
    // The first child whose name matches is pressed, and any later duplicates are ignored.
    for (std::size_t i = 1; i < elements.size(); ++i) {
        if (Name(elements[i]) != name) continue;
        const HRESULT result = elements[i].object->accDoDefaultAction(Child(elements[i].id));
        if (FAILED(result)) Fail("the action of " + name + " failed: " + std::to_string(result));
        return;
    }
    Fail("no child named " + name);
}

void CALLBACK DescriptionChanged(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    IAccessible* accessible = nullptr;
    VARIANT which{};
    // The callback gets only the window, object id and child id, and turns them into an object and
    // a child VARIANT. Events it cannot resolve are skipped.
    if (FAILED(AccessibleObjectFromEvent(window, object, child, &accessible, &which)) || !accessible) return;
    BSTR description = nullptr;
    accessible->get_accDescription(which, &description);
    // The line reads "name: description". which.lVal is taken as the child id.
    Write(STD_OUTPUT_HANDLE, Name({accessible, which.lVal}) + ": " + Take(description));
    accessible->Release();
}

// An out-of-context hook, whose events come as messages to this thread.
void Listen(DWORD seconds) {
    DWORD process = 0;
    GetWindowThreadProcessId(Find(false), &process);
    // The hook is limited to the clock's process, and 0 for the thread takes all of that process's
    // threads. Out of context, no module is needed.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr,
                                               DescriptionChanged, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!hook) Fail("cannot listen");
    Write(STD_OUTPUT_HANDLE, "listening");
    // Out-of-context events arrive as messages to this thread, so they must be dispatched for the
    // callback to run. Waiting at most 50 ms at a time keeps the deadline checked; listen 3 stops
    // about 3000 ms after it starts.
    for (const ULONGLONG end = GetTickCount64() + seconds * 1000ull; GetTickCount64() < end;) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    UnhookWinEvent(hook);
}

bool IsDialog(const std::wstring& which) {
    // Fail ends the process, so only "clock" or "dialog" reaches the return.
    if (which != L"clock" && which != L"dialog") Fail("clock or dialog, not " + Utf8(which));
    return which == L"dialog";
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    // COM must be initialised on this thread before any accessibility call.
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) Fail("no COM");
    const std::wstring command = argc > 1 ? argv[1] : L"";
    // Each command needs its exact argument count. Anything else prints the usage line and ends
    // with status 1.
    if (command == L"tree" && argc == 3) Tree(IsDialog(argv[2]));
    else if (command == L"press" && argc == 4) Press(IsDialog(argv[2]), Utf8(argv[3]));
    else if (command == L"foreground" && argc == 2) SetForegroundWindow(Find(false));
    else if (command == L"listen" && argc == 3) Listen(static_cast<DWORD>(std::stoul(Utf8(argv[2]))));
    else Fail("usage: reader tree|press|foreground|listen ...");
    return 0;
}
