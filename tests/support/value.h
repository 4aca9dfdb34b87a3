// An Automation value in a form that tests can write, compare and print.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace velk::test {

// Numbers compare by value whatever their type, and true is -1. Texts are Windows-1252.
class Value {
public:
    Value() = default;
    Value(bool flag) : type_(VT_BOOL), number_(flag ? VARIANT_TRUE : VARIANT_FALSE) {}
    Value(short number) : type_(VT_I2), number_(number) {}
    Value(int number) : type_(VT_I4), number_(number) {}
    Value(long number) : type_(VT_I4), number_(number) {}
    Value(float number) : type_(VT_R4), number_(number) {}
    Value(double number) : type_(VT_R8), number_(number) {}
    Value(std::string text) : type_(VT_BSTR), text_(std::move(text)) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(HWND window) : Value(HandleToLong(window)) {}

    static Value From(const VARIANT& variant);
    // The caller clears the result.
    VARIANT ToVariant() const;

    VARTYPE Type() const { return type_; }
    int Int() const { return static_cast<int>(number_); }
    float Float() const { return static_cast<float>(number_); }
    const std::string& Text() const { return text_; }
    explicit operator bool() const { return number_ != 0; }

    friend bool operator==(const Value& a, const Value& b);
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    VARTYPE type_ = VT_EMPTY;
    double number_ = 0;
    std::string text_;
};

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace velk::test
