/*
 * Turns a number of tables or groups into lists of method calls that load a made-up schema into
 * the control; nothing is called here. Three builders, for a plain grid, for groups around order
 * tables and for chained rows, fill the same four parts of a Workload, which the player runs in
 * the order settings, creations, details and finish. Ids come from the table's number by
 * arithmetic, so calls can refer to tables and fields without looking them up. The functions that
 * give places use the same arithmetic as the builders, which lets the measuring code press on a
 * table it has never asked the control about. Refused turns a finished workload into one of
 * equally many calls that find nothing.
 */
#include "bench/workload.h"

#include <algorithm>
#include <cmath>

#include "text/strings.h"

namespace velk::bench {
namespace {

constexpr int kFieldsPerTable = 25;
constexpr int kIndexes = 3;
constexpr int kIndexFields = 2;
// The range of ids that one table has for itself and its parts. In the plain grid the table takes
// the first, its 25 fields the next 25 and its indexes the three after those, so 29 of 100 are in
// use. Fields and indexes together have to stay below 100, or they would run into the ids of the
// next table.
constexpr int kIdsPerTable = 100;
// Lies above the ids of tables and their parts: 2000 tables end at 200,028, and only table number
// 99,999 would reach this value.
constexpr int kFirstAssociationId = 10'000'000;
// The ids built here are positive, so this one matches none of them.
constexpr int kUnknownId = -424242;

// Pitches in position units, which are 42 pixels at the normal zoom; a box is 10 size units wide.
constexpr float kColumnPitch = 5;
constexpr float kRowPitch = 12;
constexpr float kBoxWidth = 10;
// Goes in the argument where the chained diagram passes a real height in size units.
constexpr float kAllRows = -2;

constexpr int kRight = 2;
constexpr int kBottom = 3;
constexpr int kLeft = 4;
constexpr int kTop = 1;

struct Type {
    const char* name;
    const char* format;
    const char* initial;
    int decimals;
};

// The order counts: the references further down pick the first four by index, and the plain grid
// gives field n the type n modulo 5, so field 7 is a decimal.
constexpr Type kTypes[] = {{"character", "x(20)", "", 0},
                           {"integer", ">>>,>>9", "0", 0},
                           {"decimal", "->>,>>9.99", "0", 2},
                           {"date", "99/99/9999", kUnknown, 0},
                           {"logical", "yes/no", "no", 0}};

// The 1 added keeps the first table away from 0: table 0 has id 100, table 1 has 200.
int TableId(int table) {
    return (table + 1) * kIdsPerTable;
}

// Field numbers start at 0 and follow the table's own id: field 3 of table 2 is 300 + 1 + 3 = 304.
int FieldId(int table, int field) {
    return TableId(table) + 1 + field;
}

class Builder {
public:
    // Rounding the root up makes a grid about as wide as it is high, with the last row perhaps not
    // full: 20 tables stand in 5 columns, 200 in 15.
    Builder(int tables, bool additive)
        : columns_(static_cast<int>(std::ceil(std::sqrt(tables)))), additive_(additive) {
        workload_.tables = tables;
        workload_.fields = tables * kFieldsPerTable;
    }

