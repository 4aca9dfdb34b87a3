// A user who edits at random, with the mouse, the keys and the dialogs, and a container that stores
// what the control reports, sets its own settings and loads it all the next day. After every edit,
// as for the edits one by one in edits_test.cpp, the live picture must be what a layout of the
// whole diagram draws and what the next load of the stored report shows.
//
// The edits reach every member of the dispatch interface that changes what is drawn or stored; a
// member that none of them reaches must be listed, with its reason, among those that change
// nothing, or the interface test fails.
//
// VELK_EDITS_SEED runs that seed alone, and VELK_EDITS_STEPS gives each run that many edits; with
// VELK_EDITS_LOG set, each edit is printed once it is made. A failure names the seed, the diagram,
// the step and the edit; each step starts from the load of what the container stored after the one
// before, so a seed replays the same edits.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "control/diagrams.h"
#include "control/spooler.h"
#include "resources/dialogs/area.h"
#include "resources/dialogs/association.h"
#include "resources/dialogs/details.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/find.h"
#include "resources/dialogs/index.h"
#include "resources/dialogs/sequence.h"
#include "resources/dialogs/table.h"

namespace velk::test {
namespace {

constexpr SIZE kSize = {1000, 740};
constexpr int kBar = 16;  // a scroll bar, with a pixel to spare
// Emulated 32-bit code runs ten times slower.
constexpr int kSteps = sizeof(void*) == 8 ? 20 : 6;
constexpr int kSeeds[] = {1, 2, 3, 4};
constexpr int kFirstLoadedId = 7001;  // of what the container adds to the diagram by a load

// The members of the dispatch interface that change nothing that is drawn or stored.
struct Unchanging {
    std::string_view member;
    std::string_view reason;
};

constexpr Unchanging kChangeNothing[] = {
    {"updateassoview", "the control only keeps its value"},
    {"ok", "the container's answer to a question of the control"},
    {"version", "a text for the container"},
    {"edit", "decides whether edits count as modifications, not what they change"},
    {"ID", "the container's answer to the question for a new id"},
    {"clipboard", "fills the buffer that GetClipboardLine reads"},
    {"candraw", "off from SetERD to the end of the load; a container leaves it on"},
    {"retparam", "the container's answer to the question for a text"},
    {"hWndTarget", "the host window whose messages the hook forwards"},
    {"MsgList", "the messages that the hook forwards"},
    {"MsgPassage", "what the hook lets through of a forwarded message"},
    {"AboutBox", "a message box"},
    {"saveaserd", "does nothing"},
    {"openerd", "does nothing"},
    {"GetHeight", "a length for the container"},
    {"GetWidth", "a length for the container"},
    {"GetSpace", "a length for the container"},
    {"GetModified", "reads the modified flag"},
    {"GetSelFiles", "reads the selection"},
    {"GetSelFields", "reads the selection"},
    {"GetSelReferences", "reads the selection"},
    {"GetSelERD", "reports the selected tables and resets no status"},
    {"GetClipboardLine", "reads the clipboard buffer"},
    {"Setlangfile", "the words of the dialogs and messages, and the stem of new tables' names"},
    {"printersetup", "the printer's own dialog and orientation, which the printer keeps"},
    {"InvalidateOCX", "repaints what is drawn already"},
    // The container calls these after every edit: it exports, stores and loads again.
    {"GetERD", "the export"},
    {"SetNotModified", "clears the modified flag after a load"},
    {"SetERD", "begins each load"},
    {"SetERDgeneral", "brings the settings that the export reported"},
};

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

struct Diagram {
    const char* name;
    std::function<Schema(const General&)> schema;
};

const Diagram kDiagrams[] = {
    {"order-table", OrderWithTenNeighbours},
    {"nested-z-shapes",
     [](const General& general) {
         return AlphaToBeta(general, {13, 7}, 3, true);
     }},
};

COLORREF MostCommonColour(const Picture& picture) {
    std::map<COLORREF, int> counts;
    for (int y = 0; y < picture.Height(); y += 7) {
        for (int x = 0; x < picture.Width(); x += 7) ++counts[picture.At(x, y)];
    }
    return std::ranges::max_element(counts, {}, &std::pair<const COLORREF, int>::second)->first;
}

POINT Offset(POINT point, int dx, int dy) {
    return {point.x + dx, point.y + dy};
}

std::string Describe(POINT point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// Presses at the first point, moves through the others and lets go at the last.
void DragThrough(HWND window, std::initializer_list<POINT> points) {
    MoveMouse(window, *points.begin());
    PressButton();
    for (const POINT point : points) MoveMouse(window, point);
    ReleaseButton();
}

// Answers a message box that may come or not, whichever it is, with Yes or OK.
void AnswerAnyMessage(ModalWindow& box) {
    box.Click(box.Has(IDYES) ? IDYES : IDOK);
}

// The names of every function and variable of the control's dispatch interface, as a container
// reads them from the type information that the control gives.
std::set<std::string> MembersOf(IDispatch& control) {
    ComPtr<ITypeInfo> type;
    Require(control.GetTypeInfo(0, LOCALE_USER_DEFAULT, &type), "GetTypeInfo");
    TYPEATTR* attributes = nullptr;
    Require(type->GetTypeAttr(&attributes), "GetTypeAttr");
    const auto nameOf = [&](MEMBERID id) {
        BSTR name = nullptr;
        Require(type->GetDocumentation(id, &name, nullptr, nullptr, nullptr), "GetDocumentation");
        const std::string narrow = Narrow(name);
        SysFreeString(name);
        return narrow;
    };
    std::set<std::string> members;
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        Require(type->GetFuncDesc(i, &function), "GetFuncDesc");
        members.insert(nameOf(function->memid));
        type->ReleaseFuncDesc(function);
    }
    for (UINT i = 0; i < attributes->cVars; ++i) {
        VARDESC* variable = nullptr;
        Require(type->GetVarDesc(i, &variable), "GetVarDesc");
        members.insert(nameOf(variable->memid));
        type->ReleaseVarDesc(variable);
    }
    type->ReleaseTypeAttr(attributes);
    return members;
}

class RandomEdits : public ControlTest {
public:
    using Edit = std::string (RandomEdits::*)();

    // An edit, and the members of the dispatch interface that it draws.
    struct Kind {
        Edit edit;
        std::vector<std::string_view> members;
    };

    static void SetUpTestSuite() { InstallFilePrinter(); }
    RandomEdits() : ControlTest({.size = kSize}) { Put("edit", true); }

    static const std::vector<Kind>& Kinds();

