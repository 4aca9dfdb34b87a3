#include "support/value.h"

#include <iomanip>
#include <ostream>

namespace velk::test {
namespace {

constexpr UINT kCodePage = 1252;

}  // namespace

Value Value::From(const VARIANT& variant) {
    Value value;
    value.type_ = variant.vt;
    if (variant.vt == VT_BSTR) {
        value.text_ = Narrow({variant.bstrVal, SysStringLen(variant.bstrVal)});
    } else if (VARIANT real{};
               SUCCEEDED(VariantChangeType(&real, const_cast<VARIANT*>(&variant), 0, VT_R8))) {
        value.number_ = real.dblVal;
    }
    return value;
}

VARIANT Value::ToVariant() const {
    VARIANT variant{};
    variant.vt = type_ & ~VT_BYREF;
    switch (variant.vt) {
        case VT_BOOL:
        case VT_I2: variant.iVal = static_cast<short>(number_); break;
        case VT_R4: variant.fltVal = Float(); break;
        case VT_R8: variant.dblVal = number_; break;
        case VT_BSTR: variant.bstrVal = SysAllocStringLen(Widen(text_).data(), text_.size()); break;
        default: variant.lVal = Int();
    }
    return variant;
}

bool operator==(const Value& a, const Value& b) {
    for (const VARTYPE kind : {VT_EMPTY, VT_BSTR}) {
        if ((a.type_ == kind) != (b.type_ == kind)) return false;
    }
    if (a.type_ == VT_R4 || b.type_ == VT_R4) return a.Float() == b.Float();
    return a.number_ == b.number_ && a.text_ == b.text_;
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    if (value.type_ == VT_EMPTY) return out << "(empty)";
    if (value.type_ == VT_BSTR) return out << std::quoted(value.text_);
    return out << std::setprecision(10) << value.number_;
}

std::wstring Widen(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    MultiByteToWideChar(kCodePage, 0, text.data(), text.size(), wide.data(), wide.size());
    return wide;
}

std::string Narrow(std::wstring_view text) {
    std::string narrow(text.size(), '\0');
    WideCharToMultiByte(kCodePage, 0, text.data(), text.size(), narrow.data(), narrow.size(),
                        nullptr, nullptr);
    return narrow;
}

}  // namespace velk::test
