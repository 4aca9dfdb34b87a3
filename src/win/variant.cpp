/*
 * Converts text between the system's code page and UTF-16 and moves values into and out of
 * VARIANTs. The constructors start from an empty VARIANT and set a type with its member, while
 * Coerce fills one from a caller's argument and follows references before it converts. Detach
 * marks the object empty, so that its destructor leaves the contents to the new owner.
 */
#include "win/variant.h"

#include <algorithm>
#include <new>

namespace velk {
namespace {

// The system follows such a reference without looking.
bool IsNullReference(const VARIANT& value) {
    const bool isNested = value.vt == (VT_VARIANT | VT_BYREF) && value.pvarVal;
    const VARIANT& inner = isNested ? *value.pvarVal : value;
    return (inner.vt & VT_BYREF) && !inner.byref;
}

}  // namespace

std::wstring Widen(std::string_view text) {
    const int length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    // The buffer has one unit per byte. A double-byte character needs fewer, so the length is cut
    // to what was written.
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length));
    return wide;
}

std::string Narrow(std::wstring_view text) {
    const auto convert = [text](char* out, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, size,
                                   nullptr, nullptr);
    };
    // The first call, with no room given, just measures.
    std::string narrow(convert(nullptr, 0), '\0');
    convert(narrow.data(), static_cast<int>(narrow.size()));
    return narrow;
}

LPOLESTR TaskString(std::string_view text) {
    const std::wstring wide = Widen(text);
    auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc((wide.size() + 1) * sizeof(OLECHAR)));
    if (!copy) throw std::bad_alloc();
    std::copy_n(wide.c_str(), wide.size() + 1, copy);
    return copy;
}

Variant::Variant(bool value) : Variant() {
    vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1.
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(std::int16_t value) : Variant() {
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(std::int32_t value) : Variant() {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(float value) : Variant() {
    vt = VT_R4;
    fltVal = value;
}

Variant::Variant(std::string_view value) : Variant() {
    const std::wstring wide = Widen(value);
    bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (!bstrVal) throw std::bad_alloc();
    // Set last: if the allocation fails, the destructor still runs, because Variant() has
    // completed, and it must find VT_EMPTY.
    vt = VT_BSTR;
}

Variant::Variant(std::int32_t* reference) : Variant() {
    // VariantClear leaves the target of a VT_BYREF alone, so the integer stays the caller's.
    vt = VT_I4 | VT_BYREF;
    byref = reference;
}

VARIANT Variant::Detach() {
    const VARIANT contents = *this;
    vt = VT_EMPTY;
    return contents;
}

HRESULT Variant::Coerce(const VARIANT& source, VARTYPE type) {
    if (IsNullReference(source)) return DISP_E_TYPEMISMATCH;
    const HRESULT copied = VariantCopyInd(this, const_cast<VARIANT*>(&source));
    if (FAILED(copied) || vt == type) return copied;
    // This is how a caller marks an argument that it leaves out.
    if (vt == VT_ERROR && scode == DISP_E_PARAMNOTFOUND) return DISP_E_PARAMNOTOPTIONAL;
    return VariantChangeType(this, this, 0, type);
}

}  // namespace velk