    // False once the pictures have parted.
    bool EditAtRandom(const Diagram& diagram, int seed, int steps) {
        random_.seed(static_cast<unsigned>(seed));
        const int zoom = seed % 2 == 0 ? 21 : 42;
        schema_ = diagram.schema({.zoom = zoom, .printScale = zoom});
        // Every third seed shows a view, and every sixth one that leaves out a table.
        if (seed % 3 == 0) schema_.general.viewName = "Sales";
        if (seed % 6 == 0) LeaveOut(schema_, schema_.tables.back().id);
        settings_ = {};
        LoadAsStored();
        Store(schema_, Export());
        LoadAsStored();
        for (int step = 1; step <= steps; ++step) {
            const std::string edit = AnyEdit();
            VerifyModals();
            DeselectAll();
            std::ostringstream what;
            what << "VELK_EDITS_SEED=" << seed << " " << diagram.name << ", step " << step << ": "
                 << edit;
            if (log_) std::printf("%s\n", what.str().c_str());
            if (!ShowsWhatIsStored(what.str())) return false;
        }
        return true;
    }

private:
    // What a container keeps of the control's properties, beside the schema and the field order and
    // view value that the schema keeps, and sets again before each load.
    struct Settings {
        short shortNames = 8;
    };

    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    template <typename T>
    const T& AnyOf(const std::vector<T>& choices) {
        return choices[static_cast<std::size_t>(Below(static_cast<int>(choices.size())))];
    }
    template <typename T>
    T AnyOf(std::initializer_list<T> choices) {
        return std::data(choices)[Below(static_cast<int>(choices.size()))];
    }
    // A name that no edit of this run has given yet.
    std::string Fresh(const std::string& stem) { return stem + std::to_string(++named_); }

    // Tries edits until one applies to the diagram as it stands. One that finds nothing to do may
    // still have clicked a table, and so brought it to the front.
    std::string AnyEdit() {
        for (;;) {
            std::string done = (this->*AnyOf(Kinds()).edit)();
            FollowTheFront();
            if (!done.empty()) return done;
        }
    }

    // The edits. Each says what it did, or nothing when it found nothing to do it on.

    // Pointer and keys

    std::string MoveTable() {
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const POINT from = HeaderOf(*table);
        const POINT to = Offset(from, Between(-90, 90), Between(-90, 90));
        Drag(Window(), from, to);
        return "moved " + table->name + " from " + Describe(from) + " to " + Describe(to);
    }

    std::string DragGroup() {
        std::vector<int> group;
        for (int tries = 0; tries < 12 && group.size() < 3; ++tries) {
            const Table* table = AnyReachableTable();
            if (table && std::ranges::find(group, table->id) == group.end())
                group.push_back(table->id);
        }
        if (group.size() < 2) return {};
        const auto header = [&](int id) {
            return HeaderOf(*std::ranges::find(schema_.tables, id, &Table::id));
        };
        std::string names;
        Click(Window(), header(group[0]));
        for (const int id : group) {
            // Each click brings its table to the front, where it may cover the next.
            FollowTheFront();
            const Table& table = *std::ranges::find(schema_.tables, id, &Table::id);
            if (id != group[0]) {
                if (!Reachable(HeaderOf(table), table)) continue;
                const HeldKey ctrl(VK_CONTROL);
                Click(Window(), HeaderOf(table));
            }
            names += " " + table.name;
        }
        FollowTheFront();
        const POINT from = header(group[0]);
        const POINT to = Offset(from, Between(-70, 70), Between(-70, 70));
        Drag(Window(), from, to);
        return "dragged" + names + " from " + Describe(from) + " to " + Describe(to);
    }

    // Ctrl and a drag over empty space select what lies inside; one of them drags them all.
    std::string LassoAndDrag() {
        const std::vector<POINT> empty = EmptyPoints();
        if (empty.size() < 2) return {};
        const POINT from = AnyOf(empty);
        const POINT to = AnyOf(empty);
        {
            const HeldKey ctrl(VK_CONTROL);
            Drag(Window(), from, to);
        }
        std::string what = "lasso from " + Describe(from) + " to " + Describe(to);
        const std::string selected = Call("GetSelFiles", short{0}).Text();
        if (selected.empty()) return what;
        const auto table = std::ranges::find(schema_.tables, std::stoi(selected), &Table::id);
        if (table == schema_.tables.end() || !Reachable(HeaderOf(*table), *table)) return what;
        const POINT at = HeaderOf(*table);
        const POINT by = Offset(at, Between(-60, 60), Between(-60, 60));
        Drag(Window(), at, by);
        return what + ", selecting " + selected + ", and dragged them from " + Describe(at) +
               " to " + Describe(by);
    }

    // A drag over empty space moves the view.
    std::string Pan() {
        const std::vector<POINT> empty = EmptyPoints();
        if (empty.empty()) return {};
        const POINT from = AnyOf(empty);
        const POINT to = Offset(from, Between(-120, 120), Between(-120, 120));
        Drag(Window(), from, to);
        return "panned from " + Describe(from) + " to " + Describe(to);
    }

    std::string Wheel() {
        const bool ctrl = Below(2) == 0;
        const bool shift = Below(2) == 0;
        const int notches = AnyOf({-2, -1, 1, 3});
        const POINT at = {Between(50, kSize.cx - 50), Between(50, kSize.cy - 50)};
        std::vector<std::unique_ptr<HeldKey>> held;
        if (ctrl) held.push_back(std::make_unique<HeldKey>(VK_CONTROL));
        if (shift) held.push_back(std::make_unique<HeldKey>(VK_SHIFT));
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            TurnWheel(Window(), at, notches > 0 ? 1 : -1);
        }
        held.clear();
        return std::string(ctrl ? "Ctrl+" : "") + (shift ? "Shift+" : "") + "wheel " +
               std::to_string(notches) + " at " + Describe(at);
    }

    // A click on an arrow or into the track, or the thumb let go elsewhere. A scroll bar follows
    // a press in a loop of its own, which would hold this thread, so the edit sends what the bar
    // sends for these.
    std::string ScrollBar() {
        const bool vertical = Below(2) == 0;
        const HWND bar = ScrollBarOf(vertical);
        if (!bar || !IsWindowVisible(bar)) return {};
        SCROLLINFO info = {.cbSize = sizeof info, .fMask = SIF_ALL};
        GetScrollInfo(bar, SB_CTL, &info);
        const int code = AnyOf({SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBPOSITION});
        const int position = code == SB_THUMBPOSITION ? Between(info.nMin, info.nMax) : 0;
        const UINT message = vertical ? WM_VSCROLL : WM_HSCROLL;
        for (const int step : {code, static_cast<int>(SB_ENDSCROLL)}) {
            SendMessageA(Window(), message, MAKEWPARAM(step, step == code ? position : 0),
                         reinterpret_cast<LPARAM>(bar));
        }
        const char* names[] = {"a line back", "a line on", "a page back", "a page on",
                               "the thumb to "};
        return std::string(names[code]) +
               (code == SB_THUMBPOSITION ? std::to_string(position) : "") + " on the " +
               (vertical ? "vertical" : "horizontal") + " scroll bar";
    }

    std::string ResizeCorner() {
        if (!ShowsRows()) return {};
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const RECT box = BoxOf(*table);
        const POINT corner = {box.right - 3, box.bottom - 3};
        if (!Reachable(corner, *table)) return {};
        MoveMouse(Window(), Offset(corner, 1, 0));
        MoveMouse(Window(), corner);
        if (GetCursor() != LoadCursorA(nullptr, IDC_SIZEALL)) return {};
        const POINT to = Offset(corner, Between(-50, 80), Between(-50, 80));
        Drag(Window(), corner, to);
        return "resized " + table->name + " from " + Describe(corner) + " to " + Describe(to);
    }

