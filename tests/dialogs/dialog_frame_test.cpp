// What holds for every dialog, each reached the way a user reaches it.
#include <algorithm>
#include <iterator>

#include "resources/dialogs/area.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/table.h"
#include "support/fixture.h"
#include "win/dialog_items.h"
#include "win/handle.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// How the container opens the outermost dialog.
struct Opener {
    // A plain function pointer, which is enough because the openers below capture nothing and so
    // can be constants.
    void (*open)(Container&);
    // Whether the container is told with DlgOpened and DlgClosed; the field dialog opens without
    // them.
    bool bracketed = true;
};

// The ids 1, 12 and 31 used by these openers are those of the table, field and association that
// EveryDialog loads.
constexpr Opener kTable{[](Container& container) { container.Run("ShowTableDialog", 1); }};
constexpr Opener kField{[](Container& container) { container.Run("ShowFieldDialog", 1, 12); },
                        false};
constexpr Opener kAssociation{
    [](Container& container) { container.Run("ShowAssociationDialog", 31); }};
constexpr Opener kNewAssociation{[](Container& container) { container.Run("newassociation"); }};
constexpr Opener kSequences{[](Container& container) { container.Run("sequences"); }};
constexpr Opener kAreas{[](Container& container) { container.Run("areas"); }};
constexpr Opener kSearch{[](Container& container) { container.Run("SetSearch", "", ""); }};

// The button is a template argument because openInner is a plain function pointer and cannot carry
// an id of its own.
template <int button>
void Press(ModalWindow& dialog) {
    dialog.Click(button);
}

void OpenExtent(ModalWindow& dialog) {
    // The extents listed belong to the selected area, so it is selected before the first of them
    // is opened.
    dialog.Select(IDC_AREA_LIST, "Schema Area");
    dialog.DoubleClick(IDC_AREA_EXTENTS, 0);
}

// One way to open one dialog, with what is expected of it. The caption is entry captionEntry of
// text group number group. The name is also what the dialog sends when help is requested, so two
// ways into the same dialog share it and differ in variant.
struct DialogCase {
    std::string name;
    int group;
    int captionEntry;
    int labels;  // how many of its controls are relabelled
    Opener opener;
    // Null if the opener already shows the dialog under test; otherwise it runs in the outer
    // dialog and opens the inner one.
    void (*openInner)(ModalWindow&) = nullptr;
    std::string variant = {};  // tells apart the ways in which one dialog opens
    bool okAtOnce = true;      // or only once something has been entered

    // Serves as test name and as screenshot name, so it has to be unique: dlg1asso and
    // dlg1asso_new.
    std::string Title() const { return variant.empty() ? name : name + "_" + variant; }
};

// The validation dialog is reached from a field here, hence its caption entry 1; entry 0 is the
// wording for a table.
const DialogCase kDialogs[] = {
    {"dlgtabprop", 0, 0, 23, kTable},
    {"dlg1asso", 1, 0, 22, kAssociation},
    {"dlg1asso", 1, 0, 22, kNewAssociation, nullptr, "new", false},
    {"dlgsequence", 3, 0, 18, kSequences},
    {"dlgfelder", 4, 0, 22, kField},
    {"dlgindizes", 5, 0, 17, kTable, Press<IDC_TABLE_INDEX_PROPERTIES>},
    {"dlgtrigger", 6, 0, 11, kTable, Press<IDC_TABLE_TRIGGERS>},
    {"dlgvalidate", 7, 1, 4, kField, Press<IDC_FIELD_VALIDATION>},
    {"dlgtabstringattrs", 8, 0, 6, kTable, Press<IDC_TABLE_STRING_ATTRS>},
    {"dlgfieldstringattrs", 9, 0, 10, kField, Press<IDC_FIELD_STRING_ATTRS>},
    {"dlgviewas", 10, 0, 5, kField, Press<IDC_FIELD_VIEW_AS>},
    {"dlgareas", 13, 0, 17, kAreas},
    {"dlgareaextent", 14, 0, 7, kAreas, OpenExtent},
    {"dlgfind", 15, 0, 6, kSearch},
};

// GoogleTest finds this function by the type of its argument and takes the test names from it, so
// it may print only letters, digits and underscores.
void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.Title();
}

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
    // Walks the direct children in Z order, which in a dialog is also the tab order;
    // MixedRadioGroups depends on that.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

RECT RectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool IsA(HWND window, const char* windowClass) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    // Window class names do not distinguish capitals, so neither does the comparison.
    return lstrcmpiA(name, windowClass) == 0;
}

