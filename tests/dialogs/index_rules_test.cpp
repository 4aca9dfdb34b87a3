/*
 * Checks the rules behind an index form on a small table in memory: which message a form earns,
 * which edits count as a modification, and how storing an index settles which one is primary. The
 * fixture builds a new document for each test, with one table, three fields and one stored index.
 * The first two tests run lists of cases through a loop. The third stores one index after another,
 * so its later expectations rest on what the earlier calls left behind.
 */
#include "dialogs/index_rules.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/erdmodell.h"
#include "support/quiet_host.h"

namespace velk {
namespace {

class IndexRules : public testing::Test {
protected:
    IndexRules() {
        // The extent makes tags_ the array among the three fields: an abbreviated index over it is
        // refused, a word index over it is not.
        tags_.extent = 3;
        stored_.fields = Of({&text_, &number_});
    }

    static IndexFields Of(std::initializer_list<feld*> list) {
        IndexFields fields;
        for (feld* field : list) AppendField(fields, *field);
        return fields;
    }

    QuietHost host_;
    // Members are initialised in this order: the document takes the host, the table comes out of
    // the document, the fields and the index out of the table. None can move above what it is made
    // from.
    erdmodell document_{host_};
    tabelle& table_ = document_.AddTable("Item", "item", 1);
    feld& text_ = table_.CreateField(11, "text", "character", 10, "");
    feld& number_ = table_.CreateField(12, "number", "decimal", 20, "");
    feld& tags_ = table_.CreateField(13, "tags", "character", 30, "");
    index& stored_ = table_.CreateIndex(21, "Stored");
};

TEST_F(IndexRules, EachBrokenRuleHasItsMessage) {
    using enum Message;
    // A second index takes the name Other. The cases write OTHER and STORED in capitals, so the
    // comparison has to ignore case, and an index may keep its own name.
    table_.CreateIndex(22, "Other");
    const struct {
        const char* name;
        IndexForm form;
        // A case that leaves out either message expects an empty optional, that is, no objection
        // from that check.
        std::optional<Message> message;
        std::optional<Message> wordMessage;
    } cases[] = {
        {"no fields", {.name = "Other", .word = true}, IndexHasNoFields},
        {"its own name", {.name = "STORED", .fields = Of({&text_})}},
        {"name taken", {.name = "OTHER", .fields = Of({&tags_})}, IndexNameTaken},
        {"array", {.abbreviated = true, .fields = Of({&tags_, &number_})}, IndexFieldHasExtent},
        {"abbreviated text", {.abbreviated = true, .fields = Of({&number_, &text_})}},
        {"abbreviated number",
         {.abbreviated = true, .fields = Of({&text_, &number_})},
         AbbreviatedNeedsCharacter},
        {"words of an array", {.word = true, .fields = Of({&tags_})}},
        {"words of a number",
         {.word = true, .fields = Of({&number_})},
         {},
         WordIndexNeedsCharacter},
        {"name taken, words of two fields",
         {.name = "Other", .word = true, .fields = Of({&number_, &text_})},
         IndexNameTaken,
         WordIndexNeedsOneField},
    };
    for (const auto& [name, form, message, wordMessage] : cases) {
        EXPECT_EQ(CheckIndex(form, table_, &stored_), message) << name;
        EXPECT_EQ(CheckWordIndex(form), wordMessage) << name;
    }
}

TEST_F(IndexRules, EveryDifferenceThatLastsIsAModification) {
    const auto swap = [](IndexForm& form) {
        SwapEntries(form.fields.entries[0], form.fields.entries[1]);
    };
    const struct {
        const char* name;
        std::function<void(IndexForm&)> edit;
        bool modified = true;
    } cases[] = {
        {"capitals", [](IndexForm& form) { form.name = "STORED"; }},
        {"no area", [](IndexForm& form) { form.areaNumber.reset(); }},
        {"description", [](IndexForm& form) { form.description = kUnknown; }},
        {"primary", [](IndexForm& form) { form.primary = true; }},
        {"active", [](IndexForm& form) { form.active = true; }},
        {"unique", [](IndexForm& form) { form.unique = true; }},
        {"word", [](IndexForm& form) { form.word = true; }},
        {"abbreviated", [](IndexForm& form) { form.abbreviated = true; }},
        {"direction", [](IndexForm& form) { SetDirection(form.fields.entries[1], false); }},
        {"last field gone", [&](IndexForm& form) { form.fields.Remove(number_); }},
        {"moved", swap},
        {"moved back", [&](IndexForm& form) { swap(form), swap(form); }, false},
    };
    const IndexForm stored = FormOfIndex(table_, &stored_);
    for (const auto& [name, edit, modified] : cases) {
        // Each case edits its own copy, so the edits do not add up.
        IndexForm form = stored;
        edit(form);
        EXPECT_EQ(IsIndexModified(form, stored), modified) << name;
    }
}

TEST_F(IndexRules, TheOnlyIndexIsPrimaryUntilAnotherTakesItsPlace) {
    EXPECT_FALSE(StoreIndex({.name = "Stored"}, table_, stored_));
    // The form did not ask for primary; the only index of the table gets it all the same, and the
    // schema area when no area is given.
    EXPECT_TRUE(stored_.primary);
    EXPECT_EQ(stored_.areaNumber, kSchemaAreaNumber);

    // Reset by hand, so that a later change of the status can only come from storing the other
    // index.
    stored_.status = Status::Unchanged;
    index& second = table_.CreateIndex(22, "Second");
    EXPECT_FALSE(StoreIndex({.name = "Second"}, table_, second));
    EXPECT_EQ(stored_.status, Status::Unchanged);

    // Now the form asks for primary. The flag leaves stored_, which is marked Changed although
    // another index is being stored.
    EXPECT_TRUE(StoreIndex({.name = "Third", .primary = true}, table_, second));
    EXPECT_FALSE(stored_.primary);
    EXPECT_EQ(stored_.status, Status::Changed);
    EXPECT_EQ(&table_.GetIndexes().back(), &second);
}

}  // namespace
}  // namespace velk