    std::string RowButton() {
        if (!ShowsRows()) return {};
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const bool none = Below(2) == 0;
        const RECT box = BoxOf(*table);
        const float step = static_cast<float>(30 * Zoom()) / 42 / 9;
        const POINT at = {box.right - Trunc(3 * step), box.top + Trunc((none ? 3 : 6) * step)};
        Click(Window(), at);
        return "clicked the " + std::string(none ? "no-fields" : "all-fields") + " button of " +
               table->name + " at " + Describe(at);
    }

    std::string PlusOrMinus() {
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const bool plus = Below(2) == 0;
        const bool ctrl = Below(2) == 0;
        Click(Window(), HeaderOf(*table));
        if (ctrl) {
            const HeldKey held(VK_CONTROL);
            TapKey(plus ? VK_ADD : VK_SUBTRACT);
        } else {
            TapKey(plus ? VK_ADD : VK_SUBTRACT);
        }
        return std::string(ctrl ? "Ctrl+" : "") + (plus ? "plus" : "minus") + " on " + table->name;
    }

    // Takes an end where its line leaves the table and drops it beside another side, straight or
    // round a corner.
    std::string DragEnd() {
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const std::vector<POINT> stubs = StubsAround(*table);
        if (stubs.empty()) return {};
        const POINT from = AnyOf(stubs);
        const RECT box = BoxOf(*table);
        const int out = Zoom() / 4 + 4;
        const int x = Between(box.left + 2, box.right - 2);
        const int y = Between(box.top + 2, box.bottom - 2);
        const POINT beside[] = {
            {x, box.top - out}, {box.right + out, y}, {x, box.bottom + out}, {box.left - out, y}};
        const int side = Below(4);
        const POINT to = beside[side];
        if (Below(2) == 0) {
            const POINT corner = {side == 1 || side == 2 ? box.right + out : box.left - out,
                                  side >= 2 ? box.bottom + out : box.top - out};
            DragThrough(Window(), {from, corner, to});
            return "dragged the end at " + Describe(from) + " of " + table->name +
                   " round the corner " + Describe(corner) + " to " + Describe(to);
        }
        DragThrough(Window(), {from, to});
        return "dragged the end at " + Describe(from) + " of " + table->name + " to " +
               Describe(to);
    }

    // The selection goes by the method, which asks its own question, or by the Delete key.
    std::string DeleteSelection(const std::string& what, Message question, const char* method) {
        if (Below(2) == 0) {
            ExpectMessage(question, IDYES);
            EXPECT_TRUE(Call(method)) << what;
            return what + " with " + method;
        }
        ExpectMessage(Message::ConfirmDeleteSelection, IDYES);
        TapKey(VK_DELETE);
        return what + " with the Delete key";
    }

    // Clicks a line where it leaves a side of a table.
    std::string DeleteAssociation() {
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const std::vector<POINT> stubs = StubsAround(*table);
        if (stubs.empty()) return {};
        const POINT at = AnyOf(stubs);
        Click(Window(), at);
        const std::string ends = Call("GetSelReferences", short{0}).Text();
        // A collapsed end, its own partner, stands for an association that leaves the view.
        if (ends.find(',') == std::string::npos) return {};
        const std::string what = "deleted the association of ends " + ends + " at " + Describe(at);
        return DeleteSelection(what, Message::ConfirmDeleteAssociations, "deleteassociation");
    }

    std::string DeleteTable() {
        if (schema_.tables.size() < 4) return {};
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const std::string what = "deleted " + table->name;
        Click(Window(), HeaderOf(*table));
        return DeleteSelection(what, Message::ConfirmDeleteTables, "deletetable");
    }

    // A click on a row selects its field; one that no index or association uses can go.
    std::string DeleteField() {
        if (!ShowsRows()) return {};
        const Table* table = AnyReachableTable();
        if (!table || table->fields.size() < 2) return {};
        const RECT box = BoxOf(*table);
        const POINT at = {box.left + (box.right - box.left) / 4,
                          Between(box.top + Zoom() / 2, box.bottom - 3)};
        if (!Reachable(at, *table)) return {};
        Click(Window(), at);
        FollowTheFront();
        const std::string selected = Call("GetSelFields", short{0}).Text();
        if (selected.empty() || selected.find(',') != std::string::npos) return {};
        const int field = std::stoi(selected);
        // The click may have found a table that lies over this one.
        const auto owner = std::ranges::find_if(schema_.tables, [&](const Table& t) {
            return std::ranges::find(t.fields, field, &Field::id) != t.fields.end();
        });
        if (owner == schema_.tables.end() || IsUsed(*owner, field)) return {};
        const std::string what =
            "deleted the field " + selected + " of " + owner->name + " at " + Describe(at);
        return DeleteSelection(what, Message::ConfirmDeleteField, "DeleteSelectedFields");
    }

    std::string ZoomToolStep() {
        const bool in = Below(2) == 0;
        if (in ? Zoom() > 100 : Zoom() < 10) return {};
        const POINT at = {Between(100, kSize.cx - 100), Between(100, kSize.cy - 100)};
        Put("zoom", true);
        Click(Window(), at, in ? Button::Left : Button::Right);
        Put("zoom", false);
        return std::string("zoom tool ") + (in ? "in" : "out") + " at " + Describe(at);
    }

    // In the page-size mode a left click makes the pages larger, a right click smaller, and a page
    // line can be dragged.
    std::string PageSize() {
        Put("sizable", true);
        std::string what;
        const std::optional<POINT> line = Below(2) == 0 ? AnyPageLine() : std::nullopt;
        if (line) {
            const POINT to = Offset(*line, Between(-80, 80), Between(-80, 80));
            Drag(Window(), *line, to);
            what = "dragged the page line at " + Describe(*line) + " to " + Describe(to);
        } else {
            const POINT at = {Between(100, kSize.cx - 100), Between(100, kSize.cy - 100)};
            const bool left = Below(2) == 0;
            Click(Window(), at, left ? Button::Left : Button::Right);
            what =
                std::string("page-size ") + (left ? "left" : "right") + " click at " + Describe(at);
        }
        Put("sizable", false);
        return what;
    }

    // With the association tool, a drag from one table to another opens the dialog of a new
    // association between them.
    std::string DrawAssociation() {
        const Table* from = AnyReachableTable();
        const Table* to = AnyReachableTable();
        if (!from || !to || from->fields.empty() || to->fields.empty()) return {};
        const std::string what = NewAssociationScript(*from, *to);
        Put("drawassociation", true);
        Drag(Window(), HeaderOf(*from), HeaderOf(*to));
        Put("drawassociation", false);
        return "drew an association from " + from->name + " to " + to->name + what;
    }

    // Ctrl+F opens the find dialog; F3 goes to the next table found.
    std::string FindKeys() {
        if (Below(2) == 0) {
            TapKey(VK_F3);
            return "F3";
        }
        const std::string pattern = AnyPattern();
        ExpectDialog([&](ModalWindow& dialog) {
            dialog.Type(IDC_FIND_TEXT, pattern);
            dialog.Check(IDC_FIND_TABLES);
            dialog.Check(IDC_FIND_FIELDS, false);
            dialog.Click(IDOK);
        });
        {
            const HeldKey ctrl(VK_CONTROL);
            TapKey('F');
        }
        return "Ctrl+F for " + pattern;
    }

