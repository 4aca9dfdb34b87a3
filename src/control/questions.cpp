// The control's questions to its container, which answers in the property `ok` from its handler.
// Nobody can answer later: no messages are delivered until the question is closed.
#include "control/velk_ctrl.h"
#include "text/strings.h"

namespace velk {
namespace {

// A container that leaves CheckKeyword unanswered is given ten seconds all the same.
constexpr int kKeywordWaits = 100;
constexpr DWORD kWaitMilliseconds = 100;

constexpr int kMostRefusals = 1000;

bool HasName(const erdmodell& document, const std::string& name, NameKind kind) {
    return kind == NameKind::Table ? document.HasTableName(name) : document.HasDumpName(name);
}

}  // namespace

bool CVelkCtrl::RequestKeywordCheck(const std::string& name, NameRule rule) {
    Answer& ok = properties_.ok;
    ok = Answer::Open;
    if (const auto fault = CheckNameCharacters(name, rule)) return RefuseName(*fault);
    FireCheckKeyword(name);
    for (int wait = 0; wait < kKeywordWaits && ok == Answer::Open; ++wait) Sleep(kWaitMilliseconds);
    return ok == Answer::Refused ? RefuseName(Message::NameIsKeyword) : AcceptedUnlessAnswered();
}

bool CVelkCtrl::RefuseName(Message reason) {
    ShowMessage(reason, MB_OK | MB_ICONSTOP);
    properties_.ok = Answer::Refused;
    return false;
}

bool CVelkCtrl::AcceptedUnlessAnswered() {
    if (properties_.ok == Answer::Open) properties_.ok = Answer::Accepted;
    return properties_.ok == Answer::Accepted;
}

bool CVelkCtrl::RequestNameCheck(const std::string& name, NameKind kind) {
    properties_.ok = HasName(document_, name, kind) ? Answer::Refused : Answer::Open;
    if (properties_.ok == Answer::Open && document_.IsViewActive()) {
        FireCheckName(ToLower(name), kind);
    }
    return AcceptedUnlessAnswered();
}

std::optional<ElementId> CVelkCtrl::RequestNewID() {
    properties_.ok = Answer::Open;
    FireGetID();
    if (properties_.ok != Answer::Accepted) return std::nullopt;
    return properties_.ID;
}

std::string CVelkCtrl::RequestString(const std::string& key, const std::string& attr) {
    properties_.ok = Answer::Open;
    FireGetString(key, attr);
    return properties_.ok == Answer::Accepted ? properties_.retparam : std::string();
}

// The base word for new tables is only ever used with a number.
std::optional<std::string> CVelkCtrl::MakeUniqueName(std::string name, NameKind kind) {
    if (name != tableBaseName_ && !RequestKeywordCheck(name, NameRule::Identifier)) {
        name = tableBaseName_;
    }
    if (!EqualsIgnoreCase(name, tableBaseName_) && RequestNameCheck(name, kind)) return name;
    for (int number = 0, refusals = 0; refusals < kMostRefusals; ++number) {
        const std::string candidate = NumberedName(name, kind, number);
        if (HasName(document_, candidate, kind)) continue;
        if (RequestNameCheck(candidate, kind)) return candidate;
        ++refusals;
    }
    return std::nullopt;
}

}  // namespace velk
