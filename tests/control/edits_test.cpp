// What the control shows right after an edit: what a layout of the whole diagram draws, and what
// a container that stores the report of the edit and loads it afresh the next day draws.
#include <functional>
#include <string>
#include <vector>

#include "control/diagrams.h"
#include "resources/dialogs/association.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/table.h"

namespace velk::test {
namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr SIZE kFrame = {1000, 740};
constexpr short kShortNames = 8;  // the control's own length of short names
constexpr double kZoomStep = 1.2;
constexpr POINT kEmpty = {kFrame.cx - 40, kFrame.cy - 40};  // no table lies there
// From 58 at the zoom of 21 and from 117 at 42, steps of a tenth down come to the zoom itself.
constexpr double kPrintScaleAboveTheZoom = 2.79;

// A diagram, and what the edits work on in it. Positions are in units, sizes in size units.
struct Sample {
    const char* name;
    std::function<Schema(const General&)> schema;
    int table;  // of the field that a label shows
    int field;
    const char* longer;  // a longer name for it
    int partnerTable;    // at the other end of the field's association
    int partnerField;
    const char* partnerLonger;
    int association;   // the parent end of the field's association
    int groupTable;    // a table whose line shares a side with others, or 0
    bool nested;       // three nested Z-shaped lines from table 1's right side to table 2's left
    int crossedTable;  // a table whose lines run through the labels of its other lines, or 0
    const char* farTable;  // the name of a table far from the diagram's corner
};

const Sample kSamples[] = {
    {"order-table",
     [](const General& general) {
         // The salesperson's end has the lower id, and its line, whose label the line to the
         // order detail crosses, is drawn from the salesperson's table: after the order table's
         // lines as loaded, before them once the order table is brought to the front.
         Schema schema = OrderWithTenNeighbours(general);
         std::ranges::find(schema.associations, 108, &Association::id)->childId = 99;
         return schema;
     },
     1, 13, "billtoaddressid_of_the_order", 3, 30, "addressid_of_the_address", 102, 3, false, 1,
     "territory"},
    {"nested-z-shapes",
     [](const General& general) {
         return AlphaToBeta(general, {13, 7}, 3, true);
     },
     1, 100, "F1_with_a_much_longer_name", 2, 200, "F2_with_a_much_longer_name", 100, 0, true, 0,
     "Beta"},
};

// A property that the container keeps of its own.
struct Setting {
    short KeptProperties::*kept;
    const char* property;
};

constexpr Setting kFieldOrder = {&KeptProperties::fieldOrder, "fieldorder"};
constexpr Setting kErdView = {&KeptProperties::erdView, "erdview"};

class ShownAndStored;

struct EditCase {
    const char* name;
    int associationView;
    std::function<bool(ShownAndStored&, const Sample&)> edit;  // false where it does not apply
    // The print scale over the zoom at the load: after the edit, as after a step of the zoom tool,
    // the print scale is the zoom.
    double zoomStep = 1;
    short loadedShortNames = kShortNames;
};

class ShownAndStored : public ControlTest {
public:
    ShownAndStored() : ControlTest({.size = kFrame}) { Put("edit", true); }

    const Schema& Loaded() const { return schema_; }
    int Zoom() const { return schema_.general.zoom; }

    void RenameField(int table, int field, const std::string& name) {
        ExpectDialog([&](ModalWindow& dialog) {
            dialog.Type(IDC_FIELD_NAME, name);
            dialog.Click(IDOK);
        });
        Run("ShowFieldDialog", table, field);
    }

    void RenameFieldInTableDialog(int table, int field, const std::string& name) {
        ExpectDialog([&](ModalWindow& dialog) {
            ExpectDialog([&](ModalWindow& inner) {
                inner.Type(IDC_FIELD_NAME, name);
                inner.Click(IDOK);
            });
            dialog.DoubleClick(IDC_TABLE_FIELDS, "    " + FieldName(table, field));
            dialog.Click(IDOK);
        });
        Run("ShowTableDialog", table);
    }

