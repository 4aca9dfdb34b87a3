/*
 * The controls hold a draft of the sequence in shown_, or of a new one while that is null.
 * IsModified compares the draft with the stored values before another sequence is chosen, a new
 * one is begun or the dialog ends with OK. Saving checks the draft and copies it into the
 * document; deleting removes the stored sequence and clears the draft. Both refill the list, which
 * holds names only, so a choice is found again by its name.
 */
#include "dialogs/dlgsequence.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "model/numbering.h"

namespace velk {
namespace {

constexpr std::size_t kLongestName = 32;

SequenceForm FormOf(const sequenz* sequence) {
    // The defaults serve twice: ShowSequence displays them for a new sequence, and IsModified
    // measures its edits against them.
    if (!sequence) return {};
    return {sequence->name,  sequence->initial,     sequence->increment,
            sequence->limit, sequence->limitActive, sequence->cycle};
}

// The number is left alone, so a sequence keeps it when it is renamed.
void Apply(const SequenceForm& form, sequenz& sequence) {
    sequence.name = form.name;
    sequence.initial = form.initial;
    sequence.increment = form.increment;
    sequence.limit = form.limit;
    sequence.limitActive = form.limitActive;
    sequence.cycle = form.cycle;
    MarkChanged(sequence.status);
}

// The first sequence of a schema gets the number 2.
std::int64_t NextSequenceNumber(const erdmodell& document) {
    std::int64_t highest = 1;
    for (const sequenz& other : document.GetSequences()) highest = std::max(highest, other.number);
    // With the numbers 2 and 7 the candidate is 8. The highest is capped at one below the maximum
    // before 1 is added, since signed overflow is undefined.
    return FittingNumber(std::min(highest, std::numeric_limits<std::int64_t>::max() - 1) + 1,
                         document.GetSequences(), &sequenz::number);
}

}  // namespace

dlgsequence::dlgsequence(DialogContext context, erdmodell& document)
    : DialogFrame(std::move(context), {IDD_SEQUENCE, LanguageDialog::Sequence, "dlgsequence"}),
      document_(document) {
    On(list_.SelectionChanged(), &dlgsequence::OnSelchangeSequence);
    On(save_.Clicked(), &dlgsequence::OnSave);
    On(new_.Clicked(), &dlgsequence::OnNew);
    On(delete_.Clicked(), &dlgsequence::OnDelete);
    On(limitActive_.Clicked(), &dlgsequence::OnLimitActive);
    On(increment_.LostFocus(), &dlgsequence::OnKillfocusIncrement);
}

void dlgsequence::OnInitDialog() {
    DialogFrame::OnInitDialog();
    LimitLength(name_, kLongestName);
    FillSequenceCombo();
    // The dialog opens on a new sequence, with none chosen in the list.
    ClearFields();
    DisableUnlessEditable({new_, save_, delete_});
}

void dlgsequence::OnOK() {
    // Agreeing gives up the unsaved entries; refusing keeps the dialog open with the focus on the
    // Save button.
    if (IsModified() && !Confirm(Message::ConfirmCloseSequences)) return save_.Focus();
    for (const Edit& edit : {initial_, increment_, limit_}) {
        if (!CheckInteger<std::int64_t>(edit)) return;
    }
    DialogFrame::OnOK();
}

void dlgsequence::OnSelchangeSequence() {
    const std::string chosen = list_.SelectedText();
    // Refusing leaves the draft and shown_ as they are. The selection is cleared, because the name
    // just picked does not belong to them.
    if (IsEditable() && IsModified() && !Confirm(Message::ConfirmLeaveSequence)) {
        return list_.Select(std::nullopt);
    }
    Preselect(list_, chosen);
    ShowSequence(FindSequence(chosen));
}

void dlgsequence::OnSave() {
    if (!Validate()) return;
    if (shown_) {
        Apply(ReadForm(), *shown_);
    } else {
        sequenz created{.number = NextSequenceNumber(document_)};
        Apply(ReadForm(), created);
        // shown_ points to the sequence in the document and not to the local one, so a further
        // save or a deletion reaches the stored object.
        shown_ = &document_.AddSequence(std::move(created));
    }
    // The name may be new or changed, and refilling loses the selection, which is then set again.
    FillSequenceCombo();
    Preselect(list_, shown_->name);
    MarkModified();
}

void dlgsequence::OnNew() {
    if (IsModified() && !Confirm(Message::ConfirmNewSequence)) return;
    ClearFields();
    name_.Focus();
}

void dlgsequence::OnDelete() {
    if (!shown_ || !Confirm(Message::ConfirmDeleteSequence)) return;
    // shown_ becomes null before the deletion starts, so no pointer to the deleted sequence is
    // left behind.
    document_.DeleteSequence(*std::exchange(shown_, nullptr));
    ClearFields();
    FillSequenceCombo();
    MarkModified();
}

void dlgsequence::OnLimitActive() {
    const bool active = limitActive_.IsChecked();
    // ShowSequence fills the box the same way when the limit is inactive.
    if (!active) limit_.SetText("0");
    limit_.Enable(active);
}

// Waits until the focus leaves, so the labels do not switch while a number is being typed. An
// increment of -5 passes true, 0 and 5 pass false.
void dlgsequence::OnKillfocusIncrement() {
    Relabel(ParseInt64(increment_.Text()) < 0);
}

void dlgsequence::FillSequenceCombo() const {
    list_.Clear();
    for (const sequenz& sequence : document_.GetSequences()) list_.Add(sequence.name);
}

void dlgsequence::ClearFields() {
    list_.Select(std::nullopt);
    ShowSequence(nullptr);
}

void dlgsequence::ShowSequence(sequenz* sequence) {
    shown_ = sequence;
    const SequenceForm form = FormOf(sequence);
    name_.SetText(form.name);
    initial_.SetText(std::to_string(form.initial));
    increment_.SetText(std::to_string(form.increment));
    limit_.SetText(std::to_string(form.limitActive ? form.limit : 0));
    limit_.Enable(form.limitActive);
    limitActive_.SetChecked(form.limitActive);
    cycle_.SetChecked(form.cycle);
    Relabel(form.increment < 0);
}

SequenceForm dlgsequence::ReadForm() const {
    return {.name = name_.Text(),
            .initial = ParseInt64(initial_.Text()),
            .increment = ParseInt64(increment_.Text()),
            .limit = ParseInt64(limit_.Text()),
            .limitActive = limitActive_.IsChecked(),
            .cycle = cycle_.IsChecked()};
}

bool dlgsequence::IsModified() const {
    return ReadForm() != FormOf(shown_);
}

bool dlgsequence::Validate() const {
    if (name_.Text().empty()) {
        Tell(Message::SequenceNameMissing, BoxStyle::Plain);
        name_.Focus();
        return false;
    }
    if (!CheckName(name_)) return false;
    const sequenz* namesake = FindSequence(name_.Text());
    // Finding shown_ itself only means that the name was kept. For a new sequence shown_ is null,
    // so a namesake always counts as taken.
    if (namesake && namesake != shown_) return Passes(Message::SequenceNameTaken);
    return Passes(CheckCounting(ReadForm()));
}

sequenz* dlgsequence::FindSequence(const std::string& name) const {
    return document_.GetSequences().FindFirst(
        [&](const sequenz& sequence) { return sequence.name == name; });
}

}  // namespace velk
