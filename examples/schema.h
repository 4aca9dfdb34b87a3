// A schema as this container keeps it. A real one would read it from its database.
#pragma once

#include <string_view>
#include <vector>

namespace example {

// The database's unknown value, which the control shows as a question mark.
inline constexpr char kUnknown[] = "\xFF";

struct Type {
    const char* name;
    const char* format;
    const char* initial = "";
    int decimals = -1;
};

struct Trigger {
    const char* event = nullptr;  // of a table's trigger
    const char* file = nullptr;
    const char* code = "";
};

struct Validation {
    const char* expression = "";
    const char* message = "";
};

struct Attribute {
    const char* name;
    const char* value;
};

struct Field {
    const char* name;
    Type type;
    const char* label;
    bool mandatory = false;
    int extent = 0;
    const char* viewAs = kUnknown;
    Validation validation = {};
    Trigger trigger = {};
    std::vector<Attribute> attributes = {};
};

enum class IndexKind { Primary, Unique, Plain, Word };

struct Index {
    const char* name;
    IndexKind kind;
    std::vector<const char*> fields;
};

// Its fields and indexes take the ids that follow its own.
struct Table {
    int id;
    const char* name;
    const char* description;
    int column;  // its place in the diagram
    int row;
    std::vector<Field> fields;
    std::vector<Index> indexes;
    Validation validation = {};
    std::vector<Trigger> triggers = {};
    std::vector<Attribute> attributes = {};
    const char* like = nullptr;  // makes it a temporary table, linked to the one of that name
};

enum Side { kTop = 1, kRight, kBottom, kLeft };
enum Cardinality { kOne, kNoneOrOne, kMany, kNoneOrMany };
enum OnDelete { kDelete, kRestrict, kCascade, kSetNull };

struct End {
    const char* table;
    const char* field;
    const char* name;
    Cardinality cardinality;
    Side side;
    int slot;
};

// Its ends take its id and the next.
struct Association {
    int id;
    End parent;
    End child;
    OnDelete onDelete = kRestrict;
    bool active = true;
    std::vector<Attribute> attributes = {};
};

struct Sequence {
    int id;
    const char* name;
    const char* initial;
    const char* limit = nullptr;  // where it starts again
};

struct Extent {
    const char* path;
    int size = 0;  // 0 lets it grow
};

struct Area {
    int id;
    const char* name;
    int number;
    int type;
    int recordsPerBlock;
    std::vector<Extent> extents;
};

struct AttributeDefinition {
    const char* level;
    const char* name;
    const char* initial;
};

struct Schema {
    const char* name;
    int tableArea;
    int indexArea;
    std::vector<Area> areas;
    std::vector<Sequence> sequences;
    std::vector<AttributeDefinition> attributes;
    std::vector<Table> tables;
    std::vector<Association> associations;
};

// A named part of a schema. No tables stands for all of them.
struct View {
    const char* name = kUnknown;
    std::vector<std::string_view> tables = {};
};

extern const Schema kFerryLine;
extern const View kTimetable;

}  // namespace example
