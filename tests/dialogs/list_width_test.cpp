// The lists of the dialogs, filled with names as long as the dialogs accept: each line can be read
// to its end.
#include <algorithm>
#include <functional>

#include "resources/dialogs/area.h"
#include "resources/dialogs/association.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/index.h"
#include "resources/dialogs/sequence.h"
#include "resources/dialogs/table.h"
#include "support/fixture.h"
#include "win/handle.h"

namespace velk::test {
namespace {

// 32 characters, the longest name of a table, field, index or sequence.
constexpr const char* kCode = "ORDER_LINE_DELIVERY_ADDRESS_CODE";
constexpr const char* kName = "ORDER_LINE_DELIVERY_ADDRESS_NAME";
constexpr const char* kIndex = "ORDER_LINE_DELIVERY_ADDRESS_IDX1";
constexpr const char* kSequence = "ORDER_LINE_DELIVERY_ADDRESS_SEQ1";
// 40 characters, the longest name of a storage area.
constexpr const char* kArea = "ORDER_LINE_DELIVERY_ADDRESS_STORAGE_AREA";
constexpr const char* kExtentPath = "/srv/database/order_line_delivery_address_storage_area_1.d1";

// Cuts a line at its tabs. There is at least one column even for an empty line, and a tab at the
// end adds an empty one.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> columns(1);
    for (const char c : line) {
        if (c == '\t') {
            columns.emplace_back();
        } else {
            columns.back().push_back(c);
        }
    }
    return columns;
}

// The pixels that the lines need side by side: the widest text of each column, one after the
// other.
int WidthNeeded(HWND list, const std::vector<std::string>& lines) {
    // A new memory DC starts with the system font, so the list's own font is selected before
    // anything is measured.
    const UniqueDc dc(CreateCompatibleDC(nullptr));
    const SelectedObject font(dc.get(),
                              reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
    std::vector<int> widths;
    for (const std::string& line : lines) {
        const std::vector<std::string> columns = Split(line);
        // Lines may differ in their number of columns. The vector only grows: new entries start at
        // 0 and the maxima found so far stay.
        widths.resize(std::max(widths.size(), columns.size()));
        for (std::size_t i = 0; i < columns.size(); ++i) {
            SIZE size{};
            GetTextExtentPoint32A(dc.get(), columns[i].c_str(), static_cast<int>(columns[i].size()),
                                  &size);
            // The type is spelled out because size.cx is a LONG, and std::max deduces no common
            // type from int and LONG.
            widths[i] = std::max<int>(widths[i], size.cx);
        }
    }
    int sum = 0;
    // The maxima may come from different lines: columns of 50 and 10 pixels in one line and of 20
    // and 40 in another need 50 + 40 = 90, more than either line alone.
    for (const int width : widths) sum += width;
    return sum;
}

int ClientWidth(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, so its right edge is the width. A vertical scroll bar is not
    // part of it.
    return client.right;
}

// A list box scrolls sideways as far as its widest line reaches; a combo box drops a list that
// wide.
void ExpectReadable(ModalWindow& dialog, int id, const std::string& name) {
    SCOPED_TRACE(name);
    const HWND list = dialog.Item(id);
    const std::vector<std::string> lines = dialog.Entries(id);
    // An empty list needs no width and would pass all that follows. The assertion leaves only this
    // function; the calling script goes on.
    ASSERT_FALSE(lines.empty());
    const int needed = WidthNeeded(list, lines);
    char kind[16] = {};
    GetClassNameA(list, kind, sizeof kind);
    // The window class decides how to measure: a combo box drops its list in a window of its own,
    // and any other control is treated as a list box.
    if (std::string_view(kind) == "ComboBox") {
        // GetComboBoxInfo needs cbSize filled in beforehand, as GetScrollInfo does below.
        COMBOBOXINFO info{.cbSize = sizeof info};
        GetComboBoxInfo(list, &info);
        Pump();  // what the dialog has posted would otherwise close the list at once
        SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
        EXPECT_GE(ClientWidth(info.hwndList), needed);
        RECT shown{};
        RECT dropped{};
        GetWindowRect(dialog.Window(), &shown);
        GetWindowRect(info.hwndList, &dropped);
        // The dropped list can hang over the edge of the dialog, so the picture is cut from the
        // desktop and covers both windows.
        UnionRect(&shown, &shown, &dropped);
        SaveScreenshot("list-" + name, Picture::Of(GetDesktopWindow()).Part(shown));
        SendMessageA(list, CB_SHOWDROPDOWN, FALSE, 0);
        return;
    }
    // A list box does not work out this extent from its strings; it reports what it was told, 0 by
    // default.
    EXPECT_GE(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), needed);
    // Lines that fit need no scroll bar, so its range is checked only for lines wider than the
    // list.
    if (needed > ClientWidth(list)) {
        SCROLLINFO scroll{.cbSize = sizeof scroll, .fMask = SIF_RANGE};
        EXPECT_TRUE(GetScrollInfo(list, SB_HORZ, &scroll));
        // nMax is the last position, not a count: a range from 0 to 299 covers 300 pixels.
        EXPECT_GE(scroll.nMax + 1, needed);
        SendMessageA(list, WM_HSCROLL, SB_RIGHT, 0);
        SaveScreenshot("list-" + name + "-scrolled", dialog.Window());
        // Back to the left, so that the last picture shows the start of the lines.
        SendMessageA(list, WM_HSCROLL, SB_LEFT, 0);
    }
    SaveScreenshot("list-" + name, dialog.Window());
}

class ListWidth : public ControlTest {
protected:
    // Every name that the lists show has its full length. The second pair of the association sets
    // the text 12345, under the field id -1, against field 13, so the list of pairs also gets a
    // line without a parent field.
    ListWidth() {
        Put("edit", true);
        const std::vector<Field> fields = {{11, kCode, "character"}, {12, kName, "character"}};
        Load({.tables = {{.id = 1,
                          .name = kCode,
                          .fields = fields,
                          .indexes = {{.id = 21, .name = kIndex, .fields = {{11}}}}},
                         {.id = 2, .name = kName, .x = 20, .fields = {{13, kCode, "character"}}}},
              .associations = {{.id = 31,
                                .parent = {1, {{11, "", "BeginningOf"}, {-1, "12345"}}},
                                .child = {2, {{13, "", "BeginningOf"}, {13}}}}},
              .sequences = {{.id = 41, .name = kSequence}},
              .areas = {{.id = 51,
                         .name = kArea,
                         .number = 20,
                         .extents = {{.path = kExtentPath}, {.number = 2, .path = "."}}}}});
    }