    // Properties and methods

    std::string AssociationView() {
        const int view = Between(1, 3);
        if (view == schema_.general.associationView) return {};
        Put("associationview", static_cast<short>(view));
        return "associationview " + std::to_string(view);
    }

    std::string TableView() {
        const int view = Between(1, 3);
        if (view == schema_.general.tableView) return {};
        Put("tableview", static_cast<short>(view));
        return "tableview " + std::to_string(view);
    }

    std::string ShortNames() {
        const short length = AnyOf<short>({0, 3, 8, 20});
        if (length == settings_.shortNames) return {};
        settings_.shortNames = length;
        Put("shortassonames", length);
        return "shortassonames " + std::to_string(length);
    }

    std::string FieldOrder() {
        const short order = AnyOf<short>({0, 1, 2});
        schema_.properties.fieldOrder = order;
        Put("fieldorder", order);
        return "fieldorder " + std::to_string(order);
    }

    std::string ErdView() {
        const short view = AnyOf<short>({0, 1});
        schema_.properties.erdView = view;
        Put("erdview", view);
        return "erdview " + std::to_string(view);
    }

    std::string Raster() {
        const bool on = Below(2) == 0;
        Put("raster", on);
        return std::string("raster ") + (on ? "1" : "0");
    }

    std::string ZoomMethods() {
        const char* method = AnyOf({"zoomview", "zoomERDsize", "resize"});
        EXPECT_TRUE(Call(method)) << method;
        return method;
    }

    std::string Search() {
        if (Below(3) == 0) {
            EXPECT_TRUE(Call("SetNextSearch"));
            return "SetNextSearch";
        }
        const std::string pattern = AnyPattern();
        EXPECT_TRUE(Call("SetSearch", pattern, "Tab"));
        return "SetSearch " + pattern;
    }

    std::string NewTable() {
        const std::string name = Fresh("new_table");
        ExpectDialog([&](ModalWindow& dialog) {
            dialog.Type(IDC_TABLE_NAME, name);
            dialog.Click(IDCANCEL);
        });
        EXPECT_TRUE(Run("newtable"));
        return "newtable";
    }

    std::string NewAssociation() {
        if (schema_.tables.empty()) return {};
        const Table& from = AnyOf(schema_.tables);
        const Table& to = AnyOf(schema_.tables);
        if (from.fields.empty() || to.fields.empty()) return {};
        const std::string what = NewAssociationScript(from, to, true);
        EXPECT_TRUE(Run("newassociation"));
        return "newassociation of " + from.name + " and " + to.name + what;
    }

    std::string RemoveTable() {
        if (IsUnknown(schema_.general.viewName) || schema_.tables.size() < 3) return {};
        const Table* table = AnyReachableTable();
        if (!table) return {};
        Click(Window(), HeaderOf(*table));
        ExpectDialog(AnswerAnyMessage);
        EXPECT_TRUE(Call("removetable"));
        return "removed " + table->name + " from the view";
    }

    // The user asks for a table that the view leaves out, one that was removed from it, and the
    // container answers GetAddFiles with an additive load of it, with the ends of the view's tables
    // that pair with its ends, or without them.
    std::string AddTable() {
        if (schema_.outside.empty()) return {};
        const Table& table = AnyOf(schema_.outside);
        std::string what = "addtable answered by an additive load of " + table.name;
        const bool partnerEnds = Below(4) != 0;
        what += partnerEnds ? " and its partners' ends" : " and its own ends alone";
        // A name that the table had outside the view may have been given to another since.
        if (HasNameOf(table)) {
            ExpectMessage(Message::TablesRenamed);
            what += ", renamed";
        }
        GiveBack(*this, schema_, table.id, partnerEnds);
        return what;
    }

    // The container adds a table of its own with an additive load, joined to one of the diagram.
    std::string AddByLoad() {
        if (schema_.tables.empty()) return {};
        const Table& partner = AnyOf(schema_.tables);
        if (partner.fields.empty()) return {};
        const std::string name = partner.name;
        LoadAdditively(TableToAdd(partner));
        return "loaded " + schema_.tables.back().name + " additively, joined to " + name;
    }

    // A table that the container has beside the diagram, with all that a table can bring, joined
    // to the partner, and a sequence and an area.
    Schema TableToAdd(const Table& partner) {
        const int id = next_++;
        Schema added = {.general = schema_.general, .standardAreas = false};
        if (schema_.definitions.empty()) added.definitions.push_back({"File", "owner"});
        const float x =
            static_cast<float>(Between(0, kSize.cx - 150)) / Zoom() - schema_.general.nullX;
        const float y =
            static_cast<float>(Between(0, kSize.cy - 150)) / Zoom() - schema_.general.nullY;
        added.tables.push_back(
            {.id = id,
             .name = Fresh("loaded"),
             .x = x,
             .y = y,
             .fields = {{id * 10, "key", "integer", "99999", "Key of the loaded"},
                        {.id = id * 10 + 1,
                         .name = "note",
                         .type = "character",
                         .trigger = Trigger{.code = "TRIGGER PROCEDURE.", .file = "note.p"}}},
             .indexes = {{.id = id * 10 + 5, .fields = {{id * 10}}, .primary = true}},
             .triggers = {{"WRITE", "TRIGGER PROCEDURE.", "write.p"}},
             .attributes = {{"owner", "loaded"}}});
        added.associations.push_back({.id = id * 10 + 6,
                                      .parent = {partner.id, {{partner.fields.front().id}}},
                                      .child = {id, {{id * 10}}}});
        // Numbers past those in use, as the dialogs give them.
        int sequenceNumber = 0;
        for (const Sequence& s : schema_.sequences)
            sequenceNumber = std::max(sequenceNumber, s.number);
        int areaNumber = 6;  // the schema area's
        for (const Area& area : schema_.areas) areaNumber = std::max(areaNumber, area.number);
        added.sequences.push_back(
            {.id = id, .name = Fresh("loaded_sequence"), .number = sequenceNumber + 1});
        added.areas.push_back({.id = id, .name = Fresh("Loaded area "), .number = areaNumber + 1});
        return added;
    }

    // What the control loads additively is the container's already: it reports none of it.
    void LoadAdditively(Schema added) {
        Load(added, LoadMode::Additive);
        const auto append = [](auto& to, auto& from) {
            std::ranges::move(from, std::back_inserter(to));
        };
        append(schema_.definitions, added.definitions);
        append(schema_.tables, added.tables);
        append(schema_.associations, added.associations);
        append(schema_.sequences, added.sequences);
        append(schema_.areas, added.areas);
    }

    std::string SaveBitmap() {
        const std::string path =
            (std::filesystem::temp_directory_path() / "velk-random-edits.bmp").string();
        EXPECT_TRUE(Call("saveBitmap", path));
        return "saveBitmap";
    }

    std::string Print() {
        ExpectDialog([](ModalWindow& dialog) { dialog.Click(IDOK); });
        EXPECT_TRUE(Call("printERD"));
        return "printERD";
    }

