/*
 * Turns a schema into a sequence of calls to the control: settings, attribute definitions, areas
 * and sequences first, then tables with their fields and indexes, and associations last, when the
 * ids they cite have been sent. Ids of fields and indexes aren't stored but worked out from their
 * place in the schema's lists, so the order of those lists matters. A view only leaves out tables
 * and association ends. A refused call or an unknown name ends the load with an exception, and the
 * control keeps what it got until then.
 */
#include "load.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace example {
namespace {

constexpr int kFresh = 0;
constexpr int kNone = -1;
constexpr int kNormalZoom = 42;

// A position counts in units of 42 pixels, a size in units of 15.
constexpr double kMargin = 0.5;
// Column 1 starts at 0.5 + 8 = 8.5 units, or 357 pixels. Columns are 336 pixels apart and a table
// is 10 * 15 = 150 wide, which leaves 186 for the association lines.
constexpr double kColumnPitch = 8;
constexpr double kRowPitch = 5.5;
constexpr double kTableWidth = 10;
constexpr double kAllRows = -2;

// From 1.
template <typename Named>
int NumberOf(const std::vector<Named>& list, std::string_view name) {
    // The name has to be a string_view: with two plain char pointers this would compare addresses,
    // not text. Of two equal names the first is found.
    const auto found = std::ranges::find(list, name, &Named::name);
    // A result of 0 would be worse than an exception: FieldId would then return the id of the
    // table itself.
    if (found == list.end()) throw std::runtime_error("The schema has no " + std::string(name));
    return static_cast<int>(found - list.begin()) + 1;
}

int FieldId(const Table& table, const char* field) {
    return table.id + NumberOf(table.fields, field);
}

// Indexes are numbered after the fields. Sailing has id 600 and six fields, so its fields are 601
// to 606 and its third index, ByVessel, is 609. The ids of two tables must lie further apart than
// the fields and indexes of the first.
int IndexId(const Table& table, const char* index) {
    return table.id + static_cast<int>(table.fields.size()) + NumberOf(table.indexes, index);
}

// Keeps references only, so control, schema and view must outlive it; Load uses it as a temporary
// that ends with the call.
class Loader {
public:
    Loader(Control& control, const Schema& schema, const View& view)
        : control_(control), schema_(schema), view_(view) {}

    void Run() {
        Send("SetERD", {kFresh});
        SendSettings();
        for (const AttributeDefinition& attribute : schema_.attributes) SendDefinition(attribute);
        for (const Area& area : schema_.areas) SendArea(area);
        for (const Sequence& sequence : schema_.sequences) SendSequence(sequence);
        for (const Table& table : schema_.tables) {
            if (IsInView(table.name)) SendTable(table);
        }
        for (const Association& association : schema_.associations) SendAssociation(association);
        Send("SetERDupdate", {});
        // Posted work has to run before the last call, so that a change it makes is not left
        // marked as the user's.
        control_.RunPostedActions();
        Send("SetNotModified", {});
    }

private:
    // A result of zero counts as a refusal. Callers needn't check anything, since the exception
    // ends the whole load.
    void Send(const char* method, const std::vector<Value>& arguments) {
        if (ToNumber(control_.Call(method, arguments))) return;
        throw std::runtime_error(std::string("The control refused ") + method);
    }

    bool IsInView(std::string_view table) const {
        return view_.tables.empty() || std::ranges::count(view_.tables, table) > 0;
    }

    // Searches the whole schema, not just the view, so ids are the same whichever view is loaded.
    const Table& TableNamed(const char* name) const {
        return schema_.tables[NumberOf(schema_.tables, name) - 1];
    }

    // The diagram keeps the look that the user has chosen from the menu.
    void SendSettings() {
        Send("SetERDgeneral", {schema_.name, "1", 0, 0, kNormalZoom, /*size*/ 30,
                               control_.Get("tableview"), control_.Get("associationview"), 0, 0,
                               control_.Get("raster"), view_.name, false, "landscape"});
    }

    // Numbers run through all levels, so Personal data is 3 although it is the first one for
    // fields. The search goes by name alone, so a name must not occur at two levels.
    void SendDefinition(const AttributeDefinition& attribute) {
        Send("SetERDUDACfg", {attribute.level, 0, NumberOf(schema_.attributes, attribute.name),
                              attribute.name, attribute.initial, attribute.initial, "character"});
    }

    void SendAttributes(const char* level, int owner, const std::vector<Attribute>& attributes) {
        for (const auto& [name, value] : attributes) Send("SetERDUDA", {level, owner, name, value});
    }

    void SendArea(const Area& area) {
        Send("SetERDArea",
             {area.id, area.name, area.number, area.type, area.recordsPerBlock, /*cluster*/ 1});
        for (int number = 1; const Extent& extent : area.extents) {
            Send("SetERDAreaExtent", {area.id, number++, 0, extent.size, extent.path});
        }
    }

    void SendSequence(const Sequence& sequence) {
        const bool cycles = sequence.limit != nullptr;
        Send("SetERDsequence",
             {sequence.id, sequence.name, NumberOf(schema_.sequences, sequence.name),
              sequence.initial, /*increment*/ "1", cycles ? sequence.limit : "0", cycles, cycles});
    }

