// What the association dialog offers and accepts. Its two sides are numbered 0 and 1.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/erdmodell.h"
#include "text/message.h"

namespace velk {

constexpr std::size_t OtherSide(std::size_t side) {
    return 1 - side;
}

// In the order of the radio buttons.
enum class CardinalityChoice { One, ZeroOrOne, ZeroOrMany, Many };

CardinalityChoice CardinalityToRadio(bool mandatory, int maximum);
int RadioToMaxCardinality(CardinalityChoice choice);
bool RadioToMandatory(CardinalityChoice choice);

// The user can make only one side many, and that side becomes the child. What was loaded may
// break both rules, and stays as it is until the user chooses.
class Cardinalities {
public:
    Cardinalities(std::array<CardinalityChoice, 2> choices, std::size_t parent);

    CardinalityChoice Choice(std::size_t side) const { return choices_[side]; }
    std::size_t Parent() const { return parent_; }
    bool OffersMany(std::size_t side) const { return offersMany_[side]; }
    bool OffersSwap() const { return !IsMany(0) && !IsMany(1); }

    void Choose(std::size_t side, CardinalityChoice choice);
    void SwapParentChild() { parent_ = OtherSide(parent_); }

private:
    bool IsMany(std::size_t side) const;

    std::array<CardinalityChoice, 2> choices_;
    std::size_t parent_;
    std::array<bool, 2> offersMany_;
};

// The field pairs of both ends, as rows. A load can leave one end with more pairs than the other:
// those halves stay in the last rows, where they can be removed but neither moved nor completed.
class Pairings {
public:
    explicit Pairings(std::array<FieldPairs, 2> sides = {}) : sides_(std::move(sides)) {}

    const FieldPairs& Pairs(std::size_t side) const { return sides_[side]; }
    std::size_t CountRows() const;
    std::size_t CountWholeRows() const;
    std::vector<std::string> Lines() const;

    // The operator is that of side 0.
    void AddFieldPair(Operand first, Operand second, std::string_view joinOperator);
    void Remove(std::size_t row);
    // False, and nothing changes, unless both rows are whole.
    bool SwapPairPositions(std::size_t row, std::size_t otherRow);

private:
    std::array<FieldPairs, 2> sides_;
};

// Two fields must be different ones of the same data type. A constant goes with anything.
std::optional<Message> CheckPairing(const Operand& first, const Operand& second);

// The fields that can be paired: all but the arrays.
std::vector<feld*> PairableFields(const tabelle& table);

// The row of the offered name that one of the other table's names equals, failing that begins,
// failing that 0. Capitals are ignored, and the earliest of the other table's names counts.
std::size_t FindMatchingField(std::span<const std::string> offered,
                              std::span<const std::string> otherNames);

}  // namespace velk
