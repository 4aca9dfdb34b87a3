// A VARIANT that frees itself, made from the plain types that the control's methods take.
#pragma once

#include <windows.h>

#include <string>

namespace example {

// The control converts numbers to the types that it declares, so `int` serves for `short` too.
struct Value : VARIANT {
    Value() { VariantInit(this); }
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(const Value& other) : Value() { VariantCopy(this, const_cast<Value*>(&other)); }
    Value& operator=(const Value&) = delete;
    ~Value() { VariantClear(this); }
};

int ToNumber(VARIANT value);
std::string ToText(VARIANT value);

std::wstring Widen(const char* text);
std::string Narrow(const wchar_t* text);

}  // namespace example
