/*
 * Builds the schemas that tests load and writes the control's reports back into a schema. Store
 * makes three passes over a report: tables, then their fields, then the rest, where the events for
 * parts are gathered until the object they belong to arrives. Schema::outside holds the tables
 * that a view leaves out; StoreTable and LeaveOut put them there, and GiveBack returns them
 * through the container. Objects refer to each other by id, so the builders hand out ids by fixed
 * rules that tests can rely on.
 */
#include "control/diagrams.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace velk::test {

// Customer keeps the default position and Order lies at x 8. Field ids begin with the table's
// number (11, 12, 21, 22), and association 31 joins Customer's field 11 to Order's field 21.
Schema TwoTables(General general) {
    return {.general = general,
            .tables = {{.id = 1,
                        .name = "Customer",
                        .fields = {{11, "Number"}, {12, "Name", "character"}},
                        .indexes = {{.id = 15, .fields = {{11}}, .primary = true}}},
                       {.id = 2,
                        .name = "Order",
                        .x = 8,
                        .fields = {{21, "Customer"}, {22, "Date", "date"}}}},
            .associations = {
                {.id = 31, .name = "places", .parent = {1, {{11}}}, .child = {2, {{21}}}}}};
}

Table KeyedTable(int id, std::string name, float x, float y) {
    return Table{.id = id,
                 .name = std::move(name),
                 .x = x,
                 .y = y,
                 .fields = {{id * 10 + 1, "Key"}, {id * 10 + 2, "Parent"}}};
}

Schema EveryKindOfEnd(General general) {
    // Table 1 is the parent each time, on its right side, and the slot child - 1 keeps its ends
    // apart: the children 2 to 5 get the slots 1 to 4. The child's end is on its left side and
    // uses its second field, 42 for table 4.
    const auto association = [](int id, int child, bool mandatory, int cardinality) {
        return Association{.id = id,
                           .parent = {1, {{11}}, 2, child - 1, 1, true},
                           .child = {child, {{child * 10 + 2}}, 4, 1, cardinality, mandatory}};
    };
    Schema schema = {.general = general,
                     .tables = {KeyedTable(1, "Hub", 1, 1), KeyedTable(2, "One", 9, 0.5F),
                                KeyedTable(3, "Optional", 9, 2.8F), KeyedTable(4, "Many", 9, 5.1F),
                                KeyedTable(5, "Some", 9, 7.4F), KeyedTable(6, "Tree", 1, 5)}};
    // Index 5 is Tree, whose id is 6. These two members make it a linked table.
    schema.tables[5].linkId = 99;
    schema.tables[5].linkTable = "Elsewhere";
    // The four children cover the cardinalities 1 and -1, each once mandatory and once optional.
    // Association 51 joins Tree to itself, with both ends at the bottom in the slots 1 and 2.
    schema.associations = {
        association(41, 2, true, 1),
        association(43, 3, false, 1),
        association(45, 4, false, -1),
        association(47, 5, true, -1),
        {.id = 51, .name = "parent", .parent = {6, {{61}}, 3, 1}, .child = {6, {{62}}, 3, 2}}};
    if (schema.general.viewName != kUnknown) {
        // In a view an association may lead to a table outside it; here the child end is left at
        // its defaults.
        schema.associations.push_back({.id = 53, .name = "outside", .parent = {6, {{61}}, 2, 1}});
    }
    return schema;
}

Schema WiderThanTheControl(General general) {
    Schema schema = TwoTables(general);
    schema.tables[1].x = 60;
    schema.tables[1].y = 40;
    return schema;
}

