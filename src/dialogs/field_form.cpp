#include "dialogs/field_form.h"

#include <algorithm>
#include <utility>

#include "model/erdmodell.h"
#include "model/numbering.h"
#include "text/strings.h"

namespace velk {
namespace {

constexpr int kNone = -1;

constexpr char kDatabaseCodePage[] = "* Use DB Code Page";
constexpr int kClobWithOwnCodePage = 1;
constexpr int kClobWithDatabaseCodePage = 2;

struct TypeDefaults {
    std::string_view dataType;
    const char* format;  // null leaves it as it is
    const char* initial;
    bool keepsCaseSensitive = false;
    bool resetsSqlWidth = false;
};

constexpr TypeDefaults kTypeDefaults[] = {
    {"character", "X(8)", "", true, true},
    {"date", "99/99/99", kUnknown},
    {"decimal", "->>,>>9.99", "0", false, true},
    {"integer", "->,>>>,>>9", "0"},
    {"int64", "->,>>>,>>9", "0"},
    {"logical", "yes/no", "no"},
    {"raw", "?", kUnknown, false, true},
    {"recid", ">>>>>>9", kUnknown},
    {"datetime", "99/99/9999 HH:MM:SS.SSS", kUnknown},
    {"datetime-tz", "99/99/9999 HH:MM:SS.SSS+HH:MM", kUnknown},
    {"BLOB", nullptr, kUnknown},
    {"CLOB", nullptr, kUnknown, true},
    {"class", "progress.lang.object", "", true},
};

int NextOrderNumber(const tabelle& table) {
    constexpr int kStep = 10;
    int highest = table.GetFields().empty() ? 0 : kStep;
    for (const feld& field : table.GetFields()) highest = std::max(highest, field.order);
    return FittingNumber(std::int64_t{highest} + kStep, table.GetFields(), &feld::order);
}

int SqlWidthOf(const FieldForm& form) {
    const bool given = !form.sqlWidth.empty() && form.sqlWidth != kNoSqlWidth;
    return given ? ParseInt32(form.sqlWidth) : kNone;
}

void ApplyLargeObjectDefaults(FieldForm& form) {
    form.mandatory = form.hasExtent = false;
    form.extent = kNoExtent;
    form.label = form.columnLabel = kUnknown;
    form.help.clear();
    form.lobSize = kDefaultLobSize;
}

bool SameProcedure(Trigger a, const Trigger& b) {
    a.status = b.status;
    return a == b;
}

bool SameBasics(const FieldForm& form, const feld& field) {
    return (form.linked || !field.IsLinked()) && form.name == field.name &&
           EqualsIgnoreCase(form.dataType, field.dataType) &&
           ParseInt32(form.order) == field.order && form.description == field.description &&
           form.caseSensitive == field.caseSensitive &&
           std::ranges::equal(form.attributes, field.attributes, {}, &UDA::value, &UDA::value);
}

bool SameExtent(const FieldForm& form, const feld& field) {
    return form.hasExtent == (field.extent > 0) && ParseInt32(form.extent) == field.extent;
}

bool SameEntries(const FieldForm& form, const feld& field) {
    return form.format == field.format && form.label == field.label &&
           form.columnLabel == field.columnLabel && form.initial == field.initial &&
           form.help == field.help && form.mandatory == field.mandatory &&
           ParseInt32(form.decimals) == field.decimals && SqlWidthOf(form) == field.sqlWidth;
}

bool SameDetails(const FieldForm& form, const feld& field) {
    return SameProcedure(form.trigger, field.trigger) && form.validation == field.validation &&
           form.stringAttributes == field.stringAttributes && form.viewAs == field.viewAs;
}

bool SameStorage(const FieldForm& form, const feld& field) {
    return form.areaNumber.value_or(field.areaNumber) == field.areaNumber &&
           form.lobSize == field.lobSize;
}

bool SameEncoding(const FieldForm& form, const feld& field) {
    return EqualsIgnoreCase(form.codePage, field.codePage) &&
           EqualsIgnoreCase(form.collation, field.collation);
}

void StoreEntries(const FieldForm& form, feld& field) {
    field.name = form.name;
    field.dataType = form.dataType;
    field.format = form.format;
    field.label = form.label;
    field.columnLabel = form.columnLabel;
    field.initial = form.initial;
    field.description = form.description;
    field.help = form.help;
    field.order = ParseInt32(form.order);
    field.decimals = ParseInt32(form.decimals);
    field.extent = ParseInt32(form.extent);
    field.sqlWidth = SqlWidthOf(form);
    field.mandatory = form.mandatory;
    field.caseSensitive = form.caseSensitive;
}

// A large object has none of these, but the container must still learn of a deleted trigger.
void StoreDetails(const FieldForm& form, feld& field) {
    const bool large = IsLargeObject(form.dataType);
    field.trigger = form.trigger;
    if (large && field.trigger.status != Status::Deleted) field.trigger.status = Status::Unchanged;
    field.validation = large ? Validation() : form.validation;
    field.stringAttributes = large ? FieldStringAttributes() : form.stringAttributes;
    field.viewAs = large ? kUnknown : form.viewAs;
}

void StoreLargeObject(const FieldForm& form, feld& field) {
    const bool large = IsLargeObject(form.dataType);
    field.areaNumber = large ? form.areaNumber.value_or(kSchemaAreaNumber) : kNone;
    field.lobSize = large ? form.lobSize : kUnknown;

    const bool clob = form.dataType == "CLOB";
    field.clobType = clob ? form.clobType : kNone;
    field.codePage = clob ? form.codePage : kUnknown;
    field.collation = clob ? form.collation : kUnknown;
}

}  // namespace

FieldForm FieldForm::Of(const feld& field) {
    return {.name = field.name,
            .dataType = field.dataType,
            .format = field.format,
            .label = field.label,
            .columnLabel = field.columnLabel,
            .initial = field.initial,
            .description = field.description,
            .help = field.help,
            .order = std::to_string(field.order),
            .decimals = std::to_string(field.decimals),
            .extent = std::to_string(field.extent),
            .sqlWidth = field.sqlWidth == kNone ? kNoSqlWidth : std::to_string(field.sqlWidth),
            .mandatory = field.mandatory,
            .caseSensitive = field.caseSensitive,
            .hasExtent = field.extent > 0,
            .linked = field.IsLinked(),
            .trigger = field.trigger,
            .validation = field.validation,
            .stringAttributes = field.stringAttributes,
            .viewAs = field.viewAs,
            .areaNumber = field.areaNumber,
            .lobSize = field.lobSize,
            .codePage = field.codePage,
            .collation = field.collation,
            .clobType = field.clobType,
            .attributes = field.attributes};
}

FieldForm FieldForm::ForNewField(const tabelle& table) {
    FieldForm form{.order = std::to_string(NextOrderNumber(table)),
                   .areaNumber = table.areaNumber,
                   .attributes = table.GetDocument().GetUdaDefinitions(UdaScope::Field)};
    form.attributes.ResetToInitial();
    return form;
}

void FieldForm::ChooseCodePage(std::string chosen) {
    codePage = std::move(chosen);
    clobType = codePage == kDatabaseCodePage ? kClobWithDatabaseCodePage : kClobWithOwnCodePage;
}

void ApplyTypeDefaults(FieldForm& form) {
    const auto* defaults = std::ranges::find(kTypeDefaults, form.dataType, &TypeDefaults::dataType);
    if (defaults == std::end(kTypeDefaults)) return;
    if (defaults->format) form.format = defaults->format;
    form.initial = defaults->initial;
    if (!defaults->keepsCaseSensitive) form.caseSensitive = false;
    if (defaults->resetsSqlWidth) form.sqlWidth = kNoSqlWidth;
    if (form.dataType == "decimal") form.decimals = FieldForm().decimals;
    if (IsLargeObject(form.dataType)) ApplyLargeObjectDefaults(form);
}

bool KeepsProperties(const feld& field, std::string_view dataType) {
    return EqualsIgnoreCase(field.dataType, dataType) ||
           (EqualsIgnoreCase(field.dataType, "integer") && dataType == "int64");
}

bool Differs(const FieldForm& form, const feld& field) {
    if (!SameBasics(form, field)) return true;
    if (form.dataType == "BLOB") return !SameStorage(form, field);
    if (!SameExtent(form, field)) return true;
    if (form.dataType == "CLOB") return !SameStorage(form, field) || !SameEncoding(form, field);
    return !SameEntries(form, field) || !SameDetails(form, field);
}

void Store(const FieldForm& form, feld& field) {
    if (field.IsLinked() && !form.linked) field.ClearLink();
    StoreEntries(form, field);
    StoreDetails(form, field);
    StoreLargeObject(form, field);
    field.attributes = form.attributes;
    field.attributes.SetOwnerId(field.GetId());
    MarkChanged(field.status);
    field.GetTable().SortFields();
    field.GetTable().SetLayoutDirty();
}

}  // namespace velk