// Group boxes and tab controls hold other controls; anything else stands on its own.
bool Encloses(HWND control) {
    if (IsA(control, WC_TABCONTROLA)) return true;
    // The type of a button is a number in the low bits, not a set of flags. BS_GROUPBOX is 7 and
    // BS_RADIOBUTTON is 4, so testing with & alone would take one for the other.
    return IsA(control, WC_BUTTONA) &&
           (GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The visible controls that share some of their area, as "id id".
std::vector<std::string> Overlaps(HWND dialog) {
    std::vector<HWND> shown;
    std::ranges::copy_if(Children(dialog), std::back_inserter(shown),
                         [](HWND child) { return IsWindowVisible(child) && !Encloses(child); });
    std::vector<std::string> overlaps;
    for (auto first = shown.begin(); first != shown.end(); ++first) {
        // Starting after the first control compares each pair once and no control with itself.
        for (auto second = first + 1; second != shown.end(); ++second) {
            RECT common{};
            const RECT a = RectOf(*first);
            const RECT b = RectOf(*second);
            // The right and bottom edges do not belong to a rectangle, so controls that merely
            // touch, such as 0 to 10 and 10 to 20, do not count as overlapping.
            if (IntersectRect(&common, &a, &b)) {
                overlaps.push_back(std::to_string(GetDlgCtrlID(*first)) + " " +
                                   std::to_string(GetDlgCtrlID(*second)));
            }
        }
    }
    return overlaps;
}

HWND TabsOf(HWND dialog) {
    // Kept in a variable because the iterator found below points into it.
    const std::vector<HWND> children = Children(dialog);
    const auto tabs =
        std::ranges::find_if(children, [](HWND child) { return IsA(child, WC_TABCONTROLA); });
    return tabs == children.end() ? nullptr : *tabs;
}

bool IsRadioButton(HWND control) {
    const LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return IsA(control, WC_BUTTONA) && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

// The ids of each run of controls that the arrow keys move in, from one WS_GROUP to the next,
// when it holds a radio button and something else.
std::vector<std::vector<int>> MixedRadioGroups(HWND dialog) {
    std::vector<std::vector<HWND>> groups;
    for (const HWND child : Children(dialog)) {
        // The first child starts a run even without WS_GROUP, so back() below has a run to add to.
        if (groups.empty() || (GetWindowLongA(child, GWL_STYLE) & WS_GROUP)) groups.emplace_back();
        groups.back().push_back(child);
    }
    std::vector<std::vector<int>> mixed;
    for (const std::vector<HWND>& group : groups) {
        // Runs without radio buttons and runs of nothing else are fine; two radio buttons followed
        // by an edit field are reported.
        if (std::ranges::none_of(group, IsRadioButton) ||
            std::ranges::all_of(group, IsRadioButton)) {
            continue;
        }
        std::vector<int>& ids = mixed.emplace_back();
        for (const HWND control : group) ids.push_back(GetDlgCtrlID(control));
    }
    return mixed;
}

bool ShowsItsText(HWND control) {
    // Static texts and group boxes answer DLGC_STATIC and buttons DLGC_BUTTON. Edit fields and
    // lists set neither, and their contents may be wider than the control.
    return SendMessageA(control, WM_GETDLGCODE, 0, 0) & (DLGC_STATIC | DLGC_BUTTON);
}

// The width of the control's text, with a third more for a translation if an id allows one.
int WantedWidth(HWND control) {
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    // The text has to be measured in the control's own font. Being declared after the device
    // context, this object is destroyed before it.
    const SelectedObject font(dc.get(),
                              reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT text{};
    // DT_CALCRECT draws nothing and only enlarges the rectangle, which starts at 0, so its right
    // edge is the width.
    DrawTextA(dc.get(), WindowText(control).c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    // A text 90 pixels wide needs 120 if the control has an id. Controls with the id -1 are
    // measured as they are.
    return GetDlgCtrlID(control) == -1 ? text.right : text.right * 4 / 3;
}

class EveryDialog : public ControlTest, public testing::WithParamInterface<DialogCase> {
protected:
    EveryDialog() {
        // Enough data for every dialog to open: attribute definitions for tables, fields and
        // associations, a table with a primary index, and a second table for the association's
        // child side.
        Load({.definitions = {{"File", "Owner", "nobody"},
                              {"Field", "Colour", "red"},
                              {"Reference", "Kind", "?"}},
              .tables = {{.id = 1,
                          .fields = {{11}, {12}},
                          .indexes = {{.id = 13, .fields = {{11}}, .primary = true}}},
                         {.id = 2, .x = 20, .fields = {{21}}}},
              .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2, {{21}}}}}});
    }

    // Opens the dialog, hands it to the script with the window that should own it, and cancels it.
    void Visit(const std::function<void(ModalWindow&, HWND owner)>& script) {
        // Cancels after the script, so a script has to leave its dialog open.
        const auto visit = [&](ModalWindow& dialog, HWND owner) {
            script(dialog, owner);
            dialog.Click(IDCANCEL);
        };
        // These lambdas refer to local variables, which is possible because the opener, called
        // last, returns only after the dialogs have closed.
        ExpectDialog([&](ModalWindow& outer) {
            // The container's frame owns an outermost dialog; an inner dialog is owned by the one
            // that opened it.
            if (!GetParam().openInner) return visit(outer, Frame());
            ExpectDialog([&](ModalWindow& inner) { visit(inner, outer.Window()); });
            GetParam().openInner(outer);
            // Reached once the inner dialog has closed; the outer one must be closed too, or the
            // opener would not return.
            outer.Click(IDCANCEL);
        });
        GetParam().opener.open(*this);
    }
};

TEST_P(EveryDialog, IsRelabelledModalAndBracketedAndCancelChangesNothing) {
    const DialogCase& expected = GetParam();
    const int brackets = expected.opener.bracketed ? 1 : 0;
    Visit([&](ModalWindow& dialog, HWND owner) {
        // Only the end is compared, since a caption can start with the name of the object shown.
        EXPECT_THAT(dialog.Caption(),
                    EndsWith(KeyText(Section::Dialogs, expected.group, expected.captionEntry)));
        // The texts loaded here begin with their position, so the labels can be counted by prefix.
        // The closing dot keeps group 1 from matching group 10 or 13.
        const std::string group = "1." + std::to_string(expected.group) + ".";
        const auto isRelabelled = [&](HWND child) { return WindowText(child).starts_with(group); };
        EXPECT_EQ(std::ranges::count_if(Children(dialog.Window()), isRelabelled), expected.labels);

        EXPECT_EQ(GetWindow(dialog.Window(), GW_OWNER), owner);
        // For an inner dialog both windows must be disabled: the outer dialog that owns it and the
        // container's frame behind that.
        EXPECT_FALSE(IsWindowEnabled(owner) || IsWindowEnabled(Frame()));
        // A single entry even when two dialogs are open: the inner one must not announce the modal
        // state again.
        EXPECT_THAT(ModelessLog(), ElementsAre(false));
        EXPECT_EQ(Received().Count("DlgOpened"), brackets);
        EXPECT_EQ(Received().Count("DlgClosed"), 0);

        EXPECT_EQ(dialog.IsEnabled(IDOK), expected.okAtOnce);
        EXPECT_EQ(dialog.DefaultButton(), IDOK);
        dialog.Click(IDC_HELP_BUTTON);
        EXPECT_THAT(Received().Named("help").Only().arguments, ElementsAre(expected.name));
    });
    EXPECT_TRUE(IsWindowEnabled(Frame()));
    EXPECT_THAT(ModelessLog(), ElementsAre(false, true));
    EXPECT_EQ(Received().Count("DlgClosed"), brackets);
    EXPECT_EQ(Received().Count("Modified"), 0);
    // SetDBgeneral is exported even when nothing was edited; any further name would mean that a
    // cancelled dialog left a change behind.
    EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral"));
}

TEST_P(EveryDialog, RefusesOkWhileReadOnlyUnlessItOnlySearches) {
    Put("edit", false);
    Visit([&](ModalWindow& dialog, HWND) {
        const bool searches = GetParam().name == "dlgfind";
        EXPECT_EQ(dialog.IsEnabled(IDOK), searches);
        EXPECT_TRUE(dialog.IsEnabled(IDC_HELP_BUTTON));
        // Sent straight to the dialog, past the disabled button, so the handler itself has to
        // refuse. The search dialog is left out, as OK is allowed there.
        if (!searches) SendMessageA(dialog.Window(), WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(dialog.IsOpen());
    });
}

TEST_P(EveryDialog, FitsASmallScreenAndHasRoomForLongerTexts) {
    // The measurements need real wording, so the English texts are loaded before the dialog opens.
    Call("Setlangfile", VELK_ENGLISH);
    Visit([&](ModalWindow& dialog, HWND) {
        SaveScreenshot(GetParam().Title(), dialog.Window());
        const RECT outline = RectOf(dialog.Window());
        EXPECT_LE(outline.right - outline.left, 1024);
        EXPECT_LE(outline.bottom - outline.top, 768);
        EXPECT_GE(std::min(outline.left, outline.top), 0);
        for (const HWND child : Children(dialog.Window())) {
            SCOPED_TRACE(std::to_string(GetDlgCtrlID(child)) + " " + WindowText(child));
            const RECT rect = RectOf(child);
            // The comparison is strict, so a control may not even reach the right or bottom edge
            // of its dialog.
            EXPECT_TRUE(rect.right < outline.right && rect.bottom < outline.bottom);
            if (ShowsItsText(child)) {
                EXPECT_LE(WantedWidth(child), rect.right - rect.left);
            }
        }
    });
}

TEST_P(EveryDialog, ShowsEachTabWithoutOverlaps) {
    Call("Setlangfile", VELK_ENGLISH);
    Visit([&](ModalWindow& dialog, HWND) {
        // Only visible controls are compared, so this covers the tab shown at first, and the loop
        // below has to select each tab in turn.
        EXPECT_THAT(Overlaps(dialog.Window()), IsEmpty());
        const HWND tabs = TabsOf(dialog.Window());
        // Leaves only this script; Visit still cancels the dialog.
        if (!tabs) return;
        const int count = static_cast<int>(dialog.Entries(GetDlgCtrlID(tabs)).size());
        for (int tab = 0; tab < count; ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            dialog.Select(GetDlgCtrlID(tabs), tab);
            SaveScreenshot(GetParam().Title() + "-tab" + std::to_string(tab), dialog.Window());
            EXPECT_THAT(Overlaps(dialog.Window()), IsEmpty());
        }
    });
}

TEST_P(EveryDialog, GroupsRadioButtonsOnlyWithEachOther) {
    Visit([&](ModalWindow& dialog, HWND) {
        // A run that mixed radio buttons with other controls would let the arrow keys leave the
        // choices.
        EXPECT_THAT(MixedRadioGroups(dialog.Window()), IsEmpty());
    });
}

// The names come from PrintTo, and GoogleTest rejects duplicates, so a new row for a listed dialog
// needs a variant.
INSTANTIATE_TEST_SUITE_P(, EveryDialog, testing::ValuesIn(kDialogs),
                         testing::PrintToStringParamName());

using WithoutLanguageFile = ControlTest;

TEST_F(WithoutLanguageFile, TextsAreEmptyAndAMessageStillKeepsTheDialogOpen) {
    // Both scripts are registered before the call that needs them, in the order in which the
    // dialogs appear. Cancelling the second leaves the program without texts.
    ExpectDialog([](ModalWindow& complaint) { complaint.Click(IDOK); });
    ExpectDialog([](ModalWindow& open) { open.Click(IDCANCEL); });
    Call("Setlangfile", "");
    Load({.tables = {{.id = 1, .name = "Order"}}});
    ExpectDialog([](ModalWindow& dialog) {
        // The name and the dash are put together in code and remain; the part that comes from the
        // language file is empty.
        EXPECT_EQ(dialog.Caption(), "Order - ");
        EXPECT_EQ(dialog.Text(IDC_FIELD_NAME_LABEL), "");
        EXPECT_EQ(dialog.Text(IDOK), "");
        // This text does not depend on the language file.
        EXPECT_EQ(dialog.Text(IDC_HELP_BUTTON), "Help");
        // The box is recognised although it is blank, and it must still stop OK from closing the
        // dialog.
        ExpectDialog([](ModalWindow& box) {
            EXPECT_EQ(box.Caption(), "");
            EXPECT_EQ(box.MessageText(), "");
            box.Click(IDOK);
        });
        dialog.Click(IDOK);
        EXPECT_TRUE(dialog.IsOpen());
        dialog.Click(IDCANCEL);
    });
    Run("CreateNewField", 1);
    // The refused and then cancelled field left nothing to export.
    EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral"));
}

using DialogPlacement = ControlTest;

TEST_F(DialogPlacement, IsCentredOnTheContainerAsFarAsTheScreenAllows) {
    const auto placeOver = [&](int x, int y) {
        MoveWindow(Frame(), x, y, 600, 400, TRUE);
        RECT rect{};
        ExpectDialog([&](ModalWindow& dialog) {
            rect = RectOf(dialog.Window());
            dialog.Click(IDCANCEL);
        });
        Run("sequences");
        return rect;
    };
    const RECT centred = placeOver(100, 200);
    // A frame 600 by 400 at 100, 200 has its centre at 400, 400. One pixel of tolerance covers odd
    // sizes and the rounding of the division.
    EXPECT_NEAR((centred.left + centred.right) / 2, 400, 1);
    EXPECT_NEAR((centred.top + centred.bottom) / 2, 400, 1);

    RECT screen{};
    // The work area leaves out the taskbar, so a dialog at its bottom edge stays uncovered.
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    // The frame's centre lies at -100 across and 100 below the work area, so centring alone would
    // put the dialog partly outside; it must stop at the left and bottom edges.
    const RECT cornered = placeOver(-400, screen.bottom - 100);
    EXPECT_EQ(cornered.left, screen.left);
    EXPECT_EQ(cornered.bottom, screen.bottom);
}

}  // namespace
}  // namespace velk::test