Schema LeftToTheControl(General general, std::optional<int> side, int slot) {
    // Six rows of seven tables. The joins below rely on ids that run row by row, so that id + 1 is
    // the neighbour on the right and id + kColumns the table underneath.
    constexpr int kColumns = 7;
    constexpr int kTables = 6 * kColumns;
    // When nullX is 10000, positions are given multiplied by the zoom: at zoom 42 an x of 1.5
    // becomes 63.
    const float perUnit = general.nullX == 10000 ? static_cast<float>(general.zoom) : 1;
    Schema schema = {.general = general};
    for (int i = 0; i < kTables; ++i) {
        const int id = i + 1;
        const std::string name = i % 5 == 2 ? "employeedepartmenthistory" : "table";
        // The remainders push each table off the grid by up to 1.125 across and 1 down, the same
        // way in each run. Before scaling, i = 8 gives x = 1.5 + 5.3 + 6 / 8 = 7.55 and y = 1 +
        // 4.6 + 3 / 6 = 6.1.
        schema.tables.push_back({.id = id,
                                 .name = name + std::to_string(id),
                                 .x = (1.5F + 5.3F * static_cast<float>(i % kColumns) +
                                       static_cast<float>(i * 7 % 10) / 8) *
                                      perUnit,
                                 .y = (1 + 4.6F * static_cast<float>(i / kColumns) +
                                       static_cast<float>(i * 3 % 7) / 6) *
                                      perUnit,
                                 .fields = {{id * 10 + 1, "businessentityid"},
                                            {id * 10 + 2, "parent"},
                                            {id * 10 + 3, "managerid"}}});
    }
    const auto end = [&](int table, int field) {
        return End{.table = table, .pairs = {{table * 10 + field}}, .side = side, .slot = slot};
    };
    int id = 1000;
    const auto join = [&](int parent, int child, int childField) {
        // The id is raised before it is used, so the first association is 1002 and the next 1004.
        schema.associations.push_back(
            {.id = id += 2, .parent = end(parent, 1), .child = end(child, childField)});
    };
    // Table 5 shows three of these rules: it is the parent of 6 and of 12 through their second
    // fields, and of 13 through its third. Table 7 ends its row, so it is not joined to 8.
    for (int table = 1; table <= kTables; ++table) {
        const bool right = table % kColumns != 0;
        if (right) join(table, table + 1, 2);
        if (right && table % 4 == 0) join(table, table + 1, 3);
        if (table + kColumns <= kTables && table % 2 == 1) join(table, table + kColumns, 2);
        if (right && table + kColumns < kTables && table % 5 == 0)
            join(table, table + kColumns + 1, 3);
        // Tables 1, 7, 13 and so on are joined to themselves, from the first field to the third.
        if (table % 6 == 1) join(table, table, 3);
    }
    return schema;
}

