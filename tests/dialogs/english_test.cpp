// The example language file has a text for every key that the control reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "dialogs/translation.h"
#include "resources/resource.h"
#include "support/server.h"
#include "win/dialog_items.h"
#include "win/handle.h"

namespace velk {
namespace {

using testing::HasSubstr;
using testing::Not;

// Part of the text that a lookup returns for a missing key. Finding it in a result means a gap in
// the language file.
constexpr char kMissing[] = "String fehlt";

class English : public testing::Test {
protected:
    English() { language_.SetPath(VELK_ENGLISH); }

    // A key can fail in two ways, as an empty text or as the substitute for a missing one, so both
    // are checked.
    void ExpectTexts(Section section, int group, std::initializer_list<int> entries) const {
        for (const int entry : entries) {
            const std::string text = language_.GetText(section, group, entry);
            EXPECT_NE(text, "");
            EXPECT_THAT(text, Not(HasSubstr(kMissing)));
        }
    }

    sprachen language_;
};

// Each item of the module's popup menu takes the entry with the number of its position.
TEST_F(English, HasTheMenuTheDefaultNamesAndTheTabs) {
    const HMENU menu = LoadMenuA(test::Server::Get().Module(), MAKEINTRESOURCEA(IDR_POPUP));
    ASSERT_NE(menu, nullptr);
    const HMENU popup = GetSubMenu(menu, 0);
    int items = 0;
    for (int position = 0; position < GetMenuItemCount(popup); ++position) {
        // A separator has no text but does take up a position. With one at position 2, for
        // example, the entries go on with 3, so the numbers have gaps.
        if (GetMenuState(popup, position, MF_BYPOSITION) & MF_SEPARATOR) continue;
        ExpectTexts(Section::Control, 0, {position});
        ++items;
    }
    DestroyMenu(menu);
    // GetMenuItemCount returns -1 on failure and the loop would then check nothing. The count
    // makes such an empty run fail.
    EXPECT_EQ(items, 8);
    ExpectTexts(Section::Control, 1, {0, 1, 2});
    ExpectTexts(Section::Dialogs, static_cast<int>(LanguageDialog::Table), {13, 31});
    ExpectTexts(Section::Dialogs, static_cast<int>(LanguageDialog::Association), {21, 22, 24});
    ExpectTexts(Section::Dialogs, static_cast<int>(LanguageDialog::Field), {9, 24});
}

TEST_F(English, HasEveryMessage) {
    // Message groups that are not looked up. The others below FieldLinkWarning need both a text
    // and a title, entries 0 and 1; the last three groups differ and follow separately.
    const std::set unused = {2, 15, 19, 74, 76};
    for (int group = 0; group < static_cast<int>(Message::FieldLinkWarning); ++group) {
        if (!unused.contains(group)) ExpectTexts(Section::Messages, group, {0, 1});
    }
    ExpectTexts(Section::Messages, static_cast<int>(Message::FieldLinkWarning), {0});
    ExpectTexts(Section::Messages, static_cast<int>(Message::TableLinkWarning), {0});
    ExpectTexts(Section::Messages, static_cast<int>(Message::FieldsKept), {0, 1, 2, 3});
}

// A window with a label for every id stands in for each of the dialogs.
TEST_F(English, HasEveryLabelOfEveryDialog) {
    // A label with a higher id has no window here and would go unchecked.
    constexpr UINT_PTR kHighestId = 400;
    constexpr int kHighestDialog = static_cast<int>(LanguageDialog::Find);
    // For a child window the menu parameter carries the control id, hence the cast.
    const auto create = [](DWORD style, HWND parent, UINT_PTR id) {
        return CreateWindowA("Static", "", style, 0, 0, 0, 0, parent, reinterpret_cast<HMENU>(id),
                             nullptr, nullptr);
    };
    const UniqueHandle<HWND, DestroyWindow> dialog(create(WS_POPUP, nullptr, 0));
    // The window itself is in the list too, because its title is translated along with the labels.
    std::vector<HWND> windows = {dialog.get()};
    for (UINT_PTR id = 1; id <= kHighestId; ++id) {
        windows.push_back(create(WS_CHILD, dialog.get(), id));
    }
    for (int number = 0; number <= kHighestDialog; ++number) {
        for (const bool variant : {false, true}) {
            TranslateDialog(language_, dialog.get(), static_cast<LanguageDialog>(number), variant);
            for (const HWND window : windows) {
                ASSERT_THAT(WindowText(window), Not(HasSubstr(kMissing)));
            }
        }
    }
    // Windows that were not translated at all would pass the loop with their empty texts. Find is
    // the last dialog in it, so its title proves that texts arrived.
    EXPECT_EQ(WindowText(dialog.get()), "Find");
}

}  // namespace
}  // namespace velk