    Workload Build() {
        // Has to stay the first setting, because Refused overwrites the first argument of the
        // first one with another mode. The other two builders keep to this as well.
        Setting("SetERD", additive_ ? 1 : 0);
        if (!additive_) {
            Setting("SetERDgeneral", "bench", "1", 0.0f, 0.0f, 42, 42, 2, 2, 0, 1, false, kUnknown,
                    false, "portrait");
        }
        Setting("SetERDUDACfg", "File", 0, 1, "Owner", "nobody", "nobody", "character");
        Setting("SetERDUDACfg", "Field", 0, 1, "Personal", "no", "no", "logical");
        Setting("SetERDUDACfg", "Reference", 0, 1, "Checked by", "database", "database",
                "character");
        for (int table = 0; table < workload_.tables; ++table) AddTable(table);
        // Each association takes two ids in a row, one for each end. The id is raised before its
        // first use, so the first pair here is 10,000,002 and 10,000,003.
        int id = kFirstAssociationId;
        // A second pass, after the details of all tables, since an association names a field of a
        // table with a higher number, whose field calls have to come first.
        for (int table = 0; table < workload_.tables; ++table) {
            const int right = table + 1;
            const int below = table + columns_;
            const bool endOfRow = right % columns_ == 0;
            if (!endOfRow && right < workload_.tables) AddAssociation(id += 2, table, right, true);
            // With 20 tables in 5 columns, table 0 is joined to 1 and to 5, table 1 only to 2, and
            // table 4, the last of its row, only to 9. Table 19 would lead below to 24, which does
            // not exist, and so starts no line.
            if ((endOfRow || table % 2 == 0) && below < workload_.tables) {
                AddAssociation(id += 2, table, below, false);
            }
        }
        workload_.finish = {"SetERDupdate", {}};
        // A member is not moved on return by itself, so without std::move the whole workload would
        // be copied. It leaves the builder empty: Build is good for one call.
        return std::move(workload_);
    }

private:
    void Setting(const char* method, const auto&... arguments) {
        // The pack becomes one Value for each argument, in order, and the positions that PlaceOfId
        // gives count along this list from 0.
        workload_.settings.push_back({method, {test::Value(arguments)...}});
    }

    void Detail(const char* method, const auto&... arguments) {
        workload_.details.push_back({method, {test::Value(arguments)...}});
    }

    // The call that creates the table goes to a list of its own, apart from its details, so that
    // all tables exist before the first detail of any is played.
    void AddTable(int table) {
        const int id = TableId(table);
        const std::string name = "table" + std::to_string(table);
        workload_.creations.push_back(
            {"SetERDfile1",
             {id, name, "dump" + std::to_string(table), "Table " + std::to_string(table),
              "One of the tables of the benchmark.", "", false, false, "", "", "", "", 6,
              "PROGRESS_TABLE"}});
        // Table 7 of 20 is in column 2 and row 1 of the five-column grid, at 0.5 + 5 * 2 = 10.5
        // and 0.5 + 12 = 12.5. The integer division gives the row.
        const float x = 0.5f + kColumnPitch * static_cast<float>(table % columns_);
        const float y = 0.5f + kRowPitch * static_cast<float>(table / columns_);
        Detail("SetERDfile2", id, x, y, kBoxWidth, kAllRows, false, -1, "");
        for (int field = 0; field < kFieldsPerTable; ++field) AddField(table, field);
        for (int index = 0; index < kIndexes; ++index) {
            // Index ids continue where the field ids end: 126, 127 and 128 for table 0.
            const int indexId = id + 1 + kFieldsPerTable + index;
            Detail("SetERDindex", id, indexId, "index" + std::to_string(index), "", index == 0,
                   true, index == 0, false, false, 6, -1, "");
            // The order starts at 1, and the step of 4 gives each index fields of its own: 1 and
            // 2, then 5 and 6, then 9 and 10. The highest has to stay below kFieldsPerTable.
            for (int order = 1; order <= kIndexFields; ++order) {
                Detail("SetERDindexfield", id, indexId, FieldId(table, index * 4 + order), order,
                       true, false);
            }
        }
        Detail("SetERDUDA", "File", id, "Owner", "team" + std::to_string(table % 7));
    }

    void AddField(int table, int field) {
        const int id = TableId(table);
        const Type& type = kTypes[field % std::size(kTypes)];
        const std::string name = "field" + std::to_string(field);
        Detail("SetERDfield1", id, FieldId(table, field), name, type.name, type.format,
               "Field " + std::to_string(field), kUnknown, type.initial, 10 * (field + 1),
               field + 1, type.decimals, "A field of the benchmark.", "Help for " + name,
               field == 0, false, 0);
        Detail("SetERDfield2", id, FieldId(table, field), "", "", kUnknown, kUnknown, kUnknown,
               kUnknown, kUnknown, kUnknown, kUnknown, 4, 6, "", 0, "", "", -1, "");
        // Holds for the fields 0, 5, 10, 15 and 20, so it adds five calls for each table.
        if (field % 5 == 0) Detail("SetERDUDA", "Field", FieldId(table, field), "Personal", "yes");
    }

