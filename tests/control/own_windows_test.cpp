// The About box, the property page and the search for a language file.
#include <windows.h>

#include <dlgs.h>

#include "control/identity.h"
#include "control/linked_control.h"
#include "text/load_language.h"
#include "win/module.h"

namespace velk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Opens the control's own modal windows and checks what they show and what the container is told.
// A modal call returns only once its window has closed, so ExpectDialog has to be given the
// handler that answers it beforehand, and several handlers answer in the order they were given.
// TextsIn serves such handlers: it walks the child windows depth first and skips an invisible one
// together with all that it holds.
std::vector<std::string> TextsIn(HWND window) {
    std::vector<std::string> texts;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char text[100];
        if (!IsWindowVisible(child)) continue;
        // The returned length leaves out the terminator, so a child without text adds an empty
        // string; a text of more than 99 characters is cut.
        texts.emplace_back(text, GetWindowTextA(child, text, sizeof(text)));
        std::ranges::copy(TextsIn(child), std::back_inserter(texts));
    }
    return texts;
}

class OwnWindows : public ControlTest {};

TEST_F(OwnWindows, TheAboutBoxIsModalToTheContainer) {
    ExpectDialog([&](ModalWindow& about) {
        EXPECT_EQ(about.Caption(), "About Velk Control");
        EXPECT_THAT(TextsIn(about.Window()), Contains("Orbex, Version 2.1"));
        EXPECT_FALSE(IsWindowEnabled(Frame()));
        SaveScreenshot("about", about.Window());
        about.Click(IDOK);
    });
    Call("AboutBox");
    // The container is told to disable its modeless windows first, and to enable them again once
    // the box has closed.
    EXPECT_THAT(ModelessLog(), ElementsAre(false, true));
}

TEST_F(OwnWindows, TheControlMayBeReleasedUnderItsAboutBox) {
    ExpectDialog([&](ModalWindow& about) {
        // Gives up the test's reference while AboutBox is still running; the module must stay
        // loaded, as that call has yet to return through its code.
        Release();
        EXPECT_FALSE(Server::Get().CanUnloadNow());
        about.Click(IDOK);
    });
    Call("AboutBox");
    EXPECT_TRUE(IsWindowEnabled(Frame()));
    EXPECT_TRUE(ModelessLog().back());
}

TEST_F(OwnWindows, ThePropertyPageOpensInTheSystemsFrame) {
    ComPtr<IClassFactory> factory;
    const auto getClassObject =
        Server::Get().EntryPoint<decltype(DllGetClassObject)>("DllGetClassObject");
    ASSERT_EQ(getClassObject(kPageClass.id, IID_PPV_ARGS(&factory)), S_OK);
    DWORD cookie = 0;
    // The frame creates the page by its class id, and this registration lets COM find the factory
    // within the process.
    ASSERT_EQ(CoRegisterClassObject(kPageClass.id, factory.Get(), CLSCTX_INPROC_SERVER,
                                    REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    ExpectDialog([](ModalWindow& sheet) {
        constexpr int kTabs = 12320;
        EXPECT_THAT(sheet.Entries(kTabs), ElementsAre("General"));
        EXPECT_THAT(TextsIn(sheet.Window()), Contains("There are no Properties available"));
        SaveScreenshot("property_page", sheet.Window());
        sheet.Click(IDOK);
        // A sheet runs a loop of its own, and stays on the screen until that has ended.
        ShowWindow(sheet.Window(), SW_HIDE);
    });
    EXPECT_EQ(
        Query<IOleObject>()->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, nullptr, nullptr),
        S_OK);
    CoRevokeClassObject(cookie);
}

class LanguageFile : public LinkedControlTest {
protected:
    // Answers the complaint and then the file dialog: with the path, or with Cancel.
    static void ExpectSearch(std::optional<std::string> path) {
        ExpectDialog([](ModalWindow& box) {
            EXPECT_EQ(box.Caption(), "Read Error");
            EXPECT_EQ(box.MessageText(), "Language file not found. Search for the right file");
            box.Click(IDOK);
        });
        // The path is captured by value because the handler runs after ExpectSearch has returned.
        ExpectDialog([=](ModalWindow& open) {
            // The name field is a combo box in some forms of the dialog and an edit field in
            // others.
            const int name = open.Has(cmb13) ? cmb13 : edt1;
            if (path) SetWindowTextA(open.Item(name), path->c_str());
            open.Click(path ? IDOK : IDCANCEL);
        });
    }
};

TEST_F(LanguageFile, AMissingOneIsAskedForUntilOneCanBeRead) {
    // Neither nowhere.lan nor the first answer can be read, so the complaint comes twice before
    // the second answer ends the search.
    ExpectSearch("C:\\missing.lan");
    ExpectSearch(KeyLanguageFile());
    EXPECT_EQ(Call("Setlangfile", "nowhere.lan"), true);
    EXPECT_EQ(Control().GetLanguage().GetCaption(Message::NameIsKeyword), "2.41.0");
}

TEST_F(LanguageFile, CancelLeavesEveryTextEmpty) {
    ExpectSearch(std::nullopt);
    EXPECT_EQ(Call("Setlangfile", ""), true);
    EXPECT_EQ(Control().GetLanguage().GetPath(), "empty");
    // No caption supplies a stem for the name, so just the number is left.
    EXPECT_EQ(Control().MakeUniqueName("", NameKind::Table), "0");
}

TEST_F(LanguageFile, ItLiesBesideTheModuleUntilTheContainerNamesOne) {
    EXPECT_EQ(MakeCom<CVelkCtrl>()->GetLanguage().GetPath(),
              Server::Get().Path().substr(0, Server::Get().Path().rfind('\\')) + "\\english.lan");
}

TEST_F(LanguageFile, ItRelabelsTheMenuButKeepsCommandsAndSeparators) {
    const UniqueMenu menu(LoadMenuA(ThisModule(), MAKEINTRESOURCEA(IDR_POPUP)));
    sprachen language;
    language.SetPath(KeyLanguageFile());
    EXPECT_EQ(LoadLanguage(language, menu.get()), "table");
    char text[20];
    // The item is looked up by its command, so finding the new text also shows that the id was
    // kept.
    GetMenuStringA(menu.get(), 32777, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "0.0.10");
    EXPECT_TRUE(GetMenuState(GetSubMenu(menu.get(), 0), 8, MF_BYPOSITION) & MF_SEPARATOR);
}

}  // namespace
}  // namespace velk::test