namespace {

// The statuses of a report.
constexpr int kNew = 1;
constexpr int kDeleted = 3;
constexpr int kRemoved = 4;  // from the diagram, not from the schema

bool Gone(const Event& event) {
    const int status = event["status"].Int();
    return status == kDeleted || status == kRemoved;
}

// Compares the id member of whatever the range holds, so it serves tables, fields, indexes,
// sequences and areas alike. Returns the end of the range when no element has the id.
template <typename Range>
auto WithId(Range& range, int id) {
    return std::ranges::find(range, id, &std::ranges::range_value_t<Range>::id);
}

// The item with the id, added if it is new; none when the report says that it is gone, which
// takes it out.
template <typename Items>
std::ranges::range_value_t<Items>* Stored(Items& items, int id, const Event& status) {
    const auto item = WithId(items, id);
    if (Gone(status)) {
        if (item != items.end()) items.erase(item);
        return nullptr;
    }
    if (item != items.end()) return &*item;
    items.emplace_back().id = id;
    // The pointer is good until the list next grows or shrinks, so a caller must finish with it
    // before storing another item there.
    return &items.back();
}

void StoreGeneral(General& general, const Event& reported) {
    general.name = reported["name"].Text();
    general.version = reported["version"].Text();
    general.nullX = reported["nullx"].Float();
    general.nullY = reported["nully"].Float();
    general.zoom = reported["zoom"].Int();
    general.printScale = reported["size"].Int();
    general.tableView = reported["tableview"].Int();
    general.associationView = reported["associationview"].Int();
    general.associationView2 = reported["assoview2"].Int();
    general.gridSize = reported["gridsize"].Int();
    general.grid = static_cast<bool>(reported["grid"]);
    general.viewName = reported["viewname"].Text();
    general.logical = static_cast<bool>(reported["isLogical"]);
    general.orientation = reported["printprop"].Text();
}

// SetDBfile1 comes just before the SetDBfile2 of the same table, which has the status.
void StoreTable(Schema& schema, const Event& named, const Event& placement) {
    const int id = placement["tab_id"].Int();
    auto table = WithId(schema.tables, id);
    if (table == schema.tables.end()) {
        // An unknown table is added when it is reported as new; with any other status the report
        // is ignored.
        if (placement["status"].Int() != kNew) return;
        schema.tables.push_back({.id = id});
        // The push_back may have moved the tables, so the iterator is fetched again.
        table = std::prev(schema.tables.end());
    }
    // This has to come before the test for Gone, which is true for kRemoved as well and would take
    // the associations away.
    if (placement["status"].Int() == kRemoved) {
        // The table stays in the schema with its associations, and the view leaves it out.
        schema.outside.push_back(*table);
        schema.tables.erase(table);
        return;
    }
    if (Gone(placement)) {
        // The associations go first, while the iterator still points at the table whose id they
        // are compared with. One end on the table is enough.
        std::erase_if(schema.associations, [&](const Association& a) {
            return a.parent.table == table->id || a.child.table == table->id;
        });
        schema.tables.erase(table);
        return;
    }
    table->name = named["tablename"].Text();
    table->dumpName = named["dumpfile"].Text();
    table->label = named["label"].Text();
    table->description = named["description"].Text();
    table->replication = named["replication"].Text();
    table->hidden = static_cast<bool>(named["hidden"]);
    table->frozen = static_cast<bool>(named["frozen"]);
    table->validation = named["expression"].Text();
    table->validationMessage = named["message"].Text();
    table->labelAttribute = named["labelattr"].Text();
    table->validationAttribute = named["valmassageattr"].Text();
    table->area = named["area"].Int();
    table->type = named["tabletype"].Text();
    table->x = placement["x"].Float();
    table->y = placement["y"].Float();
    table->width = placement["tabwidth"].Float();
    table->height = placement["tabheight"].Float();
    table->snapped = static_cast<bool>(placement["raster"]);
    table->linkId = placement["linkID"].Int();
}

// SetDBfield1 comes just before the SetDBfield2 of the same field, which has the status.
void StoreField(Table& table, const Event& first, const Event& second) {
    const int id = first["field_id"].Int();
    Field* const field = Stored(table.fields, id, second);
    if (!field) return;
    Field& f = *field;
    f.name = first["fieldname"].Text();
    f.type = first["datatype"].Text();
    f.format = first["format"].Text();
    f.label = first["label"].Text();
    f.columnLabel = first["collabel"].Text();
    f.initial = first["initial"].Text();
    f.order = first["order"].Int();
    f.rowPosition = first["rpos"].Int();
    f.decimals = first["decimals"].Int();
    f.description = first["description"].Text();
    f.help = first["helptext"].Text();
    f.mandatory = static_cast<bool>(first["mandatory"]);
    f.caseSensitive = static_cast<bool>(first["casesensitive"]);
    f.extent = first["extent"].Int();
    f.validation = second["expression"].Text();
    f.validationMessage = second["message"].Text();
    f.labelAttribute = second["attlabel"].Text();
    f.columnLabelAttribute = second["attcollabel"].Text();
    f.formatAttribute = second["attformat"].Text();
    f.initialAttribute = second["attinitial"].Text();
    f.helpAttribute = second["atthelp"].Text();
    f.validationAttribute = second["attvalidate"].Text();
    f.viewAs = second["viewasphrase"].Text();
    f.sqlWidth = second["sqlwidth"].Int();
    f.area = second["area"].Int();
    f.lobSize = second["lobsize"].Text();
    f.clobType = second["clobtype"].Int();
    f.codePage = second["charset"].Text();
    f.collation = second["collation"].Text();
    f.linkId = second["linkID"].Int();
}

void StoreFieldTrigger(Field& field, const Event& reported) {
    if (Gone(reported)) {
        field.trigger.reset();
        return;
    }
    // A field holds one trigger at most, so the new one replaces it whole and needs no event name
    // to tell it apart.
    field.trigger = Trigger{.code = reported["sourcecode"].Text(),
                            .file = reported["filename"].Text(),
                            .checkCrc = static_cast<bool>(reported["checkCRC"]),
                            .overridable = static_cast<bool>(reported["overridable"])};
}

void StoreTableTrigger(Table& table, const Event& reported) {
    const std::string event = reported["event"].Text();
    // A table has one trigger per event name. The old one goes first whatever the status, so a
    // change puts the new version at the end of the list and a deletion needs nothing more.
    std::erase_if(table.triggers, [&](const Trigger& t) { return t.event == event; });
    if (Gone(reported)) return;
    table.triggers.push_back({.event = event,
                              .code = reported["sourcecode"].Text(),
                              .file = reported["filename"].Text(),
                              .checkCrc = static_cast<bool>(reported["checkCRC"]),
                              .overridable = static_cast<bool>(reported["overridable"])});
}

// The entries of an index come before it; each is reported with its position.
void StoreIndex(Table& table, const Event& reported, const Events& entries) {
    const int id = reported["index_id"].Int();
    Index* const index = Stored(table.indexes, id, reported);
    if (!index) return;
    Index& i = *index;
    i.name = reported["indexname"].Text();
    i.description = reported["description"].Text();
    i.primary = static_cast<bool>(reported["primary"]);
    i.active = static_cast<bool>(reported["active"]);
    i.unique = static_cast<bool>(reported["unique"]);
    i.word = static_cast<bool>(reported["word"]);
    i.abbreviated = static_cast<bool>(reported["abbreviated"]);
    i.area = reported["area"].Int();
    i.linkId = reported["link_id"].Int();
    // The entries already held get the positions 1, 2, 3 and the reported ones their order, then
    // all are sorted. With 11 and 12 held and 13 reported at order 1, the pairs (1, 11), (2, 12),
    // (1, 13) give 11, 13, 12: on a tie the stable sort keeps the held entry first.
    std::vector<std::pair<int, IndexField>> ordered;
    for (int position = 0; const IndexField& entry : i.fields) {
        ordered.emplace_back(++position, entry);
    }
    for (const Event& entry : entries) {
        const int field = entry["field_id"].Int();
        // The old entry goes even if the field has just moved, as it would otherwise be in the
        // index twice.
        std::erase_if(ordered, [&](const auto& kept) { return kept.second.field == field; });
        if (Gone(entry)) continue;
        ordered.emplace_back(entry["order"].Int(),
                             IndexField{field, static_cast<bool>(entry["ascend"])});
    }
    std::ranges::stable_sort(ordered, {}, &std::pair<int, IndexField>::first);
    i.fields.clear();
    for (const auto& [position, entry] : ordered) i.fields.push_back(entry);
}

// The pairs of an end come before it, all of them whenever the end is reported.
void StoreEnd(Schema& schema, const Event& reported, const Events& pairs) {
    const int id = reported["asso_id"].Int();
    const bool parent = static_cast<bool>(reported["parent"]);
    // The schema keeps an association as one item, but it is reported as two ends with ids of
    // their own, so either id has to find it.
    auto found = std::ranges::find_if(
        schema.associations, [&](const Association& a) { return a.id == id || a.childId == id; });
    if (Gone(reported)) {
        // The first end reported as gone takes the whole association with it. The report of the
        // other end then finds nothing to erase.
        if (found != schema.associations.end()) schema.associations.erase(found);
        return;
    }
    if (found == schema.associations.end()) {
        // The link_id names the other end. If parent end 31 comes first with link_id 32, the item
        // gets id 31 and childId 32, and the report of end 32 finds it.
        const int partner = reported["link_id"].Int();
        schema.associations.push_back(
            {.id = parent ? id : partner, .childId = parent ? partner : id});
        found = std::prev(schema.associations.end());
    }
    Association& a = *found;
    // The dialog makes the parent of the end that it gives the cardinality one.
    if ((a.id == id) != parent) {
        // The id belongs to the parent and childId to the child. If 31 was the parent and is now
        // reported as the child, ids and ends trade places together, so each id keeps its own end.
        // When 32 follows as the parent, the condition is false and nothing is swapped back.
        std::swap(a.id, a.childId);
        std::swap(a.parent, a.child);
    }
    End& end = parent ? a.parent : a.child;
    end.table = reported["tab_id"].Int();
    end.side = reported["side"].Int();
    end.slot = reported["position"].Int();
    end.cardinality = reported["cardinal"].Int();
    end.mandatory = static_cast<bool>(reported["mandatory"]);
    end.active = static_cast<bool>(reported["isActive"]);
    end.pairs.clear();
    for (const Event& pair : pairs) {
        end.pairs.push_back({pair["field_id"].Int(), pair["value"].Text(), pair["operatr"].Text()});
    }
    // These members exist once per association and are taken from the parent's report; the child's
    // leaves them alone.
    if (parent) {
        a.name = reported["assoname"].Text();
        a.foreignKey = reported["fkey"].Text();
        a.description = reported["description"].Text();
        a.deleteRule = reported["delstatus"].Int();
        a.writeRule = reported["wristatus"].Int();
        a.changeParent = static_cast<bool>(reported["changeparent"]);
    }
}

void StoreSequence(Schema& schema, const Event& reported) {
    const int id = reported["seq_id"].Int();
    Sequence* const sequence = Stored(schema.sequences, id, reported);
    if (!sequence) return;
    *sequence = {.id = id,
                 .name = reported["seqname"].Text(),
                 .number = reported["sequence_num"].Int(),
                 .initial = reported["initial"].Text(),
                 .increment = reported["increment"].Text(),
                 .limit = reported["limit"].Text(),
                 .limitActive = static_cast<bool>(reported["limitactive"]),
                 .cycle = static_cast<bool>(reported["cycle"])};
}

// The extents of an area come before it.
void StoreArea(Schema& schema, const Event& reported, const Events& extents) {
    // While the flag is set, the two standard areas are implied and not in the list. They are
    // added before the lookup, so that a report about one of them finds it, and clearing the flag
    // keeps this from happening twice.
    if (schema.standardAreas) {
        // From now on the schema holds them as it holds every other area.
        schema.areas.insert(schema.areas.begin(),
                            {Area{kSchemaAreaId, "Schema Area", 6},
                             Area{kRecoveryAreaId, "Primary Recovery Area", 3, 3, 64}});
        schema.standardAreas = false;
    }
    const int id = reported["Area_id"].Int();
    Area* const area = Stored(schema.areas, id, reported);
    if (!area) return;
    area->name = reported["AreaName"].Text();
    area->number = reported["AreaNumber"].Int();
    area->type = reported["AreaType"].Int();
    area->blockSize = reported["AreaBlockSize"].Int();
    area->clusterSize = reported["AreaClusterSize"].Int();
    for (const Event& extent : extents) {
        const int number = extent["ExtentNumber"].Int();
        std::erase_if(area->extents, [&](const Extent& e) { return e.number == number; });
        if (Gone(extent)) continue;
        area->extents.push_back({number, extent["ExtentType"].Int(), extent["ExtentSize"].Int(),
                                 extent["ExtentPath"].Text()});
    }
    // A changed extent was erased and appended again, so the order by number has to be restored.
    std::ranges::sort(area->extents, {}, &Extent::number);
}

void StoreAttribute(Schema& schema, const Event& reported) {
    const std::string level = reported["level"].Text();
    const int owner = reported["foreign_id"].Int();
    // Stays null when no object matches, and the attribute is then dropped. The level has to match
    // as well as the id, because ids can repeat between kinds: in LeftToTheControl 11 is both a
    // table and a field of table 1.
    std::vector<Attribute>* attributes = nullptr;
    for (Table& table : schema.tables) {
        if (level == "File" && table.id == owner) attributes = &table.attributes;
        for (Field& field : table.fields) {
            if (level == "Field" && field.id == owner) attributes = &field.attributes;
        }
    }
    for (Association& a : schema.associations) {
        if (level == "Reference" && (a.id == owner || a.childId == owner))
            attributes = &a.attributes;
    }
    if (!attributes) return;
    const std::string name = reported["name"].Text();
    std::erase_if(*attributes, [&](const Attribute& kept) { return kept.name == name; });
    if (!Gone(reported)) attributes->push_back({name, reported["value"].Text()});
}

Table* TableWithId(Schema& schema, int id) {
    const auto table = WithId(schema.tables, id);
    return table == schema.tables.end() ? nullptr : &*table;
}

}  // namespace

