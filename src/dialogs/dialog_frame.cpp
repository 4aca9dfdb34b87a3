#include "dialogs/dialog_frame.h"

#include <algorithm>
#include <utility>

#include "dialogs/entry_rules.h"
#include "resources/dialogs/common.h"
#include "win/module.h"

namespace velk {
namespace {

// The name of the module's file, without its folder and its extension.
std::string ModuleTitle() {
    const std::string path = ModulePath();
    const std::string file = path.substr(path.find_last_of('\\') + 1);
    return file.substr(0, file.find_last_of('.'));
}

}  // namespace

bool Preselect(const ItemList& list, std::string_view wanted) {
    const auto row = FindPreselection(list.Items(), wanted);
    list.Select(row);
    return row.has_value();
}

void EnableAll(std::initializer_list<DialogItem> items, bool enable) {
    for (const DialogItem& item : items) item.Enable(enable);
}

void ShowAll(std::initializer_list<DialogItem> items, bool show) {
    for (const DialogItem& item : items) item.Show(show);
}

DialogFrame::DialogFrame(DialogContext context, DialogIdentity identity)
    : Dialog(identity.templateId), context_(std::move(context)), identity_(identity) {
    On(Button(this, IDC_HELP_BUTTON).Clicked(), &DialogFrame::OnHelp);
}

std::string DialogFrame::GetText(int entry) const {
    return Language().GetText(Section::Dialogs, static_cast<int>(identity_.languageNumber), entry);
}

void DialogFrame::OnInitDialog() {
    limits_.clear();
    takeValues_.clear();
    Relabel(identity_.variant);
    DisableUnlessEditable({Button(this, IDOK)});
}

void DialogFrame::OnOK() {
    if (!CheckLengths()) return;
    for (const auto& take : takeValues_) take();
    End(IDOK);
}

DialogContext DialogFrame::Context() const {
    if (!Handle()) throw DialogGone();
    return {Host(), Handle(), Language(), IsEditable()};
}

void DialogFrame::Relabel(bool variant) const {
    TranslateDialog(Language(), Handle(), identity_.languageNumber, variant);
}

void DialogFrame::DisableUnlessEditable(std::initializer_list<DialogItem> items) const {
    if (!IsEditable()) EnableAll(items, false);
}

void DialogFrame::MarkModified() const {
    if (IsEditable()) Host().MarkModified();
}

void DialogFrame::Exchange(const Edit& edit, std::string& value, std::size_t limit) {
    LimitLength(edit, limit);
    edit.SetText(value);
    takeValues_.emplace_back([edit, &value] { value = edit.Text(); });
}

void DialogFrame::Exchange(const ValueEdit& edit, std::string& value, std::size_t limit) {
    LimitLength(edit, limit);
    edit.SetValue(value);
    takeValues_.emplace_back([edit, &value] { value = edit.Value(); });
}

void DialogFrame::Exchange(const Button& box, bool& value) {
    box.SetChecked(value);
    takeValues_.emplace_back([box, &value] { value = box.IsChecked(); });
}

void DialogFrame::Exchange(const RadioGroup& choices, int& value) {
    choices.Select(value);
    takeValues_.emplace_back([choices, &value] { value = choices.Selection().value_or(value); });
}

void DialogFrame::LimitLength(const Edit& edit, std::size_t limit) {
    edit.SetLimit(limit);
    if (limit != kNoLimit) limits_.push_back({edit, limit});
}

// A text that the user cannot reach cannot be shortened either, and passes as it is.
bool DialogFrame::CheckLengths() const {
    const auto exceeded = std::ranges::find_if(limits_, [](const LengthLimit& limit) {
        const auto& [edit, characters] = limit;
        return edit.Text().size() > characters && edit.IsEnabled() && edit.IsShown();
    });
    if (exceeded == limits_.end()) return true;
    Refuse(exceeded->edit, "This text is too long. Please enter no more than " +
                               std::to_string(exceeded->characters) + " characters.");
    return false;
}

bool DialogFrame::CheckName(const Edit& edit, NameRule rule) const {
    if (Host().RequestKeywordCheck(edit.Text(), rule)) return true;
    edit.Focus();
    return false;
}

bool DialogFrame::CheckInteger(const DialogItem& edit, std::int64_t lowest,
                               std::int64_t highest) const {
    if (IsIntegerInRange(edit.Text(), lowest, highest)) return true;
    Refuse(edit, "Please enter a whole number between " + std::to_string(lowest) + " and " +
                     std::to_string(highest) + ".");
    return false;
}

void DialogFrame::Refuse(const DialogItem& item, const std::string& reason) const {
    ShowBox(Handle(), WindowText(Handle()), reason, BoxStyle::Warning);
    item.Focus();
}

bool DialogFrame::Passes(std::optional<Message> brokenRule) const {
    if (brokenRule) Warn(*brokenRule);
    return !brokenRule;
}

bool DialogFrame::Tell(Message message, BoxStyle style) const {
    return Handle() && ShowMessage(Handle(), Language(), message, style);
}

void DialogFrame::TellWithoutOwner(Message message) const {
    ShowMessage(nullptr, Language(), message, BoxStyle::Plain);
}

void DialogFrame::WarnOfLink(Message warning) const {
    ShowBox(nullptr, ModuleTitle(), Language().GetText(warning, 0), BoxStyle::OkCancel);
}

}  // namespace velk
