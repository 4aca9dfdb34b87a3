/*
 * Looks texts up by section, group and entry in a file that is read afresh for each look-up.
 * FindText drives the scanner: SeekRecord finds a record, ReadKeyEquals reads its key and stops
 * behind the opening quote, and ReadText takes what follows. The order matters, since the steps
 * share one position that only advances.
 */
#include "text/sprachen.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>

#include "text/strings.h"

namespace velk {
namespace {

constexpr std::size_t kLongestText = 999;
constexpr char kEndOfScan = '\xFF';
constexpr int kDefaultNamesGroup = 1;

// Walks the records of a language file. Every step moves forward, so any input ends the scan.
class Scanner {
public:
    explicit Scanner(std::string_view contents) : rest_(contents) {}

    // Moves behind the next minus sign that a digit follows.
    bool SeekRecord() {
        // The byte 0xFF ends the scan like the end of the contents does, so nothing behind it is
        // found.
        while (SkipPast("-\xFF") == '-' && !rest_.empty()) {
            if (IsDigit(rest_.front())) return true;
            if (rest_.front() == kEndOfScan) break;
            rest_.remove_prefix(1);
        }
        return false;
    }

    // Reads all three numbers, also when the first one already differs.
    bool ReadKeyEquals(TextKey key) {
        // A number that was cut off by the end of the file is empty and equals no key.
        const bool section = ReadNumber() == static_cast<int>(key.section);
        const bool group = ReadNumber() == key.group;
        const bool entry = ReadNumber() == key.entry;
        return section && group && entry;
    }

    std::string ReadText() {
        std::string text;
        // A text without a closing quote ends at the length limit or with the contents.
        while (!rest_.empty() && text.size() < kLongestText) {
            const char c = Take();
            if (c == '"') break;
            // Turns a CR LF pair into a single line feed; a lone CR stays.
            if (c != '\r' || !rest_.starts_with('\n')) text += c;
        }
        return text;
    }

private:
    // Reads digits and the separator behind them; none when the file ends first.
    std::optional<std::int64_t> ReadNumber() {
        constexpr std::int64_t kBeyondEveryKey = std::int64_t{INT_MAX} + 1;
        std::int64_t number = 0;
        while (!rest_.empty() && IsDigit(rest_.front())) {
            // Stopping one above INT_MAX keeps a long row of digits from overflowing and from
            // matching a key, which is an int.
            number = std::min(number * 10 + (Take() - '0'), kBeyondEveryKey);
        }
        // Skips whatever stands before the separator, such as the blank between the last number
        // and the quote.
        if (!SkipPast(".\"")) return std::nullopt;
        return number;
    }

    std::optional<char> SkipPast(std::string_view anyOf) {
        rest_.remove_prefix(std::min(rest_.find_first_of(anyOf), rest_.size()));
        if (rest_.empty()) return std::nullopt;
        return Take();
    }

    char Take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    std::string_view rest_;
};

std::optional<std::string> ReadWholeFile(const std::string& path) {
    using Closer = decltype([](std::FILE* file) { std::fclose(file); });
    // Binary mode keeps the bytes as they are, so ReadText gets to see the CR LF pairs. The closer
    // is not called for a null file.
    const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;

    std::string contents;
    std::array<char, 4096> block{};
    while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
        contents.append(block.data(), size);
    }
    return contents;
}

}  // namespace

std::string FindText(std::string_view contents, TextKey key) {
    Scanner scanner(contents);
    while (scanner.SeekRecord()) {
        if (!scanner.ReadKeyEquals(key)) continue;
        // An empty text does not end the search, so a later record with the same key can still
        // supply one.
        if (std::string text = scanner.ReadText(); !text.empty()) return text;
    }
    return {};
}

bool sprachen::IsReadable() const {
    // An empty file counts as readable, because only a failed opening gives no contents.
    return path_ != kNoFile && ReadWholeFile(path_);
}

std::string sprachen::GetText(Section section, int group, int entry) const {
    const auto contents = path_ == kNoFile ? std::nullopt : ReadWholeFile(path_);
    if (!contents) return {};
    if (std::string text = FindText(*contents, {section, group, entry}); !text.empty()) return text;
    return "String fehlt (" + std::to_string(static_cast<int>(section)) + "/" +
           std::to_string(group) + "/" + std::to_string(entry) + ")";
}

std::string sprachen::GetText(Message message, int entry) const {
    // The message's number is the group, so entry 1 of message 43 has the key 2.43.1.
    return GetText(Section::Messages, static_cast<int>(message), entry);
}

std::string sprachen::GetDefaultName(std::string_view kind) const {
    // Entry 0 of this group is the base name of new tables, which LoadLanguage reads.
    if (EqualsIgnoreCase(kind, "newfield")) return GetText(Section::Control, kDefaultNamesGroup, 1);
    if (EqualsIgnoreCase(kind, "newindex")) return GetText(Section::Control, kDefaultNamesGroup, 2);
    return {};
}

}  // namespace velk
