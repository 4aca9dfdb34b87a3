#include "control/diagrams.h"

#include <ostream>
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
