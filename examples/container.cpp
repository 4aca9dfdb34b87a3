/*
 * Stacks the control above a list of the events it fires, and loads the example schema into it.
 * Window messages come in through OnMessage and lead to the layout, the focus or the menus. Events
 * come in through OnEvent, which logs each one and answers the control's questions by putting
 * properties on that same control before it returns.
 */
#include "container.h"

#include <windowsx.h>

#include <algorithm>

#include "load.h"

namespace example {
namespace {

constexpr int kEventListHeight = 110;
constexpr int kEventListWidth = 3000;

constexpr int kColouredFieldRows = 2 | 4;

constexpr const char* kKeywords[] = {"and", "by",  "create", "delete", "each",  "find", "for",
                                     "if",  "not", "of",     "or",     "table", "where"};

HWND CreateEventList(HWND parent) {
    // Created without a size, since Arrange places it. Without LBS_NOINTEGRALHEIGHT it would
    // shrink to whole rows and leave a gap below.
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL;
    const HWND list = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", kStyle, 0, 0, 0, 0, parent,
                                      nullptr, nullptr, nullptr);
    SetWindowFont(list, GetStockFont(DEFAULT_GUI_FONT), FALSE);
    // A list box does not measure its strings, so without this no horizontal scroll bar would
    // appear for long lines.
    ListBox_SetHorizontalExtent(list, kEventListWidth);
    return list;
}

std::string Describe(const VARIANT& argument) {
    const std::string text = ToText(argument);
    if (text == kUnknown) return "?";
    return argument.vt == VT_BSTR ? '"' + text + '"' : text;
}

std::string Describe(const Event& event) {
    std::string arguments;
    for (const VARIANT& argument : event.arguments) {
        arguments += (arguments.empty() ? "" : ", ") + Describe(argument);
    }
    return event.name + "(" + arguments + ")";
}

bool IsKeyword(const std::string& name) {
    return std::ranges::any_of(
        kKeywords, [&](const char* keyword) { return lstrcmpiA(name.c_str(), keyword) == 0; });
}

// In a view the control cannot know the names of the other tables. Our dump names are the first
// eight letters of the names.
bool IsTaken(const std::string& name, bool isDumpName) {
    // A table called Departure makes the dump name "departur" taken, in upper or lower case. Only
    // the table's name is cut, not the one asked about.
    return std::ranges::any_of(kFerryLine.tables, [&](const Table& table) {
        const std::string taken(table.name);
        return lstrcmpiA(name.c_str(), (isDumpName ? taken.substr(0, 8) : taken).c_str()) == 0;
    });
}

const char* ListFor(const std::string& key) {
    return key == "codepage" ? "ISO8859-1,UTF-8" : "BASIC,SWEDISH";
}

}  // namespace

// The list is created before the control, whose events are logged to it. The member order in the
// class decides this, so eventList_ has to stay above control_.
Container::Container(HWND window, const std::string& folder)
    : window_(window),
      eventList_(CreateEventList(window)),
      control_(window, folder + "velk.ocx", [this](const Event& event) { OnEvent(event); }) {
    control_.Call("Setlangfile", {(folder + "english.lan").c_str()});
    control_.Put("tableview", kColouredFieldRows);
    control_.Put("shortassonames", 0);
    CreateMenuBar();
    Arrange();
    Open({});
}

bool Container::OnMessage(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) Arrange();
            return true;
        case WM_SETFOCUS: SetFocus(control_.Window()); return true;
        case WM_INITMENUPOPUP: menus_.UpdateChecks(reinterpret_cast<HMENU>(wParam)); return true;
        case WM_COMMAND: menus_.Run(LOWORD(wParam)); return true;
    }
    return false;
}

void Container::Arrange() {
    RECT client = {};
    GetClientRect(window_, &client);
    // The list gets 110 pixels, or about half of a low window: a height of 600 splits at 490, a
    // height of 150 at 75 instead of 40.
    const LONG split = std::max(client.bottom - kEventListHeight, client.bottom / 2);
    control_.Place({0, 0, client.right, split});
    MoveWindow(eventList_, 0, split, client.right, client.bottom - split, TRUE);
}

void Container::Open(const View& view) {
    Load(control_, kFerryLine, view);
}

// The control writes the file when it is next painted.
void Container::SavePicture(const char* file) {
    control_.Call("saveBitmap", {file});
    // Paints now instead of from the message loop, though only if part of the window is invalid.
    UpdateWindow(control_.Window());
}

void Container::Log(const std::string& line) {
    ListBox_SetTopIndex(eventList_, SendMessageA(eventList_, LB_ADDSTRING, 0,
                                                 reinterpret_cast<LPARAM>(line.c_str())));
}

// A real container would also store what the SetDB events report.
void Container::OnEvent(const Event& event) {
    Log(Describe(event));
    // An event with fewer arguments than its branch reads makes at() throw, which Control::Invoke
    // turns into E_FAIL.
    const auto text = [&](int at) { return ToText(event.arguments.at(at)); };
    const auto number = [&](int at) { return ToNumber(event.arguments.at(at)); };

    if (event.name == "CheckKeyword") {
        Answer(!IsKeyword(text(0)));
    } else if (event.name == "CheckName") {
        Answer(!IsTaken(text(0), number(1) == 2));
    } else if (event.name == "GetID") {
        // Gives 10000, then 10001 and so on. The counter is not reset when another view is opened,
        // so no number is given twice.
        control_.Put("ID", nextId_++);
        Answer(true);
    } else if (event.name == "GetString") {
        control_.Put("retparam", ListFor(text(0)));
        Answer(true);
    } else if (event.name == "RMouseButtonClick") {
        ShowContextMenu({number(0), number(1)}, text(2), number(3));
    } else if (event.name == "GetAddFiles") {
        ShowWholeView();
    }
}

// A question has to be answered before its handler returns.
void Container::Answer(bool accepted) {
    control_.Put("ok", accepted ? 1 : 0);
}

// A real container would let the user choose the tables. It must fetch the changes first, since
// the load discards them.
void Container::ShowWholeView() {
    control_.Call("GetERD");
    // Dispatches what GetERD has posted, so that this work is done before Open starts the load.
    control_.RunPostedActions();
    Open({.name = kTimetable.name});
}

}  // namespace example