    // Labels the first fields of the table, one for each label.
    void LabelFields(int table, const std::vector<std::string>& labels) {
        const Table& owner = *std::ranges::find(schema_.tables, table, &Table::id);
        for (std::size_t at = 0; at < labels.size(); ++at) {
            ExpectDialog([&](ModalWindow& dialog) {
                dialog.Type(IDC_FIELD_LABEL, labels[at]);
                dialog.Click(IDOK);
            });
            Run("ShowFieldDialog", table, owner.fields[at].id);
        }
    }

    // Sets a property that the container keeps of its own, and so sets again before the next load.
    void Keep(const Setting& setting, short value) {
        Put(setting.property, value);
        schema_.properties.*setting.kept = value;
    }

    void RenameAssociation(int end, const std::string& name) {
        ExpectDialog([&](ModalWindow& dialog) {
            dialog.Type(IDC_ASSO_NAME1, name);
            dialog.Type(IDC_ASSO_NAME2, name);
            dialog.Click(IDOK);
        });
        Run("ShowAssociationDialog", end);
    }

    // Loads the schema as the container keeps it after a first load.
    void LoadAsStored(Schema schema) {
        schema_ = std::move(schema);
        Load(schema_);
        Store(schema_, Export());
        Load(schema_);
    }

    // Stores what the control reports, and gives the view that the report holds.
    ViewState StoreTheReport() {
        const Events report = Export();
        Store(schema_, report);
        return ReadView(report);
    }

    void LoadTheStore() { Load(schema_); }

    // The container's answer to addtable: an additive load of a table that it then keeps.
    void LoadNewTable(const Table& table) {
        schema_.tables.push_back(table);
        Load({.tables = {table}}, LoadMode::Additive);
    }

    // Loads the diagram as a view that holds all its tables.
    void ShowAsView(const std::string& name) {
        schema_.general.viewName = name;
        Load(schema_);
    }

    // Loads the diagram as a view that leaves out the table.
    void ShowAsViewWithout(const std::string& name, int table) {
        LeaveOut(schema_, table);
        ShowAsView(name);
    }

    // Selects the table and removes it from the view; the container stores the report, and so
    // learns that the view leaves the table out.
    void RemoveFromTheView(int table) {
        SelectTable(table);
        ExpectMessage(Message::ConfirmRemoveTables, IDYES);
        EXPECT_TRUE(Call("removetable"));
        StoreTheReport();
    }

    // Gives the table back to the view, and then deselects what the additive load selected.
    void GiveBack(int table, bool partnerEnds = true) {
        test::GiveBack(*this, schema_, table, partnerEnds);
        ClickBackground();
    }

    // Clicks the header of the table.
    void SelectTable(int id) {
        Click(Window(), HeaderOf(id));
        EXPECT_EQ(Call("GetSelFiles", short{0}), std::to_string(id));
    }

    // Drags the table by its header, and then gives up the selection.
    void DragTable(int id, POINT by) {
        const POINT from = HeaderOf(id);
        Drag(Window(), from, {from.x + by.x, from.y + by.y});
        ClickBackground();
    }

    // Clicks in page-size mode, each click a step of the print scale down, until the print scale
    // is at most the zoom. Gives the print scale.
    int ScalePagesDownToTheZoom() {
        Put("sizable", true);
        int scale = StoreTheReport().printScale;
        while (scale > Zoom()) {
            Click(Window(), kEmpty);
            scale = StoreTheReport().printScale;
        }
        Put("sizable", false);
        return scale;
    }

    // Clicks the end symbol of the middle one of the three lines that leave table 1's right side.
    void SelectMiddleLine() {
        const Table& first = schema_.tables.front();
        const int right = static_cast<int>(first.x * static_cast<float>(Zoom()) +
                                           first.width * static_cast<float>(kUnit * Zoom()) / 42);
        const Picture picture = Picture::Repainted(Window());
        const int x = right + Zoom() / 10 + 2;
        std::vector<int> lines;  // the first row of each run of black
        for (int y = 1; y < picture.Height(); ++y) {
            if (picture.At(x, y) == kBlack && picture.At(x, y - 1) != kBlack) lines.push_back(y);
        }
        ASSERT_EQ(lines.size(), 3U) << "at x " << x;
        Click(Window(), {x, lines[1]});
        EXPECT_NE(Call("GetSelReferences", short{0}), "");
    }