    // The parent's end has the given id and the child's the next one, and each names the other as
    // its partner. The extra attribute hangs on the parent's end alone.
    void AddAssociation(int id, int parent, int child, bool sideways) {
        const int parentSide = sideways ? kRight : kBottom;
        const int childSide = sideways ? kLeft : kTop;
        AddEnd(id, id + 1, parent, parentSide, 1, true);
        AddEnd(id + 1, id, child, childSide, -1, false);
        Detail("SetERDUDA", "Reference", id, "Checked by", "trigger");
    }

    void AddEnd(int id, int partner, int table, int side, int cardinality, bool parent) {
        Detail("SetERDassociation", TableId(table), id, partner, kUnknown, "", false,
               "association" + std::to_string(id), parent, cardinality, side, 4, parent, 0, 0, true,
               true);
        // The parent's first field is paired with the child's second: from table 0 to table 1
        // these are the ids 101 and 202.
        const int field = FieldId(table, parent ? 0 : 1);
        Detail("SetERDassofield", field, TableId(table), id, field, 1, "=", "");
    }

    int columns_;
    bool additive_;
    Workload workload_;
};

// An order table and its neighbours, in position units from the top left corner of their group. The
// order table is 6 units high; a neighbour, at 10 size units, is 3.6 wide and 2.2 high. The
// control chooses the sides: the order table's left side sends two Z-shaped lines; its top and
// its bottom each a Z-shaped line to the neighbour across and an L-shaped one to the corner on
// the left; its right side two Z-shaped lines between the L-shaped ones to the corners on the
// right. So no line runs under a box or crosses another.
constexpr Place kGroupSize = {23, 19};
// Counted once, before the first group on both axes. The groups then follow each other without
// further space, so the group in column 2 begins at 1 + 2 * 23 = 47.
constexpr float kGroupMargin = 1;
constexpr Place kOrderTable = {8, 6};
constexpr float kOrderTableWidth = 12;

struct Neighbour {
    const char* name;
    Place place;
};

// The position in this list decides a neighbour's table id and which field of the order table
// holds its key. The names serve twice, for the table with the group's number added and for the
// key with "id" added.
constexpr Neighbour kNeighbours[] = {
    {"customer", {2, 2.5F}},  {"seller", {9, 0.5F}},          {"carrier", {13, 0.5F}},
    {"region", {0.5F, 5.5F}}, {"warehouse", {0.5F, 9.5F}},    {"currency", {18, 5}},
    {"campaign", {18, 9.5F}}, {"invoiceaddress", {2, 12.8F}}, {"deliveryaddress", {9, 15.5F}},
    {"payment", {13, 14.6F}}};
// Has to be one less than OrderTables::kTablesEach, the step by which table ids go from group to
// group. With more neighbours the last would take the id of the next group's order table; with
// fewer, the number of tables set by the builder would be too high.
constexpr int kNeighbourCount = static_cast<int>(std::size(kNeighbours));

constexpr const Type& kCharacter = kTypes[0];
constexpr const Type& kInteger = kTypes[1];
constexpr const Type& kDecimal = kTypes[2];
constexpr const Type& kDate = kTypes[3];

// Passed for every end in the order and chained diagrams, which leaves side and slot to the
// control, whereas the plain grid fixes both.
constexpr int kNoSide = -1;
constexpr int kNoSlot = -1;

class OrderBuilder {
public:
    // The number of tables follows from the groups at once, while the fields are counted as they
    // are added. 18 groups make 198 tables in 5 columns.
    OrderBuilder(int groups, int zoom) : zoom_(zoom) {
        diagram_.groups = groups;
        diagram_.columns = static_cast<int>(std::ceil(std::sqrt(groups)));
        diagram_.workload.tables = groups * OrderTables::kTablesEach;
    }

