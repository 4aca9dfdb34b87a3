/*
 * Checks the rules for an area's number, name and extents by calling them directly, with no dialog
 * open. The fixture starts each test with its own list, which Add fills in the order of the calls,
 * and that order matters where a conflict is looked up. The name and extent rules answer with
 * messages, so their tests run tables of cases and compare the messages exactly.
 */
#include "dialogs/area_rules.h"

#include <gtest/gtest.h>

#include <memory>

namespace velk {
namespace {

class AreaRules : public testing::Test {
protected:
    area& Add(const char* name, int number) {
        return areas_.Append(std::make_unique<area>(area{.number = number, .name = name}));
    }

    OwnedList<area> areas_;
};

TEST_F(AreaRules, TheFirstGapAboveTheFixedAreasIsProposed) {
    Add("Schema Area", 6);
    EXPECT_EQ(FirstFreeAreaNumber(areas_), 7);
    // Added out of order: with 6, 7, 8 and 10 taken, the gap at 9 comes before 11.
    for (const int number : {10, 8, 7}) Add("", number);
    EXPECT_EQ(FirstFreeAreaNumber(areas_), 9);
}

TEST_F(AreaRules, NameAndNumberAreTestedAgainstTheFirstAreaThatHasEither) {
    using enum Message;
    // This reference is used after two more calls of Add, so an area must stay at its address
    // while the list grows.
    const area& edited = Add("Edited", 7);
    Add("Data", 8);
    Add("Index", 9);
    const struct {
        const char* name;
        AreaForm form;
        std::vector<Message> messages;
    } cases[] = {
        {"its own", {"Edited", 7}, {}},
        {"other capitals", {"DATA", 7}, {}},
        {"name", {"Data", 7}, {AreaNameTaken}},
        {"number", {"Edited", 9}, {AreaNumberTaken}},
        {"both of one area", {"Index", 9}, {AreaNameTaken, AreaNumberTaken}},
        {"of two areas", {"Index", 8}, {AreaNumberTaken}},
        {"reserved", {"Control Area", 7}, {AreaNameReserved}},
        {"reserved in other capitals", {"control area", 7}, {}},
    };
    // Index with 8 reports only the number, because Data, which has 8, precedes Index in the list.
    // DATA passes, as capitals count.
    for (const auto& [name, form, messages] : cases) {
        EXPECT_EQ(CheckNameAndNumber(form, areas_, &edited), messages) << name;
    }
}

TEST_F(AreaRules, OnlyTheLastExtentMayHaveAVariableLength) {
    const struct {
        const char* path;
        int size;
        bool last;
        std::optional<Message> message;
    } cases[] = {
        {"", 64, true, Message::ExtentPathMissing},
        {"last, variable", 0, true, std::nullopt},
        {"last, too small", 32, true, Message::LastExtentTooSmall},
        {"last, negative", -1, true, Message::LastExtentTooSmall},
        {"last, smallest", 33, true, std::nullopt},
        {"other, variable", 0, false, Message::ExtentTooSmall},
        {"other, too small", 32, false, Message::ExtentTooSmall},
        {"other, smallest", 33, false, std::nullopt},
    };
    // A size of 0 passes only for the last extent; 32 fails and 33 passes for both kinds.
    for (const auto& [path, size, last, message] : cases) {
        EXPECT_EQ(CheckExtent(path, size, last), message) << path;
    }
}

}  // namespace
}  // namespace velk
