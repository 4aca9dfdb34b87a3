// A field of a table, and the constant that can stand in its place in a field pair.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "model/element.h"
#include "model/trigger.h"
#include "model/uda.h"
#include "text/strings.h"

namespace velk {

class tabelle;

// What can stand on one side of a field pair.
class IFieldValue {
public:
    ElementId GetId() const { return id_; }

    // As the user sees it.
    virtual std::string GetText() const { return name; }

    std::string name;              // of a constant, its plain text
    std::int32_t attributeId = 0;  // the container's id of the last pair loaded with this value

protected:
    IFieldValue(ElementId id, std::string text) : name(std::move(text)), id_(id) {}
    IFieldValue(const IFieldValue&) = default;
    IFieldValue& operator=(const IFieldValue&) = default;
    ~IFieldValue() = default;

private:
    ElementId id_;
};

class Value final : public IFieldValue {
public:
    explicit Value(std::string text) : IFieldValue(kNoId, std::move(text)) {}

    std::string GetText() const override { return "[" + name + "]"; }
};

struct FieldStringAttributes {
    std::string label = kUnknown;
    std::string columnLabel = kUnknown;
    std::string format = kUnknown;
    std::string initial = kUnknown;
    std::string help;
    std::string validationMessage;

    bool operator==(const FieldStringAttributes&) const = default;
};

// Created by tabelle::CreateField. Whoever changes the name, the order number or the label calls
// tabelle::SortFields afterwards.
class feld final : public IFieldValue, public SelectableElement {
public:
    feld(ElementId id, std::string fieldName, tabelle& table)
        : IFieldValue(id, std::move(fieldName)), table_(table) {}

    tabelle& GetTable() const { return table_; }

    // Unlike a table, a field counts as linked with the link id 0 too.
    bool IsLinked() const { return linkId >= 0; }
    void ClearLink() { linkId = kNoId; }

    Status status = Status::New;
    std::string dataType;
    std::string format;
    std::string label = kUnknown;
    std::string columnLabel = kUnknown;
    std::string initial = kUnknown;
    std::string description = kUnknown;
    std::string help = kUnknown;
    int order = 0;
    int position = -1;
    int decimals = -1;
    int extent = 0;  // the number of array elements, 0 for a plain field
    int sqlWidth = -1;
    bool mandatory = false;
    bool caseSensitive = false;

    Trigger trigger;
    Validation validation;
    FieldStringAttributes stringAttributes;
    std::string viewAs = kUnknown;

    // Of a large object.
    int areaNumber = 0;
    int clobType = -1;
    std::string lobSize;
    std::string codePage;
    std::string collation;

    ElementId linkId = kNoId;
    std::string linkTableName;
    UdaList attributes;

private:
    friend class SelectionList;

    tabelle& table_;
};

// An entry of an index (of a feld) or of an association end's pairs (of an IFieldValue).
template <typename Element>
struct GenericAttribList;

}  // namespace velk