    // Dialogs

    // A field's name, label or format, in the field dialog or the table dialog's.
    std::string FieldDialog() {
        const auto [table, field] = AnyField();
        if (!table) return {};
        const std::string old = table->name + "." + field->name;
        const std::string what = AnyOf({"name", "label", "format"});
        const std::string value =
            what == "name"    ? NewFieldName(*table)
            : what == "label" ? AnyOf<std::string>({"", "Aa", "Zz label", "A label rather long"})
                              : AnyOf<std::string>({"x(8)", "x(40)", "9"});
        const int item = what == "name"    ? IDC_FIELD_NAME
                         : what == "label" ? IDC_FIELD_LABEL
                                           : IDC_FIELD_FORMAT;
        const Script fill = [=](ModalWindow& dialog) {
            dialog.Type(item, value);
            dialog.Click(IDOK);
        };
        if (Below(2) == 0) {
            ExpectDialog(fill);
            Run("ShowFieldDialog", table->id, field->id);
            return "gave " + old + " the " + what + " '" + value + "' in the field dialog";
        }
        const std::string row = field->name;
        ExpectDialog([&](ModalWindow& dialog) {
            ExpectDialog(fill);
            dialog.DoubleClick(IDC_TABLE_FIELDS, RowOf(dialog, IDC_TABLE_FIELDS, row));
            dialog.Click(IDOK);
        });
        Run("ShowTableDialog", table->id);
        return "gave " + old + " the " + what + " '" + value + "' in the table dialog";
    }

    std::string NewField() {
        if (schema_.tables.empty()) return {};
        const Table& table = AnyOf(schema_.tables);
        const std::string name = NewFieldName(table);
        const Script fill = [=](ModalWindow& dialog) {
            dialog.Type(IDC_FIELD_NAME, name);
            dialog.Click(IDOK);
        };
        if (Below(2) == 0) {
            ExpectDialog(fill);
            EXPECT_TRUE(Run("CreateNewField", table.id));
            return "created " + table.name + "." + name + " with CreateNewField";
        }
        ExpectDialog([&](ModalWindow& dialog) {
            ExpectDialog(fill);
            dialog.Click(IDC_TABLE_CREATE_FIELD);
            dialog.Click(IDOK);
        });
        Run("ShowTableDialog", table.id);
        return "created " + table.name + "." + name + " in the table dialog";
    }

    // The table's name or label, a field or an index deleted, an index created, or a trigger or a
    // validation, which change only what is stored.
    std::string TableDialog() {
        if (schema_.tables.empty()) return {};
        const Table& table = AnyOf(schema_.tables);
        std::string what;
        Script script;
        bool dumpNameTaken = false;
        switch (Below(6)) {
            case 0: {
                const std::string name = Fresh("renamed_table");
                what = "named it " + name;
                script = [name](ModalWindow& dialog) { dialog.Type(IDC_TABLE_NAME, name); };
                dumpNameTaken = FollowsIntoAnotherDumpName(table, name);
                if (dumpNameTaken) what += ", whose dump name another table has";
                break;
            }
            case 1:
                what = "labelled it";
                script = [](ModalWindow& dialog) { dialog.Type(IDC_TABLE_LABEL, "A label"); };
                break;
            case 2: {
                const auto unused = std::ranges::find_if(
                    table.fields, [&](const Field& f) { return !IsUsed(table, f.id); });
                if (unused == table.fields.end() || table.fields.size() < 2) return {};
                what = "deleted the field " + unused->name;
                script = [row = unused->name, this](ModalWindow& dialog) {
                    dialog.Select(IDC_TABLE_FIELDS, RowOf(dialog, IDC_TABLE_FIELDS, row));
                    ExpectMessage(Message::ConfirmDeleteField, IDYES);
                    dialog.Click(IDC_TABLE_DELETE_FIELD);
                };
                break;
            }
            case 3: {
                if (table.fields.empty()) return {};
                const std::string field = AnyOf(table.fields).name;
                what = "created an index of " + field;
                script = [field, name = Fresh("index")](ModalWindow& dialog) {
                    ExpectDialog([&](ModalWindow& index) {
                        index.Type(IDC_INDEX_NAME, name);
                        index.Select(IDC_INDEX_TABLE_FIELDS, field);
                        index.Click(IDC_INDEX_ADD);
                        index.Click(IDOK);
                    });
                    dialog.Click(IDC_TABLE_CREATE_INDEX);
                };
                break;
            }
            case 4: {
                const auto index = std::ranges::find(table.indexes, false, &Index::primary);
                if (index == table.indexes.end()) return {};
                what = "deleted the index " + index->name;
                script = [name = index->name](ModalWindow& dialog) {
                    dialog.Select(IDC_TABLE_INDEXES, name);
                    ExpectMessage(Message::ConfirmDeleteIndex, IDYES);
                    dialog.Click(IDC_TABLE_DELETE_INDEX);
                };
                break;
            }
            default:
                what = "gave it a trigger and a validation";
                script = [file = Fresh("trigger") + ".p"](ModalWindow& dialog) {
                    ExpectDialog([&](ModalWindow& trigger) {
                        trigger.Select(IDC_TRIGGER_EVENT, "WRITE");
                        trigger.Type(IDC_TRIGGER_FILE, file);
                        trigger.Click(IDOK);
                    });
                    dialog.Click(IDC_TABLE_TRIGGERS);
                    ExpectDialog([](ModalWindow& validation) {
                        validation.Type(IDC_VALIDATION_EXPRESSION, "true");
                        validation.Type(IDC_VALIDATION_MESSAGE, "Never");
                        validation.Click(IDOK);
                    });
                    dialog.Click(IDC_TABLE_VALIDATION);
                };
        }
        ExpectDialog([&](ModalWindow& dialog) {
            script(dialog);
            dialog.Click(IDOK);
        });
        // Once OK has closed the dialog, the control refuses a dump name that the new name took
        // into another table's.
        if (dumpNameTaken) ExpectMessage(Message::DumpNameTaken);
        Run("ShowTableDialog", table.id);
        return "the table dialog of " + table.name + " " + what;
    }

    // Names and cardinalities of both ends.
    std::string AssociationDialog() {
        if (schema_.associations.empty()) return {};
        const Association& association = AnyOf(schema_.associations);
        // The end of an association that leaves the view has no dialog.
        const auto inView = [&](const End& end) {
            return std::ranges::find(schema_.tables, end.table, &Table::id) != schema_.tables.end();
        };
        if (!inView(association.parent) || !inView(association.child)) return {};
        const int end = Below(2) == 0 ? association.id : association.childId;
        const std::string name =
            AnyOf<std::string>({"x", "ref", "the_association_with_a_long_name"}) +
            std::to_string(Below(100));
        const int one = AnyOf({IDC_ASSO_ONE1, IDC_ASSO_ZERO_OR_ONE1});
        const int other =
            AnyOf({IDC_ASSO_ONE2, IDC_ASSO_ZERO_OR_ONE2, IDC_ASSO_ZERO_OR_MANY2, IDC_ASSO_MANY2});
        const bool cardinality = Below(2) == 0;
        ExpectDialog([&](ModalWindow& dialog) {
            dialog.Type(IDC_ASSO_NAME1, name);
            dialog.Type(IDC_ASSO_NAME2, name);
            if (cardinality) {
                dialog.Check(one);
                dialog.Check(other);
            }
            dialog.Click(IDOK);
        });
        Run("ShowAssociationDialog", end);
        return "named the association of end " + std::to_string(end) + " " + name +
               (cardinality ? ", cardinality " + std::to_string(one) + " " + std::to_string(other)
                            : "");
    }

