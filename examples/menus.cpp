// The container's menus: nearly every item is one method or one property of the control.
#include <algorithm>

#include "container.h"

namespace example {
namespace {

constexpr const char* kModes[] = {"drawassociation", "zoom", "sizable"};

// The parts of the property `tableview`.
constexpr int kRows = 3;
// The rows take the two lowest bits, so this bit and the next can change without touching them:
// 262 is 0x100 + 4 + 2, fields with both switches on.
constexpr int kIndexColours = 4;
constexpr int kLabelLine = 0x100;

}  // namespace

// The popups belong to the bar once they are appended, and the bar to the window, so Windows
// destroys them all with it. Their items share menus_, so ids run on from one popup to the next
// and separators use one up too.
void Container::CreateMenuBar() {
    const HMENU bar = CreateMenu();
    const auto add = [&](const char* title, const Items& items) {
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menus_.CreatePopup(items)), title);
    };
    add("&File", FileMenu());
    add("&Edit", EditMenu());
    add("&View", ViewMenu());
    add("&Mode", ModeMenu());
    add("&Help", {Command("&About...", "AboutBox")});
    SetMenu(window_, bar);
}

Items Container::FileMenu() {
    // The changes have to be fetched first, because SetNotModified then declares that there are
    // none.
    const auto reportChanges = [this] {
        control_.Call("GetERD");
        control_.Call("SetNotModified");
    };
    // An empty pair of braces among the items is a separator. Exit posts WM_CLOSE, so it ends the
    // program the same way as the window's close button, after the menu command has returned.
    return {{"Load &Whole Schema", [this] { Open({}); }},
            {"Load &Timetable View", [this] { Open(kTimetable); }},
            {},
            {"Report &Changes", reportChanges},
            Command("Report &Selection", "GetSelERD"),
            {},
            {"Save &Bitmap...", [this] { AskAndSavePicture(); }},
            Command("Printer Set&up...", "printersetup"),
            Command("&Print...", "printERD"),
            {},
            {"E&xit", [this] { PostMessageA(window_, WM_CLOSE, 0, 0); }}};
}

Items Container::EditMenu() {
    return {Command("&New Table...", "newtable"),
            Command("N&ew Association...", "newassociation"),
            Command("&Delete Table", "deletetable"),
            Command("De&lete Association", "deleteassociation"),
            {},
            Command("Add &Tables to View", "addtable"),
            Command("&Remove Table from View", "removetable"),
            {},
            Command("&Sequences...", "sequences"),
            Command("&Areas...", "areas"),
            {},
            Command("&Find...\tCtrl+F", "SetSearch", {"", ""}),
            Command("Find Ne&xt\tF3", "SetNextSearch")};
}

Items Container::ViewMenu() {
    return {Choice("Table &Names Only", "tableview", 1, kRows),
            Choice("&Fields", "tableview", 2, kRows),
            Choice("Fields with &Types", "tableview", 3, kRows),
            Switch("&Colour Indexed Fields", "tableview", kIndexColours),
            Switch("Table La&bels", "tableview", kLabelLine),
            Switch("Field &Labels", "erdview"),
            Switch("&Sort Fields", "fieldorder"),
            {},
            Choice("&Unlabelled Associations", "associationview", 1),
            Choice("Field &Pairs", "associationview", 2),
            Choice("&Association Names", "associationview", 3),
            {},
            Switch("&Grid", "raster"),
            Command("&Zoom to Fit", "zoomview"),
            Command("Zoom to P&rint Scale", "zoomERDsize")};
}

Items Container::ModeMenu() {
    return {Mode("&Select", ""),
            Mode("Draw &Associations", "drawassociation"),
            Mode("&Zoom", "zoom"),
            Mode("&Page Size", "sizable"),
            {},
            Switch("Allow &Editing", "edit")};
}