void Store(Schema& schema, const Events& report) {
    StoreGeneral(schema.general, report.Named("SetDBgeneral").Only());
    // The parts of an object come before it: first the tables, then what they hold.
    for (std::size_t i = 0; i + 1 < report.size(); ++i) {
        if (report[i].Name() == "SetDBfile1") StoreTable(schema, report[i], report[i + 1]);
    }
    for (std::size_t i = 0; i + 1 < report.size(); ++i) {
        if (report[i].Name() != "SetDBfield1") continue;
        // Null for a table that the first pass has taken out; its fields are passed over.
        if (Table* table = TableWithId(schema, report[i]["tab_id"].Int())) {
            StoreField(*table, report[i], report[i + 1]);
        }
    }
    Events parts;  // of the object that follows them
    for (const Event& event : report) {
        const std::string& name = event.Name();
        // For these events no table is looked up, and tab_id is not read. The prefix SetDBArea
        // covers SetDBAreaExtent too.
        Table* table = name == "SetDBgeneral" || name.starts_with("SetDBsequence") ||
                               name.starts_with("SetDBArea") || name == "SetDBUDA"
                           ? nullptr
                           : TableWithId(schema, event["tab_id"].Int());
        if (name == "SetDBindexfield" || name == "SetDBassofield" || name == "SetDBAreaExtent") {
            // Kept for the owner that follows. After two SetDBindexfield events, parts holds both
            // when SetDBindex arrives, and is emptied once StoreIndex has used them.
            parts.push_back(event);
            continue;
        }
        if (name == "SetDBindex" && table) StoreIndex(*table, event, parts);
        if (name == "SetDBassociation" && table) StoreEnd(schema, event, parts);
        if (name == "SetDBArea") StoreArea(schema, event, parts);
        if (name == "SetDBsequence") StoreSequence(schema, event);
        if (name == "SetDBfiletrigger" && table) StoreTableTrigger(*table, event);
        if (name == "SetDBfieldtrigger" && table) {
            const auto field = WithId(table->fields, event["field_id"].Int());
            if (field != table->fields.end()) StoreFieldTrigger(*field, event);
        }
        // The attribute values of an end come between its pairs and the end.
        if (name == "SetDBUDA") {
            StoreAttribute(schema, event);
            // Skips the clear below, which would lose the pairs collected so far for the end.
            continue;
        }
        // Runs even if the owner was skipped for want of a table, because its parts would
        // otherwise go to the next object.
        parts.clear();
    }
}

