// What all the dialogs share: relabelling, Help, read-only mode, messages and checked entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/dialog_host.h"
#include "dialogs/message_box.h"
#include "dialogs/translation.h"
#include "text/message.h"
#include "text/strings.h"
#include "win/dialog.h"
#include "win/dialog_items.h"

namespace velk {

// An edit for a value that may be unknown, which the user sees and types as "?".
class ValueEdit : public Edit {
public:
    using Edit::Edit;

    std::string Value() const { return ReadUnknown(Text()); }
    void SetValue(std::string_view stored) const { SetText(ShowUnknown(stored)); }
};

// Selects the entry that FindPreselection gives. False, and nothing selected, when there is none.
bool Preselect(const ItemList& list, std::string_view wanted);

void EnableAll(std::initializer_list<DialogItem> items, bool enable);
void ShowAll(std::initializer_list<DialogItem> items, bool show);

struct DialogIdentity {
    int templateId;
    LanguageDialog languageNumber;
    const char* helpName;
    bool variant = false;
};

// A dialog binds its handlers in its constructor, and its OnInitDialog begins with the frame's.
class DialogFrame : public Dialog {
public:
    // True when the dialog ended with OK.
    bool Run() { return DoModal(context_.owner); }

    // An entry of this dialog's group in the language file.
    std::string GetText(int entry) const;

protected:
    static constexpr std::size_t kNoLimit = 0;

    DialogFrame(DialogContext context, DialogIdentity identity);

    // Relabels the dialog and, unless it is editable, disables OK.
    void OnInitDialog() override;
    // Ends the dialog and takes the exchanged values back, unless a text is too long.
    void OnOK() override;

    DialogHost& Host() const { return context_.host; }
    const sprachen& Language() const { return context_.language; }
    bool IsEditable() const { return context_.editable; }
    // For a dialog that this one opens.
    DialogContext Context() const;

    void Relabel(bool variant) const;
    void DisableUnlessEditable(std::initializer_list<DialogItem> items) const;
    // For a change that was written into the model. Does nothing unless the dialog is editable.
    void MarkModified() const;

    // For OnInitDialog: shows the value now, and OnOK takes it back.
    void Exchange(const Edit& edit, std::string& value, std::size_t limit = kNoLimit);
    void Exchange(const ValueEdit& edit, std::string& value, std::size_t limit = kNoLimit);
    void Exchange(const Button& box, bool& value);
    // A value that is none of the choices selects no button, and stays unless the user picks one.
    void Exchange(const RadioGroup& choices, int& value);
    // For OnInitDialog: no longer text can be typed, and OnOK refuses one that the model gave.
    void LimitLength(const Edit& edit, std::size_t limit);

    // These three tell the user what is wrong and put the focus there.
    bool CheckLengths() const;
    bool CheckName(const Edit& edit, NameRule rule = NameRule::Identifier) const;
    template <typename Integer>
    bool CheckInteger(const DialogItem& edit) const {
        using Limits = std::numeric_limits<Integer>;
        return CheckInteger(edit, Limits::min(), Limits::max());
    }

    bool Confirm(Message question) const { return Tell(question, BoxStyle::Question); }
    void Warn(Message message) const { Tell(message, BoxStyle::Warning); }
    // Warns of the broken rule, if there is one.
    bool Passes(std::optional<Message> brokenRule) const;
    // True for Yes. Once the dialog's window is gone nothing is shown, and the answer is No.
    bool Tell(Message message, BoxStyle style) const;
    void TellWithoutOwner(Message message) const;
    // Shows entry 0 under the module's name. The answer changes nothing.
    void WarnOfLink(Message warning) const;

private:
    struct LengthLimit {
        Edit edit;
        std::size_t characters;
    };

    void OnHelp() { Host().Firehelp(identity_.helpName); }
    bool CheckInteger(const DialogItem& edit, std::int64_t lowest, std::int64_t highest) const;
    void Refuse(const DialogItem& item, const std::string& reason) const;

    DialogContext context_;
    DialogIdentity identity_;
    std::vector<LengthLimit> limits_;
    std::vector<std::function<void()>> takeValues_;
};

}  // namespace velk