// This popup has a list of its own, with ids that start at 1 again and would mean other items in
// menus_. TPM_RETURNCMD therefore returns the choice here instead of sending a WM_COMMAND. If the
// user picks nothing the result is 0, which Run ignores.
void Container::ShowContextMenu(POINT at, const std::string& context, int id) {
    Menus menus;
    const HMENU popup = menus.CreatePopup(ContextMenu(context, id));
    // The point is relative to the control's window, but TrackPopupMenu expects screen
    // coordinates.
    ClientToScreen(control_.Window(), &at);
    const UINT chosen =
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, window_, nullptr);
    DestroyMenu(popup);
    menus.Run(chosen);
}

// The control has selected what was clicked.
Items Container::ContextMenu(const std::string& context, int id) {
    if (context == "NOWHERE") return EditMenu();
    if (context == "ASSOCIATION") {
        return {Command("&Properties...", "ShowAssociationDialog", {id}),
                Command("&Delete Association", "deleteassociation")};
    }
    if (context == "TABLE_FIELDS") {
        // For a field the id names only the field, so the table is taken from the selection.
        // std::stoi reads the number at the start of the text and throws if there is none.
        const int table = std::stoi(ToText(control_.Call("GetSelFiles", {0})));
        return {Command("&Properties...", "ShowFieldDialog", {table, id}),
                Command("New &Field...", "CreateNewField", {table}),
                Command("&Delete Field", "DeleteSelectedFields")};
    }
    return {Command("&Properties...", "ShowTableDialog", {id}),
            Command("New &Field...", "CreateNewField", {id}),
            Command("New &Association...", "newassociation"),
            Command("&Remove Table from View", "removetable"),
            Command("&Delete Table", "deletetable")};
}

// The lambda keeps its own copy of the arguments but only the pointer to the method's name, so
// that name must be a literal or live as long as the item.
Item Container::Command(const char* text, const char* method, std::vector<Value> arguments) {
    return {text, [=, this] { control_.Call(method, arguments); }};
}

// With a bit of 4, a value of 2 becomes 6 and then 2 again; other bits stay as they are. A
// property that reads -1 has every bit set, so it counts as on, and flipping one bit would leave
// it nonzero and still on. That is why it is set to 0 instead.
Item Container::Switch(const char* text, const char* property, int bit) {
    const auto isOn = [=, this] { return (control_.Get(property) & bit) != 0; };
    const auto flip = [=, this] {
        const int value = control_.Get(property);
        control_.Put(property, value < 0 ? 0 : value ^ bit);  // TRUE is -1
    };
    return {text, flip, isOn};
}

// Replaces only the bits under the mask: choosing 3 when the property is 262 gives 260 | 3 = 263,
// so both switches survive. The value must lie within the mask, or the item would never show as
// chosen.
Item Container::Choice(const char* text, const char* property, int value, int mask) {
    return {text, [=, this] { control_.Put(property, (control_.Get(property) & ~mask) | value); },
            [=, this] { return (control_.Get(property) & mask) == value; }};
}

// The control would let several modes be on at once.
Item Container::Mode(const char* text, std::string_view property) {
    // Writes every mode each time, so choosing one also turns the others off.
    const auto choose = [=, this] {
        for (const char* mode : kModes) control_.Put(mode, mode == property);
    };
    const auto isChosen = [=, this] {
        // All modes have to agree, so no item is checked while two modes are on. The comparison
        // with 0 is needed because a property that is on may read -1, not 1.
        return std::ranges::all_of(kModes, [&](const char* mode) {
            return (control_.Get(mode) != 0) == (mode == property);
        });
    };
    return {text, choose, isChosen};
}

void Container::AskAndSavePicture() {
    // The buffer holds the suggested name at first and the chosen path afterwards.
    char file[MAX_PATH] = "diagram.bmp";
    OPENFILENAMEA dialog = {.lStructSize = sizeof(dialog),
                            .hwndOwner = window_,
                            .lpstrFilter = "Bitmaps (*.bmp)\0*.bmp\0",
                            .lpstrFile = file,
                            .nMaxFile = sizeof(file),
                            .Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                            .lpstrDefExt = "bmp"};
    // The result is false when the user cancels, and then nothing is saved.
    if (GetSaveFileNameA(&dialog)) SavePicture(file);
}

}  // namespace example
