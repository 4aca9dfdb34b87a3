// The association dialog, worked as a user would and judged by what the container then receives.
#include "resources/dialogs/association.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCustomer = 1;
constexpr int kOrder = 2;
constexpr int kParentEnd = 31;
// The schema names the association with the single id 31. Its child end is opened and exported
// under the next number, 32.
constexpr int kChildEnd = 32;
constexpr int kFirstCreated = Container::kFirstNewId;
// A new association takes two ids from the container, one for each end. The first goes to the end
// whose controls carry a 1 in their names, the second to the other.
constexpr int kSecondCreated = kFirstCreated + 1;
constexpr int kDescriptionTab = 1;
constexpr int kAttributeTab = 2;

using Values = std::vector<std::pair<const char*, Value>>;

// Compares the named parameters of one end's event and leaves the others unchecked, so a test can
// call it several times for the same end.
void ExpectEnd(const Events& events, int id, const Values& values) {
    const Event end = events.Named("SetDBassociation").With("asso_id", id).Only();
    for (const auto& [parameter, value] : values) {
        EXPECT_EQ(end[parameter], value) << parameter << " of " << id;
    }
}

// Each as its operator and its field's id or its constant.
std::vector<std::string> PairsOf(const Events& events, int end) {
    std::vector<std::string> pairs;
    for (const Event& pair : events.Named("SetDBassofield").With("asso_id", end)) {
        // A field id below zero marks a constant, which is then read from the value parameter. A
        // pair with field 12 gives "=12", one with the constant x gives "=x".
        const int field = pair["field_id"].Int();
        pairs.push_back(pair["operatr"].Text() +
                        (field < 0 ? pair["value"].Text() : std::to_string(field)));
    }
    return pairs;
}

// Types the constant into the second field's box, where a field would otherwise be chosen. The
// first field stays as the dialog has it, so "<" with "a b" beside CustNum is exported as "<12" at
// one end and ">a b" at the other.
void AddConstant(ModalWindow& dialog, std::string_view relation, std::string_view constant) {
    dialog.Select(IDC_ASSO_OPERATOR, relation);
    dialog.Type(IDC_ASSO_FIELD2, constant);
    dialog.Click(IDC_ASSO_ADD_FIELDS);
}

// The remove button works on the selected row, so the row is selected first.
void RemovePair(ModalWindow& dialog, int row) {
    dialog.Select(IDC_ASSO_PAIRS, row);
    dialog.Click(IDC_ASSO_REMOVE_FIELDS);
}

class AssociationDialog : public ControlTest {
protected:
    // Changes made through this reference count only before the first Create or Edit, which is
    // when the schema is loaded.
    Association& Orders() { return schema_.associations[0]; }

    // Runs the script in the dialog for a new association and then clicks the button, unless the
    // script has closed the dialog itself.
    void Create(const Script& script, int button = IDOK) {
        Expect(script, button);
        Run("newassociation");
    }

    // The end whose id is given becomes the dialog's first side, so the same association can be
    // looked at from both directions.
    void Edit(int end, const Script& script, int button = IDOK) {
        Expect(script, button);
        Run("ShowAssociationDialog", end);
    }

    // CustNum stands in both tables as fields 12 and 22, which are paired already. Phones has an
    // extent, and the dialog's field lists leave it out.
    Schema schema_{
        .tables = {{.id = kCustomer,
                    .name = "Customer",
                    .fields = {{11, "Name", "character"},
                               {12, "CustNum"},
                               {13, "Agent"},
                               {.id = 14, .name = "Phones", .extent = 3}}},
                   {.id = kOrder,
                    .name = "Order",
                    .x = 20,
                    .fields = {{21, "CustNum2"}, {22, "CustNum"}, {23, "Note", "character"}}}},
        .associations = {
            {.id = kParentEnd, .parent = {kCustomer, {{12}}}, .child = {kOrder, {{22}}}}}};

private:
    void Expect(const Script& script, int button) {
        // Loading waits for the first dialog, so that a test can still adapt schema_. Later calls
        // skip it, and the control keeps what earlier dialogs changed.
        if (!std::exchange(loaded_, true)) Load(schema_);
        ExpectDialog([=](ModalWindow& dialog) {
            script(dialog);
            // A script may have closed the dialog already, as the one that presses Enter does, and
            // then there is no button left to click.
            if (dialog.IsOpen()) dialog.Click(button);
        });
    }

