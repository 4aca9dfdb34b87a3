#include "win/module.h"

// The linker puts this symbol at the start of every image.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace velk {

HINSTANCE ThisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string ModulePath() {
    constexpr DWORD kLongestPath = 1024;
    std::string path(kLongestPath, '\0');
    path.resize(GetModuleFileNameA(ThisModule(), path.data(), kLongestPath));
    return path;
}

}  // namespace velk
