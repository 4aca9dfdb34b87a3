// The entries of the field dialog, and their way from and to a field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/feld.h"
#include "model/tabelle.h"

namespace velk {

inline constexpr char kDefaultLobSize[] = "100M";
inline constexpr char kNoExtent[] = "0";
inline constexpr char kNoSqlWidth[] = "?";

// Numbers are kept as typed. The defaults are those of a new field.
struct FieldForm {
    static FieldForm Of(const feld& field);
    // Without a data type: a new field takes the one that was chosen last.
    static FieldForm ForNewField(const tabelle& table);

    // The kind of CLOB follows from its code page.
    void ChooseCodePage(std::string chosen);

    std::string name;
    std::string dataType;
    std::string format = "X(8)";
    std::string label = kUnknown;
    std::string columnLabel = kUnknown;
    std::string initial;
    std::string description;
    std::string help;
    std::string order;
    std::string decimals = "2";
    std::string extent = kNoExtent;
    std::string sqlWidth = kNoSqlWidth;
    bool mandatory = false;
    bool caseSensitive = false;
    bool hasExtent = false;
    bool linked = false;

    Trigger trigger;
    Validation validation;
    FieldStringAttributes stringAttributes;
    std::string viewAs = kUnknown;

    std::optional<int> areaNumber;
    std::string lobSize = kDefaultLobSize;
    std::string codePage;
    std::string collation;
    int clobType = -1;

    UdaList attributes;
};

// Sets what the form's data type brings with it. The choices in the lists are the dialog's part.
void ApplyTypeDefaults(FieldForm& form);

// Whether the field, given this data type, keeps its format and its other properties.
bool KeepsProperties(const feld& field, std::string_view dataType);

// Compares only what can be edited for the form's data type.
bool Differs(const FieldForm& form, const feld& field);

// Marks the field changed and keeps its table in order.
void Store(const FieldForm& form, feld& field);

}  // namespace velk