// The id must be that of a table in the schema. Its associations stay, as they do when a report
// says that a table was removed from the view.
void LeaveOut(Schema& schema, int table) {
    const auto found = std::ranges::find(schema.tables, table, &Table::id);
    schema.outside.push_back(*found);
    schema.tables.erase(found);
}

// Answers addtable as a container would: the table moves from outside back into the schema, and
// the control is given a small additive schema with it and its associations. The flag partnerEnds
// decides whether ends on other tables in the view are sent too.
void GiveBack(Container& container, Schema& schema, int table, bool partnerEnds) {
    const auto found = std::ranges::find(schema.outside, table, &Table::id);
    if (found == schema.outside.end()) {
        ADD_FAILURE() << "the view does not leave out the table " << table;
        return;
    }
    Schema additive = {.tables = {*found}};
    schema.tables.push_back(*found);
    schema.outside.erase(found);
    const auto inView = [&](int id) {
        return std::ranges::find(schema.tables, id, &Table::id) != schema.tables.end();
    };
    // Taken by value, because the ends are blanked just for this load and the schema keeps its
    // associations whole.
    for (Association association : schema.associations) {
        if (association.parent.table != table && association.child.table != table) continue;
        for (End* end : {&association.parent, &association.child}) {
            // If table 2 is given back and is associated with 5, the end on 5 keeps its table when
            // partnerEnds is set and 5 is in the view; otherwise it becomes 0.
            if (end->table != table && !(partnerEnds && inView(end->table))) end->table = 0;
        }
        additive.associations.push_back(std::move(association));
    }
    container.On("GetAddFiles",
                 [&](Event&) { EXPECT_TRUE(Load(container, additive, LoadMode::Additive)); });
    EXPECT_TRUE(container.Call("addtable"));
    // The handler refers to locals of this function, so it is taken off before they go out of
    // scope.
    container.On("GetAddFiles", {});
    Pump();
}