    bool loaded_ = false;
};

TEST_F(AssociationDialog, CreatesBothEnds) {
    Create([](ModalWindow& dialog) {
        // An association needs a pair before it can be stored, so OK starts out disabled.
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        dialog.Select(IDC_ASSO_TABLE2, "Order");
        dialog.Select(IDC_ASSO_FIELD1, "CustNum");
        dialog.Click(IDC_ASSO_ADD_FIELDS);
        AddConstant(dialog, "<", "10 000");
        // The constant joins the field still chosen on the first side, and the list puts it in
        // brackets to tell it from a field.
        EXPECT_THAT(dialog.Entries(IDC_ASSO_PAIRS), ElementsAre("CustNum \t        = \t CustNum",
                                                                "CustNum \t        < \t [10 000]"));
        // Many on the first side makes that end the child. The second side can then be neither
        // many nor swapped into the child's place.
        dialog.Click(IDC_ASSO_MANY1);
        EXPECT_EQ(dialog.Text(IDC_ASSO_ROLE1), "child");
        EXPECT_FALSE(dialog.IsEnabled(IDC_ASSO_MANY2));
        EXPECT_FALSE(dialog.IsEnabled(IDC_ASSO_SWAP));
        dialog.Click(IDC_ASSO_ZERO_OR_ONE2);
        dialog.Click(IDC_ASSO_ON_DELETE_SET_NULL);
        dialog.Click(IDC_ASSO_ON_WRITE_RESTRICT);
        dialog.Type(IDC_ASSO_NAME1, "places");
        dialog.Select(IDC_ASSO_TABS, kDescriptionTab);
        dialog.Type(IDC_ASSO_DESCRIPTION, "?");
    });
    // The ids are fetched after the dialog has closed, one for each end, and both ends together
    // count as one modification.
    EXPECT_THAT(TakeEvents().Names(), ElementsAre("DlgOpened", "DlgClosed", "GetID", "GetID",
                                                  "Modified", "EndOfTransmission"));
    const Events events = Export();
    ExpectEnd(events, kFirstCreated,
              {{"tab_id", kCustomer}, {"link_id", kSecondCreated}, {"assoname", "places"}});
    // Many without "zero or" gives a mandatory end, and many is exported as the cardinal -1.
    ExpectEnd(events, kFirstCreated, {{"parent", false}, {"mandatory", true}, {"cardinal", -1}});
    ExpectEnd(events, kSecondCreated, {{"tab_id", kOrder}, {"assoname", kUnknown}});
    // Zero or one on the second side gives the opposite: not mandatory, with the cardinal 1.
    ExpectEnd(events, kSecondCreated, {{"parent", true}, {"mandatory", false}, {"cardinal", 1}});
    for (const int end : {kFirstCreated, kSecondCreated}) {
        // Status 1 marks a new end. The question mark typed as the description arrives as the
        // unknown value.
        ExpectEnd(events, end, {{"status", 1}, {"fkey", kUnknown}, {"description", kUnknown}});
        ExpectEnd(events, end,
                  {{"delstatus", 3}, {"wristatus", 1}, {"changeparent", true}, {"isActive", true}});
    }
    // The second end sees the relation from the other side, so "<" turns into ">" there, and it
    // holds the constant where the first holds field 12.
    EXPECT_THAT(PairsOf(events, kFirstCreated), ElementsAre("=12", "<12"));
    EXPECT_THAT(PairsOf(events, kSecondCreated), ElementsAre("=22", ">10 000"));
}

