/*
 * Drives a control that has no window through IDispatch, mostly with the fixture's helpers and,
 * for unusual arguments, with VARIANTs built by hand. The tests cover default values, conversion
 * to the declared types, references and null strings, and the error codes of refused calls. Each
 * test gets a fixture of its own, so the defaults hold at its start.
 */
#include "support/fixture.h"

namespace velk::test {
namespace {

class Automation : public ControlTest {
protected:
    Automation() : ControlTest({.window = false}) {}

    // Passes the VARIANT on as it is, so a test can send forms that need exact control of vt. A
    // property put has to name its argument DISPID_PROPERTYPUT.
    HRESULT PutRaw(DISPID property, VARIANT value) {
        DISPID name = DISPID_PROPERTYPUT;
        DISPPARAMS arguments = {&value, &name, 1, 1};
        return Dispatch()->Invoke(property, IID_NULL, 0, DISPATCH_PROPERTYPUT, &arguments, nullptr,
                                  nullptr, nullptr);
    }
};

TEST_F(Automation, ANewControlHasItsDefaults) {
    const std::pair<const char*, Value> defaults[] = {
        {"drawassociation", false},
        {"updateassoview", false},
        {"zoom", false},
        {"associationview", short{2}},
        {"tableview", short{2}},
        {"sizable", false},
        {"ok", short{1}},
        {"raster", false},
        {"version", "Orbex ERD-Visualisation OCX 2.1.0.0"},
        {"edit", true},
        {"ID", 0},
        {"shortassonames", short{8}},
        {"clipboard", short{0}},
        {"fieldorder", short{0}},
        {"erdview", short{0}},
        {"candraw", false},
        {"retparam", ""},
    };
    for (const auto& [name, value] : defaults) {
        EXPECT_EQ(Get(name), value) << name;
        // The type is checked separately because equality does not cover it: further down the
        // short in shortassonames equals a plain 8.
        EXPECT_EQ(Get(name).Type(), value.Type()) << name;
    }
    EXPECT_EQ(Call("GetModified"), false);
    EXPECT_EQ(Call("GetWidth"), 3.5714285f);
    EXPECT_EQ(Call("GetSpace"), 3.5714285f);
    // For 10 this is 215 / 42, about 5.12.
    EXPECT_NEAR(Call("GetHeight", 10).Float(), (55 + 16 * 10) / 42.0, 0.03);
    EXPECT_EQ(Call("saveaserd"), true);
    EXPECT_EQ(Call("openerd"), true);
}

TEST_F(Automation, ValuesAreConvertedToTheDeclaredType) {
    // The low 16 bits of 0x10000 are all zero, so it comes out true when it is converted but would
    // be false if it were cut down to a VARIANT_BOOL.
    const std::tuple<const char*, Value, Value> cases[] = {
        {"shortassonames", 12, 12},
        {"shortassonames", "7", 7},
        {"ID", 2.6, 3},
        {"sizable", 5, true},
        {"sizable", 0x10000, true},
        {"sizable", 0, false},
        {"retparam", 42, "42"},
        {"retparam", "\xE4\x80\xFF", "\xE4\x80\xFF"},
        {"retparam", Value(), ""},
    };
    for (const auto& [name, given, stored] : cases) {
        Put(name, given);
        EXPECT_EQ(Get(name), stored) << name << " = " << given;
    }
}

TEST_F(Automation, ReferencesAreFollowedAndANullStringIsEmpty) {
    constexpr DISPID kRetparam = 17;
    LONG number = 77;
    VARIANT inner{};
    inner.vt = VT_I4 | VT_BYREF;
    inner.plVal = &number;
    VARIANT outer{};
    outer.vt = VT_VARIANT | VT_BYREF;
    outer.pvarVal = &inner;
    EXPECT_EQ(PutRaw(kRetparam, outer), S_OK);
    EXPECT_EQ(Get("retparam"), "77");

    // The zeroed VARIANT leaves bstrVal null, which Automation treats as an empty string.
    VARIANT text{};
    text.vt = VT_BSTR;
    EXPECT_EQ(PutRaw(kRetparam, text), S_OK);
    EXPECT_EQ(Get("retparam"), "");

    // The outer reference still points at a real VARIANT; the null lies one level further down.
    inner.plVal = nullptr;
    EXPECT_EQ(PutRaw(kRetparam, outer), DISP_E_TYPEMISMATCH);
    text.vt = VT_NULL;
    EXPECT_EQ(PutRaw(kRetparam, text), DISP_E_TYPEMISMATCH);
}

TEST_F(Automation, ABadCallIsRefusedAndChangesNothing) {
    // 40000 does not fit because a 16-bit integer ends at 32767.
    const std::tuple<const char*, WORD, std::vector<Value>, HRESULT> cases[] = {
        {"shortassonames", DISPATCH_PROPERTYPUT, {40000}, DISP_E_OVERFLOW},
        {"shortassonames", DISPATCH_PROPERTYPUT, {"many"}, DISP_E_TYPEMISMATCH},
        {"shortassonames", DISPATCH_PROPERTYPUT, {1, 2}, DISP_E_BADPARAMCOUNT},
        {"shortassonames", DISPATCH_PROPERTYGET, {1}, DISP_E_BADPARAMCOUNT},
        {"GetHeight", DISPATCH_METHOD, {}, DISP_E_BADPARAMCOUNT},
        {"GetHeight", DISPATCH_PROPERTYPUT, {1}, DISP_E_MEMBERNOTFOUND},
        {"nothing", DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND},
    };
    for (const auto& [name, kind, arguments, error] : cases) {
        EXPECT_EQ(TryInvoke(name, kind, arguments), error) << name;
    }
    // 8 is the default, so no refused put has left a trace.
    EXPECT_EQ(Get("shortassonames"), 8);
    EXPECT_EQ(Query<IPersistStreamInit>()->IsDirty(), S_FALSE);
}

}  // namespace
}  // namespace velk::test
