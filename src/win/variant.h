// Strings and values as they cross the COM boundary.
#pragma once

#include <ole2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace velk {

// Between the host's UTF-16 and our single bytes, which are in the system's code page.
std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

// A copy that the caller frees with CoTaskMemFree.
LPOLESTR TaskString(std::string_view text);

// The Automation type in which a C++ type travels.
template <typename Value>
constexpr VARTYPE VarTypeOf() {
    if constexpr (std::is_enum_v<Value>) {
        return VarTypeOf<std::underlying_type_t<Value>>();
    } else if constexpr (std::is_void_v<Value>) {
        return VT_EMPTY;
    } else if constexpr (std::is_same_v<Value, bool>) {
        return VT_BOOL;
    } else if constexpr (std::is_same_v<Value, std::int16_t>) {
        return VT_I2;
    } else if constexpr (std::is_same_v<Value, std::int32_t>) {
        return VT_I4;
    } else if constexpr (std::is_same_v<Value, float>) {
        return VT_R4;
    } else {
        static_assert(std::is_same_v<Value, std::string>, "This type does not travel");
        return VT_BSTR;
    }
}

// A VARIANT that frees what it holds. It adds no data, so an array of them is one of VARIANTs.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    explicit Variant(bool value);
    explicit Variant(std::int16_t value);
    explicit Variant(std::int32_t value);
    explicit Variant(float value);
    explicit Variant(std::string_view value);
    explicit Variant(const char* value) : Variant(std::string_view(value)) {}
    explicit Variant(std::int32_t* reference);

    template <typename Enum>
    requires std::is_enum_v<Enum>
    explicit Variant(Enum value) : Variant(static_cast<std::underlying_type_t<Enum>>(value)) {}

    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    ~Variant() { VariantClear(this); }

    // Hands the contents over to a caller who will clear them.
    VARIANT Detach();

    // Takes a value of the given type from `source`, converted by the rules of Automation.
    HRESULT Coerce(const VARIANT& source, VARTYPE type);

    // The value held, which must be of this type.
    template <typename Value>
    Value As() const {
        constexpr VARTYPE kType = VarTypeOf<Value>();
        if constexpr (kType == VT_BOOL) return boolVal != VARIANT_FALSE;
        if constexpr (kType == VT_I2) return static_cast<Value>(iVal);
        if constexpr (kType == VT_I4) return static_cast<Value>(lVal);
        if constexpr (kType == VT_R4) return fltVal;
        if constexpr (kType == VT_BSTR) return Narrow(bstrVal ? bstrVal : L"");
    }
};

static_assert(sizeof(Variant) == sizeof(VARIANT));

}  // namespace velk
