/*
 * Checks the rules behind the field dialog on a FieldForm, without opening a window. A form is
 * made from a table, from a field or by hand; CheckField and CheckLobSize judge it and also
 * rewrite entries in it, ApplyTypeDefaults fills it for a data type, Differs compares it with a
 * field, and Store writes it back. Which entries matter depends on the data type, with BLOB and
 * CLOB treated apart from the rest.
 */
#include "dialogs/field_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/field_form.h"
#include "model/erdmodell.h"
#include "support/quiet_host.h"

namespace velk {
namespace {

using enum Message;
using testing::ElementsAre;

using Change = void (*)(FieldForm&);

class FieldRules : public testing::Test {
protected:
    feld& AddField(int order, std::string name, std::string dataType) {
        return table_.CreateField(order, std::move(name), std::move(dataType), order, kUnknown);
    }

    // Starts from the defaults for the table, with a name that the tests give to no other field.
    FieldForm NewForm(std::string dataType) const {
        FieldForm form = FieldForm::ForNewField(table_);
        form.name = "fresh";
        form.dataType = std::move(dataType);
        return form;
    }

    // The order of these members matters: the document is built on the host, and the table is a
    // reference into the document.
    QuietHost host_;
    erdmodell document_{host_};
    tabelle& table_ = document_.AddTable("Customer", "customer", 1);
};

TEST_F(FieldRules, ANewFieldComesTenAfterTheHighestOrderNumber) {
    EXPECT_EQ(FieldForm::ForNewField(table_).order, "10");
    AddField(7, "low", "integer");
    // The proposal is a multiple of ten, so 7 leads to 20 and not to 17. An empty table starts at
    // 10, and 40 leads to 50.
    EXPECT_EQ(FieldForm::ForNewField(table_).order, "20");
    AddField(40, "high", "integer");
    EXPECT_EQ(FieldForm::ForNewField(table_).order, "50");
}

TEST_F(FieldRules, NamesOrderNumbersAndWidthsAreChecked) {
    AddField(10, "name", "character");
    AddField(20, "city", "character");
    // The order number is read up to the first character that does not fit, so " +20th" clashes
    // with 20. Fields are compared one after the other, and the first that clashes ends the
    // search: for "city" with order 10, the field "name" comes first and reports the order, and
    // the taken name goes unmentioned. The highest width is 31995.
    const struct {
        const char* name;
        FieldForm form;
        std::vector<Message> messages;
    } cases[] = {
        {"other capitals", {.name = "NAME"}, {FieldNameTaken}},
        {"order number", {.order = " +20th"}, {FieldOrderTaken}},
        {"both of one field", {.name = "name", .order = "10"}, {FieldNameTaken, FieldOrderTaken}},
        {"the first clash ends it", {.name = "city", .order = "10"}, {FieldOrderTaken}},
        {"widest", {.dataType = "character", .sqlWidth = "31995"}, {}},
        {"too wide", {.dataType = "decimal", .sqlWidth = "31996"}, {InvalidSqlWidth}},
        {"negative width", {.dataType = "raw", .sqlWidth = "-1"}, {InvalidSqlWidth}},
        {"no width", {.dataType = "raw", .sqlWidth = "?"}, {}},
        {"a date has none", {.dataType = "date", .sqlWidth = "99999"}, {}},
        {"size", {.dataType = "CLOB", .lobSize = "2G"}, {LobSizeOutOfRange}},
        {"size only after the rest",
         {.name = "city", .dataType = "BLOB", .lobSize = "2G"},
         {FieldNameTaken}},
    };
    // Copies each case because CheckField changes the form it is given.
    for (auto [name, form, messages] : cases) {
        EXPECT_EQ(CheckField(form, table_, nullptr), messages) << name;
    }
}

TEST_F(FieldRules, CheckingPutsDependentEntriesRight) {
    // A date has neither decimals nor a width, so the check replaces both. The extent flag follows
    // the extent number: 3 sets it here, and the form below loses it because no extent is given.
    FieldForm form{.dataType = "date", .extent = "3", .sqlWidth = "8"};
    CheckField(form, table_, nullptr);
    EXPECT_TRUE(form.hasExtent);
    EXPECT_EQ(form.decimals, "-1");
    EXPECT_EQ(form.sqlWidth, "?");

    form = {.dataType = "decimal", .sqlWidth = "8", .hasExtent = true};
    CheckField(form, table_, nullptr);
    EXPECT_FALSE(form.hasExtent);
    EXPECT_EQ(form.decimals, "2");
    EXPECT_EQ(form.sqlWidth, "8");
}

TEST_F(FieldRules, ASizeIsANumberWithAUnit) {
    // A unit multiplies by powers of 1024: 100M is 100 * 1024 * 1024 = 104857600. 1G and 1048576K
    // both come to 1073741824, one more than the highest width, and are stored as 1073741823. A
    // number without a unit gets "B" and keeps its leading zeros.
    const struct {
        const char* typed;
        const char* normalised;
        const char* bytes;
    } valid[] = {{"100M", "100M", "104857600"},
                 {"100mb", "100M", "104857600"},
                 {"007", "007B", "7"},
                 {"1G", "1G", "1073741823"},
                 {"1048576k", "1048576K", "1073741823"}};
    for (const auto& [typed, normalised, bytes] : valid) {
        FieldForm form{.lobSize = typed};
        EXPECT_EQ(CheckLobSize(form), std::nullopt) << typed;
        EXPECT_EQ(form.lobSize, normalised);
        EXPECT_EQ(form.sqlWidth, bytes);
    }
    // Some of these would look valid after an overflow in 32 bits: 4294967297 would become 1 and
    // 5G would become 1G. A text without a number counts as out of range, not as a wrong unit.
    for (const char* typed : {"2G", "5G", "1073741825", "4294967297", "0", "M", ""}) {
        FieldForm form{.lobSize = typed};
        EXPECT_EQ(CheckLobSize(form), LobSizeOutOfRange) << typed;
    }
    // Unlike an order number, a size may have neither a blank nor a sign in front, and no blank
    // before the unit.
    for (const char* typed : {"1.5G", " 5", "-5", "5 M"}) {
        FieldForm form{.lobSize = typed};
        EXPECT_EQ(CheckLobSize(form), InvalidLobUnit) << typed;
    }
}

TEST_F(FieldRules, OnlyWhatTheDataTypeOffersCountsAsAModification) {
    // One bit for each kind of data type, so that a case can name several. Extent has Plain | Clob
    // = 5: tested against Blob = 2 this gives 0, so the change is ignored, and against Clob = 4 it
    // counts.
    enum Counts { Plain = 1, Blob = 2, Clob = 4, Always = Plain | Blob | Clob };
    const struct {
        const char* name;
        Change change;
        int counts;
    } cases[] = {
        {"nothing", [](FieldForm&) {}, 0},
        {"another spelling of a number", [](FieldForm& f) { f.order = "+" + f.order; }, 0},
        {"no width either way", [](FieldForm& f) { f.sqlWidth = ""; }, 0},
        {"no area chosen", [](FieldForm& f) { f.areaNumber.reset(); }, 0},
        {"capitals of the name", [](FieldForm& f) { f.name = "FIELD"; }, Always},
        {"capitals of a value", [](FieldForm& f) { f.attributes[0].value = "RED"; }, Always},
        {"type", [](FieldForm& f) { f.dataType = "date"; }, Always},
        {"order", [](FieldForm& f) { f.order = "99"; }, Always},
        {"description", [](FieldForm& f) { f.description = ""; }, Always},
        {"case", [](FieldForm& f) { f.caseSensitive = true; }, Always},
        {"link", [](FieldForm& f) { f.linked = false; }, Always},
        {"extent", [](FieldForm& f) { f.extent = "2"; }, Plain | Clob},
        {"format", [](FieldForm& f) { f.format = "x"; }, Plain},
        {"label", [](FieldForm& f) { f.label = "x"; }, Plain},
        {"column label", [](FieldForm& f) { f.columnLabel = "x"; }, Plain},
        {"initial value", [](FieldForm& f) { f.initial = "x"; }, Plain},
        {"help", [](FieldForm& f) { f.help = "x"; }, Plain},
        {"mandatory", [](FieldForm& f) { f.mandatory = true; }, Plain},
        {"decimals", [](FieldForm& f) { f.decimals = "4"; }, Plain},
        {"width", [](FieldForm& f) { f.sqlWidth = "0"; }, Plain},
        {"trigger", [](FieldForm& f) { f.trigger.overridable = true; }, Plain},
        {"validation", [](FieldForm& f) { f.validation.message = "x"; }, Plain},
        {"string attribute", [](FieldForm& f) { f.stringAttributes.help = "R"; }, Plain},
        {"phrase", [](FieldForm& f) { f.viewAs = "x"; }, Plain},
        {"area", [](FieldForm& f) { f.areaNumber = 8; }, Blob | Clob},
        {"size", [](FieldForm& f) { f.lobSize = "1K"; }, Blob | Clob},
        {"code page", [](FieldForm& f) { f.codePage = "UTF-8"; }, Clob},
        {"collation", [](FieldForm& f) { f.collation = "BASIC"; }, Clob},
    };
    feld& field = AddField(10, "field", "");
    // Zero counts as a link here: clearing the linked flag is expected to be a modification.
    field.linkId = 0;
    field.attributes.InsertOrUpdate({.name = "Colour", .value = "red"});
    for (const auto& [dataType, kind] : {std::pair{"raw", Plain}, {"BLOB", Blob}, {"CLOB", Clob}}) {
        field.dataType = dataType;
        for (const auto& [name, change, counts] : cases) {
            // Every case starts from a new copy of the field, so exactly one change is compared at
            // a time.
            FieldForm form = FieldForm::Of(field);
            change(form);
            EXPECT_EQ(Differs(form, field), (counts & kind) != 0) << dataType << ": " << name;
        }
    }
}

TEST_F(FieldRules, ADataTypeBringsItsDefaults) {
    const struct {
        const char* dataType;
        const char* format;
        const char* initial;
        const char* sqlWidth;
        bool caseSensitive;
    } cases[] = {
        {"character", "X(8)", "", "?", true},
        {"decimal", "->>,>>9.99", "0", "?", false},
        {"raw", "?", kUnknown, "?", false},
        {"logical", "yes/no", "no", "7", false},
        {"class", "progress.lang.object", "", "7", true},
        {"BLOB", "typed", kUnknown, "7", false},
        {"CLOB", "typed", kUnknown, "7", true},
        {"rowid", "typed", "typed", "7", true},
    };
    for (const auto& [dataType, format, initial, sqlWidth, caseSensitive] : cases) {
        // "typed", 3 and 7 are markers that show which entries the defaults replace. For "rowid"
        // they all survive, while large objects lose the format's neighbours, initial value and
        // extent, but keep the format itself.
        FieldForm form{.dataType = dataType,
                       .format = "typed",
                       .initial = "typed",
                       .extent = "3",
                       .sqlWidth = "7",
                       .caseSensitive = true};
        ApplyTypeDefaults(form);
        EXPECT_EQ(std::tie(form.format, form.initial, form.sqlWidth, form.caseSensitive),
                  std::tie(format, initial, sqlWidth, caseSensitive));
        EXPECT_EQ(form.extent, IsLargeObject(dataType) ? "0" : "3") << dataType;
    }
}

TEST_F(FieldRules, ALargeObjectIsStoredWithoutDetailsButWithItsTriggersDeletion) {
    feld& field = AddField(10, "field", "character");
    // Filled with details that a BLOB cannot have, to see that Store resets them in the field and
    // does not copy them.
    FieldForm form = NewForm("BLOB");
    form.validation = {"expression", "message"};
    form.stringAttributes.help = "R";
    form.viewAs = "phrase";
    form.areaNumber.reset();
    form.ChooseCodePage("UTF-8");
    form.trigger.status = Status::Changed;
    Store(form, field);
    EXPECT_EQ(field.validation, Validation());
    EXPECT_EQ(field.stringAttributes, FieldStringAttributes());
    EXPECT_THAT((std::array{field.viewAs, field.codePage, field.collation}),
                testing::Each(kUnknown));
    // With no area chosen, 6 is stored. The -1 shows that choosing a code page has no effect on a
    // BLOB.
    EXPECT_THAT((std::array{field.areaNumber, field.clobType}), ElementsAre(6, -1));
    EXPECT_EQ(field.trigger.status, Status::Unchanged);

    // A changed trigger is dropped, as checked above, but a deletion has to get through, or the
    // field's old trigger would never be reported as gone.
    form.trigger.status = Status::Deleted;
    Store(form, field);
    EXPECT_EQ(field.trigger.status, Status::Deleted);
}

}  // namespace
}  // namespace velk
