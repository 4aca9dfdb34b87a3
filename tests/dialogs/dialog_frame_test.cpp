// What holds for every dialog, each reached the way a user reaches it.
#include <algorithm>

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

// How the container opens the outermost dialog.
struct Opener {
    void (*open)(Container&);
    bool bracketed = true;
};

constexpr Opener kTable{[](Container& container) { container.Run("ShowTableDialog", 1); }};
constexpr Opener kField{[](Container& container) { container.Run("ShowFieldDialog", 1, 12); },
                        false};
constexpr Opener kAssociation{
    [](Container& container) { container.Run("ShowAssociationDialog", 31); }};
constexpr Opener kSequences{[](Container& container) { container.Run("sequences"); }};
constexpr Opener kAreas{[](Container& container) { container.Run("areas"); }};
constexpr Opener kSearch{[](Container& container) { container.Run("SetSearch", "", ""); }};

template <int button>
void Press(ModalWindow& dialog) {
    dialog.Click(button);
}

void OpenExtent(ModalWindow& dialog) {
    dialog.Select(IDC_AREA_LIST, "Schema Area");
    dialog.DoubleClick(IDC_AREA_EXTENTS, 0);
}

struct DialogCase {
    std::string name;
    int group;
    int captionEntry;
    int labels;  // how many of its controls are relabelled
    Opener opener;
    void (*openInner)(ModalWindow&) = nullptr;
};