Schema OrderWithTenNeighbours(General general) {
    struct Neighbour {
        const char* name;
        PointF position;
        const char* key;         // in the order table
        const char* partnerKey;  // in the neighbour
    };
    const Neighbour neighbours[] = {
        {"customer", {0.6F, 4.1F}, "customerid", "customerid"},
        {"address", {0.5F, 8.2F}, "billtoaddressid", "addressid"},
        {"shipmethod", {19.6F, 3.8F}, "shipmethodid", "shipmethodid"},
        {"creditcard", {19.3F, 8.1F}, "creditcardid", "creditcardid"},
        {"salesperson", {0.8F, 11.6F}, "salespersonid", "businessentityid"},
        {"territory", {19.5F, 11.7F}, "territoryid", "territoryid"},
        {"currencyrate", {8.3F, 0.6F}, "currencyrateid", "currencyrateid"},
        {"shiptoaddress", {14.2F, 0.4F}, "shiptoaddressid", "addressid"},
        {"orderdetail", {8.1F, 14.3F}, "salesorderid", "salesorderid"},
        {"orderreason", {14.4F, 14.1F}, "salesorderid", "salesorderid"},
    };
    Schema schema = {.general = general,
                     .tables = {{.id = 1,
                                 .name = "salesorder",
                                 .x = 10,
                                 .y = 5.2F,
                                 .width = 12,
                                 .height = 12,
                                 .fields = {{11, "salesorderid"}}}}};
    int id = 100;
    for (const auto& [name, position, key, partnerKey] : neighbours) {
        const int table = static_cast<int>(schema.tables.size()) + 1;
        // Fetched anew in each round, since the push_back on schema.tables below may move the
        // tables. For the same reason the field's id is copied into fieldId before that call.
        std::vector<Field>& ownFields = schema.tables.front().fields;
        auto field = std::ranges::find(ownFields, key, &Field::name);
        // The neighbours orderdetail and orderreason both use salesorderid and so share field 11.
        // The other keys are added in turn as 12 to 19.
        if (field == ownFields.end()) {
            ownFields.push_back({ownFields.back().id + 1, key});
            field = std::prev(ownFields.end());
        }
        const int fieldId = field->id;
        schema.tables.push_back(
            {.id = table,
             .name = name,
             .x = position.x,
             .y = position.y,
             .fields = {{table * 10, partnerKey}, {table * 10 + 1, "modifieddate", "date"}}});
        schema.associations.push_back(
            {.id = id,
             .name = std::string("order_") + name,
             .parent = {.table = 1, .pairs = {{fieldId}}, .side = -1, .slot = -1},
             .child = {.table = table, .pairs = {{table * 10}}, .side = -1, .slot = -1}});
        id += 2;
    }
    return schema;
}

