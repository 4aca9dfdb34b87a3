/*
 * Edits the storage areas of a document through one form and one extent list, which both follow
 * shown_. A form travels as an AreaForm: FormOf and ShowForm bring an area to the controls,
 * ReadForm and Apply bring it back, and comparing the two tells whether something is unsaved.
 * Extents do not pass through that form. They are changed directly through the pointers in
 * listed_, which has to be refilled whenever an extent is added or removed.
 */
#include "dialogs/dlgareas.h"

#include <algorithm>
#include <utility>

#include "dialogs/dlgareaextent.h"

namespace velk {
namespace {

constexpr std::size_t kLongestName = 40;
constexpr int kUsualBlockSize = 32;
constexpr int kBeforeImageBlockSize = 64;
constexpr int kUsualClusterSize = 1;
// What an extent of variable length gets when another is added behind it.
constexpr std::int32_t kFixedExtentSize = 64;

AreaForm FormOf(const area& storage) {
    return {storage.name, storage.number, storage.type, storage.blockSize, storage.clusterSize};
}

// Extents are not part of the form, so saving leaves them alone. The status is marked even when
// the form equals what the area already holds.
void Apply(const AreaForm& form, area& storage) {
    storage.name = form.name;
    storage.number = form.number;
    storage.type = form.type;
    storage.blockSize = form.blockSize;
    storage.clusterSize = form.clusterSize;
    MarkChanged(storage.status);
}

bool IsAreaInUse(const erdmodell& document, int number) {
    const auto storedThere = [number](const auto& element) { return element.areaNumber == number; };
    return std::ranges::any_of(document.GetTables(), [&](const tabelle& table) {
        return storedThere(table) || std::ranges::any_of(table.GetIndexes(), storedThere);
    });
}

// A size that the box does not offer stands in its edit, so that saving keeps it.
void ShowSize(const ComboBox& box, int size) {
    const std::string text = std::to_string(size);
    if (!Preselect(box, text)) box.SetText(text);
}

}  // namespace

dlgareas::dlgareas(DialogContext context, erdmodell& document)
    : DialogFrame(std::move(context), {IDD_AREA, LanguageDialog::Area, "dlgareas"}),
      document_(document) {
    On(list_.SelectionChanged(), &dlgareas::OnSelchangeArea);
    On(save_.Clicked(), &dlgareas::OnSaveArea);
    On(new_.Clicked(), &dlgareas::OnNewArea);
    On(delete_.Clicked(), &dlgareas::OnDeleteArea);
    On(applicationData_.Clicked(), &dlgareas::OnApplicationData);
    On(afterImage_.Clicked(), &dlgareas::OnAfterImage);
    On(beforeImage_.Clicked(), &dlgareas::OnBeforeImage);
    On(newExtent_.Clicked(), &dlgareas::OnNewExtent);
    On(extentProperties_.Clicked(), &dlgareas::OnExtentProperties);
    On(extents_.DoubleClicked(), &dlgareas::OnExtentProperties);
    On(deleteExtent_.Clicked(), &dlgareas::OnDeleteExtent);
}

void dlgareas::OnInitDialog() {
    DialogFrame::OnInitDialog();
    LimitLength(name_, kLongestName);
    // ResetAreaForm below looks up 32 and 1 in these two lists, so they have to be filled first.
    blockSize_.SetItems({"1", "2", "4", "8", "16", "32", "64", "128", "256"});
    clusterSize_.SetItems({"0", "1", "8", "64", "512"});
    FillAreaCombo();
    ResetAreaForm();
    DisableUnlessEditable({new_, delete_, save_, newExtent_, deleteExtent_});
}

void dlgareas::OnOK() {
    // Closing drops what has not been saved, so the user has to agree. Refusing leaves the dialog
    // open with the focus on Save.
    if (IsAreaModified() && !Confirm(Message::ConfirmCloseAreas)) return save_.Focus();
    DialogFrame::OnOK();
}

// The list has already moved to the new row when this runs. If the user wants to stay,
// SelectShownArea moves it back to the area whose data the form still shows. A document that is
// not editable raises no question.
void dlgareas::OnSelchangeArea() {
    area* chosen = document_.FindAreaByName(list_.SelectedText());
    const bool stays = IsEditable() && IsAreaModified() && !Confirm(Message::ConfirmLeaveArea);
    if (chosen && !stays) ShowArea(*chosen);
    SelectShownArea();
}

void dlgareas::OnSaveArea() {
    if (!ValidateIdentity() || !ValidateSizes()) return;
    if (shown_) {
        Apply(ReadForm(), *shown_);
    } else {
        // A new area gets its first extent before it enters the document, in keeping with
        // OnDeleteExtent, which refuses to remove the last one.
        area created;
        Apply(ReadForm(), created);
        created.AddExtent();
        // shown_ has to point at the element the document stores, as created is moved from and
        // ends with this block.
        shown_ = &document_.AddArea(std::move(created));
    }
    // The name may be new or changed, so the list is rebuilt. The row is found through shown_,
    // which therefore has to be set by now.
    FillAreaCombo();
    ShowExtentControls(true);
    FillExtentList();
    MarkModified();
}

void dlgareas::OnNewArea() {
    if (IsAreaModified() && !Confirm(Message::ConfirmNewArea)) return;
    ResetAreaForm();
    name_.Focus();
}

void dlgareas::OnDeleteArea() {
    if (!shown_) return;
    if (IsAreaInUse(document_, shown_->number)) return Warn(Message::AreaInUse);
    if (!Confirm(Message::ConfirmDeleteArea)) return;
    // The exchange clears shown_ before the area goes, so the refreshes that follow cannot reach a
    // deleted area through it. listed_ still points at its extents until ResetAreaForm refills it.
    document_.DeleteArea(*std::exchange(shown_, nullptr));
    ResetAreaForm();
    FillAreaCombo();
    MarkModified();
}

void dlgareas::OnApplicationData() {
    ShowSize(blockSize_, kUsualBlockSize);
    ShowBlockSize(true);
}

void dlgareas::OnAfterImage() {
    ShowSize(blockSize_, kUsualBlockSize);
    ShowBlockSize(false);
}

void dlgareas::OnBeforeImage() {
    Warn(Message::BeforeImageNotAllowed);
    applicationData_.Focus();
}

void dlgareas::FillAreaCombo() const {
    list_.Clear();
    for (const area& storage : document_.GetAreas()) list_.Add(storage.name);
    SelectShownArea();
}

void dlgareas::SelectShownArea() const {
    if (shown_) {
        Preselect(list_, shown_->name);
    } else {
        list_.Select(std::nullopt);
    }
}

// shown_ is cleared first because SelectShownArea and FillExtentList both read it. The extent
// controls stay hidden until the area is saved, as there is nothing yet that could take an extent.
void dlgareas::ResetAreaForm() {
    shown_ = nullptr;
    SelectShownArea();
    ShowForm({.number = FirstFreeAreaNumber(document_.GetAreas()),
              .blockSize = kUsualBlockSize,
              .clusterSize = kUsualClusterSize});
    ShowAll({save_, delete_}, true);
    ShowExtentControls(false);
    FillExtentList();
}

void dlgareas::ShowArea(area& storage) {
    shown_ = &storage;
    ShowForm(FormOf(storage));
    // A fixed area can be neither saved nor deleted here. IsAreaModified matches this by never
    // reporting one as changed, so leaving it raises no question.
    ShowAll({save_, delete_}, !IsFixedArea(storage));
    ShowExtentControls(true);
    FillExtentList();
}

void dlgareas::ShowForm(const AreaForm& form) const {
    name_.SetText(form.name);
    number_.SetText(std::to_string(form.number));
    ShowSize(blockSize_, form.blockSize);
    ShowSize(clusterSize_, form.clusterSize);
    ShowType(form.type);
}

// A before-image area keeps its type, and no other area can take it.
void dlgareas::ShowType(AreaType type) const {
    applicationData_.SetChecked(type == AreaType::Data);
    afterImage_.SetChecked(type == AreaType::AfterImage);
    beforeImage_.SetChecked(type == AreaType::BeforeImage);
    if (type != AreaType::Data && type != AreaType::AfterImage && type != AreaType::BeforeImage) {
        return;
    }
    EnableAll({applicationData_, afterImage_}, type != AreaType::BeforeImage);
    beforeImage_.Enable(type == AreaType::BeforeImage);
    ShowBlockSize(type == AreaType::Data);
}

void dlgareas::ShowBlockSize(bool show) const {
    ShowAll({blockSizeLabel_, blockSize_}, show);
}

AreaForm dlgareas::ReadForm() const {
    AreaForm form{.name = name_.Text(),
                  .number = ParseInt32(number_.Text()),
                  .blockSize = ParseInt32(blockSize_.Text()),
                  .clusterSize = ParseInt32(clusterSize_.Text())};
    // For the image types the block size box is overruled. With 128 in the box and after-image
    // checked, the form still gets 32; a before-image area gets 64.
    if (afterImage_.IsChecked()) {
        form.type = AreaType::AfterImage;
        form.blockSize = kUsualBlockSize;
    } else if (beforeImage_.IsChecked()) {
        form.type = AreaType::BeforeImage;
        form.blockSize = kBeforeImageBlockSize;
    }
    return form;
}

bool dlgareas::IsAreaModified() const {
    // A new area counts as modified once a name is typed. Number and sizes do not count, as
    // ResetAreaForm fills them in by itself.
    if (!shown_) return !name_.Text().empty();
    return !IsFixedArea(*shown_) && ReadForm() != FormOf(*shown_);
}

bool dlgareas::ValidateIdentity() const {
    if (name_.Text().empty()) {
        TellWithoutOwner(Message::AreaNameMissing);
        name_.Focus();
        return false;
    }
    if (!CheckName(name_, NameRule::StorageArea)) return false;
    if (!IsValidAreaNumber(ReadForm().number)) {
        Tell(Message::InvalidAreaNumber, BoxStyle::Plain);
        number_.Focus();
        return false;
    }
    const auto messages = CheckNameAndNumber(ReadForm(), document_.GetAreas(), shown_);
    // All messages are shown before the form is refused, so the user learns of each problem in one
    // attempt.
    for (const Message message : messages) Warn(message);
    return messages.empty();
}

// Both boxes take typed text, and the container receives 16 bits.
bool dlgareas::ValidateSizes() const {
    return CheckInteger<std::int16_t>(clusterSize_) && CheckInteger<std::int16_t>(blockSize_);
}

void dlgareas::OnNewExtent() {
    if (!shown_) return;
    // Only the last extent is looked at for variable length. With extents of 128 and variable
    // length, adding one leaves 128, 64 and the new extent.
    areaextent* variable =
        !listed_.empty() && listed_.back()->size == kVariableLength ? listed_.back() : nullptr;
    if (variable && !Confirm(Message::ConfirmFixLastExtent)) return;
    const auto entered = EditExtent({}, true);
    if (!entered || !shown_->AddExtent(*entered)) return;
    // Changed only after the new extent is in, so cancelling the entry leaves the old last extent
    // variable. The pointer was taken before AddExtent and relies on existing extents staying
    // where they are.
    if (variable) {
        variable->size = kFixedExtentSize;
        MarkChanged(variable->status);
    }
    FillExtentList();
    MarkModified();
}

void dlgareas::OnExtentProperties() {
    const auto row = extents_.Selection();
    if (!row) return;
    areaextent& extent = *listed_[*row];
    const auto entered = EditExtent(extent, &extent == listed_.back());
    if (!entered) return;
    // Path and size are copied singly, so the extent keeps its own number and status. As the
    // number stays, the order of the rows does too, and replacing one text is enough.
    extent.path = entered->path;
    extent.size = entered->size;
    MarkChanged(extent.status);
    extents_.Replace(*row, extent.path);
    MarkModified();
}

void dlgareas::OnDeleteExtent() {
    const auto row = extents_.Selection();
    if (!row) return;
    if (listed_.size() == 1) return Warn(Message::AreaNeedsExtent);
    if (!Confirm(Message::ConfirmDeleteExtent)) return;
    // The removed extent's pointer stays in listed_ until the refill, so nothing may use that row
    // in between.
    shown_->RemoveExtent(*listed_[*row]);
    FillExtentList();
    extents_.Select(row);
    MarkModified();
}

void dlgareas::ShowExtentControls(bool show) const {
    ShowAll({extentsLabel_, extents_, newExtent_, extentProperties_, deleteExtent_}, show);
}

void dlgareas::FillExtentList() {
    listed_ = shown_ ? shown_->extents.Snapshot() : std::vector<areaextent*>();
    // Rows are added in this order, so a row number is also an index into listed_. Sorting by
    // number also makes back() the last extent, which OnNewExtent and OnExtentProperties rely on.
    std::ranges::sort(listed_, {}, &areaextent::number);
    extents_.Clear();
    for (const areaextent* extent : listed_) extents_.Add(extent->path);
}

// Reopens the extent dialog until its entries pass; none when the user cancels.
std::optional<areaextent> dlgareas::EditExtent(areaextent extent, bool last) const {
    // The dialog writes into this by-value copy. Rejected entries therefore come up again for
    // correction, while the caller's extent stays as it was until the caller takes the result.
    while (dlgareaextent(Context(), extent).Run()) {
        if (Passes(CheckExtent(extent.path, extent.size, last))) return extent;
    }
    return std::nullopt;
}

}  // namespace velk