const DialogCase kDialogs[] = {
    {"dlgtabprop", 0, 0, 23, kTable},
    {"dlg1asso", 1, 0, 22, kAssociation},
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

void PrintTo(const DialogCase& dialog, std::ostream* out) {
    *out << dialog.name;
}

std::vector<HWND> Children(HWND window) {
    std::vector<HWND> children;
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

bool ShowsItsText(HWND control) {
    return SendMessageA(control, WM_GETDLGCODE, 0, 0) & (DLGC_STATIC | DLGC_BUTTON);
}

// The width of the control's text, with a third more for a translation if an id allows one.
int WantedWidth(HWND control) {
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    const SelectedObject font(dc.get(),
                              reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
    RECT text{};
    DrawTextA(dc.get(), WindowText(control).c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    return GetDlgCtrlID(control) == -1 ? text.right : text.right * 4 / 3;
}

class EveryDialog : public ControlTest, public testing::WithParamInterface<DialogCase> {
protected:
    EveryDialog() {
        Load({.tables = {{.id = 1,
                          .fields = {{11}, {12}},
                          .indexes = {{.id = 13, .fields = {{11}}, .primary = true}}},
                         {.id = 2, .x = 20, .fields = {{21}}}},
              .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2, {{21}}}}}});
    }

    // Opens the dialog, hands it to the script with the window that should own it, and cancels it.
    void Visit(const std::function<void(ModalWindow&, HWND owner)>& script) {
        const auto visit = [&](ModalWindow& dialog, HWND owner) {
            script(dialog, owner);
            dialog.Click(IDCANCEL);
        };
        ExpectDialog([&](ModalWindow& outer) {
            if (!GetParam().openInner) return visit(outer, Frame());
            ExpectDialog([&](ModalWindow& inner) { visit(inner, outer.Window()); });
            GetParam().openInner(outer);
            outer.Click(IDCANCEL);
        });
        GetParam().opener.open(*this);
    }
};

TEST_P(EveryDialog, IsRelabelledModalAndBracketedAndCancelChangesNothing) {
    const DialogCase& expected = GetParam();
    const int brackets = expected.opener.bracketed ? 1 : 0;
    Visit([&](ModalWindow& dialog, HWND owner) {
        EXPECT_THAT(dialog.Caption(),
                    EndsWith(KeyText(Section::Dialogs, expected.group, expected.captionEntry)));
        const std::string group = "1." + std::to_string(expected.group) + ".";
        const auto isRelabelled = [&](HWND child) { return WindowText(child).starts_with(group); };
        EXPECT_EQ(std::ranges::count_if(Children(dialog.Window()), isRelabelled), expected.labels);

        EXPECT_EQ(GetWindow(dialog.Window(), GW_OWNER), owner);
        EXPECT_FALSE(IsWindowEnabled(owner) || IsWindowEnabled(Frame()));
        EXPECT_THAT(ModelessLog(), ElementsAre(false));
        EXPECT_EQ(Received().Count("DlgOpened"), brackets);
        EXPECT_EQ(Received().Count("DlgClosed"), 0);

        EXPECT_TRUE(dialog.IsEnabled(IDOK));
        EXPECT_EQ(dialog.DefaultButton(), IDOK);
        dialog.Click(IDC_HELP_BUTTON);
        EXPECT_THAT(Received().Named("help").Only().arguments, ElementsAre(expected.name));
    });
    EXPECT_TRUE(IsWindowEnabled(Frame()));
    EXPECT_THAT(ModelessLog(), ElementsAre(false, true));
    EXPECT_EQ(Received().Count("DlgClosed"), brackets);
    EXPECT_EQ(Received().Count("Modified"), 0);
    EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral"));
}

TEST_P(EveryDialog, RefusesOkWhileReadOnlyUnlessItOnlySearches) {
    Put("edit", false);
    Visit([&](ModalWindow& dialog, HWND) {
        const bool searches = GetParam().name == "dlgfind";
        EXPECT_EQ(dialog.IsEnabled(IDOK), searches);
        EXPECT_TRUE(dialog.IsEnabled(IDC_HELP_BUTTON));
        if (!searches) SendMessageA(dialog.Window(), WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(dialog.IsOpen());
    });
}

TEST_P(EveryDialog, FitsASmallScreenAndHasRoomForLongerTexts) {
    Call("Setlangfile", VELK_ENGLISH);
    Visit([&](ModalWindow& dialog, HWND) {
        SaveScreenshot(GetParam().name, dialog.Window());
        const RECT outline = RectOf(dialog.Window());
        EXPECT_LE(outline.right - outline.left, 1024);
        EXPECT_LE(outline.bottom - outline.top, 768);
        EXPECT_GE(std::min(outline.left, outline.top), 0);
        for (const HWND child : Children(dialog.Window())) {
            SCOPED_TRACE(std::to_string(GetDlgCtrlID(child)) + " " + WindowText(child));
            const RECT rect = RectOf(child);
            EXPECT_TRUE(rect.right < outline.right && rect.bottom < outline.bottom);
            if (ShowsItsText(child)) {
                EXPECT_LE(WantedWidth(child), rect.right - rect.left);
            }
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, EveryDialog, testing::ValuesIn(kDialogs),
                         testing::PrintToStringParamName());

using WithoutLanguageFile = ControlTest;

TEST_F(WithoutLanguageFile, TextsAreEmptyAndAMessageStillKeepsTheDialogOpen) {
    ExpectDialog([](ModalWindow& complaint) { complaint.Click(IDOK); });
    ExpectDialog([](ModalWindow& open) { open.Click(IDCANCEL); });
    Call("Setlangfile", "");
    Load({.tables = {{.id = 1, .name = "Order"}}});
    ExpectDialog([](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Caption(), "Order - ");
        EXPECT_EQ(dialog.Text(IDC_FIELD_NAME_LABEL), "");
        EXPECT_EQ(dialog.Text(IDOK), "");
        EXPECT_EQ(dialog.Text(IDC_HELP_BUTTON), "Help");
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
    EXPECT_NEAR((centred.left + centred.right) / 2, 400, 1);
    EXPECT_NEAR((centred.top + centred.bottom) / 2, 400, 1);

    RECT screen{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    const RECT cornered = placeOver(-400, screen.bottom - 100);
    EXPECT_EQ(cornered.left, screen.left);
    EXPECT_EQ(cornered.bottom, screen.bottom);
}

}  // namespace
}  // namespace velk::test