    OrderTables Build() {
        Add(diagram_.workload.settings, "SetERD", 0);
        // The zoom at which the diagram opens is the caller's choice, but the print scale is
        // fixed, and the measuring code returns to that scale for its drags.
        Add(diagram_.workload.settings, "SetERDgeneral", "orders", "1", 0.0f, 0.0f, zoom_,
            OrderTables::kPrintScale, 2, 2, 0, 1, false, kUnknown, false, "portrait");
        for (int group = 0; group < diagram_.groups; ++group) AddGroup(group);
        diagram_.workload.finish = {"SetERDupdate", {}};
        return std::move(diagram_);
    }

private:
    template <typename... Arguments>
    static void Add(std::vector<Call>& calls, const char* method, const Arguments&... arguments) {
        calls.push_back({method, {test::Value(arguments)...}});
    }

    // The 1 skips the order table, which has the first number of its group: neighbour 2 of group 1
    // is table 11 + 2 + 1 = 14, with id 1500.
    int Table(int group, int neighbour) const {
        return TableId(group * OrderTables::kTablesEach + neighbour + 1);
    }

    // The order table's fields: its own id, one for each neighbour, and two more.
    void AddGroup(int group) {
        // From here on the tables go by their ids, not their numbers, unlike in the other two
        // builders; adding 1 and the field's number to such an id gives the field's id.
        const int order = TableId(group * OrderTables::kTablesEach);
        const std::string number = std::to_string(group);
        AddTable(order, "order" + number, diagram_.OrderTable(group), kOrderTableWidth);
        AddField(order, 0, "orderid", kInteger);
        for (int neighbour = 0; neighbour < kNeighbourCount; ++neighbour) {
            const std::string key = std::string(kNeighbours[neighbour].name) + "id";
            const int table = Table(group, neighbour);
            AddTable(table, kNeighbours[neighbour].name + number,
                     diagram_.Neighbour(group, neighbour), kBoxWidth);
            AddField(table, 0, key, kInteger);
            AddField(table, 1, "name", kCharacter);
            AddField(table, 2, "changed", kDate);
            // Field 0 is the order's own id, so neighbour n has its key in field n + 1. Both key
            // fields are in the list before the two ends that refer to them.
            AddField(order, neighbour + 1, key, kInteger);
            // Computed from group and neighbour, two ids for each line: neighbour 3 of group 1
            // gets 10,000,026 and 10,000,027.
            const int id = kFirstAssociationId + 2 * (group * kNeighbourCount + neighbour);
            AddEnd(id, table, table + 1, 1, true);
            AddEnd(id + 1, order, order + 1 + neighbour + 1, -1, false);
        }
        AddField(order, kNeighbourCount + 1, "orderdate", kDate);
        AddField(order, kNeighbourCount + 2, "total", kDecimal);
    }

    void AddTable(int id, const std::string& name, Place place, float width) {
        diagram_.workload.creations.push_back(
            {"SetERDfile1",
             {id, name, name, name, "", "", false, false, "", "", "", "", 6, "PROGRESS_TABLE"}});
        Add(diagram_.workload.details, "SetERDfile2", id, place.x, place.y, width, kAllRows, false,
            -1, "");
    }

    void AddField(int table, int field, const std::string& name, const Type& type) {
        Add(diagram_.workload.details, "SetERDfield1", table, table + 1 + field, name, type.name,
            type.format, name, kUnknown, type.initial, 10 * (field + 1), field + 1, type.decimals,
            "", "", field == 0, false, 0);
        // Counted one by one because the tables differ: an order table has 13 fields and each
        // neighbour 3, which makes 43 for a group.
        diagram_.workload.fields += 1;
    }

    // Each end pairs its table's field with the partner's.
    void AddEnd(int id, int table, int field, int cardinality, bool parent) {
        // The parent's end has the lower id of the pair, so its partner is the next id, and the
        // child's partner is the one before.
        Add(diagram_.workload.details, "SetERDassociation", table, id, parent ? id + 1 : id - 1,
            kUnknown, "", false, "association" + std::to_string(id), parent, cardinality, kNoSide,
            kNoSlot, parent, 0, 0, true, true);
        Add(diagram_.workload.details, "SetERDassofield", field, table, id, field, 1, "=", "");
    }

