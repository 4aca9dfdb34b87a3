// A small container for the control.
//
//   example.exe            shows a schema to play with
//   example.exe FILE.bmp   saves its diagram and ends
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

#include "container.h"

namespace example {
namespace {

constexpr char kTitle[] = "Velk example: a ferry line";
constexpr SIZE kWindowSize = {1240, 820};

// Empty until the window exists. Windows sends the first messages while the window is still being
// created, so WindowProc has to test it.
std::optional<Container> container;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only ends the message loop. DefWindowProcA would destroy the window at once, while the
    // container still uses it.
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    try {
        if (container && container->OnMessage(message, wParam)) return 0;
    } catch (const std::exception& error) {
        MessageBoxA(window, error.what(), kTitle, MB_ICONERROR);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateMainWindow() {
    const WNDCLASSA type = {.lpfnWndProc = WindowProc,
                            .hInstance = GetModuleHandleA(nullptr),
                            .hIcon = LoadIcon(nullptr, IDI_APPLICATION),
                            .hCursor = LoadCursor(nullptr, IDC_ARROW),
                            .lpszClassName = "VelkExample"};
    RegisterClassA(&type);
    RECT desktop = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
    return CreateWindowA(type.lpszClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                         CW_USEDEFAULT, 0, std::min(kWindowSize.cx, desktop.right - desktop.left),
                         std::min(kWindowSize.cy, desktop.bottom - desktop.top), nullptr, nullptr,
                         type.hInstance, nullptr);
}

std::string ProgramFolder() {
    char path[MAX_PATH] = {};
    const std::string program(path, GetModuleFileNameA(nullptr, path, sizeof(path)));
    // Keeps the last backslash, so a file name can be appended directly: C:\demo\example.exe gives
    // C:\demo\.
    return program.substr(0, program.rfind('\\') + 1);
}

void Run(const char* pictureFile) {
    const HWND window = CreateMainWindow();
    container.emplace(window, ProgramFolder());
    ShowWindow(window, SW_SHOW);
    // Leaves before the message loop, so the program ends once the picture is saved.
    if (pictureFile) return container->SavePicture(pictureFile);
    // GetMessageA returns 0 for WM_QUIT and -1 for an error; both end the loop.
    for (MSG message; GetMessageA(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

}  // namespace
}  // namespace example

int main(int count, char** arguments) {
    int status = 0;
    OleInitialize(nullptr);
    try {
        example::Run(count > 1 ? arguments[1] : nullptr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        status = 1;
    }
    // Must come before OleUninitialize: left to the end of the program, the container would be
    // destroyed after OLE had shut down. It runs after a failure too, and does nothing if there is
    // no container.
    example::container.reset();
    OleUninitialize();
    return status;
}