TEST_F(AssociationDialog, JoinsATableWithItselfButNoFieldWithItself) {
    Create([](ModalWindow& dialog) {
        // Neither table is chosen here, so both sides stand on Customer.
        EXPECT_THAT(dialog.Entries(IDC_ASSO_FIELD1), ElementsAre("Name", "CustNum", "Agent"));
        dialog.Select(IDC_ASSO_FIELD1, "CustNum");
        // Once CustNum is chosen, the second list drops Name, which is a character field.
        EXPECT_THAT(dialog.Entries(IDC_ASSO_FIELD2), ElementsAre("CustNum", "Agent"));
        // Both sides now show CustNum of the same table. The answer is lined up before the click,
        // because the box is modal and holds up the click until it is closed.
        ExpectMessage(Message::PairOfOneField);
        dialog.Click(IDC_ASSO_ADD_FIELDS);
        dialog.Select(IDC_ASSO_FIELD2, "Agent");
        dialog.Click(IDC_ASSO_ADD_FIELDS);
    });
    const Events events = Export();
    EXPECT_THAT(events.Named("SetDBassociation").Values("tab_id"),
                ElementsAre(kCustomer, kCustomer));
    // The refused pair left nothing behind, so 12 with 13 is the single pair.
    EXPECT_THAT(PairsOf(events, kFirstCreated), ElementsAre("=12"));
    EXPECT_THAT(PairsOf(events, kSecondCreated), ElementsAre("=13"));
}

TEST_F(AssociationDialog, AnotherTableCostsThePairsAndTheirTypesMustAgree) {
    const auto script = [](ModalWindow& dialog) {
        AddConstant(dialog, "=", "x");
        // With No the table springs back and the pair stays, which is why OK is still enabled.
        ExpectMessage(Message::ConfirmDropFieldPairs, IDNO);
        dialog.Select(IDC_ASSO_TABLE1, "Order");
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE1), "Customer");
        EXPECT_TRUE(dialog.IsEnabled(IDOK));

        ExpectMessage(Message::ConfirmDropFieldPairs, IDYES);
        dialog.Select(IDC_ASSO_TABLE1, "Order");
        EXPECT_EQ(dialog.Text(IDC_ASSO_FIELD1), "CustNum");
        // CustNum stands on the first side without the script having picked it, and the second
        // side still takes Name. The types are then compared when the pair is added.
        dialog.Select(IDC_ASSO_FIELD2, "Name");
        ExpectMessage(Message::PairTypesDiffer);
        dialog.Click(IDC_ASSO_ADD_FIELDS);
        EXPECT_THAT(dialog.Entries(IDC_ASSO_PAIRS), IsEmpty());
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
    };
    // A new association without pairs is cancelled without a question, unlike an existing one
    // whose pairs were removed.
    Create(script, IDCANCEL);
    EXPECT_EQ(Export().Count("SetDBassociation"), 0);
}

TEST_F(AssociationDialog, TablesMayShareANameOrHaveNoFields) {
    // All three tables now have the same name, so the rows must lead to the right ids. That is why
    // the script selects by row.
    schema_.tables[1].name = "Customer";
    schema_.tables.push_back({.id = 3, .name = "Customer"});
    Create([](ModalWindow& dialog) {
        dialog.Select(IDC_ASSO_TABLE1, 2);
        dialog.Select(IDC_ASSO_TABLE2, 1);
        // Row 1 is table 2, which has fields, but none is offered while the first side's table has
        // none.
        EXPECT_THAT(dialog.Entries(IDC_ASSO_FIELD2), IsEmpty());
        dialog.Select(IDC_ASSO_TABLE1, 0);
        // Name is a character field, so Note, field 23, is what remains to be paired with it.
        dialog.Select(IDC_ASSO_FIELD1, "Name");
        dialog.Click(IDC_ASSO_ADD_FIELDS);
    });
    const Events events = Export();
    ExpectEnd(events, kFirstCreated, {{"tab_id", kCustomer}});
    ExpectEnd(events, kSecondCreated, {{"tab_id", kOrder}});
    EXPECT_THAT(PairsOf(events, kSecondCreated), ElementsAre("=23"));
}