namespace {

constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;
constexpr int kLeft = 4;

// One more field for each end, and the association with its slots left to the control.
void Associate(Schema& schema, std::size_t from, int fromSide, std::size_t to, int toSide,
               int pairs = 1) {
    // The length of the list gives the next id: 100, 102, 104. The parameters from and to are
    // indexes into schema.tables, not ids.
    const int id = 100 + 2 * static_cast<int>(schema.associations.size());
    Association association = {.id = id, .name = "ref" + std::to_string(id)};
    for (const auto& [table, side, end] : {std::tuple(from, fromSide, &association.parent),
                                           std::tuple(to, toSide, &association.child)}) {
        Table& own = schema.tables[table];
        *end = {.table = own.id, .side = side, .slot = -1};
        for (int pair = 0; pair < pairs; ++pair) {
            // Counts the fields the table has already: Alpha, with id 1 and still empty, gets 100
            // as Alpha_key0 and then 101 as Alpha_key1.
            const int field = own.id * 100 + static_cast<int>(own.fields.size());
            own.fields.push_back({field, own.name + "_key" + std::to_string(own.fields.size())});
            end->pairs.push_back({field});
        }
    }
    schema.associations.push_back(std::move(association));
}

}  // namespace

// Runs from Alpha's bottom to Beta's top or, with across, from Alpha's right side to Beta's left.
// Each association brings its own fields to both tables, so a count of 3 with 2 pairs gives each
// table 6.
Schema AlphaToBeta(General general, PointF beta, int count, bool across, int pairs) {
    Schema schema = {.general = general,
                     .tables = {{.id = 1, .name = "Alpha", .x = 6, .y = 1},
                                {.id = 2, .name = "Beta", .x = beta.x, .y = beta.y}}};
    if (across) {
        schema.tables[0].x = 1;
        schema.tables[0].y = 4;
        schema.tables[0].height = 10;
    }
    for (int i = 0; i < count; ++i) {
        Associate(schema, 0, across ? kRight : kBottom, 1, across ? kLeft : kTop, pairs);
    }
    return schema;
}

