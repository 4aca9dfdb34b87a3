/*
 * Writes a language file into the temporary folder in which each text repeats its key, apart from
 * three texts that serve as names.
 */
#include "support/language.h"

#include <windows.h>

#include <cstdio>

namespace velk::test {
namespace {

struct KeyRange {
    Section section;
    int groups;
    int entries;
};

constexpr KeyRange kKeys[] = {
    {Section::Control, 1, 11}, {Section::Dialogs, 16, 40}, {Section::Messages, 80, 4}};

std::string Record(const std::string& key, const std::string& text) {
    return "-" + key + " \"" + text + "\"\r\n";
}

std::string Contents() {
    std::string contents =
        Record("0.1.0", "table") + Record("0.1.1", "newfield") + Record("0.1.2", "newindex");
    for (const auto& [section, groups, entries] : kKeys) {
        // Counts through groups and entries in one go: with 40 entries to a group, i = 170 is
        // group 4, entry 10.
        for (int i = 0; i < groups * entries; ++i) {
            const std::string key = KeyText(section, i / entries, i % entries);
            contents += Record(key, key);
        }
    }
    return contents;
}

std::string WriteKeyFile() {
    std::string path(MAX_PATH, '\0');
    // The returned length leaves out the terminator, and the path ends in a backslash, so the name
    // can follow directly.
    path.resize(GetTempPathA(MAX_PATH, path.data()));
    path += "keys.lan";
    // Binary mode keeps the records' own line ends from being expanded again.
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fputs(Contents().c_str(), file);
        std::fclose(file);
    }
    return path;
}

}  // namespace

const std::string& KeyLanguageFile() {
    static const std::string path = WriteKeyFile();
    return path;
}

std::string KeyText(Section section, int group, int entry) {
    return std::to_string(static_cast<int>(section)) + "." + std::to_string(group) + "." +
           std::to_string(entry);
}

std::string KeyText(Message message, int entry) {
    return KeyText(Section::Messages, static_cast<int>(message), entry);
}

}  // namespace velk::test
