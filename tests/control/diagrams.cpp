#include "control/diagrams.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace velk::test {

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

Schema EveryKindOfEnd(General general) {
    const auto table = [](int id, std::string name, float x, float y) {
        return Table{.id = id,
                     .name = std::move(name),
                     .x = x,
                     .y = y,
                     .fields = {{id * 10 + 1, "Key"}, {id * 10 + 2, "Parent"}}};
    };
    const auto association = [](int id, int child, bool mandatory, int cardinality) {
        return Association{.id = id,
                           .parent = {1, {{11}}, 2, child - 1, 1, true},
                           .child = {child, {{child * 10 + 2}}, 4, 1, cardinality, mandatory}};
    };
    Schema schema = {
        .general = general,
        .tables = {table(1, "Hub", 1, 1), table(2, "One", 9, 0.5F), table(3, "Optional", 9, 2.8F),
                   table(4, "Many", 9, 5.1F), table(5, "Some", 9, 7.4F), table(6, "Tree", 1, 5)}};
    schema.tables[5].linkId = 99;
    schema.tables[5].linkTable = "Elsewhere";
    schema.associations = {
        association(41, 2, true, 1),
        association(43, 3, false, 1),
        association(45, 4, false, -1),
        association(47, 5, true, -1),
        {.id = 51, .name = "parent", .parent = {6, {{61}}, 3, 1}, .child = {6, {{62}}, 3, 2}}};
    if (schema.general.viewName != kUnknown) {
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
    constexpr int kColumns = 7;
    constexpr int kTables = 6 * kColumns;
    const float perUnit = general.nullX == 10000 ? static_cast<float>(general.zoom) : 1;
    Schema schema = {.general = general};
    for (int i = 0; i < kTables; ++i) {
        const int id = i + 1;
        const std::string name = i % 5 == 2 ? "employeedepartmenthistory" : "table";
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
        schema.associations.push_back(
            {.id = id += 2, .parent = end(parent, 1), .child = end(child, childField)});
    };
    for (int table = 1; table <= kTables; ++table) {
        const bool right = table % kColumns != 0;
        if (right) join(table, table + 1, 2);
        if (right && table % 4 == 0) join(table, table + 1, 3);
        if (table + kColumns <= kTables && table % 2 == 1) join(table, table + kColumns, 2);
        if (right && table + kColumns < kTables && table % 5 == 0)
            join(table, table + kColumns + 1, 3);
        if (table % 6 == 1) join(table, table, 3);
    }
    return schema;
}

void Store(Schema& schema, const Events& report) {
    constexpr int kDeleted = 3;
    constexpr int kRemoved = 4;  // from the diagram, not from the schema
    const auto gone = [](const Event& event) {
        const int status = event["status"].Int();
        return status == kDeleted || status == kRemoved;
    };
    const auto table = [&](int id) { return std::ranges::find(schema.tables, id, &Table::id); };
    const auto association = [&](int id) {
        return std::ranges::find_if(schema.associations, [&](const Association& a) {
            return a.id == id || a.childId == id;
        });
    };
    const Event general = report.Named("SetDBgeneral").Only();
    schema.general.nullX = general["nullx"].Float();
    schema.general.nullY = general["nully"].Float();
    schema.general.zoom = general["zoom"].Int();
    schema.general.printScale = general["size"].Int();
    schema.general.tableView = general["tableview"].Int();
    schema.general.associationView = general["associationview"].Int();
    schema.general.grid = static_cast<bool>(general["grid"]);
    for (const Event& placement : report.Named("SetDBfile2")) {
        const auto placed = table(placement["tab_id"].Int());
        if (placed == schema.tables.end()) continue;
        if (placement["status"].Int() == kRemoved) {
            // The table stays in the schema with its associations, and the view leaves it out.
            schema.outside.push_back(*placed);
            schema.tables.erase(placed);
            continue;
        }
        if (gone(placement)) {
            std::erase_if(schema.associations, [&](const Association& a) {
                return a.parent.table == placed->id || a.child.table == placed->id;
            });
            schema.tables.erase(placed);
            continue;
        }
        placed->x = placement["x"].Float();
        placed->y = placement["y"].Float();
        placed->width = placement["tabwidth"].Float();
        placed->height = placement["tabheight"].Float();
        placed->snapped = static_cast<bool>(placement["raster"]);
    }
    for (const Event& named : report.Named("SetDBfield1")) {
        const auto owner = table(named["tab_id"].Int());
        if (owner == schema.tables.end()) continue;
        const auto field = std::ranges::find(owner->fields, named["field_id"].Int(), &Field::id);
        if (field == owner->fields.end()) continue;
        field->name = named["fieldname"].Text();
        field->label = named["label"].Text();
    }
    for (const Event& reported : report.Named("SetDBassociation")) {
        const int id = reported["asso_id"].Int();
        const auto found = association(id);
        if (found == schema.associations.end()) continue;
        if (gone(reported)) {
            schema.associations.erase(found);
            continue;
        }
        End& end = found->id == id ? found->parent : found->child;
        end.side = reported["side"].Int();
        end.slot = reported["position"].Int();
        if (found->id == id) found->name = reported["assoname"].Text();
    }
}

void LeaveOut(Schema& schema, int table) {
    const auto found = std::ranges::find(schema.tables, table, &Table::id);
    schema.outside.push_back(*found);
    schema.tables.erase(found);
}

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
    for (Association association : schema.associations) {
        if (association.parent.table != table && association.child.table != table) continue;
        for (End* end : {&association.parent, &association.child}) {
            if (end->table != table && !(partnerEnds && inView(end->table))) end->table = 0;
        }
        additive.associations.push_back(std::move(association));
    }
    container.On("GetAddFiles",
                 [&](Event&) { EXPECT_TRUE(Load(container, additive, LoadMode::Additive)); });
    EXPECT_TRUE(container.Call("addtable"));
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
        std::vector<Field>& ownFields = schema.tables.front().fields;
        auto field = std::ranges::find(ownFields, key, &Field::name);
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
    const int id = 100 + 2 * static_cast<int>(schema.associations.size());
    Association association = {.id = id, .name = "ref" + std::to_string(id)};
    for (const auto& [table, side, end] : {std::tuple(from, fromSide, &association.parent),
                                           std::tuple(to, toSide, &association.child)}) {
        Table& own = schema.tables[table];
        *end = {.table = own.id, .side = side, .slot = -1};
        for (int pair = 0; pair < pairs; ++pair) {
            const int field = own.id * 100 + static_cast<int>(own.fields.size());
            own.fields.push_back({field, own.name + "_key" + std::to_string(own.fields.size())});
            end->pairs.push_back({field});
        }
    }
    schema.associations.push_back(std::move(association));
}

}  // namespace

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
