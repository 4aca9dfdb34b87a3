// A schema written down as data, and the load protocol that hands it to the control.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/container.h"
#include "text/strings.h"

// Only what matters to a test need be given, in the order of the members:
//
//     Load(container, {.tables = {{.id = 1, .name = "Customer", .fields = {{11, "Number"}}},
//                                 {.id = 2, .name = "Order", .x = 20, .fields = {{21}}}},
//                      .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2, {{21}}}}}});
namespace velk::test {

// At the default zoom a unit of the diagram is this many pixels.
inline constexpr int kUnit = 15;

struct General {
    std::string name = "test";
    std::string version = "1";
    float nullX = 0;
    float nullY = 0;
    int zoom = 42;
    int printScale = 42;
    int tableView = 2;
    int associationView = 2;
    int associationView2 = 0;
    int gridSize = 1;
    bool grid = false;
    std::string viewName = kUnknown;  // no view
    bool logical = false;
    std::string orientation = "portrait";
};

// The control's properties that no report holds: a container keeps them of its own, and before each
// fresh load it sets those that the control does not hold already.
struct KeptProperties {
    short fieldOrder = 0;
    short erdView = 0;
};

struct AttributeDefinition {
    std::string level;  // File, Field or Reference
    std::string name;
    std::string initial;
    std::string type = "character";
};

struct Attribute {
    std::string name;
    std::string value;
};

struct Trigger {
    std::string event;  // of a table's trigger only
    std::string code;
    std::string file;
    bool checkCrc = false;
    bool overridable = false;
};

struct Field {
    int id;
    std::string name = "field" + std::to_string(id);
    std::string type = "integer";
    std::string format = "x(8)";
    std::string label;
    std::string columnLabel;
    std::string initial;
    std::optional<int> order;  // Load counts 10, 20, 30
    int rowPosition = 0;
    int decimals = 0;
    std::string description;
    std::string help;
    bool mandatory = false;
    bool caseSensitive = false;
    int extent = 0;
    std::string validation;
    std::string validationMessage;
    std::string labelAttribute;
    std::string columnLabelAttribute;
    std::string formatAttribute;
    std::string initialAttribute;
    std::string helpAttribute;
    std::string validationAttribute;
    std::string viewAs;
    int sqlWidth = 4;
    int area = 6;
    std::string lobSize;
    int clobType = 0;
    std::string codePage;
    std::string collation;
    int linkId = -1;
    std::string linkTable;
    std::optional<Trigger> trigger;
    std::vector<Attribute> attributes;
};

struct IndexField {
    int field;
    bool ascending = true;
};

struct Index {
    int id;
    std::string name = "index" + std::to_string(id);
    std::vector<IndexField> fields;
    bool primary = false;
    bool active = true;
    bool unique = false;
    bool word = false;
    bool abbreviated = false;
    std::string description;
    int area = 6;
    int linkId = -1;
};

struct Table {
    int id;
    std::string name = "table" + std::to_string(id);
    std::string dumpName = "dump" + std::to_string(id);
    float x = 2;
    float y = 2;
    float width = 10;
    float height = -2;  // all field rows
    bool snapped = false;
    std::string label;
    std::string description;
    std::string replication;
    bool hidden = false;
    bool frozen = false;
    std::string validation;
    std::string validationMessage;
    std::string labelAttribute;
    std::string validationAttribute;
    int area = 6;
    std::string type = "PROGRESS_TABLE";
    int linkId = -1;
    std::string linkTable;
    std::vector<Field> fields;
    std::vector<Index> indexes;
    std::vector<Trigger> triggers;
    std::vector<Attribute> attributes;
};

// One end's side of a field pair: a field, or a constant with the field -1.
struct Pair {
    int field;
    std::string constant;
    std::string operation = "=";
};

struct End {
    int table = 0;  // 0 leaves the end out, as for a table outside the view
    std::vector<Pair> pairs;
    std::optional<int> side;  // the parent's right (2) and the child's left (4)
    int slot = 1;
    std::optional<int> cardinality;  // one parent (1) and many children (-1)
    bool mandatory = false;
    bool active = true;
};

struct Association {
    int id;  // of the parent's end
    int childId = id + 1;
    std::string name = "association" + std::to_string(id);
    End parent;
    End child;
    std::string foreignKey = kUnknown;
    std::string description;
    int deleteRule = 0;
    int writeRule = 0;
    bool changeParent = true;
    std::vector<Attribute> attributes;
};

struct Sequence {
    int id;
    std::string name = "sequence" + std::to_string(id);
    int number = id;
    std::string initial = "0";
    std::string increment = "1";
    std::string limit = "0";
    bool limitActive = false;
    bool cycle = false;
};

struct Extent {
    int number = 1;
    int type = 0;
    int size = 0;
    std::string path = ".";
};

struct Area {
    int id;
    std::string name = "area" + std::to_string(id);
    int number = id;
    int type = 6;
    int blockSize = 32;
    int clusterSize = 1;
    std::vector<Extent> extents = std::vector<Extent>(1);
};

struct Schema {
    General general;
    KeptProperties properties;
    std::vector<AttributeDefinition> definitions;
    std::vector<Table> tables;
    // Tables of the schema that the view leaves out. Load sends neither them nor their ends.
    std::vector<Table> outside;
    std::vector<Association> associations;
    std::vector<Sequence> sequences;
    std::vector<Area> areas;
    // A fresh load brings the two areas that the control would otherwise add and report.
    bool standardAreas = true;
};

inline constexpr int kSchemaAreaId = 8006;
inline constexpr int kRecoveryAreaId = 8003;

enum class LoadMode { Fresh = 0, Additive = 1 };

// The whole protocol, after the kept properties; an additive load sends neither these nor the
// settings. False when a loader refused.
bool Load(Container& container, const Schema& schema, LoadMode mode = LoadMode::Fresh);

// The steps of a load, for tests of the protocol itself. Each sends an object with all its parts.
void Put(Container& container, const KeptProperties& properties);
bool Send(Container& container, const General& general);
void PostTable(Container& container, const Table& table);
bool Send(Container& container, const Table& table);  // once the posted creation has run
bool Send(Container& container, int tableId, const Field& field);
bool Send(Container& container, int tableId, const Index& index);
bool Send(Container& container, const Association& association);
bool Send(Container& container, const Sequence& sequence);
bool Send(Container& container, const Area& area);

// Calls GetERD and gives its SetDB events, from SetDBgeneral on. Earlier events stay recorded.
Events Export(Container& container);

}  // namespace velk::test
