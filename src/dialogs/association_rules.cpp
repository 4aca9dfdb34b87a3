#include "dialogs/association_rules.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

#include "text/strings.h"

namespace velk {
namespace {

void Renumber(FieldPairs& pairs) {
    int order = 0;
    for (FieldPair& pair : pairs) pair.order = ++order;
}

// The container knows a pair's place by its order number alone, which it gets in 16 bits.
void RenumberIfAmbiguous(FieldPairs& pairs) {
    const bool ascending =
        std::ranges::adjacent_find(pairs, std::greater_equal(), &FieldPair::order) == pairs.end();
    if (!ascending || pairs.back().order > std::numeric_limits<std::int16_t>::max()) {
        Renumber(pairs);
    }
}

void InsertHalf(FieldPairs& pairs, std::size_t row, Operand operand, std::string_view relation) {
    const int order = row == 0 ? 1 : pairs[row - 1].order + 1;
    pairs.insert(pairs.begin() + row, {std::move(operand), order, std::string(relation)});
    RenumberIfAmbiguous(pairs);
}

void SwapPairContents(FieldPair& one, FieldPair& other) {
    std::swap(one.operand, other.operand);
    std::swap(one.joinOperator, other.joinOperator);
    MarkChanged(one.status);
    MarkChanged(other.status);
}

std::string RightAligned(std::string text, std::size_t width) {
    return text.insert(0, width - std::min(width, text.size()), ' ');
}

}  // namespace

CardinalityChoice CardinalityToRadio(bool mandatory, int maximum) {
    using enum CardinalityChoice;
    if (maximum == assoziation::kOne) return mandatory ? One : ZeroOrOne;
    return mandatory && maximum == assoziation::kMany ? Many : ZeroOrMany;
}

int RadioToMaxCardinality(CardinalityChoice choice) {
    return choice <= CardinalityChoice::ZeroOrOne ? assoziation::kOne : assoziation::kMany;
}

bool RadioToMandatory(CardinalityChoice choice) {
    return choice == CardinalityChoice::One || choice == CardinalityChoice::Many;
}

Cardinalities::Cardinalities(std::array<CardinalityChoice, 2> choices, std::size_t parent)
    : choices_(choices), parent_(parent), offersMany_{IsMany(0) || !IsMany(1), !IsMany(0)} {}

void Cardinalities::Choose(std::size_t side, CardinalityChoice choice) {
    choices_[side] = choice;
    offersMany_[OtherSide(side)] = !IsMany(side);
    if (IsMany(side)) parent_ = OtherSide(side);
}

bool Cardinalities::IsMany(std::size_t side) const {
    return RadioToMaxCardinality(choices_[side]) == assoziation::kMany;
}

std::size_t Pairings::CountRows() const {
    return std::max(sides_[0].size(), sides_[1].size());
}

std::size_t Pairings::CountWholeRows() const {
    return std::min(sides_[0].size(), sides_[1].size());
}

std::vector<std::string> Pairings::Lines() const {
    const auto& [first, second] = sides_;
    std::vector<std::string> lines;
    for (std::size_t row = 0; row < CountRows(); ++row) {
        const std::string relation = row < first.size() ? first[row].joinOperator : "";
        lines.push_back(ShownText(first, row) + " \t " + RightAligned(relation, 8) + " \t " +
                        ShownText(second, row));
    }
    return lines;
}

void Pairings::AddFieldPair(Operand first, Operand second, std::string_view joinOperator) {
    const std::size_t row = CountWholeRows();
    InsertHalf(sides_[0], row, std::move(first), joinOperator);
    InsertHalf(sides_[1], row, std::move(second), GetCounterOperator(joinOperator));
}

void Pairings::Remove(std::size_t row) {
    for (FieldPairs& pairs : sides_) {
        if (row < pairs.size()) pairs.erase(pairs.begin() + row);
        Renumber(pairs);
    }
}

bool Pairings::SwapPairPositions(std::size_t row, std::size_t otherRow) {
    if (std::max(row, otherRow) >= CountWholeRows()) return false;
    for (FieldPairs& pairs : sides_) {
        SwapPairContents(pairs[row], pairs[otherRow]);
        RenumberIfAmbiguous(pairs);
    }
    return true;
}

std::optional<Message> CheckPairing(const Operand& first, const Operand& second) {
    const auto* one = std::get_if<feld*>(&first);
    const auto* other = std::get_if<feld*>(&second);
    if (!one || !other) return std::nullopt;
    if ((*one)->dataType != (*other)->dataType) return Message::PairTypesDiffer;
    if (*one == *other) return Message::PairOfOneField;
    return std::nullopt;
}

std::vector<feld*> PairableFields(const tabelle& table) {
    std::vector<feld*> fields = table.GetFields().Snapshot();
    std::erase_if(fields, [](const feld* field) { return field->extent > 0; });
    return fields;
}

std::size_t FindMatchingField(std::span<const std::string> offered,
                              std::span<const std::string> otherNames) {
    for (const auto matches : {EqualsIgnoreCase, StartsWithIgnoreCase}) {
        for (const std::string& name : otherNames) {
            const auto found = std::ranges::find_if(
                offered, [&](const std::string& entry) { return matches(entry, name); });
            if (found != offered.end()) return found - offered.begin();
        }
    }
    return 0;
}

}  // namespace velk