    // Clicks where no table is, which deselects all.
    void ClickBackground() {
        Click(Window(), kEmpty);
        EXPECT_EQ(Call("GetSelFiles", short{0}), "");
    }

    // A press of the zoom tool, which zooms in or, with the right button, out, centred on it.
    void StepZoomTool(POINT at, Button button) {
        Put("zoom", true);
        Click(Window(), at, button);
        Put("zoom", false);
    }

    // Some label lies over a line: line pixels that the diagram shows without the labels' texts
    // are hidden by a text's cell.
    bool ALabelCoversALine() {
        const int view = schema_.general.associationView;
        Put("associationview", short{1});
        const Picture bare = Picture::Repainted(Window());
        Put("associationview", static_cast<short>(view));
        const Picture labelled = Picture::Repainted(Window());
        for (int y = 0; y < bare.Height(); ++y) {
            for (int x = 0; x < bare.Width(); ++x) {
                if (bare.At(x, y) == kBlack && labelled.At(x, y) != kBlack) return true;
            }
        }
        return false;
    }

    // The case on a settled diagram: one that a fresh load of what it reports brings back.
    void Check(const Sample& sample, int zoom, const EditCase& c) {
        Put("shortassonames", c.loadedShortNames);
        LoadAsStored(sample.schema({.zoom = zoom,
                                    .printScale = static_cast<int>(zoom * c.zoomStep),
                                    .associationView = c.associationView}));
        const std::string name =
            std::string(sample.name) + "-" + std::to_string(zoom) + "-" + c.name;
        if (!c.edit(*this, sample)) return;
        VerifyModals();
        const Picture live = Picture::Repainted(Window());
        const ViewState view = StoreTheReport();
        // The print scale is the zoom: every table is laid out afresh, and nothing else changes.
        Call("zoomERDsize");
        const Picture laidOut = Picture::Repainted(Window());
        Load(schema_);
        const Picture loaded = Picture::Repainted(Window());
        EXPECT_EQ(ReadView(*this), view) << name << ": the next load moves the view";
        SaveScreenshot(name + "-live", live);
        SaveScreenshot(name + "-laid-out", laidOut);
        SaveScreenshot(name + "-loaded", loaded);
        EXPECT_TRUE(SamePictures(live, laidOut)) << name << ": not what a layout of all draws";
        EXPECT_TRUE(SamePictures(loaded, live)) << name << ": not what the next load shows";
        EXPECT_TRUE(SamePictures(loaded, laidOut)) << name << ": the layout of all is no load";
    }

private:
    POINT HeaderOf(int id) const {
        const Table& table = *std::ranges::find(schema_.tables, id, &Table::id);
        const float zoom = static_cast<float>(Zoom());
        return {static_cast<int>(table.x * zoom) + Zoom() / 3,
                static_cast<int>(table.y * zoom) + Zoom() / 6};
    }

    std::string FieldName(int table, int field) const {
        const Table& owner = *std::ranges::find(schema_.tables, table, &Table::id);
        return std::ranges::find(owner.fields, field, &Field::id)->name;
    }

