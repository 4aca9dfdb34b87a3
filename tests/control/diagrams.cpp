#include "control/diagrams.h"

#include <algorithm>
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

namespace {

constexpr int kDeleted = 3;
constexpr int kRemoved = 4;  // from the diagram, not from the schema

}  // namespace

void Store(Schema& schema, const Events& report) {
    const Event general = report.Named("SetDBgeneral").Only();
    schema.general.nullX = general["nullx"].Float();
    schema.general.nullY = general["nully"].Float();
    schema.general.zoom = general["zoom"].Int();
    schema.general.tableView = general["tableview"].Int();
    for (const Event& placement : report.Named("SetDBfile2")) {
        const auto table = std::ranges::find(schema.tables, placement["tab_id"].Int(), &Table::id);
        if (const int status = placement["status"].Int();
            status == kDeleted || status == kRemoved) {
            schema.tables.erase(table);
            continue;
        }
        table->x = placement["x"].Float();
        table->y = placement["y"].Float();
        table->width = placement["tabwidth"].Float();
        table->height = placement["tabheight"].Float();
    }
    for (const Event& reported : report.Named("SetDBassociation")) {
        const int id = reported["asso_id"].Int();
        Association& association = *std::ranges::find_if(
            schema.associations,
            [&](const Association& a) { return a.id == id || a.childId == id; });
        End& end = association.id == id ? association.parent : association.child;
        end.side = reported["side"].Int();
        end.slot = reported["position"].Int();
    }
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

std::ostream& operator<<(std::ostream& out, const ViewState& view) {
    return out << "origin (" << view.x << ", " << view.y << "), zoom " << view.zoom
               << ", print scale " << view.printScale;
}

ViewState ReadView(Container& container) {
    const Event general = Export(container).Named("SetDBgeneral").Only();
    return {general["nullx"].Float(), general["nully"].Float(), general["zoom"].Int(),
            general["size"].Int()};
}

}  // namespace velk::test