    void SendTable(const Table& table) {
        // The shortened name, such as Departur for Departure, lives in a temporary string. Its
        // pointer stays valid until Send has returned, but must not be kept longer.
        Send("SetERDfile1",
             {table.id, table.name, std::string(table.name).substr(0, 8).c_str(), table.name,
              table.description, "", false, false, table.validation.expression,
              table.validation.message, kUnknown, kUnknown, schema_.tableArea,
              table.like ? "PROGRESS_TEMP-TABLE" : "PROGRESS_TABLE"});
        // Until now the control has only promised to create the table.
        control_.RunPostedActions();
        Send("SetERDfile2",
             {table.id, kMargin + table.column * kColumnPitch, kMargin + table.row * kRowPitch,
              kTableWidth, kAllRows, false, table.like ? TableNamed(table.like).id : kNone,
              table.like ? table.like : ""});
        // Fields go before indexes, because an index cites the ids of its fields.
        for (const Field& field : table.fields) SendField(table, field);
        for (const Index& index : table.indexes) SendIndex(table, index);
        // The names follow the order of the members in Trigger, while the call takes the code
        // before the file.
        for (const auto& [event, file, code] : table.triggers) {
            Send("SetERDfiletrigger", {table.id, event, code, file, false, false});
        }
        SendAttributes("File", table.id, table.attributes);
    }

    void SendField(const Table& table, const Field& field) {
        const int id = FieldId(table, field.name);
        const int number = NumberOf(table.fields, field.name);
        Send("SetERDfield1",
             {table.id, id, field.name, field.type.name, field.type.format, field.label, kUnknown,
              field.type.initial, /*order*/ 10 * number, number, field.type.decimals, "", "",
              field.mandatory, false, field.extent});
        SendFieldDetails(table, field);
        if (const Trigger& trigger = field.trigger; trigger.file) {
            Send("SetERDfieldtrigger", {table.id, id, trigger.code, trigger.file, false, false});
        }
        SendAttributes("Field", id, field.attributes);
    }

    // A temporary table also cites the matching field of its model: Departure.Departs is 902 and
    // points to 604 in Sailing. Each of its fields must therefore exist there under the same name,
    // or the load fails.
    void SendFieldDetails(const Table& table, const Field& field) {
        const std::string_view type = field.type.name;
        const bool isClob = type == "CLOB";
        const bool isLarge = isClob || type == "BLOB";
        Send("SetERDfield2",
             {table.id, FieldId(table, field.name), field.validation.expression,
              field.validation.message, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown, kUnknown,
              field.viewAs, /*sqlwidth*/ kNone, isLarge ? schema_.tableArea : kNone,
              isLarge ? "10M" : kUnknown, isClob ? 1 : kNone, isClob ? "UTF-8" : kUnknown,
              isClob ? "BASIC" : kUnknown,
              table.like ? FieldId(TableNamed(table.like), field.name) : kNone,
              table.like ? table.like : ""});
    }

    void SendIndex(const Table& table, const Index& index) {
        using enum IndexKind;
        const int id = IndexId(table, index.name);
        const bool unique = index.kind == Primary || index.kind == Unique;
        Send("SetERDindex", {table.id, id, index.name, "", index.kind == Primary, /*active*/ true,
                             unique, index.kind == Word, false, schema_.indexArea, kNone, ""});
        // The order comes from the index, not from the table: ByTime of Departure sends field 902
        // as 1 and field 901 as 2.
        for (int order = 1; const char* field : index.fields) {
            Send("SetERDindexfield", {table.id, id, FieldId(table, field), order++, true, false});
        }
    }

    void SendAssociation(const Association& association) {
        SendEnd(association, /*isParent*/ true);
        SendEnd(association, /*isParent*/ false);
        // The attributes hang on the parent's id, which the control has been given only if the
        // parent's table is in the view.
        if (IsInView(association.parent.table)) {
            SendAttributes("Reference", association.id, association.attributes);
        }
    }

    // An end is sent even if the other lies outside the view: the control draws a stub for it.
    void SendEnd(const Association& association, bool isParent) {
        const End& end = isParent ? association.parent : association.child;
        if (!IsInView(end.table)) return;
        const Table& table = TableNamed(end.table);
        // The ends cite each other: for association 2014 the parent is 2014 with partner 2015, and
        // the child the reverse. Association ids must therefore be at least two apart.
        const int id = association.id + (isParent ? 0 : 1);
        const int partner = association.id + (isParent ? 1 : 0);
        // One cardinality becomes two answers: kNoneOrOne is optional and single, kMany is
        // mandatory and not single.
        const bool mandatory = end.cardinality == kOne || end.cardinality == kMany;
        const bool single = end.cardinality == kOne || end.cardinality == kNoneOrOne;
        Send("SetERDassociation",
             {table.id, id, partner, kUnknown, "", false, end.name, mandatory, single ? 1 : -1,
              end.side, end.slot, isParent, association.onDelete, 0, true, association.active});
        const int field = FieldId(table, end.field);
        Send("SetERDassofield", {field, table.id, id, field, /*order*/ 1, "=", ""});
    }

    Control& control_;
    const Schema& schema_;
    const View& view_;
};

}  // namespace

void Load(Control& control, const Schema& schema, const View& view) {
    Loader(control, schema, view).Run();
}

}  // namespace example