    Schema schema_;
};

// A step of the zoom tool near the bottom right corner, so that the print scale is the zoom.
void StepIn(ShownAndStored& test) {
    test.StepZoomTool({kFrame.cx - 50, kFrame.cy - 50}, Button::Left);
}

// A search that finds nothing deselects the tables, which a load would not select, and leaves
// the view as it is.
void DeselectBySearch(ShownAndStored& test) {
    ExpectMessage(Message::NothingFound);
    EXPECT_TRUE(test.Call("SetSearch", std::string("none"), std::string("None")));
}

std::function<bool(ShownAndStored&, const Sample&)> SetsShortNames(short length) {
    return [length](ShownAndStored& test, const Sample&) {
        test.Put("shortassonames", length);
        return true;
    };
}

// Labels the first three fields of the table against the order of their names, then turns each of
// the settings on in turn.
std::function<bool(ShownAndStored&, const Sample&)> LabelsAndSets(std::vector<Setting> settings) {
    return [settings](ShownAndStored& test, const Sample& s) {
        test.LabelFields(s.table, {"Zz label", "Aa label", "Mm label"});
        for (const Setting& setting : settings) test.Keep(setting, 1);
        return true;
    };
}

const EditCase kEdits[] = {
    {"field-renamed-longer", 2,
     [](ShownAndStored& test, const Sample& s) {
         test.RenameField(s.table, s.field, s.longer);
         return true;
     }},
    {"field-renamed-shorter", 2,
     [](ShownAndStored& test, const Sample& s) {
         test.RenameField(s.table, s.field, "b");
         return true;
     }},
    {"field-renamed-in-the-table-dialog", 2,
     [](ShownAndStored& test, const Sample& s) {
         test.RenameFieldInTableDialog(s.table, s.field, s.longer);
         return true;
     }},
    {"partner-field-renamed", 2,
     [](ShownAndStored& test, const Sample& s) {
         test.RenameField(s.partnerTable, s.partnerField, s.partnerLonger);
         return true;
     }},
    {"association-renamed", 3,
     [](ShownAndStored& test, const Sample& s) {
         test.RenameAssociation(s.association, "the_association_with_a_long_name");
         return true;
     }},
    {"middle-line-deleted", 2,
     [](ShownAndStored& test, const Sample& s) {
         if (!s.nested) return false;
         test.SelectMiddleLine();
         ExpectMessage(Message::ConfirmDeleteAssociations, IDYES);
         EXPECT_TRUE(test.Call("deleteassociation"));
         return true;
     }},
    {"middle-line-deleted-with-the-key", 2,
     [](ShownAndStored& test, const Sample& s) {
         if (!s.nested) return false;
         test.SelectMiddleLine();
         ExpectMessage(Message::ConfirmDeleteSelection, IDYES);
         TapKey(VK_DELETE);
         return true;
     }},
    {"table-of-a-group-deleted", 2,
     [](ShownAndStored& test, const Sample& s) {
         if (s.groupTable == 0) return false;
         test.SelectTable(s.groupTable);
         ExpectMessage(Message::ConfirmDeleteTables, IDYES);
         EXPECT_TRUE(test.Call("deletetable"));
         return true;
     }},
    {"table-removed-from-the-view", 2,
     [](ShownAndStored& test, const Sample& s) {
         test.ShowAsView("orders");
         test.SelectTable(s.partnerTable);
         ExpectMessage(Message::ConfirmRemoveTables, IDYES);
         EXPECT_TRUE(test.Call("removetable"));
         return true;
     }},
    // The lines between a table given back and the tables of the view are drawn again, whether
    // the container sends the view's ends of them too or not.
    {"table-given-back-to-the-view", 2,
     [](ShownAndStored& test, const Sample& s) {
         test.ShowAsViewWithout("orders", s.partnerTable);
         test.GiveBack(s.partnerTable);
         return true;
     }},
    {"table-removed-and-given-back", 3,
     [](ShownAndStored& test, const Sample& s) {
         test.ShowAsView("orders");
         test.RemoveFromTheView(s.partnerTable);
         test.GiveBack(s.partnerTable);
         return true;
     }},
    {"table-removed-and-given-back-with-its-own-ends-only", 2,
     [](ShownAndStored& test, const Sample& s) {
         test.ShowAsView("orders");
         test.RemoveFromTheView(s.partnerTable);
         test.GiveBack(s.partnerTable, false);
         return true;
     }},
    // The collapsed end of the order table stands for four lines, and then for two, which the
    // next load shows as an end of another id, side and slot.
    {"four-tables-removed-and-two-given-back", 2,
     [](ShownAndStored& test, const Sample& s) {
         if (s.nested) return false;
         test.ShowAsView("orders");
         for (const int table : {2, 3, 4, 5}) test.RemoveFromTheView(table);
         test.GiveBack(5);
         test.GiveBack(3, false);
         return true;
     }},
    {"table-view-there-and-back", 2,
     [](ShownAndStored& test, const Sample&) {
         test.Put("tableview", 1);
         test.Put("tableview", 2);
         return true;
     }},
    // Labels that fit only with names of 3 take other places when their full texts return.
    {"short-names-of-3", 2, SetsShortNames(3)},
    {"short-names-of-20-after-3", 2, SetsShortNames(20), 1, 3},
    {"names-never-shortened-after-3", 2, SetsShortNames(0), 1, 3},
    // The click brings the table to the front; neither that nor the order of the tables that
    // draws its lines last is stored.
    {"crossed-table-clicked", 2,
     [](ShownAndStored& test, const Sample& s) {
         if (s.crossedTable == 0) return false;
         EXPECT_TRUE(test.ALabelCoversALine()) << s.name << " at zoom " << test.Zoom();
         test.SelectTable(s.crossedTable);
         test.ClickBackground();
         return true;
     }},
    // Centred on the point at the new zoom, the diagram leaves room at its far edges, which the
    // control then takes back.
    {"zoom-tool-step-in", 2,
     [](ShownAndStored& test, const Sample&) {
         StepIn(test);
         return true;
     },
     kZoomStep},
    // The centring on a table, on the next found table (here the second with an "a" in its name),
    // and on the table of an additive load below the diagram.
    {"search-after-a-zoom-tool-step", 2,
     [](ShownAndStored& test, const Sample& s) {
         StepIn(test);
         EXPECT_TRUE(test.Call("SetSearch", std::string(s.farTable), std::string("Tab")));
         DeselectBySearch(test);
         return true;
     },
     kZoomStep},
    {"next-search-after-a-search", 2,
     [](ShownAndStored& test, const Sample&) {
         StepIn(test);
         EXPECT_TRUE(test.Call("SetSearch", std::string("*a*"), std::string("Tab")));
         TapKey(VK_F3);
         DeselectBySearch(test);
         return true;
     },
     kZoomStep},
    {"new-table-loaded-after-a-zoom-tool-step", 2,
     [](ShownAndStored& test, const Sample&) {
         StepIn(test);
         test.LoadNewTable({.id = 90, .name = "arrived", .x = 1, .y = 20, .fields = {{901}}});
         DeselectBySearch(test);
         return true;
     },
     kZoomStep},
    // Two steps in at the top left bring the diagram, larger than the view, back to its corner.
    // The step out centres it on a point low at the left, and its bottom edge is brought down
    // to the view's.
    {"zoom-tool-steps-in-and-out", 2,
     [](ShownAndStored& test, const Sample&) {
         test.StepZoomTool({10, 10}, Button::Left);
         test.StepZoomTool({10, 10}, Button::Left);
         test.StepZoomTool({10, kFrame.cy - 140}, Button::Right);
         return true;
     },
     kZoomStep},
    // Table 2, the customer of the order table or the lines' Beta, is dragged on the grid. The
    // container hears of the flag that the drag sets, and of the flag that the grid's end clears.
    {"grid-off-after-a-drag-on-it", 2,
     [](ShownAndStored& test, const Sample&) {
         test.Put("raster", true);
         test.DragTable(2, {40, 25});
         test.StoreTheReport();
         test.Put("raster", false);
         return true;
     }},
    // Three fields labelled against the order of their names, and any others without a label,
    // whose order the names decide, live and at the next load.
    {"labels-sorted-in-the-view-of-labels", 2, LabelsAndSets({kFieldOrder, kErdView})},
    {"labels-sorted-in-the-view-of-labels-once-more", 2,
     LabelsAndSets({kFieldOrder, kErdView, kFieldOrder})},
    {"labels-shown-and-sorted-by-name", 2, LabelsAndSets({kErdView, kFieldOrder})},
    // White while the print scale is above the zoom, grey once it is the zoom.
    {"print-scale-down-to-the-zoom", 2,
     [](ShownAndStored& test, const Sample&) {
         EXPECT_EQ(test.ScalePagesDownToTheZoom(), test.Zoom());
         return true;
     },
     kPrintScaleAboveTheZoom},
};

// The field pairs are shown, or in the case of the renamed association the names.
TEST_F(ShownAndStored, AfterEachEditTheLivePictureIsWhatALayoutAndTheNextLoadDraw) {
    for (const Sample& sample : kSamples) {
        for (const int zoom : {21, 42}) {
            for (const EditCase& edit : kEdits) Check(sample, zoom, edit);
        }
    }
}

// An edit that moves the far edge of a diagram which fits corrects the origin, and sets the scroll
// bars, as the next load of it does. The two tables lie against the right and bottom edges, and the
// label of Order's loop on its right side is the farthest part.
TEST_F(ShownAndStored, AnEditThatMovesTheFarEdgeLeavesTheOriginWhereTheNextLoadFindsIt) {
    const struct {
        const char* name;
        General general;
        std::function<void(ShownAndStored&)> edit;
        std::function<void(Schema&)> shape = {};
        short loadedShortNames = kShortNames;
    } cases[] = {
        {"rows-shown", {.tableView = 1}, [](ShownAndStored& test) { test.Put("tableview", 2); }},
        {"field-pairs-shown",
         {.associationView = 3},
         [](ShownAndStored& test) { test.Put("associationview", 2); }},
        {"field-renamed",
         {},
         [](ShownAndStored& test) { test.RenameField(2, 22, "the_date_when_it_was_placed"); }},
        {"field-renamed-in-the-table-dialog",
         {},
         [](ShownAndStored& test) {
             test.RenameFieldInTableDialog(2, 22, "the_date_when_it_was_placed");
         }},
        {"association-renamed",
         {.associationView = 3},
         [](ShownAndStored& test) { test.RenameAssociation(33, "the_loop_with_a_long_name"); }},
        // At this zoom the margin of the extent is no whole number of pixels.
        {"table-moved-at-a-zoom-of-45",
         {.zoom = 45},
         [](ShownAndStored& test) {
             const ViewState view = ReadView(test);
             const POINT from = {Trunc((8 + view.x) * 45) + 15, Trunc((2 + view.y) * 45) + 8};
             Drag(test.Window(), from, {from.x + 20, from.y + 10});
             test.ClickBackground();
         }},
        // The label of the line that turns between the two tables leaves its bend, above, for
        // the stub at the foot of Order once the names are no longer shortened.
        {"names-never-shortened-after-3",
         {.associationView = 3},
         [](ShownAndStored& test) { test.Put("shortassonames", short{0}); },
         [](Schema& schema) {
             schema.tables[1].x = 10.5F;
             schema.associations.front().name = "placed_by_the_customer";
             schema.associations.front().child.slot = 4;
         },
         3},
    };
    for (const auto& c : cases) {
        Schema schema = TwoTables(c.general);
        schema.general.nullX = 30;
        schema.general.nullY = 30;
        schema.associations.push_back(
            {.id = 33, .name = "loop", .parent = {2, {{21}}, 2, 1}, .child = {2, {{22}}, 2, 2}});
        if (c.shape) c.shape(schema);
        Put("shortassonames", c.loadedShortNames);
        LoadAsStored(std::move(schema));
        c.edit(*this);
        VerifyModals();
        const Picture live = Picture::Repainted(Window());
        const ViewState view = StoreTheReport();
        LoadTheStore();
        SaveScreenshot(std::string("far-edge-") + c.name + "-live", live);
        EXPECT_EQ(ReadView(*this), view) << c.name;
        EXPECT_TRUE(SamePictures(Picture::Repainted(Window()), live))
            << c.name << ": not what the next load shows";
    }
}

}  // namespace
}  // namespace velk::test
