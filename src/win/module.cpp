#include "win/module.h"

#include "win/variant.h"

// The linker puts this symbol at the start of every image.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace velk {

HINSTANCE ThisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

void PinModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const char*>(ThisModule()), &module);
}

std::string ModulePath() {
    return Narrow(WideModulePath());
}

std::wstring WideModulePath() {
    constexpr DWORD kLongestPath = 1024;
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(ThisModule(), path.data(), kLongestPath));
    return path;
}

std::string ModuleDirectory() {
    const std::wstring path = WideModulePath();
    return Narrow(path.substr(0, path.rfind(L'\\') + 1));
}

std::string LoadText(UINT id) {
    char text[256];
    return std::string(text, LoadStringA(ThisModule(), id, text, sizeof(text)));
}

}  // namespace velk