    std::string Sequences() {
        const bool renamed = !schema_.sequences.empty() && Below(2) == 0;
        const std::string name = Fresh("sequence");
        const std::string old = renamed ? AnyOf(schema_.sequences).name : "";
        ExpectDialog([&](ModalWindow& dialog) {
            if (renamed) {
                dialog.Select(IDC_SEQUENCE_LIST, old);
            } else if (dialog.SelectedRow(IDC_SEQUENCE_LIST) >= 0) {
                dialog.Click(IDC_SEQUENCE_NEW);
            }
            dialog.Type(IDC_SEQUENCE_NAME, name);
            dialog.Type(IDC_SEQUENCE_INCREMENT, std::to_string(Between(1, 9)));
            dialog.Click(IDC_SEQUENCE_SAVE);
            dialog.Click(IDOK);
        });
        Run("sequences");
        return renamed ? "renamed the sequence " + old + " " + name : "a new sequence " + name;
    }

    std::string Areas() {
        const std::string name = Fresh("Area ");
        ExpectDialog([&](ModalWindow& dialog) {
            if (dialog.SelectedRow(IDC_AREA_LIST) >= 0) dialog.Click(IDC_AREA_NEW);
            dialog.Type(IDC_AREA_NAME, name);
            dialog.Click(IDC_AREA_SAVE);
            dialog.Click(IDOK);
        });
        Run("areas");
        return "a new area " + name;
    }

    // Where the edits act

    int Zoom() const { return schema_.general.zoom; }
    bool ShowsRows() const { return schema_.general.tableView % 4 != 1; }

    // The box as the control lays it out, with its frame.
    RECT BoxOf(const Table& table) const {
        const float zoom = static_cast<float>(Zoom());
        const float scale = 15 * zoom / 42;
        const float left = (table.x + schema_.general.nullX) * zoom;
        const float top = (table.y + schema_.general.nullY) * zoom;
        const SIZE slots = SlotsOf(table);
        const float width = std::max({table.width, 5.F, static_cast<float>(slots.cx)});
        const float height = std::max(HeightOf(table), static_cast<float>(slots.cy));
        return {Trunc(left) - 1, Trunc(top) - 1, Trunc(left) + Trunc(width * scale) + 1,
                Trunc(top) + Trunc(height * scale) + 1};
    }

    // In size units, before the room for the slots.
    float HeightOf(const Table& table) const {
        if (!ShowsRows()) return 28.F / 15;
        const float rows = static_cast<float>(table.fields.size());
        const float wanted = table.height == -2   ? rows * 16 / 15 + 3
                             : table.height == -1 ? 9.F / 15 + 2
                                                  : table.height;
        return std::max(wanted, 3.F);
    }

    // The room that the slots on its sides ask for: across, and down.
    SIZE SlotsOf(const Table& table) const {
        SIZE room = {1, 1};
        for (const Association& association : schema_.associations) {
            for (const End* end : {&association.parent, &association.child}) {
                if (end->table != table.id || !end->side) continue;
                LONG& along = *end->side % 2 == 1 ? room.cx : room.cy;
                along = std::max<LONG>(along, end->slot + 1);
            }
        }
        return room;
    }

    POINT HeaderOf(const Table& table) const {
        const RECT box = BoxOf(table);
        return {box.left + 2 + Zoom() / 3, box.top + 2 + Zoom() / 8};
    }

    // Inside the visible part of the window, and not under a table that lies above.
    bool Reachable(POINT point, const Table& table) const {
        if (point.x < 2 || point.y < 2 || point.x >= kSize.cx - kBar || point.y >= kSize.cy - kBar)
            return false;
        const auto own = std::ranges::find(schema_.tables, table.id, &Table::id);
        for (auto above = std::next(own); above != schema_.tables.end(); ++above) {
            const RECT box = BoxOf(*above);
            const RECT around = {box.left - 3, box.top - 3, box.right + 3, box.bottom + 3};
            if (PtInRect(&around, point)) return false;
        }
        return true;
    }

    // A table whose header and right upper corner can be clicked.
    const Table* AnyReachableTable() {
        std::vector<const Table*> reachable;
        for (const Table& table : schema_.tables) {
            const RECT box = BoxOf(table);
            if (Reachable(HeaderOf(table), table) &&
                Reachable({box.right - 4, box.top + 4}, table)) {
                reachable.push_back(&table);
            }
        }
        return reachable.empty() ? nullptr : AnyOf(reachable);
    }

    // The dump name follows a new name while it is empty or still the stem of a new table's, as
    // far as the first eight characters of the name reach.
    bool FollowsIntoAnotherDumpName(const Table& table, const std::string& name) const {
        const std::string before = Lower(table.dumpName);
        if (!before.empty() && !before.starts_with("table")) return false;
        const std::string followed = Lower(name.substr(0, 8));
        if (followed == before) return false;
        return std::ranges::any_of(schema_.tables, [&](const Table& other) {
            return other.id != table.id && Lower(other.dumpName) == followed;
        });
    }

    // A table of the diagram has the name or the dump name of one that an additive load brings,
    // which the control then renames.
    bool HasNameOf(const Table& added) const {
        return std::ranges::any_of(schema_.tables, [&](const Table& other) {
            return Lower(other.name) == Lower(added.name) ||
                   Lower(other.dumpName) == Lower(added.dumpName);
        });
    }