TEST_F(AssociationDialog, ChangesBothEndsFromEither) {
    Edit(kChildEnd, [](ModalWindow& dialog) {
        EXPECT_FALSE(dialog.IsVisible(IDC_ASSO_TABLE1));
        EXPECT_EQ(dialog.Text(IDC_ASSO_TABLE1_NAME), "Order");
        EXPECT_EQ(dialog.Text(IDC_ASSO_ROLE1), "child");
        EXPECT_TRUE(dialog.IsChecked(IDC_ASSO_ZERO_OR_MANY1));
        // After this the ends stand at one to one, and the roles can be swapped. The sides keep
        // their places: Order stays first and becomes the parent.
        dialog.Click(IDC_ASSO_ONE1);
        dialog.Click(IDC_ASSO_SWAP);
        // The second side is still the Customer end, so the unknown name belongs to kParentEnd,
        // and the child end keeps the name it was loaded with.
        dialog.Type(IDC_ASSO_NAME2, "?");
        dialog.Check(IDC_ASSO_ACTIVE, false);
        dialog.Check(IDC_ASSO_CHANGE_PARENT, false);
    });
    // No ids are fetched, since both ends have theirs.
    EXPECT_THAT(TakeEvents().Names(),
                ElementsAre("DlgOpened", "DlgClosed", "Modified", "EndOfTransmission"));
    const Events events = Export();
    ExpectEnd(events, kChildEnd, {{"parent", true}, {"mandatory", true}, {"cardinal", 1}});
    ExpectEnd(events, kChildEnd, {{"assoname", Orders().name}});
    ExpectEnd(events, kParentEnd, {{"parent", false}, {"assoname", kUnknown}});
    for (const int end : {kParentEnd, kChildEnd}) {
        ExpectEnd(events, end, {{"status", 2}, {"isActive", false}, {"changeparent", false}});
    }
}

TEST_F(AssociationDialog, RemovesAndMovesTheSelectedRow) {
    Edit(kParentEnd, [](ModalWindow& dialog) {
        for (const char* relation : {"<", ">", "<="}) AddConstant(dialog, relation, "a b");
        // The rows are now "=", "<" and "<=". The first cannot move up; three steps down take it
        // to the last row, where the third has no effect, and one step up leaves it in row 1.
        RemovePair(dialog, 2);
        dialog.Select(IDC_ASSO_PAIRS, 0);
        dialog.Click(IDC_ASSO_MOVE_UP);
        for (int i = 0; i < 3; ++i) dialog.Click(IDC_ASSO_MOVE_DOWN);
        dialog.Click(IDC_ASSO_MOVE_UP);
        EXPECT_EQ(dialog.SelectedRow(IDC_ASSO_PAIRS), 1);
    });
    const Events events = Export();
    EXPECT_THAT(PairsOf(events, kParentEnd), ElementsAre("<12", "=12", "<=12"));
    EXPECT_THAT(PairsOf(events, kChildEnd), ElementsAre(">a b", "=22", ">=a b"));
}

TEST_F(AssociationDialog, KeepsWhatItCannotShow) {
    Orders().deleteRule = 7;
    Orders().writeRule = -2;
    // The child now has two pairs and the parent one. The dialog still shows two rows, the second
    // of them with a child field alone.
    Orders().child.pairs.push_back({21});
    Edit(kParentEnd, [](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Entries(IDC_ASSO_PAIRS).size(), 2U);
        // What remains is the row without a partner, and that does not count as a pair for OK. The
        // pair added next is placed before it.
        RemovePair(dialog, 0);
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        AddConstant(dialog, "=", "x");
    });
    const Events events = Export();
    ExpectEnd(events, kChildEnd, {{"delstatus", 7}, {"wristatus", -2}});
    EXPECT_THAT(PairsOf(events, kChildEnd), ElementsAre("=x", "=21"));
}

TEST_F(AssociationDialog, CancelWithoutPairsAsksAndKeepsTheAssociation) {
    const auto removeAndCancel = [](ModalWindow& dialog) {
        RemovePair(dialog, 0);
        ExpectMessage(Message::ConfirmCancelWithoutPairs, IDNO);
        dialog.Click(IDCANCEL);
        // This answer is for the Cancel that Expect clicks after the script. The first Cancel was
        // refused, so the dialog was still open.
        ExpectMessage(Message::ConfirmCancelWithoutPairs, IDYES);
    };
    Edit(kParentEnd, removeAndCancel, IDCANCEL);
    EXPECT_FALSE(Call("GetModified"));
    // OK in an untouched dialog shows that the removed pair is back, not merely missing from the
    // list.
    Edit(kParentEnd, [](ModalWindow&) {});
    EXPECT_THAT(PairsOf(Export(), kChildEnd), ElementsAre("=22"));
}

