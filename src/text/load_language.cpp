/*
 * Finds a readable language file, asking the user as often as needed, and puts its texts on the
 * popup menu. The file must be located before the menu is relabelled, because the labels are read
 * from it. After Cancel the work goes on without a file, and the labels and the returned name are
 * empty.
 */
#include "text/load_language.h"

#include <commdlg.h>

#include <optional>

namespace velk {
namespace {

constexpr int kMenuGroup = 0;
constexpr int kNamesGroup = 1;

std::optional<std::string> AskForFile() {
    MessageBoxA(nullptr, "Language file not found. Search for the right file", "Read Error",
                MB_ICONERROR | MB_OK);
    // Holds the suggested name at first and receives the chosen path.
    char path[MAX_PATH] = "english";
    OPENFILENAMEA dialog = {
        .lStructSize = sizeof(dialog),
        .lpstrFilter = "Language Files (*.lan) \0 *.lan\0",
        .lpstrFile = path,
        .nMaxFile = sizeof(path),
        // The current directory is the host's.
        .Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
        .lpstrDefExt = "lan",
    };
    // Cancel and a failure of the dialog both end here, and LocateFile then stops asking.
    if (!GetOpenFileNameA(&dialog)) return std::nullopt;
    return path;
}

// An item's text is the entry with the number of its position.
void RelabelMenu(const sprachen& language, HMENU popup) {
    for (int position = 0; position < GetMenuItemCount(popup); ++position) {
        // A separator still uses up its number: with one at position 2, the next item reads entry
        // 3.
        if (GetMenuState(popup, position, MF_BYPOSITION) & MF_SEPARATOR) continue;
        const std::string text = language.GetText(Section::Control, kMenuGroup, position);
        // The item is replaced as a whole, so its command id is passed in again.
        ModifyMenuA(popup, position, MF_BYPOSITION | MF_STRING, GetMenuItemID(popup, position),
                    text.c_str());
    }
}

}  // namespace

void LocateFile(sprachen& language) {
    while (language.GetPath() != sprachen::kNoFile && !language.IsReadable()) {
        language.SetPath(AskForFile().value_or(std::string(sprachen::kNoFile)));
    }
}

std::string LoadLanguage(sprachen& language, HMENU menu) {
    LocateFile(language);
    RelabelMenu(language, GetSubMenu(menu, 0));
    return language.GetText(Section::Control, kNamesGroup, 0);
}

}  // namespace velk
