// The tab control of the table, field and association dialogs, whose last page edits attributes.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "dialogs/dialog_frame.h"
#include "model/erdmodell.h"
#include "model/uda.h"
#include "resources/dialogs/common.h"

namespace velk {

// A member of its dialog, which need not bind any of the controls named here.
class AttributeTab {
public:
    // The title is an entry of the dialog's group in the language file.
    struct Page {
        int title;
        std::vector<int> controls;
    };

    struct Layout {
        UdaScope scope;
        int erdmodell::*rememberedTab;
        int tabs;
        std::vector<Page> pagesBefore;
        int title;
        int nameLabel;
        int hintLabel;
    };

    AttributeTab(DialogFrame* dialog, erdmodell& document, Layout layout);
    AttributeTab(const AttributeTab&) = delete;
    AttributeTab& operator=(const AttributeTab&) = delete;

    // For OnInitDialog. The attribute page is offered only when its scope has definitions.
    void Open();

    // Makes the values the working copy and shows the first.
    void Load(UdaList values);

    // The working copy, with what is still being typed: Enter presses OK without moving the focus.
    const UdaList& Values();

private:
    void OnSelchangeTab();
    void OnSelchangeUdaList();
    void OnKillfocusUdaValue();
    void ShowTabPage() const;
    void ShowAttribute(std::optional<std::size_t> row);
    void TakeTypedValue();
    bool TakeValue();

    const UdaList& Definitions() const { return document_.GetUdaDefinitions(scope_); }

    DialogFrame* dialog_;
    erdmodell& document_;
    UdaScope scope_;
    int& rememberedTab_;
    std::vector<Page> pages_;
    TabControl tabs_;
    DialogItem name_;
    DialogItem hint_;
    ListBox list_{dialog_, IDC_ATTRIBUTE_LIST};
    ValueEdit value_{dialog_, IDC_ATTRIBUTE_VALUE};
    UdaList values_;
    std::optional<std::size_t> shownRow_;
};

}  // namespace velk
