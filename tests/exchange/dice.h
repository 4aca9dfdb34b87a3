// The choices of a random run, read from a string of bytes so that a fuzzer can make them too.
#pragma once

#include <bit>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <type_traits>

#include "text/strings.h"
#include "win/record.h"

namespace velk::test {

// Turns bytes into values. It reads from a view it does not own, so the bytes must outlive it. The
// same bytes give the same choices, which makes a run repeatable.
class Dice {
public:
    explicit Dice(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // From then on every choice is the first.
    bool IsUsedUp() const { return bytes_.empty(); }

    // One byte decides, so choices past the 256th are out of reach, and count must not be 0.
    int Below(std::size_t count) { return static_cast<int>(Next() % count); }
    // The hit is the last choice, so that a used-up Dice answers no for a count above 1. OneIn(2)
    // is true for odd bytes.
    bool OneIn(std::size_t count) { return Below(count) == static_cast<int>(count) - 1; }
    const auto& Among(const auto& choices) { return choices[Below(std::size(choices))]; }

    // A number, a text or a whole record. Most values come from so few that ids and names meet.
    template <typename Value>
    Value Any() {
        Value value{};
        // The comma fold runs left to right, so the parts take their bytes in the order of
        // Flatten.
        std::apply([&](auto&... each) { (Roll(each), ...); }, Flatten(value));
        return value;
    }

private:
    std::uint8_t Next() {
        if (IsUsedUp()) return 0;
        const std::uint8_t byte = bytes_.front();
        bytes_ = bytes_.subspan(1);
        return byte;
    }

    template <typename Number>
    Number Bits() {
        std::uint32_t bits = 0;
        // The first byte ends up highest: 0x12 and 0x34 make 0x1234 in a 16-bit number. Bytes that
        // have run out count as zeros.
        for (std::size_t at = 0; at < sizeof(Number); ++at) bits = bits << 8 | Next();
        return static_cast<Number>(bits);
    }

    void Roll(bool& flag) { flag = OneIn(2); }

    template <typename Number>
    void Roll(Number& number) {
        if constexpr (std::is_enum_v<Number>) {
            // The result need not be one of the enumerators.
            number = static_cast<Number>(Any<std::underlying_type_t<Number>>());
        } else {
            using Limits = std::numeric_limits<Number>;
            // The braces refuse a constant that does not fit, so Number has to be able to hold
            // 200.
            const Number extremes[] = {Limits::min(), Limits::max(), 42, 200};
            const int choice = Below(16);
            if (choice == 15) number = Bits<Number>();
            if (choice == 14) number = Among(extremes);
            // 0 to 13 become -1 to 6. Both 0 and 8 give -1 but only 7 gives 6, so 5 and 6 are
            // rarer. In an unsigned type -1 wraps to the maximum.
            if (choice < 14) number = static_cast<Number>(choice % 8 - 1);
        }
    }

    void Roll(float& length) {
        using Limits = std::numeric_limits<float>;
        const float specials[] = {-1,
                                  -2,
                                  10000,
                                  9e29F,
                                  -9e29F,
                                  Limits::max(),
                                  Limits::lowest(),
                                  Limits::infinity(),
                                  Limits::quiet_NaN(),
                                  Limits::denorm_min()};
        const int choice = Below(8);
        if (choice == 7) length = std::bit_cast<float>(Bits<std::uint32_t>());
        if (choice == 6) length = Among(specials);
        // Quarter steps from 0 to 63.75, which a float holds exactly.
        if (choice < 6) length = static_cast<float>(Next()) / 4;
    }

    void Roll(std::string& text) {
        // "a" and "A" differ only in case, and the last text is a number too large for 64 bits.
        static constexpr const char* kTexts[] = {
            "",       "a",         "A",     "b",        "a0",          "?",
            kUnknown, "\xC4\xE4",  "*",     "*a*",      "File",        "subfield",
            "Field",  "Reference", "WRITE", "PROGRESS", "Schema Area", "-99999999999999999999"};
        text = Among(kTexts);
    }

    std::span<const std::uint8_t> bytes_;
};

}  // namespace velk::test