    int zoom_;
    OrderTables diagram_;
};

// Rows of ten, each table with its key, its name and a field for each line that comes to it. The
// box is 8 size units high, which holds its two fields and the three that lines may bring.
constexpr Place kChainPitch = {16, 8};
constexpr float kChainedHeight = 8;
constexpr int kBetweenRows[] = {1, 4, 7};  // the columns joined to the same column of the next row

class ChainBuilder {
public:
    // For each table, the number of its next free field. It starts at 2 since the key and the name
    // take 0 and 1. The parentheses matter: braces would make a list of the two values instead.
    ChainBuilder(int tables, int zoom) : zoom_(zoom), fields_(tables, 2) {
        diagram_.workload.tables = tables;
    }

    ChainedTables Build() {
        Workload& workload = diagram_.workload;
        Add(workload.settings, "SetERD", 0);
        Add(workload.settings, "SetERDgeneral", "chained", "1", 0.0f, 0.0f, zoom_,
            OrderTables::kPrintScale, 2, 2, 0, 1, false, kUnknown, false, "portrait");
        for (int table = 0; table < workload.tables; ++table) AddTable(table);
        // Up to three lines come to a table: from its left neighbour, from the one before that
        // and, in some columns, from the table above. The key of table 1 is thus in tables 1, 2, 3
        // and 11, and the benchmark's search expects exactly these four.
        for (int table = 0; table < workload.tables; ++table) {
            const int column = table % ChainedTables::kColumns;
            if (column + 1 < ChainedTables::kColumns) Join(table, table + 1);
            if (column + 2 < ChainedTables::kColumns) Join(table, table + 2);
            if (std::ranges::count(kBetweenRows, column) > 0) {
                Join(table, table + ChainedTables::kColumns);
            }
        }
        workload.finish = {"SetERDupdate", {}};
        return std::move(diagram_);
    }

private:
    template <typename... Arguments>
    static void Add(std::vector<Call>& calls, const char* method, const Arguments&... arguments) {
        calls.push_back({method, {test::Value(arguments)...}});
    }

    // The benchmark searches for "table1id" and renames "table0id", so this form cannot change
    // without those texts.
    static std::string Key(int table) { return "table" + std::to_string(table) + "id"; }

    void AddTable(int table) {
        const int id = TableId(table);
        const std::string name = "table" + std::to_string(table);
        Workload& workload = diagram_.workload;
        workload.creations.push_back(
            {"SetERDfile1",
             {id, name, name, name, "", "", false, false, "", "", "", "", 6, "PROGRESS_TABLE"}});
        const Place place = ChainedTables::Table(table);
        Add(workload.details, "SetERDfile2", id, place.x, place.y, kBoxWidth, kChainedHeight, false,
            -1, "");
        AddField(table, 0, Key(table), kInteger);
        AddField(table, 1, "name", kCharacter);
    }

    void AddField(int table, int field, const std::string& name, const Type& type) {
        Add(diagram_.workload.details, "SetERDfield1", TableId(table), FieldId(table, field), name,
            type.name, type.format, name, kUnknown, type.initial, 10 * (field + 1), field + 1,
            type.decimals, "", "", field == 0, false, 0);
        diagram_.workload.fields += 1;
    }

    // The parent's key, paired with a field of the child's of the same name.
    void Join(int parent, int child) {
        // Leaves out lines that would run past the last table, such as 14 to 24 when there are 20.
        // This comes before both counters, so a line left out uses up neither a field number nor
        // ids.
        if (child >= diagram_.workload.tables) return;
        // Takes the free number and moves on. Table 2 is first joined from table 0, which gives it
        // field 2, and then from table 1, which gives it field 3.
        const int field = fields_[child]++;
        AddField(child, field, Key(parent), kInteger);
        const int id = kFirstAssociationId + 2 * lines_++;
        AddEnd(id, parent, FieldId(parent, 0), 1, true);
        AddEnd(id + 1, child, FieldId(child, field), -1, false);
    }

