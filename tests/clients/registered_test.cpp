// The module in the hands of clients that others wrote: regsvr32, VBScript and atl.dll.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kProgId[] = "VELK2.VelkCtrl.1";

// The option /s keeps away message boxes, which would wait for a click. The path is quoted because
// it may contain spaces, and exit code 0 means success.
bool Regsvr32(const std::string& options) {
    return std::system(("regsvr32 /s " + options + " \"" + Server::Get().Path() + "\"").c_str()) ==
           0;
}

std::string OutputOf(const std::string& command) {
    std::string output;
    // Text mode turns each CR LF into a single newline, which is how the expected output is
    // written.
    const UniqueHandle<std::FILE*, _pclose> pipe(_popen(command.c_str(), "rt"));
    // An int keeps EOF apart from the byte 0xFF.
    for (int c = 0; (c = std::fgetc(pipe.get())) != EOF;) output += static_cast<char>(c);
    return output;
}

std::string ClassValue(const std::string& key, const char* name = nullptr) {
    // Zeroed, so that a missing value reads as an empty string.
    std::array<char, MAX_PATH> value{};
    DWORD size = value.size();
    RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value.data(), &size);
    return value.data();
}

// Goes depth first with one open key per level. A key that cannot be opened is still listed, and
// the enumeration on its null handle ends at once.
void CollectKeys(const std::string& path, std::set<std::string>& keys) {
    HKEY opened = nullptr;
    RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &opened);
    const UniqueHandle<HKEY, RegCloseKey> key(opened);
    keys.insert(path);
    std::array<char, MAX_PATH> name{};
    for (DWORD i = 0; RegEnumKeyA(opened, i, name.data(), name.size()) == ERROR_SUCCESS; ++i) {
        CollectKeys(path + "\\" + name.data(), keys);
    }
}

// Reads the machine-wide keys alone, without those of the current user that HKEY_CLASSES_ROOT
// merges in.
std::set<std::string> AllClassKeys() {
    std::set<std::string> keys;
    CollectKeys("Software\\Classes", keys);
    return keys;
}

std::vector<std::string> Difference(const std::set<std::string>& a,
                                    const std::set<std::string>& b) {
    std::vector<std::string> keys;
    // Being symmetric, it shows keys that vanished as well as keys that were added. It needs
    // sorted input, which the sets provide.
    std::ranges::set_symmetric_difference(a, b, std::back_inserter(keys));
    return keys;
}