// The named association leads from Alpha at x 1 to Beta at x 22. Gamma and Delta both stand at x
// 12.3, between the two, and are joined by two nameless associations that run in opposite
// directions, 53 from Gamma and 55 from Delta.
Schema LabelOverEnds(General general) {
    const auto table = [](int id, std::string name, PointF position, std::string key,
                          std::string other) {
        return Table{.id = id,
                     .name = std::move(name),
                     .x = position.x,
                     .y = position.y,
                     .fields = {{id * 10 + 1, std::move(key)}, {id * 10 + 2, std::move(other)}}};
    };
    return {.general = general,
            .tables = {table(1, "Alpha", {1, 4}, "salesorderid", "orderdate"),
                       table(2, "Beta", {22, 4}, "salesorderid", "carrier"),
                       table(3, "Gamma", {12.3F, 1.94F}, "shipmentid", "returnid"),
                       table(4, "Delta", {12.3F, 9}, "shipmentid", "returnid")},
            .associations = {{.id = 51,
                              .name = "ships",
                              .parent = {1, {{11}}, kRight, 1},
                              .child = {2, {{21}}, kLeft, 1}},
                             {.id = 53,
                              .name = kUnknown,
                              .parent = {3, {{31}}, kBottom, 1, -1},
                              .child = {4, {{41}}, kTop, 1, 1, true}},
                             {.id = 55,
                              .name = kUnknown,
                              .parent = {4, {{42}}, kTop, 4, 1, true},
                              .child = {3, {{32}}, kBottom, 4, 1}}}};
}

// GoogleTest uses this operator to print the values when a comparison of two views fails.
std::ostream& operator<<(std::ostream& out, const ViewState& view) {
    return out << "origin (" << view.x << ", " << view.y << "), zoom " << view.zoom
               << ", print scale " << view.printScale;
}

ViewState ReadView(const Events& report) {
    const Event general = report.Named("SetDBgeneral").Only();
    return {general["nullx"].Float(), general["nully"].Float(), general["zoom"].Int(),
            general["size"].Int()};
}

ViewState ReadView(Container& container) {
    return ReadView(Export(container));
}

}  // namespace velk::test