    void AddEnd(int id, int table, int field, int cardinality, bool parent) {
        Add(diagram_.workload.details, "SetERDassociation", TableId(table), id,
            parent ? id + 1 : id - 1, kUnknown, "", false, "association" + std::to_string(id),
            parent, cardinality, kNoSide, kNoSlot, parent, 0, 0, true, true);
        Add(diagram_.workload.details, "SetERDassofield", field, TableId(table), id, field, 1, "=",
            "");
    }

    int zoom_;
    std::vector<int> fields_;  // of each table so far
    int lines_ = 0;
    ChainedTables diagram_;
};

// Where each loader takes the id by which it finds its table, field or owner.
int PlaceOfId(const std::string& method) {
    // These two have something else in front: the field's id in the one, the kind of owner in the
    // other.
    if (method == "SetERDassofield" || method == "SetERDUDA") return 1;
    if (method.starts_with("SetERDfi") || method.starts_with("SetERDindex") ||
        method == "SetERDassociation") {
        return 0;
    }
    return -1;  // the settings and the definitions, which refuse nothing
}

}  // namespace

Workload MakeWorkload(int tables, bool additive) {
    return Builder(tables, additive).Build();
}

// With 5 columns, group 7 is in column 2 and row 1. Its corner is at 47, 20 and its order table at
// 47 + 8 = 55 and 20 + 6 = 26.
Place OrderTables::OrderTable(int group) const {
    const Place corner = End(group % columns, group / columns);
    return {corner.x + kOrderTable.x, corner.y + kOrderTable.y};
}

// The neighbour is an index into kNeighbours from 0 to kNeighbourCount - 1 and is not checked.
Place OrderTables::Neighbour(int group, int neighbour) const {
    const Place corner = End(group % columns, group / columns);
    const Place place = kNeighbours[neighbour].place;
    return {corner.x + place.x, corner.y + place.y};
}

// The point where so many columns and rows of groups end, which is also the top left corner of the
// group that follows. End(3, 3) is 70, 58, or 700 by 580 pixels at zoom 10, so a lasso to it takes
// nine groups. The parameter `columns` hides the member of that name.
Place OrderTables::End(int columns, int rows) const {
    return {kGroupMargin + kGroupSize.x * static_cast<float>(columns),
            kGroupMargin + kGroupSize.y * static_cast<float>(rows)};
}

OrderTables MakeOrderTables(int groups, int zoom) {
    return OrderBuilder(groups, zoom).Build();
}

// Needs no diagram, since the rows have the same length at every size: table 13 is in column 3 and
// row 1, at 48.5, 8.5.
Place ChainedTables::Table(int table) {
    return {0.5F + kChainPitch.x * static_cast<float>(table % kColumns),
            0.5F + kChainPitch.y * static_cast<float>(table / kColumns)};
}

ChainedTables MakeChainedTables(int tables, int zoom) {
    return ChainBuilder(tables, zoom).Build();
}

// Works on a copy and keeps the number of calls in each list, so that its time can be set against
// that of the real load. The workload needs at least one setting. It is meant to be played while
// the tables of a real load are still there, since the lookups should search among them and fail.
Workload Refused(const Workload& workload) {
    Workload refused = workload;
    // Mode 2 begins no load, and so keeps the tables in which the loaders look.
    refused.settings.front().arguments.front() = 2;
    // A creation has no id to be looked up, so changing an argument would not make it fail; the
    // whole call is replaced by one that asks for a table that does not exist.
    for (Call& call : refused.creations) call = {"ShowTableDialog", {kUnknownId}};
    for (Call& call : refused.details) {
        // Only the id that is looked up changes. The other arguments stay, so passing them costs
        // the same as in the real load.
        if (const int place = PlaceOfId(call.method); place >= 0) {
            call.arguments[place] = kUnknownId;
        }
    }
    // No load was begun, so there is none to finish; another failing lookup takes the place of
    // that call and keeps the count equal.
    refused.finish = {"ShowTableDialog", {kUnknownId}};
    return refused;
}

}  // namespace velk::bench
