// A user who edits at random, with the mouse, the keys and the dialogs, and a container that stores
// what the control reports and loads it the next day. After every edit, as for the edits one by one
// in edits_test.cpp, the live picture must be what a layout of the whole diagram draws and what the
// next load of the stored report shows.
//
// VELK_EDITS_SEED runs that seed alone, and VELK_EDITS_STEPS gives each run that many edits; with
// VELK_EDITS_LOG set, each edit is printed once it is made. A failure names the seed, the diagram,
// the step and the edit; each step starts from the load of what the container stored after the one
// before, so a seed replays the same edits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "control/diagrams.h"
#include "resources/dialogs/association.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/table.h"

namespace velk::test {
namespace {

constexpr SIZE kSize = {1000, 740};
constexpr int kBar = 16;  // a scroll bar, with a pixel to spare
// Emulated 32-bit code runs ten times slower.
constexpr int kSteps = sizeof(void*) == 8 ? 20 : 6;
constexpr int kSeeds[] = {1, 2, 3, 4};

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

class RandomEdits : public ControlTest {
public:
    RandomEdits() : ControlTest({.size = kSize}) { Put("edit", true); }

    // False once the pictures have parted.
    bool EditAtRandom(const Diagram& diagram, int seed, int steps) {
        random_.seed(static_cast<unsigned>(seed));
        const int zoom = seed % 2 == 0 ? 21 : 42;
        schema_ = diagram.schema({.zoom = zoom, .printScale = zoom});
        shortNames_ = 8;
        Put("shortassonames", shortNames_);
        Load(schema_);
        Store(schema_, Export());
        Load(schema_);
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
    using Edit = std::string (RandomEdits::*)();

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

    // Tries edits until one applies to the diagram as it stands. One that finds nothing to do may
    // still have clicked a table, and so brought it to the front.
    std::string AnyEdit() {
        static const std::vector<Edit> kEdits = {
            &RandomEdits::MoveTable,         &RandomEdits::DragGroup,
            &RandomEdits::RenameField,       &RandomEdits::RenameFieldInTableDialog,
            &RandomEdits::RenameAssociation, &RandomEdits::DeleteAssociation,
            &RandomEdits::DeleteTable,       &RandomEdits::PlusOrMinus,
            &RandomEdits::RowButton,         &RandomEdits::ResizeCorner,
            &RandomEdits::AssociationView,   &RandomEdits::TableView,
            &RandomEdits::ShortNames,        &RandomEdits::ZoomToolStep,
        };
        for (;;) {
            std::string done = (this->*AnyOf(kEdits))();
            FollowTheFront();
            if (!done.empty()) return done;
        }
    }

    // The edits. Each says what it did, or nothing when it found nothing to do it on.

    std::string MoveTable() {
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const POINT from = HeaderOf(*table);
        const POINT to = Offset(from, Between(-90, 90), Between(-90, 90));
        Drag(Window(), from, to);
        return "moved " + table->name + " from " + Describe(from) + " to " + Describe(to);
    }

    std::string DragGroup() {
        std::vector<const Table*> group;
        for (int tries = 0; tries < 12 && group.size() < 3; ++tries) {
            const Table* table = AnyReachableTable();
            if (table && std::ranges::find(group, table) == group.end()) group.push_back(table);
        }
        if (group.size() < 2) return {};
        std::string names;
        Click(Window(), HeaderOf(*group[0]));
        for (const Table* table : group) {
            names += " " + table->name;
            if (table == group[0]) continue;
            const HeldKey ctrl(VK_CONTROL);
            Click(Window(), HeaderOf(*table));
        }
        const POINT from = HeaderOf(*group[0]);
        const POINT to = Offset(from, Between(-70, 70), Between(-70, 70));
        Drag(Window(), from, to);
        return "dragged" + names + " from " + Describe(from) + " to " + Describe(to);
    }

    std::string RenameField() {
        const auto [table, field] = AnyField();
        if (!table) return {};
        const std::string name = NewFieldName(*table);
        const std::string old = field->name;
        ExpectDialog([&](ModalWindow& dialog) {
            dialog.Type(IDC_FIELD_NAME, name);
            dialog.Click(IDOK);
        });
        Run("ShowFieldDialog", table->id, field->id);
        return "renamed " + table->name + "." + old + " to " + name + " in the field dialog";
    }

    std::string RenameFieldInTableDialog() {
        const auto [table, field] = AnyField();
        if (!table) return {};
        const std::string name = NewFieldName(*table);
        const std::string old = field->name;
        ExpectDialog([&](ModalWindow& dialog) {
            ExpectDialog([&](ModalWindow& inner) {
                inner.Type(IDC_FIELD_NAME, name);
                inner.Click(IDOK);
            });
            dialog.DoubleClick(IDC_TABLE_FIELDS, "    " + old);
            dialog.Click(IDOK);
        });
        Run("ShowTableDialog", table->id);
        return "renamed " + table->name + "." + old + " to " + name + " in the table dialog";
    }

    std::string RenameAssociation() {
        if (schema_.associations.empty()) return {};
        const Association& association = AnyOf(schema_.associations);
        const int end = association.parent.table != 0 ? association.id : association.childId;
        const std::string name =
            AnyOf<std::string>({"x", "ref", "the_association_with_a_long_name"}) +
            std::to_string(Below(100));
        ExpectDialog([&](ModalWindow& dialog) {
            dialog.Type(IDC_ASSO_NAME1, name);
            dialog.Type(IDC_ASSO_NAME2, name);
            dialog.Click(IDOK);
        });
        Run("ShowAssociationDialog", end);
        return "named the association of end " + std::to_string(end) + " " + name;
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
        if (ends.empty()) return {};
        const std::string what = "deleted the association of ends " + ends + " at " + Describe(at);
        if (Below(2) == 0) {
            ExpectMessage(Message::ConfirmDeleteAssociations, IDYES);
            EXPECT_TRUE(Call("deleteassociation")) << what;
            return what + " with deleteassociation";
        }
        ExpectMessage(Message::ConfirmDeleteSelection, IDYES);
        TapKey(VK_DELETE);
        return what + " with the Delete key";
    }

    std::string DeleteTable() {
        if (schema_.tables.size() < 4) return {};
        const Table* table = AnyReachableTable();
        if (!table) return {};
        const std::string what = "deleted " + table->name;
        Click(Window(), HeaderOf(*table));
        if (Below(2) == 0) {
            ExpectMessage(Message::ConfirmDeleteTables, IDYES);
            EXPECT_TRUE(Call("deletetable")) << what;
            return what + " with deletetable";
        }
        ExpectMessage(Message::ConfirmDeleteSelection, IDYES);
        TapKey(VK_DELETE);
        return what + " with the Delete key";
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
        if (length == shortNames_) return {};
        shortNames_ = length;
        Put("shortassonames", length);
        return "shortassonames " + std::to_string(length);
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

    // The container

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
        const Picture picture = Picture::Repainted(Window());
        const COLORREF background = MostCommonColour(picture);
        const auto empty = [&](POINT at) {
            for (int y = at.y - 12; y <= at.y + 12; ++y) {
                for (int x = at.x - 12; x <= at.x + 12; ++x) {
                    if (picture.At(x, y) != background) return false;
                }
            }
            return true;
        };
        for (int y = 20; y < kSize.cy - kBar - 20; y += 24) {
            for (int x = 20; x < kSize.cx - kBar - 20; x += 24) {
                if (!empty({x, y})) continue;
                Click(Window(), {x, y});
                if (Call("GetSelFiles", short{0}).Text().empty() &&
                    Call("GetSelReferences", short{0}).Text().empty() &&
                    Call("GetSelFields", short{0}).Text().empty()) {
                    return;
                }
            }
        }
        ADD_FAILURE() << "No click deselects everything";
    }

    // The three pictures: live, after a layout of all, and after a fresh load of the report.
    bool ShowsWhatIsStored(const std::string& what) {
        const testing::AssertionResult upToDate = ScreenIsUpToDate();
        EXPECT_TRUE(upToDate) << what << ": the screen is not what a repaint draws";
        const Picture live = Picture::Repainted(Window());
        Store(schema_, Export());
        // Only at the print scale does the zoom stay as it is while every box is laid out afresh.
        // Elsewhere the association view, set again, lays out every line and label.
        if (Zoom() == schema_.general.printScale) {
            Call("zoomERDsize");
        } else {
            Put("associationview", static_cast<short>(schema_.general.associationView));
        }
        const Picture laidOut = Picture::Repainted(Window());
        Load(schema_);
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
    short shortNames_ = 8;
};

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