    static std::string Lower(std::string text) {
        std::ranges::transform(text, text.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    // Whether an index or a field pair of the table uses the field.
    bool IsUsed(const Table& table, int field) const {
        for (const Index& index : table.indexes) {
            if (std::ranges::find(index.fields, field, &IndexField::field) != index.fields.end())
                return true;
        }
        for (const Association& a : schema_.associations) {
            for (const End* end : {&a.parent, &a.child}) {
                if (end->table != table.id) continue;
                if (std::ranges::find(end->pairs, field, &Pair::field) != end->pairs.end())
                    return true;
            }
        }
        return false;
    }

    // Mostly a field that a label shows.
    std::pair<const Table*, const Field*> AnyField() {
        if (schema_.tables.empty()) return {};
        if (Below(4) != 0 && !schema_.associations.empty()) {
            const Association& association = AnyOf(schema_.associations);
            const End& end = Below(2) == 0 ? association.parent : association.child;
            const auto table = std::ranges::find(schema_.tables, end.table, &Table::id);
            if (table != schema_.tables.end() && !end.pairs.empty()) {
                const auto field =
                    std::ranges::find(table->fields, end.pairs.front().field, &Field::id);
                if (field != table->fields.end()) return {&*table, &*field};
            }
        }
        const Table& table = AnyOf(schema_.tables);
        if (table.fields.empty()) return {};
        return {&table, &AnyOf(table.fields)};
    }

    // Shorter or longer than before, and not yet a name in the table.
    std::string NewFieldName(const Table& table) {
        std::set<std::string> taken;
        for (const Field& field : table.fields) taken.insert(field.name);
        const std::string stem =
            AnyOf<std::string>({"b", "key", "a_field_with_a_much_longer_name"});
        for (int n = 0;; ++n) {
            const std::string name = n == 0 ? stem : stem + std::to_string(n);
            if (!taken.contains(name)) return name;
        }
    }

    // Every table, one of them, or a few by a name's beginning.
    std::string AnyPattern() {
        if (schema_.tables.empty() || Below(3) == 0) return "*";
        const std::string& name = AnyOf(schema_.tables).name;
        return Below(2) == 0 ? name : name.substr(0, 1) + "*";
    }

    // The row of the table dialog's field list that shows the field, whatever marks it.
    static int RowOf(ModalWindow& dialog, int list, const std::string& field) {
        const std::vector<std::string> rows = dialog.Entries(list);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const std::string& text = rows[static_cast<std::size_t>(row)];
            if (text.size() >= field.size() && text.ends_with(field) &&
                (text.size() == field.size() || text[text.size() - field.size() - 1] == ' ')) {
                return row;
            }
        }
        ADD_FAILURE() << "No row shows " << field;
        return 0;
    }

    // Fills the dialog of a new association: one pair of the first fields, and OK.
    std::string NewAssociationScript(const Table& from, const Table& to, bool pickTables = false) {
        const std::string parentField = from.fields.front().name;
        const bool itself = from.id == to.id;
        ExpectDialog([=, first = from.name, second = to.name](ModalWindow& dialog) {
            if (pickTables) {
                dialog.Select(IDC_ASSO_TABLE1, first);
                dialog.Select(IDC_ASSO_TABLE2, second);
            }
            dialog.Select(IDC_ASSO_FIELD1, parentField);
            // It offers the fields of the same type; a field cannot be paired with itself.
            const std::vector<std::string> offered = dialog.Entries(IDC_ASSO_FIELD2);
            const auto other = std::ranges::find_if(
                offered, [&](const std::string& field) { return !itself || field != parentField; });
            if (other == offered.end()) {
                dialog.Click(IDCANCEL);
                return;
            }
            dialog.Select(IDC_ASSO_FIELD2, *other);
            dialog.Click(IDC_ASSO_ADD_FIELDS);
            dialog.Click(IDOK);
        });
        return ", pairing " + parentField + " with the first other field offered";
    }

    // The control's own scroll bar of that direction.
    HWND ScrollBarOf(bool vertical) const {
        for (HWND bar = nullptr;
             (bar = FindWindowExA(Window(), bar, "SCROLLBAR", nullptr)) != nullptr;) {
            if (((GetWindowLongA(bar, GWL_STYLE) & SBS_VERT) != 0) == vertical) return bar;
        }
        return nullptr;
    }

    // Where the dotted lines of the printer's pages cross the middle row or column.
    std::optional<POINT> AnyPageLine() {
        constexpr COLORREF kPageLine = RGB(0xA0, 0xA0, 0xA0);
        const Picture picture = Picture::Repainted(Window());
        std::vector<POINT> lines;
        const int row = Between(40, kSize.cy - 60);
        for (int x = 1; x + 1 < kSize.cx - kBar; ++x) {
            if (picture.At(x, row) == kPageLine && picture.At(x - 1, row) != kPageLine &&
                picture.At(x, row - 1) == kPageLine) {
                lines.push_back({x, row});
            }
        }
        const int column = Between(40, kSize.cx - 60);
        for (int y = 1; y + 1 < kSize.cy - kBar; ++y) {
            if (picture.At(column, y) == kPageLine && picture.At(column, y - 1) != kPageLine &&
                picture.At(column - 1, y) == kPageLine) {
                lines.push_back({column, y});
            }
        }
        if (lines.empty()) return std::nullopt;
        return AnyOf(lines);
    }

    // Just outside each side of the box, where the lines leave it: the first pixel of each run
    // of black.
    std::vector<POINT> StubsAround(const Table& table) const {
        constexpr COLORREF kBlack = 0x000000;
        const Picture picture = Picture::Repainted(Window());
        const RECT box = BoxOf(table);
        const int out = Zoom() / 10 + 2;
        std::vector<POINT> stubs;
        const auto scan = [&](POINT from, POINT step, int length) {
            bool inRun = false;
            for (int i = 0; i < length; ++i) {
                const POINT at = {from.x + i * step.x, from.y + i * step.y};
                if (at.x < 0 || at.y < 0 || at.x >= picture.Width() || at.y >= picture.Height())
                    continue;
                const bool black = picture.At(at.x, at.y) == kBlack;
                if (black && !inRun && Reachable(at, table)) stubs.push_back(at);
                inRun = black;
            }
        };
        const int width = box.right - box.left;
        const int height = box.bottom - box.top;
        scan({box.right + out, box.top}, {0, 1}, height);
        scan({box.left - out, box.top}, {0, 1}, height);
        scan({box.left, box.top - out}, {1, 0}, width);
        scan({box.left, box.bottom + out}, {1, 0}, width);
        return stubs;
    }

    // Points with nothing drawn around them.
    std::vector<POINT> EmptyPoints() const {
        const Picture picture = Picture::Repainted(Window());
        const COLORREF background = MostCommonColour(picture);
        const auto drawn = [&](int x, int y) { return picture.At(x, y) != background; };
        // A lone pixel is a dot of the grid or of a page line, which a click does not hit.
        const auto stands = [&](int x, int y) {
            return drawn(x, y) &&
                   (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1));
        };
        const auto empty = [&](POINT at) {
            for (int y = at.y - 12; y <= at.y + 12; ++y) {
                for (int x = at.x - 12; x <= at.x + 12; ++x) {
                    if (stands(x, y)) return false;
                }
            }
            return true;
        };
        // Inside a box of the background's colour, white when the zoom is not the print scale.
        const auto inBox = [&](POINT at) {
            return std::ranges::any_of(schema_.tables, [&](const Table& table) {
                const RECT box = BoxOf(table);
                const RECT around = {box.left - 14, box.top - 14, box.right + 14, box.bottom + 14};
                return PtInRect(&around, at) != FALSE;
            });
        };
        std::vector<POINT> points;
        for (int y = 20; y < kSize.cy - kBar - 20; y += 24) {
            for (int x = 20; x < kSize.cx - kBar - 20; x += 24) {
                if (empty({x, y}) && !inBox({x, y})) points.push_back({x, y});
            }
        }
        return points;
    }

    // The container

    // Sets what it keeps of the properties, then loads what it stored.
    void LoadAsStored() {
        Put("shortassonames", settings_.shortNames);
        Load(schema_);
    }

