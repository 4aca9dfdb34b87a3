// Finding tables by their names and the names of their fields.
#include <algorithm>

#include "model/erdmodell.h"
#include "text/strings.h"

namespace velk {
namespace {

constexpr char kWildcard = '*';

// Takes the text before the next wildcard, and that wildcard, off the pattern.
std::string_view TakePiece(std::string_view& pattern) {
    const std::string_view piece = pattern.substr(0, pattern.find(kWildcard));
    pattern.remove_prefix(piece.size() + 1);
    return piece;
}

bool HasWildcard(std::string_view pattern) {
    return pattern.find(kWildcard) != std::string_view::npos;
}

// The first piece is tied to the start and the last to the end; for those between them the
// earliest place is always the best.
bool MatchesExactly(std::string_view text, std::string_view pattern) {
    if (!HasWildcard(pattern)) return text == pattern;
    const std::string_view head = TakePiece(pattern);
    if (!text.starts_with(head)) return false;
    text.remove_prefix(head.size());
    while (HasWildcard(pattern)) {
        const std::string_view piece = TakePiece(pattern);
        const std::size_t at = text.find(piece);
        if (at == std::string_view::npos) return false;
        text.remove_prefix(at + piece.size());
    }
    return text.ends_with(pattern);
}

bool Matches(const tabelle& table, std::string_view pattern, SearchScope scope) {
    const auto matches = [&](const feld& field) { return MatchesPattern(field.name, pattern); };
    return (scope.tables && MatchesPattern(table.GetName(), pattern)) ||
           (scope.fields && std::ranges::any_of(table.GetFields(), matches));
}

}  // namespace

SearchScope ParseSearchScope(std::string_view type) {
    const auto has = [&](std::string_view word) { return type.find(word) != type.npos; };
    if (has("None")) return {.tables = false, .fields = false};
    return {.tables = has("Tab"), .fields = has("Field")};
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
    return MatchesExactly(ToLower(text), ToLower(pattern));
}

bool erdmodell::Search(std::string_view pattern, SearchScope scope) {
    DeselectTables();
    if (pattern.empty() || !(scope.tables || scope.fields)) return false;

    std::vector<tabelle*> hits;
    for (tabelle& table : tables_) {
        if (Matches(table, pattern, scope)) hits.push_back(&table);
    }
    foundTable_ = hits.empty() ? kNoId : hits.front()->GetId();
    std::ranges::reverse(hits);
    BringToFront(hits);
    return !hits.empty();
}

void erdmodell::FindNext() {
    const tabelle* found = FindTable(foundTable_);
    const bool hasNext = found && found->IsSelected() && found != &tables_.back();
    const tabelle* next = hasNext ? &tables_[found->depth_ + 1] : FirstSelectedTable();
    foundTable_ = next ? next->GetId() : kNoId;
}

}  // namespace velk
