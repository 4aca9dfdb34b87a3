// The language file, from which every text that the user sees is read.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "text/message.h"

namespace velk {

enum class Section { Control = 0, Dialogs = 1, Messages = 2 };

struct TextKey {
    Section section;
    int group;
    int entry;
};

// Scans the contents of a language file for the first text under the key that is not empty.
// A record reads: -2.43.1 "The text". Gives the empty string when there is none.
std::string FindText(std::string_view contents, TextKey key);

// Nothing is cached, so a change of the file shows at the next look-up.
class sprachen {
public:
    // The path after the user gave up looking for the file.
    static constexpr std::string_view kNoFile = "empty";

    const std::string& GetPath() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }

    bool IsReadable() const;

    // Empty when the file cannot be read; a text that names the key when the file lacks it.
    std::string GetText(Section section, int group, int entry) const;

    std::string GetCaption(Message message) const { return GetText(message, 0); }
    std::string GetText(Message message, int entry = 1) const;

    // The name offered for a "newfield" or a "newindex"; empty for any other kind.
    std::string GetDefaultName(std::string_view kind) const;

private:
    std::string path_;
};

}  // namespace velk
