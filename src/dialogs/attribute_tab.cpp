#include "dialogs/attribute_tab.h"

#include <string>
#include <utility>

#include "text/strings.h"

namespace velk {
namespace {

std::string LineOf(const UDA& attribute, UdaScope scope) {
    return attribute.name + '\t' + ShowUnknown(attribute.value) + '\t' +
           (IsSubLevel(attribute.level, scope) ? "Sub" : "");
}

std::string HintOf(const UDA* definition) {
    return definition ? "( Init: " + ShowUnknown(definition->initial) + " )" : "";
}

}  // namespace

AttributeTab::AttributeTab(DialogFrame* dialog, erdmodell& document, Layout layout)
    : dialog_(dialog),
      document_(document),
      scope_(layout.scope),
      rememberedTab_(document.*layout.rememberedTab),
      pages_(std::move(layout.pagesBefore)),
      tabs_(dialog, layout.tabs),
      name_(dialog, layout.nameLabel),
      hint_(dialog, layout.hintLabel) {
    pages_.push_back({layout.title, {list_.Id(), name_.Id(), value_.Id(), hint_.Id()}});
    dialog->On(tabs_.SelectionChanged(), [this] { OnSelchangeTab(); });
    dialog->On(list_.SelectionChanged(), [this] { OnSelchangeUdaList(); });
    dialog->On(value_.LostFocus(), [this] { OnKillfocusUdaValue(); });
}

void AttributeTab::Open() {
    tabs_.UseDialogColour();
    list_.SetTabStops({120, 240});
    const bool hasAttributes = !Definitions().empty();
    const std::size_t count = pages_.size() - (hasAttributes ? 0 : 1);
    for (std::size_t i = 0; i < count; ++i) tabs_.Add(dialog_->GetText(pages_[i].title));
    if (hasAttributes || std::cmp_greater_equal(rememberedTab_, count)) rememberedTab_ = 0;
    tabs_.Select(rememberedTab_);
    ShowTabPage();
}

void AttributeTab::Load(UdaList values) {
    values_ = std::move(values);
    std::vector<std::string> lines;
    for (const UDA& attribute : values_) lines.push_back(LineOf(attribute, scope_));
    list_.SetItems(lines);
    list_.Select(0);
    ShowAttribute(list_.Selection());
}

const UdaList& AttributeTab::Values() {
    TakeTypedValue();
    return values_;
}

void AttributeTab::OnSelchangeTab() {
    rememberedTab_ = static_cast<int>(tabs_.Selection());
    ShowTabPage();
}

void AttributeTab::OnSelchangeUdaList() {
    TakeTypedValue();
    ShowAttribute(list_.Selection());
}

// Moving the focus would swallow a click that is under way, or call the user back from elsewhere.
void AttributeTab::OnKillfocusUdaValue() {
    if (TakeValue() && !GetCapture() && IsChild(dialog_->Handle(), GetFocus())) list_.Focus();
}

void AttributeTab::ShowTabPage() const {
    const std::size_t selected = tabs_.Selection();
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        for (const int id : pages_[i].controls) DialogItem(dialog_, id).Show(i == selected);
    }
}

void AttributeTab::ShowAttribute(std::optional<std::size_t> row) {
    shownRow_ = row;
    const UDA* attribute = row ? &values_[*row] : nullptr;
    value_.SetValue(attribute ? attribute->value : "");
    name_.SetText(attribute ? attribute->name + " :" : "");
    hint_.SetText(attribute ? HintOf(Definitions().Find(attribute->name)) : "");
}

// A stored question mark that was merely shown must not become the unknown value.
void AttributeTab::TakeTypedValue() {
    if (shownRow_ && value_.Text() != ShowUnknown(values_[*shownRow_].value)) TakeValue();
}

bool AttributeTab::TakeValue() {
    if (!shownRow_) return false;
    UDA& attribute = values_[*shownRow_];
    if (attribute.value == value_.Value()) return false;
    attribute.value = value_.Value();
    attribute.status = Status::Changed;
    list_.Replace(*shownRow_, LineOf(attribute, scope_));
    return true;
}

}  // namespace velk