TEST(Regsvr32, RegistersTheControlAndLeavesNothingBehind) {
    const std::set<std::string> before = AllClassKeys();
    ASSERT_TRUE(Regsvr32(""));

    // The CLSID is looked up through the ProgID, as a client would do it. Without that entry the
    // key would be a bare "CLSID\" and the checks below would fail.
    const std::string key = "CLSID\\" + ClassValue(kProgId + std::string("\\CLSID"));
    const std::string& path = Server::Get().Path();
    EXPECT_EQ(ClassValue(key), "Velk2 Control");
    EXPECT_EQ(ClassValue(key + "\\ProgID"), kProgId);
    EXPECT_EQ(ClassValue(key + "\\InprocServer32"), path);
    EXPECT_EQ(ClassValue(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
    // The number is stored as decimal text, here 655761.
    EXPECT_EQ(ClassValue(key + "\\MiscStatus\\1"), std::to_string(0xA0191));
    EXPECT_EQ(ClassValue(key + "\\ToolboxBitmap32"), path + ", 1");
    EXPECT_EQ(ClassValue("TypeLib\\" + ClassValue(key + "\\TypeLib") + "\\1.0"),
              "Velk ActiveX-Steuerelementmodul");
    EXPECT_THAT(Difference(before, AllClassKeys()),
                testing::IsSupersetOf({"Software\\Classes\\" + key + "\\Control",
                                       "Software\\Classes\\" + key + "\\Insertable"}));

    ASSERT_TRUE(Regsvr32("/u"));
    // Compares the names of keys, not their values: none may be left over and none may be lost.
    EXPECT_THAT(Difference(before, AllClassKeys()), IsEmpty());
}

// A copy of the module whose type library cannot be read.
std::string ModuleWithBrokenTypeLibrary() {
    const std::string path = Server::Get().CopyModule("velk_broken_library.ocx");
    const HANDLE update = BeginUpdateResourceA(path.c_str(), FALSE);
    // UpdateResource replaces a resource when type, name and language all match; with another
    // language it would add a second one beside it.
    const WORD language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    char garbage[] = "not a type library";
    EXPECT_TRUE(UpdateResourceA(update, "TYPELIB", MAKEINTRESOURCEA(1), language, garbage,
                                sizeof(garbage)));
    EXPECT_TRUE(EndUpdateResourceA(update, FALSE));
    return path;
}

TEST(Registration, WithAnUnreadableTypeLibraryNoClassIsRegistered) {
    const std::set<std::string> before = AllClassKeys();
    const HMODULE module = LoadLibraryA(ModuleWithBrokenTypeLibrary().c_str());
    ASSERT_NE(module, nullptr);
    // Called directly, because the exit code of regsvr32 would not show this HRESULT.
    const auto registerServer =
        Server::EntryPoint<decltype(DllRegisterServer)>(module, "DllRegisterServer");
    EXPECT_EQ(registerServer(), SELFREG_E_TYPELIB);
    EXPECT_THAT(Difference(before, AllClassKeys()), IsEmpty());
}

class Registered : public WindowTest {
protected:
    // Registers once for all tests of the suite; TearDownTestSuite takes the entries out again.
    static void SetUpTestSuite() { ASSERT_TRUE(Regsvr32("")); }
    static void TearDownTestSuite() { EXPECT_TRUE(Regsvr32("/u")); }
};

TEST_F(Registered, AScriptCreatesTheControlAndUsesItsProperties) {
    EXPECT_EQ(OutputOf("cscript //nologo \"Z:" SCRIPT "\""),
              "Orbex ERD-Visualisation OCX 2.1.0.0\n"
              "Boolean True False\n"
              "Integer 8\n"
              "1025 False 3\n"
              "True 1\n");
}

template <typename Function>
Function* AtlFunction(const char* name) {
    // The reference that LoadLibrary takes is not given back, so the function pointer stays valid.
    const FARPROC function = GetProcAddress(LoadLibraryA("atl.dll"), name);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(function));
}

// The name comes by value because GetIDsOfNames takes a pointer to characters that are not const.
void CallWithoutArguments(IDispatch& control, std::wstring name) {
    LPOLESTR names = name.data();
    DISPID id = 0;
    DISPPARAMS none{};
    Require(control.GetIDsOfNames(IID_NULL, &names, 1, 0, &id), "GetIDsOfNames");
    Require(control.Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
            "Invoke");
}

// This container answers E_NOTIMPL wherever it can, and has no ambient properties.
TEST_F(Registered, TheContainerOfAtlActivatesTheControl) {
    // Registers the window class AtlAxWin, without which the next call could not create the host.
    ASSERT_TRUE(AtlFunction<BOOL WINAPI()>("AtlAxWinInit")());
    // The window text, here the ProgID, tells AtlAxWin which control to create.
    UniqueHandle<HWND, DestroyWindow> host(CreateWindowExA(0, "AtlAxWin", kProgId,
                                                           WS_POPUP | WS_VISIBLE, 0, 0, 700, 600,
                                                           nullptr, nullptr, nullptr, nullptr));
    ComPtr<IUnknown> unknown;
    ComPtr<IDispatch> control;
    const auto getControl = AtlFunction<HRESULT WINAPI(HWND, IUnknown**)>("AtlAxGetControl");
    ASSERT_HRESULT_SUCCEEDED(getControl(host.get(), &unknown));
    ASSERT_HRESULT_SUCCEEDED(unknown.As(&control));

    const HWND window = GetWindow(host.get(), GW_CHILD);
    ASSERT_TRUE(IsWindowVisible(window));
    MoveWindow(host.get(), 0, 0, 800, 650, TRUE);
    EXPECT_EQ(Picture::Of(window).Width(), 800);

    const auto sink = MakeCallback<EventSink>();
    sink->Connect(*control.Get());
    CallWithoutArguments(*control.Get(), L"GetERD");
    Pump();
    EXPECT_THAT(sink->events.Names(), ElementsAre("SetDBgeneral", "EndOfTransmission"));
    // The answer is set up before the call, because AboutBox does not return until the box is
    // closed.
    ExpectDialog([&](ModalWindow& about) {
        EXPECT_FALSE(IsWindowEnabled(host.get()));
        about.Click(IDOK);
    });
    CallWithoutArguments(*control.Get(), L"AboutBox");

    sink->Disconnect();
    unknown.Reset();
    control.Reset();
    // The test has let go of its own references, but the host still holds the control, so the
    // module has to stay loaded. Destroying the window releases the last one.
    EXPECT_FALSE(Server::Get().CanUnloadNow());
    host.reset();
    EXPECT_TRUE(Server::Get().CanUnloadNow());
}

}  // namespace
}  // namespace velk::test