    // Runs a script on the dialog that open() brings up. The script is handed over before open()
    // is called, and is held by reference, so it has to live until open() returns. Cancel is
    // clicked after the script, which therefore need not close the dialog itself.
    void Inspect(const std::function<void()>& open, const Script& script) {
        ExpectDialog([&](ModalWindow& dialog) {
            script(dialog);
            dialog.Click(IDCANCEL);
        });
        open();
    }
};

TEST_F(ListWidth, TheTableAndIndexDialogsShowWholeNames) {
    Inspect([this] { Run("ShowTableDialog", 1); },
            [](ModalWindow& dialog) {
                ExpectReadable(dialog, IDC_TABLE_FIELDS, "table-fields");
                ExpectReadable(dialog, IDC_TABLE_INDEXES, "table-indexes");
                dialog.Select(IDC_TABLE_INDEXES, 0);
                // The script for the inner dialog is set up before the click that opens it. It
                // clicks Cancel itself, because Inspect does so only for the outer dialog.
                ExpectDialog([](ModalWindow& inner) {
                    ExpectReadable(inner, IDC_INDEX_NAVIGATION, "index-navigation");
                    ExpectReadable(inner, IDC_INDEX_TABLE_FIELDS, "index-table-fields");
                    ExpectReadable(inner, IDC_INDEX_FIELDS, "index-fields");
                    inner.Click(IDCANCEL);
                });
                dialog.Click(IDC_TABLE_INDEX_PROPERTIES);
            });
}

TEST_F(ListWidth, TheFieldDialogShowsWholeNames) {
    Inspect([this] { Run("ShowFieldDialog", 1, 11); },
            [](ModalWindow& dialog) {
                ExpectReadable(dialog, IDC_FIELD_NAVIGATION, "field-navigation");
            });
}

TEST_F(ListWidth, TheAssociationDialogShowsBothSidesOfEachPair) {
    Inspect([this] { Run("ShowAssociationDialog", 31); },
            [](ModalWindow& dialog) {
                ExpectReadable(dialog, IDC_ASSO_PAIRS, "association-pairs");
                ExpectReadable(dialog, IDC_ASSO_FIELD1, "association-fields1");
                ExpectReadable(dialog, IDC_ASSO_FIELD2, "association-fields2");
            });
}

TEST_F(ListWidth, TheAreaAndSequenceDialogsShowWholeNames) {
    Inspect([this] { Run("areas"); },
            [](ModalWindow& dialog) {
                // The area is selected before its extents are read, since ExpectReadable fails on
                // an empty list.
                dialog.Select(IDC_AREA_LIST, kArea);
                ExpectReadable(dialog, IDC_AREA_EXTENTS, "area-extents");
                ExpectReadable(dialog, IDC_AREA_LIST, "areas");
            });
    Inspect([this] { Run("sequences"); },
            [](ModalWindow& dialog) {
                dialog.Select(IDC_SEQUENCE_LIST, kSequence);
                ExpectReadable(dialog, IDC_SEQUENCE_LIST, "sequences");
            });
}

}  // namespace
}  // namespace velk::test
