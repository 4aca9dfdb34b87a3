// What fills the main window: the menu, the control, and the list of the events that it fires.
#pragma once

#include <string>

#include "control.h"
#include "menu.h"
#include "schema.h"

namespace example {

class Container {
public:
    // `folder` holds the control and its language file.
    Container(HWND window, const std::string& folder);

    // False for a message that it leaves to the window.
    bool OnMessage(UINT message, WPARAM wParam);

    void SavePicture(const char* file);

private:
    void Arrange();
    void Open(const View& view);
    void Log(const std::string& line);

    void OnEvent(const Event& event);
    void Answer(bool accepted);
    void ShowWholeView();

    // menus.cpp
    void CreateMenuBar();
    Items FileMenu();
    Items EditMenu();
    Items ViewMenu();
    Items ModeMenu();
    void ShowContextMenu(POINT at, const std::string& context, int id);
    Items ContextMenu(const std::string& context, int id);
    Item Command(const char* text, const char* method, std::vector<Value> arguments = {});
    Item Switch(const char* text, const char* property, int bit = 1);
    Item Choice(const char* text, const char* property, int value, int mask = ~0);
    Item Mode(const char* text, std::string_view property);
    void AskAndSavePicture();

    HWND window_;
    HWND eventList_;
    Control control_;
    Menus menus_;
    int nextId_ = 10000;  // beyond those of the schema
};

}  // namespace example