TEST_F(AssociationDialog, AnAttributeStillBeingTypedSurvivesASecondOk) {
    schema_.definitions = {{"Reference", "Owner", "nobody"}};
    Orders().attributes = {{"Owner", "sales"}};
    Edit(kChildEnd, [](ModalWindow& dialog) {
        dialog.Select(IDC_ASSO_TABS, kAttributeTab);
        EXPECT_EQ(dialog.Text(IDC_ATTRIBUTE_VALUE), "sales");
        EXPECT_EQ(dialog.Text(IDC_ASSO_ATTRIBUTE_HINT), "( Init: nobody )");
        dialog.Type(IDC_ATTRIBUTE_VALUE, "stock");
        // Enter closes the dialog while the focus is still in the edit, so the value has to be
        // taken without a change of focus.
        TapKey(VK_RETURN);
    });
    // A second OK, without a visit to the attribute tab, must not bring back "sales".
    Edit(kChildEnd, [](ModalWindow&) {});
    const Event attribute = Export().Named("SetDBUDA").Only();
    EXPECT_EQ(attribute["value"], "stock");
    EXPECT_EQ(attribute["foreign_id"], kChildEnd);
}

TEST_F(AssociationDialog, ANewAssociationsAttributesBelongToItsParent) {
    schema_.definitions = {{"Reference", "Owner", "nobody"}};
    Create([](ModalWindow& dialog) {
        AddConstant(dialog, "=", "x");
        // The swap makes the second end the parent, so the attribute is exported with the second
        // id.
        dialog.Click(IDC_ASSO_SWAP);
        dialog.Select(IDC_ASSO_TABS, kAttributeTab);
        EXPECT_EQ(dialog.Text(IDC_ATTRIBUTE_VALUE), "nobody");
        dialog.Type(IDC_ATTRIBUTE_VALUE, "stock");
    });
    const Event attribute = Export().Named("SetDBUDA").Only();
    EXPECT_EQ(attribute["value"], "stock");
    EXPECT_EQ(attribute["foreign_id"], kSecondCreated);
}

TEST_F(AssociationDialog, TheContainerMayPaintAndTryToUnloadBeforeTheChangeIsApplied) {
    // The handler runs between the closing of the dialog and the storing of its entries. A repaint
    // must do no harm there, and unloading with SetERD is refused, as the change still needs the
    // loaded schema.
    On("DlgClosed", [this](Event&) {
        Picture::Repainted(Window());
        EXPECT_FALSE(Call("SetERD", 0));
    });
    Edit(kParentEnd, [](ModalWindow& dialog) {
        RemovePair(dialog, 0);
        AddConstant(dialog, "=", "x");
    });
    EXPECT_THAT(PairsOf(Export(), kChildEnd), ElementsAre("=x"));
    EXPECT_TRUE(ScreenIsUpToDate());
}

TEST_F(AssociationDialog, OpensNothingWithoutTablesOrWithoutTwoEnds) {
    Load({});
    // Both calls report success although no dialog opens, and each still ends with
    // EndOfTransmission.
    EXPECT_EQ(Run("newassociation"), true);
    EXPECT_EQ(Run("ShowAssociationDialog", kParentEnd), 1);
    EXPECT_THAT(TakeEvents().Names(), ElementsAre("EndOfTransmission", "EndOfTransmission"));

    schema_.general.viewName = "view";
    // An end whose table is 0 has no table to show. The association sent below lacks its child end
    // from the start.
    Orders().child.table = 0;
    Load(schema_);
    Run("ShowAssociationDialog", kParentEnd);
    ASSERT_TRUE(Send(*this, Association{.id = 41, .parent = {kOrder, {{21}}}}));
    Run("ShowAssociationDialog", 41);
    EXPECT_EQ(Received().Count("DlgOpened"), 0);
}

}  // namespace
}  // namespace velk::test
