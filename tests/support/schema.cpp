/*
 * Turns a Schema into the loader calls that build it in the control, and reads the control's
 * report back. Load fixes the order: settings, definitions, areas, tables, associations,
 * sequences, then the closing update. Tables take two passes, because PostTable merely asks for
 * their creation and the messages must be pumped before Send can fill them in. Each Send gathers
 * its calls in a Sender, whose verdict passes up through Part to the result of Load. Export works
 * the other way, picking out the events that one GetERD run causes.
 */
#include "support/schema.h"

#include <algorithm>
#include <utility>

namespace velk::test {
namespace {

constexpr int kRight = 2;
constexpr int kLeft = 4;
constexpr int kOrderStep = 10;

// Makes every call, and remembers whether one was refused.
class Sender {
public:
    explicit Sender(Container& container) : container_(container) {}

    void operator()(std::string_view loader, const auto&... arguments) {
        // Unlike &&, &= evaluates its right side even after a refusal, so the remaining calls are
        // still made.
        accepted_ &= static_cast<bool>(container_.Call(loader, arguments...));
    }
    // The argument types choose the overload of Send: a table id followed by a Field or an Index,
    // or a single object such as an Area.
    void Part(const auto&... part) { accepted_ &= Send(container_, part...); }
    void Attributes(const char* level, int owner, const std::vector<Attribute>& attributes) {
        for (const auto& [name, value] : attributes)
            (*this)("SetERDUDA", level, owner, name, value);
    }
    bool Accepted() const { return accepted_; }

private:
    Container& container_;
    bool accepted_ = true;
};

// Each end travels as an object with its own id, followed by the id of the opposite end. With id
// 31 and childId 32 the parent's end sends 31, 32 and the child's end 32, 31. Unset options depend
// on the end: cardinality 1 and side 2 for the parent, -1 and 4 for the child.
void SendEnd(Sender& send, const Association& a, bool parent) {
    const End& end = parent ? a.parent : a.child;
    // An end that is left out takes its field pairs with it, while the other end still names its
    // id.
    if (end.table == 0) return;
    const int id = parent ? a.id : a.childId;
    send("SetERDassociation", end.table, id, parent ? a.childId : a.id, a.foreignKey, a.description,
         false, a.name, end.mandatory, end.cardinality.value_or(parent ? 1 : -1),
         end.side.value_or(parent ? kRight : kLeft), end.slot, parent, a.deleteRule, a.writeRule,
         a.changeParent, end.active);
    for (int order = 1; const Pair& pair : end.pairs) {
        send("SetERDassofield", order, end.table, id, pair.field, order, pair.operation,
             pair.constant);
        ++order;
    }
}

void SendSettings(Sender& send, const Schema& schema) {
    send.Part(schema.general);
    if (!schema.standardAreas) return;
    // Members not given keep their defaults, so this area has number 6, type 6, block size 32 and
    // one extent.
    send.Part(Area{kSchemaAreaId, "Schema Area", 6});
    send.Part(Area{kRecoveryAreaId, "Primary Recovery Area", 3, 3, 64});
}

}  // namespace

void Put(Container& container, const KeptProperties& p) {
    for (const auto& [name, value] :
         {std::pair{"fieldorder", p.fieldOrder}, {"erdview", p.erdView}}) {
        if (container.Get(name) != Value(value)) container.Put(name, value);
    }
}

bool Send(Container& container, const General& g) {
    return static_cast<bool>(container.Call("SetERDgeneral", g.name, g.version, g.nullX, g.nullY,
                                            g.zoom, g.printScale, g.tableView, g.associationView,
                                            g.associationView2, g.gridSize, g.grid, g.viewName,
                                            g.logical, g.orientation));
}

// Nothing is returned, so a refusal of this call does not show in the result of Load.
void PostTable(Container& container, const Table& t) {
    container.Call("SetERDfile1", t.id, t.name, t.dumpName, t.label, t.description, t.replication,
                   t.hidden, t.frozen, t.validation, t.validationMessage, t.labelAttribute,
                   t.validationAttribute, t.area, t.type);
}

bool Send(Container& container, const Table& t) {
    Sender send(container);
    send("SetERDfile2", t.id, t.x, t.y, t.width, t.height, t.snapped, t.linkId, t.linkTable);
    for (int order = 0; Field field : t.fields) {
        // The argument of value_or is evaluated even when the field has an order, so the count
        // advances for each field: orders unset, 5, unset become 10, 5, 30. The loop works on a
        // copy, which leaves the schema unchanged.
        field.order = field.order.value_or(order += kOrderStep);
        send.Part(t.id, field);
    }
    for (const Index& index : t.indexes) send.Part(t.id, index);
    for (const auto& [event, code, file, checkCrc, overridable] : t.triggers) {
        send("SetERDfiletrigger", t.id, event, code, file, checkCrc, overridable);
    }
    send.Attributes("File", t.id, t.attributes);
    return send.Accepted();
}

bool Send(Container& container, int tableId, const Field& f) {
    Sender send(container);
    // Within a table the order is already filled in; a field sent by itself without one gets 10.
    send("SetERDfield1", tableId, f.id, f.name, f.type, f.format, f.label, f.columnLabel, f.initial,
         f.order.value_or(kOrderStep), f.rowPosition, f.decimals, f.description, f.help,
         f.mandatory, f.caseSensitive, f.extent);
    send("SetERDfield2", tableId, f.id, f.validation, f.validationMessage, f.labelAttribute,
         f.columnLabelAttribute, f.formatAttribute, f.initialAttribute, f.helpAttribute,
         f.validationAttribute, f.viewAs, f.sqlWidth, f.area, f.lobSize, f.clobType, f.codePage,
         f.collation, f.linkId, f.linkTable);
    // The trigger's event is not sent, since it has a meaning for tables only.
    if (const auto& t = f.trigger) {
        send("SetERDfieldtrigger", tableId, f.id, t->code, t->file, t->checkCrc, t->overridable);
    }
    send.Attributes("Field", f.id, f.attributes);
    return send.Accepted();
}

bool Send(Container& container, int tableId, const Index& i) {
    Sender send(container);
    send("SetERDindex", tableId, i.id, i.name, i.description, i.primary, i.active, i.unique, i.word,
         i.abbreviated, i.area, i.linkId, "");
    // Index fields are numbered from 1 in the order listed, independently of the fields' own order
    // in the table.
    for (int order = 0; const auto& [field, ascending] : i.fields) {
        send("SetERDindexfield", tableId, i.id, field, ++order, ascending, false);
    }
    return send.Accepted();
}

bool Send(Container& container, const Association& association) {
    Sender send(container);
    SendEnd(send, association, true);
    SendEnd(send, association, false);
    // The attributes go under the parent's id alone; childId gets none.
    send.Attributes("Reference", association.id, association.attributes);
    return send.Accepted();
}

bool Send(Container& container, const Sequence& s) {
    return static_cast<bool>(container.Call("SetERDsequence", s.id, s.name, s.number, s.initial,
                                            s.increment, s.limit, s.limitActive, s.cycle));
}

bool Send(Container& container, const Area& a) {
    Sender send(container);
    send("SetERDArea", a.id, a.name, a.number, a.type, a.blockSize, a.clusterSize);
    for (const Extent& e : a.extents)
        send("SetERDAreaExtent", a.id, e.number, e.type, e.size, e.path);
    return send.Accepted();
}

bool Load(Container& container, const Schema& schema, LoadMode mode) {
    Sender send(container);
    // The properties must be in place before SetERD begins the load.
    if (mode == LoadMode::Fresh) Put(container, schema.properties);
    send("SetERD", static_cast<int>(mode));
    if (mode == LoadMode::Fresh) SendSettings(send, schema);
    for (int order = 0; const AttributeDefinition& d : schema.definitions) {
        send("SetERDUDACfg", d.level, 0, ++order, d.name, d.initial, d.initial, d.type);
    }
    for (const Area& area : schema.areas) send.Part(area);
    for (const Table& table : schema.tables) PostTable(container, table);
    // One pump runs all the posted creations. Without it the calls below would address tables that
    // do not exist yet.
    Pump();
    for (const Table& table : schema.tables) send.Part(table);
    // A copy, because the ends are edited below while the schema is const. If the child's table is
    // listed in outside, its end gets table 0 and SendEnd skips it, so just the parent's end is
    // sent.
    for (Association association : schema.associations) {
        for (End* end : {&association.parent, &association.child}) {
            if (std::ranges::find(schema.outside, end->table, &Table::id) != schema.outside.end()) {
                end->table = 0;
            }
        }
        send.Part(association);
    }
    for (const Sequence& sequence : schema.sequences) send.Part(sequence);
    send("SetERDupdate");
    Pump();
    return send.Accepted();
}

Events Export(Container& container) {
    // Events still pending are recorded now, so they fall before the mark taken next and are not
    // mistaken for part of the report.
    Pump();
    const std::size_t before = container.Received().size();
    container.Run("GetERD");
    Events reported;
    for (std::size_t i = before; i < container.Received().size(); ++i) {
        const Event& event = container.Received()[i];
        // Other events that arrive during the run are passed over here but stay in the container's
        // record.
        if (event.Name().starts_with("SetDB")) reported.push_back(event);
    }
    return reported;
}

}  // namespace velk::test
