#include "dialogs/dlg1asso.h"

#include <algorithm>
#include <utility>

namespace velk {
namespace {

constexpr std::size_t kSides[] = {0, 1};

AttributeTab::Layout TabLayout() {
    return {.scope = UdaScope::Reference,
            .rememberedTab = &erdmodell::associationDialogTab,
            .tabs = IDC_ASSO_TABS,
            .pagesBefore = {{21,
                             {IDC_ASSO_PAIRS_LABEL, IDC_ASSO_FIELD1, IDC_ASSO_OPERATOR,
                              IDC_ASSO_FIELD2, IDC_ASSO_ADD_FIELDS, IDC_ASSO_PAIRS,
                              IDC_ASSO_REMOVE_FIELDS, IDC_ASSO_MOVE_UP, IDC_ASSO_MOVE_DOWN}},
                            {22, {IDC_ASSO_DESCRIPTION}}},
            .title = 24,
            .nameLabel = IDC_ASSO_ATTRIBUTE_NAME,
            .hintLabel = IDC_ASSO_ATTRIBUTE_HINT};
}

CardinalityChoice ChoiceOf(const AssociationDraft::End& end) {
    return CardinalityToRadio(end.mandatory, end.cardinality);
}

std::vector<std::string> NamesOf(const std::vector<feld*>& fields) {
    std::vector<std::string> names;
    for (const feld* field : fields) names.push_back(field->name);
    return names;
}

}  // namespace

dlg1asso::dlg1asso(DialogContext context, Mode mode, Tables& tables, AssociationDraft& draft)
    : DialogFrame(std::move(context), {IDD_ASSOCIATION, LanguageDialog::Association, "dlg1asso"}),
      mode_(mode),
      tables_(tables),
      draft_(draft),
      cardinalities_({ChoiceOf(draft.ends[0]), ChoiceOf(draft.ends[1])}, draft.parent),
      pairings_({draft.ends[0].pairs, draft.ends[1].pairs}),
      tabs_(this, tables[0]->GetDocument(), TabLayout()) {
    for (const std::size_t side : kSides) {
        On(controls_[side].tableList.SelectionChanged(), [this, side] { OnSelchangeTable(side); });
        for (const Button& choice : controls_[side].cardinality) {
            On(choice.Clicked(), [this, side] { OnCardinality(side); });
        }
    }
    On(swap_.Clicked(), &dlg1asso::OnSwapButton);
    On(controls_[0].fieldList.SelectionChanged(), &dlg1asso::FillSecondFields);
    On(add_.Clicked(), &dlg1asso::OnAddFields);
    On(remove_.Clicked(), &dlg1asso::OnRemoveFields);
    On(moveUp_.Clicked(), &dlg1asso::OnMoveUp);
    On(moveDown_.Clicked(), &dlg1asso::OnMoveDown);
}

void dlg1asso::OnInitDialog() {
    DialogFrame::OnInitDialog();
    if (mode_ == Mode::New) offeredTables_ = tables_[0]->GetDocument().GetTables().Snapshot();
    for (const std::size_t side : kSides) OpenSide(side);
    ShowCardinalities();
    Exchange(onDelete_, draft_.deleteStatus);
    Exchange(onWrite_, draft_.writeStatus);
    Exchange(changeParent_, draft_.changeParent);
    Exchange(active_, draft_.active);
    Exchange(description_, draft_.description);
    FillOperatorCombo();
    pairList_.SetTabStops({100, 150});
    RefillPairList();
    DisableUnlessEditable({add_, moveUp_, moveDown_});
    tabs_.Load(draft_.attributes);
    tabs_.Open();
}

void dlg1asso::OpenSide(std::size_t side) {
    const SideControls& controls = controls_[side];
    ShowAll({controls.tableLabel, controls.tableList}, mode_ == Mode::New);
    for (const tabelle* table : offeredTables_) controls.tableList.Add(table->GetName());
    SelectTable(side);
    controls.tableName.Show(mode_ == Mode::Existing);
    controls.tableName.SetText(tables_[side]->GetName());
    controls.cardinality.Select(static_cast<std::size_t>(cardinalities_.Choice(side)));
    Exchange(controls.name, draft_.ends[side].name);
    FillFieldCombo(side);
}

void dlg1asso::OnOK() {
    for (const std::size_t side : kSides) {
        AssociationDraft::End& end = draft_.ends[side];
        end.mandatory = RadioToMandatory(cardinalities_.Choice(side));
        end.cardinality = RadioToMaxCardinality(cardinalities_.Choice(side));
        end.pairs = pairings_.Pairs(side);
    }
    draft_.parent = cardinalities_.Parent();
    draft_.attributes = tabs_.Values();
    DialogFrame::OnOK();
}

void dlg1asso::OnCancel() {
    const bool emptied = mode_ == Mode::Existing && pairings_.Pairs(0).empty();
    if (!emptied || Confirm(Message::ConfirmCancelWithoutPairs)) DialogFrame::OnCancel();
}

void dlg1asso::OnSelchangeTable(std::size_t side) {
    const auto row = controls_[side].tableList.Selection();
    if (!row || offeredTables_[*row] == tables_[side]) return;
    if (pairings_.CountRows() == 0 || Confirm(Message::ConfirmDropFieldPairs)) {
        tables_[side] = offeredTables_[*row];
        pairings_ = Pairings();
        RefillPairList();
        FillFieldCombo(side);
    }
    SelectTable(side);
}

void dlg1asso::SelectTable(std::size_t side) const {
    const auto chosen = std::ranges::find(offeredTables_, tables_[side]);
    controls_[side].tableList.Select(chosen - offeredTables_.begin());
}

void dlg1asso::OnCardinality(std::size_t side) {
    const auto choice = controls_[side].cardinality.Selection();
    if (choice) cardinalities_.Choose(side, static_cast<CardinalityChoice>(*choice));
    ShowCardinalities();
}

void dlg1asso::OnSwapButton() {
    cardinalities_.SwapParentChild();
    ShowCardinalities();
}

void dlg1asso::ShowCardinalities() const {
    for (const std::size_t side : kSides) {
        const SideControls& controls = controls_[side];
        controls.role.SetText(side == cardinalities_.Parent() ? "parent" : "child");
        for (const auto many : {CardinalityChoice::ZeroOrMany, CardinalityChoice::Many}) {
            const Button& button = controls.cardinality[static_cast<std::size_t>(many)];
            button.Enable(cardinalities_.OffersMany(side));
        }
    }
    swap_.Enable(IsEditable() && cardinalities_.OffersSwap());
}

void dlg1asso::FillFieldCombo(std::size_t side) {
    side == 0 ? FillFirstFields() : FillSecondFields();
}

void dlg1asso::FillFirstFields() {
    offeredFields_[0] = PairableFields(*tables_[0]);
    const std::vector<std::string> names = NamesOf(offeredFields_[0]);
    const ComboBox& list = controls_[0].fieldList;
    list.SetItems(names);
    list.Select(FindMatchingField(names, NamesOf(tables_[1]->GetFields().Snapshot())));
}

// Only those that could be paired with the first side's field are offered.
void dlg1asso::FillSecondFields() {
    const ComboBox& firstList = controls_[0].fieldList;
    if (!firstList.Selection()) firstList.Select(0);
    const auto row = firstList.Selection();
    const feld* first = row ? offeredFields_[0][*row] : nullptr;

    std::vector<feld*>& fields = offeredFields_[1] = PairableFields(*tables_[1]);
    std::erase_if(fields,
                  [&](const feld* field) { return !first || field->dataType != first->dataType; });
    const ComboBox& list = controls_[1].fieldList;
    list.SetItems(NamesOf(fields));
    if (first && !Preselect(list, first->name)) list.Select(0);
}

void dlg1asso::FillOperatorCombo() const {
    for (const JoinOperator& relation : kJoinOperators) operator_.Add(std::string(relation.name));
    operator_.Select(0);
}

// Typing does not always take the selection away, so the text has to agree with it.
Operand dlg1asso::GetOperand(std::size_t side) const {
    const ComboBox& list = controls_[side].fieldList;
    const auto row = list.Selection();
    if (row && list.Text() == list.SelectedText()) return offeredFields_[side][*row];
    return Value(list.Text());
}

void dlg1asso::OnAddFields() {
    const Operand first = GetOperand(0);
    const Operand second = GetOperand(1);
    if (const auto refusal = CheckPairing(first, second)) {
        Tell(*refusal, refusal == Message::PairOfOneField ? BoxStyle::Error : BoxStyle::Warning);
        return;
    }
    pairings_.AddFieldPair(first, second, kJoinOperators[operator_.Selection().value_or(0)].name);
    RefillPairList();
}

void dlg1asso::OnRemoveFields() {
    const auto row = pairList_.Selection();
    if (!row) return;
    pairings_.Remove(*row);
    RefillPairList();
}

void dlg1asso::OnMoveUp() {
    if (const auto row = pairList_.Selection(); row && *row > 0) MovePair(*row, *row - 1);
}

void dlg1asso::OnMoveDown() {
    if (const auto row = pairList_.Selection()) MovePair(*row, *row + 1);
}

void dlg1asso::MovePair(std::size_t from, std::size_t to) {
    if (!pairings_.SwapPairPositions(from, to)) return;
    RefillPairList();
    pairList_.Select(to);
}

// An end that is stored without pairs would be dropped by the next load.
void dlg1asso::RefillPairList() const {
    pairList_.SetItems(pairings_.Lines());
    remove_.Enable(IsEditable() && pairings_.CountRows() > 0);
    ok_.Enable(IsEditable() && pairings_.CountWholeRows() > 0);
}

}  // namespace velk
