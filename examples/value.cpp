/*
 * Packs plain values into VARIANTs and reads them back as numbers or text, with strings converted
 * between the ANSI code page and UTF-16 on the way.
 */
#include "value.h"

namespace example {

Value::Value(bool flag) {
    vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1.
    boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
}

Value::Value(int number) {
    vt = VT_I4;
    lVal = number;
}

Value::Value(double number) {
    vt = VT_R8;
    dblVal = number;
}

Value::Value(const char* text) {
    vt = VT_BSTR;
    // The copy belongs to this Value, whose destructor frees it.
    bstrVal = SysAllocString(Widen(text).c_str());
}

int ToNumber(VARIANT value) {
    Value number;
    // What cannot be converted counts as 0, just like a real 0.
    return SUCCEEDED(VariantChangeType(&number, &value, 0, VT_I4)) ? number.lVal : 0;
}

std::string ToText(VARIANT value) {
    Value text;
    // The invariant locale keeps 2.5 as "2.5" on every system, and VARIANT_ALPHABOOL turns a flag
    // into a word instead of a number.
    VariantChangeTypeEx(&text, &value, LOCALE_INVARIANT, VARIANT_ALPHABOOL, VT_BSTR);
    // A null BSTR is a valid empty string, so it is caught before Narrow.
    return text.vt == VT_BSTR && text.bstrVal ? Narrow(text.bstrVal) : "";
}

std::wstring Widen(const char* text) {
    // With -1 as length the count includes the terminator: "abc" gives 4, and the string gets 3.
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0) - 1, 0);
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), static_cast<int>(wide.size()) + 1);
    return wide;
}

std::string Narrow(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(size - 1, 0);
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

}  // namespace example