    // It follows each click: the tables that the user brought to the front lie on top, the last of
    // them topmost.
    void FollowTheFront() {
        std::vector<int> selected;  // the topmost first
        std::istringstream list(Call("GetSelFiles", short{0}).Text());
        for (std::string id; std::getline(list, id, ',');) selected.push_back(std::stoi(id));
        for (auto id = selected.rbegin(); id != selected.rend(); ++id) {
            const auto table = std::ranges::find(schema_.tables, *id, &Table::id);
            if (table == schema_.tables.end()) continue;
            std::rotate(table, std::next(table), schema_.tables.end());
        }
    }

    // A click where nothing lies, since a fresh load selects nothing.
    void DeselectAll() {
        for (const POINT at : EmptyPoints()) {
            Click(Window(), at);
            // Should the box be elsewhere than the report said, the click brought it to the front.
            FollowTheFront();
            if (Call("GetSelFiles", short{0}).Text().empty() &&
                Call("GetSelReferences", short{0}).Text().empty() &&
                Call("GetSelFields", short{0}).Text().empty()) {
                return;
            }
        }
        ADD_FAILURE() << "No click deselects everything";
    }

    // The three pictures: live, after a layout of all, and after a fresh load of the report.
    bool ShowsWhatIsStored(const std::string& what) {
        const testing::AssertionResult upToDate = ScreenIsUpToDate();
        EXPECT_TRUE(upToDate) << what << ": the screen is not what a repaint draws";
        const Picture live = Picture::Repainted(Window());
        const Events report = Export();
        Store(schema_, report);
        // A new object takes its table's place: new tables lie on top.
        FollowTheFront();
        // Only at the print scale does the zoom stay as it is while every box is laid out afresh.
        // Elsewhere the association view, set again, lays out every line and label.
        if (Zoom() == schema_.general.printScale) {
            Call("zoomERDsize");
        } else {
            Put("associationview", static_cast<short>(schema_.general.associationView));
        }
        const Picture laidOut = Picture::Repainted(Window());
        LoadAsStored();
        const Picture loaded = Picture::Repainted(Window());
        const bool same = SamePictures(live, laidOut) && SamePictures(loaded, live);
        if (!same || std::getenv("VELK_SCREENSHOTS")) {
            std::string name = what.substr(what.find('=') + 1);
            name = name.substr(0, name.find(':'));
            std::ranges::replace(name, ' ', '-');
            std::erase(name, ',');
            SaveScreenshot("random-" + name + "-live", live);
            SaveScreenshot("random-" + name + "-laid-out", laidOut);
            SaveScreenshot("random-" + name + "-loaded", loaded);
        }
        EXPECT_TRUE(SamePictures(live, laidOut)) << what << ": not what a layout of all draws";
        EXPECT_TRUE(SamePictures(loaded, live)) << what << ": not what the next load shows";
        return same && static_cast<bool>(upToDate);
    }

    const bool log_ = std::getenv("VELK_EDITS_LOG") != nullptr;
    std::mt19937 random_;
    Schema schema_;
    Settings settings_;
    int named_ = 0;
    int next_ = kFirstLoadedId;
};

const std::vector<RandomEdits::Kind>& RandomEdits::Kinds() {
    using R = RandomEdits;
    static const std::vector<Kind> kinds = {
        {&R::MoveTable, {}},
        {&R::DragGroup, {}},
        {&R::LassoAndDrag, {}},
        {&R::Pan, {}},
        {&R::Wheel, {}},
        {&R::ScrollBar, {}},
        {&R::ResizeCorner, {}},
        {&R::RowButton, {}},
        {&R::PlusOrMinus, {}},
        {&R::DragEnd, {}},
        {&R::DeleteAssociation, {"deleteassociation"}},
        {&R::DeleteTable, {"deletetable"}},
        {&R::DeleteField, {"DeleteSelectedFields"}},
        {&R::ZoomToolStep, {"zoom"}},
        {&R::PageSize, {"sizable"}},
        {&R::DrawAssociation, {"drawassociation"}},
        {&R::FindKeys, {}},
        {&R::AssociationView, {"associationview"}},
        {&R::TableView, {"tableview"}},
        {&R::ShortNames, {"shortassonames"}},
        {&R::FieldOrder, {"fieldorder"}},
        {&R::ErdView, {"erdview"}},
        {&R::Raster, {"raster"}},
        {&R::ZoomMethods, {"zoomview", "zoomERDsize", "resize"}},
        {&R::Search, {"SetSearch", "SetNextSearch"}},
        {&R::NewTable, {"newtable"}},
        {&R::NewAssociation, {"newassociation"}},
        {&R::RemoveTable, {"removetable"}},
        {&R::AddTable, {"addtable"}},
        {&R::AddByLoad,
         {"SetERDfile1", "SetERDfile2", "SetERDfield1", "SetERDfield2", "SetERDfieldtrigger",
          "SetERDfiletrigger", "SetERDindex", "SetERDindexfield", "SetERDassociation",
          "SetERDassofield", "SetERDsequence", "SetERDArea", "SetERDAreaExtent", "SetERDUDACfg",
          "SetERDUDA", "SetERDupdate"}},
        {&R::SaveBitmap, {"saveBitmap"}},
        {&R::Print, {"printERD"}},
        {&R::FieldDialog, {"ShowFieldDialog"}},
        {&R::NewField, {"CreateNewField"}},
        {&R::TableDialog, {"ShowTableDialog"}},
        {&R::AssociationDialog, {"ShowAssociationDialog"}},
        {&R::Sequences, {"sequences"}},
        {&R::Areas, {"areas"}},
    };
    return kinds;
}

// A member added to the interface fails here until an edit draws it or it is listed with its
// reason; so does a listed name that the interface no longer has.
TEST_F(RandomEdits, DrawEveryMemberOfTheInterfaceThatChangesWhatIsDrawnOrStored) {
    const std::set<std::string> members = MembersOf(*Dispatch());
    std::set<std::string_view> drawn;
    for (const Kind& kind : Kinds()) drawn.insert(kind.members.begin(), kind.members.end());
    std::set<std::string_view> listed;
    for (const Unchanging& unchanging : kChangeNothing) listed.insert(unchanging.member);
    for (const std::string& member : members) {
        EXPECT_TRUE(drawn.contains(member) || listed.contains(member))
            << member
            << " is neither drawn by an edit nor listed among the members that change "
               "nothing that is drawn or stored";
        EXPECT_FALSE(drawn.contains(member) && listed.contains(member))
            << member << " is drawn and listed as one that changes nothing";
    }
    for (const std::set<std::string_view>* names : {&drawn, &listed}) {
        for (const std::string_view name : *names) {
            EXPECT_TRUE(members.contains(std::string(name))) << name << " is no member";
        }
    }
}

// A few seeds on each diagram; a run stops at the first edit whose pictures part.
TEST_F(RandomEdits, AfterEveryEditTheLivePictureIsWhatALayoutAndTheNextLoadDraw) {
    const int steps = FromEnvironment("VELK_EDITS_STEPS", kSteps);
    std::vector<int> seeds(std::begin(kSeeds), std::end(kSeeds));
    if (const int seed = FromEnvironment("VELK_EDITS_SEED", 0)) seeds = {seed};
    for (const Diagram& diagram : kDiagrams) {
        for (const int seed : seeds) EditAtRandom(diagram, seed, steps);
    }
}

}  // namespace
}  // namespace velk::test
