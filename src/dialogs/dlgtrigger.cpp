#include "dialogs/dlgtrigger.h"

#include <utility>

#include "dialogs/trigger_rules.h"

namespace velk {
namespace {

constexpr std::string_view kFieldTriggerEvents[] = {"ASSIGN"};
constexpr std::size_t kLongestFileName = 60;

}  // namespace

dlgtrigger::dlgtrigger(DialogContext context, tabelle& table)
    : dlgtrigger(std::move(context), true, table.GetName(), kTableTriggerEvents, table.triggers) {}

dlgtrigger::dlgtrigger(DialogContext context, const std::string& tableName,
                       const std::string& fieldName, Trigger& trigger)
    : dlgtrigger(std::move(context), false, tableName + "." + fieldName, kFieldTriggerEvents,
                 {&trigger, 1}) {}

dlgtrigger::dlgtrigger(DialogContext context, bool ofTable, std::string subject,
                       std::span<const std::string_view> events, std::span<Trigger> triggers)
    : DialogFrame(std::move(context),
                  {IDD_TRIGGER, LanguageDialog::Trigger, "dlgtrigger", ofTable}),
      subject_(std::move(subject)),
      events_(events),
      triggers_(triggers) {
    On(event_.SelectionChanged(), &dlgtrigger::OnSelchangeEvent);
    On(file_.Changed(), &dlgtrigger::OnEdited);
    On(checkCrc_.Clicked(), &dlgtrigger::OnEdited);
    On(overridable_.Clicked(), &dlgtrigger::OnEdited);
    On(code_.Changed(), &dlgtrigger::OnEdited);
    On(store_.Clicked(), &dlgtrigger::OnStore);
    On(delete_.Clicked(), &dlgtrigger::OnDelete);
    On(revert_.Clicked(), &dlgtrigger::ShowTrigger);
}

void dlgtrigger::OnInitDialog() {
    DialogFrame::OnInitDialog();
    LimitLength(file_, kLongestFileName);
    LimitLength(code_, kNoLimit);
    for (const std::string_view event : events_) event_.Add(std::string(event));
    event_.Select(current_);
    ShowTrigger();
    DisableUnlessEditable({store_, delete_, revert_});
}

void dlgtrigger::OnOK() {
    if (unsaved_) OnStore();
    if (!unsaved_) DialogFrame::OnOK();
}

void dlgtrigger::OnSelchangeEvent() {
    const std::size_t chosen = event_.Selection().value_or(current_);
    if (unsaved_ && IsEditable() && Confirm(Message::ConfirmStoreTrigger)) {
        event_.Select(current_);
        OnStore();
        return;
    }
    current_ = chosen;
    event_.Select(current_);
    ShowTrigger();
}

void dlgtrigger::OnStore() {
    Trigger entered{code_.Text(), file_.Text(), checkCrc_.IsChecked(), overridable_.IsChecked()};
    if (!entered.Exists()) {
        Tell(Message::TriggerFileMissing, BoxStyle::Error);
        return;
    }
    StoreTrigger(triggers_[current_], std::move(entered));
    unsaved_ = false;
}

void dlgtrigger::OnDelete() {
    if (!triggers_[current_].Exists() || !Confirm(Message::ConfirmDeleteTrigger)) return;
    DeleteTrigger(triggers_[current_]);
    ShowTrigger();
}

void dlgtrigger::ShowTrigger() {
    const Trigger& trigger = triggers_[current_];
    code_.SetText(trigger.code.empty() ? Skeleton() : trigger.code);
    file_.SetText(trigger.file);
    checkCrc_.SetChecked(trigger.checkCrc);
    overridable_.SetChecked(trigger.overridable);
    unsaved_ = false;  // Last, since filling an edit reports a change.
}

std::string dlgtrigger::Skeleton() const {
    return "TRIGGER PROCEDURE FOR " + std::string(events_[current_]) + " OF " + subject_ + ".";
}

}  // namespace velk
