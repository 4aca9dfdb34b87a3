/*
 * Loads a small shop schema into the control, drives the table dialog and the dialogs it opens,
 * and compares the events of the next export with what was entered. A test first adjusts schema_,
 * often through customer_, then calls Load, and then Accept, Cancel or Open with a script that
 * runs while the dialog is up. An export reports what has changed since the one before it, so its
 * place in a test decides which steps it covers. In the reported status, 1 stands for new, 2 for
 * changed and 3 for deleted.
 */
#include "resources/dialogs/details.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/table.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCustomer = 1;

// The fields of Customer are chosen for the deletion test: 11 belongs to the primary index, 12 is
// the child side of the association with Region, and 13 and 14 are free. The definitions give a
// file two attributes, "Owner" with the default "nobody" and "Team" with "?". Other tests rely on
// the areas 7 and 8 and on the name "Region" being in use.
Schema Shop() {
    return {
        .definitions = {{"File", "Owner", "nobody"}, {"File", "Team", "?"}},
        .tables = {{.id = kCustomer,
                    .name = "Customer",
                    .dumpName = "cust",
                    .label = "Customers",
                    .description = "Everyone who ever ordered.",
                    .replication = kUnknown,
                    .area = 7,
                    .fields = {{11, "Number"}, {12, "Region"}, {13, "Name"}, {14, "Phone"}},
                    .indexes = {{.id = 15, .name = "Number", .fields = {{11}}, .primary = true}}},
                   {.id = 2, .name = "Region", .dumpName = "region", .x = 20, .fields = {{21}}}},
        .associations = {{.id = 31, .parent = {2, {{21}}}, .child = {kCustomer, {{12}}}}},
        .areas = {{.id = 7, .name = "Data"}, {.id = 8, .name = "Data2"}}};
}

// Opens the dialog for Customer in three ways: Accept and Cancel press the closing button after
// the script, while Open leaves closing to the script.
class TableDialog : public ControlTest {
protected:
    // The script must close the dialog itself, and it must be queued before the command that shows
    // the modal window.
    void Open(Script script) {
        ExpectDialog(std::move(script));
        Run("ShowTableDialog", kCustomer);
    }

    // Without a script this is a bare OK, which tests use to see what the dialog stores when
    // nothing was touched.
    void Accept(Script edit = [](ModalWindow&) {}) { OpenAndEnd(std::move(edit), IDOK); }
    void Cancel(Script edit) { OpenAndEnd(std::move(edit), IDCANCEL); }

    // Makes a new export with each call and insists on exactly one matching event for Customer. A
    // second call would not see the same change again, so tests that need several events keep the
    // result of one Export().
    Event Exported(std::string_view event) {
        return Export().Named(event).With("tab_id", kCustomer).Only();
    }

    Schema schema_ = Shop();
    // Refers into schema_, so it has to be declared after it. Adding tables to the schema could
    // move them and leave this reference dangling.
    Table& customer_ = schema_.tables.front();

private:
    void OpenAndEnd(Script edit, int button) {
        // Capturing by reference works because the script has run by the time Open returns.
        Open([&](ModalWindow& dialog) {
            edit(dialog);
            dialog.Click(button);
        });
    }
};

TEST_F(TableDialog, OkStoresThePropertiesAfterTheDialogHasClosed) {
    Load(schema_);
    Accept([](ModalWindow& dialog) {
        SaveScreenshot("table", dialog.Window());
        // An unknown value is shown as a question mark. The label typed below goes the opposite
        // way: "?" is exported as kUnknown.
        EXPECT_EQ(dialog.Text(IDC_TABLE_REPLICATION), "?");
        EXPECT_EQ(dialog.Text(IDC_TABLE_AREA), "Data");
        EXPECT_FALSE(dialog.IsEnabled(IDC_TABLE_FROZEN));
        dialog.Type(IDC_TABLE_NAME, "Client");
        dialog.Type(IDC_TABLE_DUMP_NAME, "client");
        dialog.Type(IDC_TABLE_LABEL, "?");
        dialog.Type(IDC_TABLE_DESCRIPTION, "One\r\nTwo");
        dialog.Select(IDC_TABLE_AREA, "Data2");
        dialog.Check(IDC_TABLE_HIDDEN);
        // Has to come before the next line: the frozen box was disabled under the type shown at
        // first, and it is ticked after a type has been picked.
        dialog.Select(IDC_TABLE_TYPE, 0);
        dialog.Check(IDC_TABLE_FROZEN);
    });
    // "Modified" after "DlgClosed" shows that storing waits until the dialog is gone. No
    // "CheckName" appears although both names change; the tests that deal with this question set a
    // view name first.
    EXPECT_THAT(TakeEvents().Names(), ElementsAre("DlgOpened", "CheckKeyword", "DlgClosed",
                                                  "Modified", "EndOfTransmission"));

    const Events changes = Export();
    const Event table = changes.Named("SetDBfile1").Only();
    EXPECT_EQ(table["tablename"], "Client");
    EXPECT_EQ(table["dumpfile"], "client");
    EXPECT_EQ(table["label"], kUnknown);
    EXPECT_EQ(table["replication"], kUnknown);
    EXPECT_EQ(table["description"], "One\r\nTwo");
    // The list shows names, the export carries ids: "Data2" is area 8.
    EXPECT_EQ(table["area"], 8);
    EXPECT_EQ(table["hidden"], true);
    EXPECT_EQ(table["frozen"], true);
    EXPECT_EQ(changes.Named("SetDBfile2").Only()["status"], 2);
}

TEST_F(TableDialog, AnAreaThatTheListDoesNotOfferStaysUntilAnotherIsPicked) {
    constexpr int kLogArea = 9;  // not a data area, so not offered
    constexpr int kMissingArea = 12;
    // Present in the schema but of a type that the list leaves out, whereas area 12 does not exist
    // at all. Both must end up as an empty selection.
    schema_.areas.push_back({.id = kLogArea, .name = "Log", .type = 7});
    for (const int area : {kLogArea, kMissingArea}) {
        customer_.area = area;
        Load(schema_);
        // OK is pressed with no area selected. The old number has to survive that, and must not
        // become empty or the first area offered. The export also shows that a bare OK reports the
        // table.
        Accept([](ModalWindow& dialog) { EXPECT_EQ(dialog.Text(IDC_TABLE_AREA), ""); });
        EXPECT_EQ(Exported("SetDBfile1")["area"], area);
    }
    // Goes on from the last round of the loop, where the table is in the missing area 12.
    Accept([](ModalWindow& dialog) { dialog.Select(IDC_TABLE_AREA, "Data2"); });
    EXPECT_EQ(Exported("SetDBfile1")["area"], 8);
}

// The container learns of a new table, of its change and of its deletion from the next export.
TEST_F(TableDialog, ANewTableIsEditedBeforeItIsReported) {
    // The id that the first object created in the control receives, and the one under which the
    // later steps find the table again.
    constexpr int kCreated = Container::kFirstNewId;
    Load(schema_);
    // Performs one step of the table's life and exports right after it, so the returned pair holds
    // what this step alone caused. The first part has the properties, the second the status.
    const auto work = [&](bool create, Script edit, int button) {
        ExpectDialog([&](ModalWindow& dialog) {
            edit(dialog);
            dialog.Click(button);
        });
        create ? Run("newtable") : Run("ShowTableDialog", kCreated);
        const Events changes = Export();
        return std::pair(changes.Named("SetDBfile1").With("tab_id", kCreated),
                         changes.Named("SetDBfile2").With("tab_id", kCreated));
    };
    const auto [created, createdStatus] = work(
        true,
        [](ModalWindow& dialog) {
            dialog.Type(IDC_TABLE_NAME, "Invoice");
            dialog.Type(IDC_TABLE_DUMP_NAME, "invoice");
            dialog.Select(IDC_TABLE_AREA, "Data2");
        },
        IDOK);
    EXPECT_EQ(created.Only()["tablename"], "Invoice");
    EXPECT_EQ(created.Only()["area"], 8);
    // Creation and the edits made in the same dialog arrive together as one new table.
    EXPECT_EQ(createdStatus.Only()["status"], 1);

    // Cancel after a typed label must leave nothing to report. This works as a check because the
    // creation was already exported in the step before.
    const auto [unchanged, unchangedStatus] = work(
        false, [](ModalWindow& dialog) { dialog.Type(IDC_TABLE_LABEL, "x"); }, IDCANCEL);
    EXPECT_THAT(unchanged, IsEmpty());
    const auto [changed, changedStatus] = work(
        false, [](ModalWindow& dialog) { dialog.Type(IDC_TABLE_LABEL, "Bills"); }, IDOK);
    EXPECT_EQ(changed.Only()["label"], "Bills");
    // The table has been reported once, so the next change makes it 2 and no longer 1.
    EXPECT_EQ(changedStatus.Only()["status"], 2);

    ExpectMessage(Message::ConfirmDeleteTables, IDYES);
    EXPECT_EQ(Call("deletetable"), true);
    EXPECT_EQ(Export().Named("SetDBfile2").With("tab_id", kCreated).Only()["status"], 3);
}

TEST_F(TableDialog, AnUnknownIdOpensNothing) {
    Load(schema_);
    // The command returns 1, and the lone "EndOfTransmission" shows that no dialog was announced.
    EXPECT_EQ(Run("ShowTableDialog", 99), 1);
    EXPECT_THAT(TakeEvents().Names(), ElementsAre("EndOfTransmission"));
}

TEST_F(TableDialog, AnInvalidEntryKeepsTheDialogOpen) {
    // Too long for the label. It is loaded and not typed, so that OK meets it in a field the user
    // has not touched.
    customer_.label = std::string(31, 'x');
    Load(schema_);
    Cancel([](ModalWindow& dialog) {
        // Name and label are both wrong at the first OK, but only the name is complained about.
        // The label gets its turn once the name is valid.
        dialog.Type(IDC_TABLE_NAME, "1st");
        ExpectMessage(Message::NameNeedsLetter);
        dialog.Click(IDOK);
        EXPECT_EQ(dialog.FocusedId(), IDC_TABLE_NAME);

        dialog.Type(IDC_TABLE_NAME, "First");
        ExpectDialog([](ModalWindow& tooLong) { tooLong.Click(IDOK); });
        dialog.Click(IDOK);
        EXPECT_EQ(dialog.FocusedId(), IDC_TABLE_LABEL);
    });
    // After two refused attempts and a Cancel, no table event is left in the export.
    EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral"));
    EXPECT_FALSE(Call("GetModified"));
}

TEST_F(TableDialog, RefusedNamesStayWhileTheRestIsStored) {
    // With a view name set, the container is asked about new names through "CheckName"; the
    // handler below refuses whatever is asked.
    schema_.general.viewName = "Sales";
    Load(schema_);
    On("CheckName", [&](Event&) { Put("ok", 0); });
    Accept([](ModalWindow& dialog) {
        // Clashes with the table "Region" despite the capitals. The control finds this by itself,
        // which is why the container receives a single question, the one about the dump name.
        dialog.Type(IDC_TABLE_NAME, "REGION");
        dialog.Type(IDC_TABLE_DUMP_NAME, "Outside");
        dialog.Type(IDC_TABLE_LABEL, "Kept");
        // Both messages are expected in this order when OK is pressed. They do not hold the dialog
        // open: it closes, the two old names stay and the label is stored.
        ExpectMessage(Message::TableNameTaken);
        ExpectMessage(Message::DumpNameTaken);
    });
    const Event question = TakeEvents().Named("CheckName").Only();
    // The dump name is asked about in lower case although "Outside" was typed.
    EXPECT_EQ(question["name_to_check"], "outside");
    EXPECT_EQ(question["Type"], 2);

    const Event table = Exported("SetDBfile1");
    EXPECT_EQ(table["tablename"], "Customer");
    EXPECT_EQ(table["dumpfile"], "cust");
    EXPECT_EQ(table["label"], "Kept");
}

TEST_F(TableDialog, OtherCapitalsNeedNoCheck) {
    schema_.general.viewName = "Sales";
    Load(schema_);
    // Differs from the table's own name in capitals alone. It must not clash with itself, and the
    // new spelling is still stored.
    Accept([](ModalWindow& dialog) { dialog.Type(IDC_TABLE_NAME, "CUSTOMER"); });
    EXPECT_EQ(Received().Count("CheckName"), 0);
    EXPECT_EQ(Exported("SetDBfile1")["tablename"], "CUSTOMER");
}

TEST_F(TableDialog, TheDumpNameFollowsEditsButNotTheFocus) {
    customer_.dumpName = "table12";
    Load(schema_);
    Accept([](ModalWindow& dialog) {
        // Walks through both edits without typing. A handler that filled the dump name whenever
        // the focus left the table name would replace "table12" here.
        dialog.Focus(IDC_TABLE_DUMP_NAME);
        dialog.Focus(IDC_TABLE_NAME);
        EXPECT_EQ(dialog.Text(IDC_TABLE_DUMP_NAME), "table12");
        dialog.Type(IDC_TABLE_NAME, "Wholesalers");
        dialog.Focus(IDC_TABLE_LABEL);
        // The first eight characters of "Wholesalers".
        EXPECT_EQ(dialog.Text(IDC_TABLE_DUMP_NAME), "Wholesal");
        dialog.Type(IDC_TABLE_NAME, "Retailers");
        // An emptied dump name is filled again from the table name by the time OK has stored it:
        // "Retailers" has nine letters and gives "Retailer".
        dialog.Type(IDC_TABLE_DUMP_NAME, "");
    });
    EXPECT_EQ(Exported("SetDBfile1")["dumpfile"], "Retailer");
}

TEST_F(TableDialog, ALinkLocksTheTableUntilItIsDropped) {
    customer_.linkId = 77;
    // The ampersand is there because Windows controls can take it for the mark of a shortcut key;
    // the name must be shown with it.
    customer_.linkTable = "Accounts&Customers";
    customer_.dumpName = "table12";
    Load(schema_);
    Accept([](ModalWindow& dialog) {
        SaveScreenshot("table-linked", dialog.Window());
        EXPECT_EQ(dialog.Text(IDC_TABLE_LINK_NAME), "Accounts&Customers");
        // In the previous test a new name changed the same dump name. A linked table keeps it, and
        // the export has "table12" together with link 77.
        dialog.Type(IDC_TABLE_NAME, "Client");
    });
    const Events renamed = Export();
    EXPECT_EQ(renamed.Named("SetDBfile1").Only()["dumpfile"], "table12");
    EXPECT_EQ(renamed.Named("SetDBfile2").Only()["linkID"], 77);

    Accept([](ModalWindow& dialog) {
        // One warning is queued for three changes of the box. Leaving it with Cancel does not stop
        // the unlinking.
        ExpectDialog([](ModalWindow& warning) {
            EXPECT_EQ(warning.MessageText(), KeyText(Message::TableLinkWarning, 0));
            warning.Click(IDCANCEL);
        });
        for (const bool checked : {false, true, false}) dialog.Check(IDC_TABLE_LINKED, checked);
        // Clearing the box does not unlock these controls while the dialog is open. The link goes
        // with OK, after which the export has -1 in its place.
        for (const int id : {IDC_TABLE_CREATE_FIELD, IDC_TABLE_DELETE_INDEX, IDC_TABLE_AREA,
                             IDC_TABLE_LABEL, IDC_TABLE_TRIGGERS}) {
            EXPECT_FALSE(dialog.IsEnabled(id)) << id;
        }
    });
    EXPECT_EQ(Exported("SetDBfile2")["linkID"], -1);
}

TEST_F(TableDialog, ATypeThatIsNotOfferedStaysUntilAnotherIsPicked) {
    // Takes the type of Customer off the list, so no row is selected. OK must then keep the stored
    // type and not fall back to the first row.
    schema_.general.logical = true;
    Load(schema_);
    Accept([](ModalWindow& dialog) { EXPECT_EQ(dialog.SelectedRow(IDC_TABLE_TYPE), -1); });
    EXPECT_EQ(Exported("SetDBfile1")["tabletype"], "PROGRESS_TABLE");

    Accept([](ModalWindow& dialog) {
        // The list shows a space where the stored type has an underscore: "PROGRESS TEMP-TABLE" is
        // exported as "PROGRESS_TEMP-TABLE".
        dialog.Select(IDC_TABLE_TYPE, "PROGRESS TEMP-TABLE");
        SaveScreenshot("table-temp", dialog.Window());
        EXPECT_FALSE(dialog.IsVisible(IDC_TABLE_DUMP_NAME));
        EXPECT_TRUE(dialog.IsVisible(IDC_TABLE_VALIDATION));
    });
    EXPECT_EQ(Exported("SetDBfile1")["tabletype"], "PROGRESS_TEMP-TABLE");
}

TEST_F(TableDialog, AnUnknownTypeBecomesTheFirstThatIsOffered) {
    // Differs from the test above in that the control does not know this type at all. A bare OK
    // then replaces it.
    customer_.type = "VIEW";
    Load(schema_);
    Accept();
    EXPECT_EQ(Exported("SetDBfile1")["tabletype"], "PROGRESS_TABLE");
}

TEST_F(TableDialog, ATempTableWithTheLinkIdZeroBecomesATableAfterAMessage) {
    customer_.type = "PROGRESS_TEMP-TABLE";
    // Zero is not the value of a dropped link, which is reported as -1.
    customer_.linkId = 0;
    Load(schema_);
    Accept([](ModalWindow& dialog) {
        dialog.Select(IDC_TABLE_TYPE, "PROGRESS TABLE");
        // Queued after the selection because the message belongs to the OK that Accept presses
        // next.
        ExpectMessage(Message::TempTableBecomesTable);
    });
    EXPECT_EQ(Exported("SetDBfile1")["tabletype"], "PROGRESS_TABLE");
}

TEST_F(TableDialog, AnAttributeValueSurvivesEnterAndASecondOk) {
    Load(schema_);
    Open([](ModalWindow& dialog) {
        dialog.Select(IDC_TABLE_TABS, 1);
        // The line of the list joins name and value with tabs; "nobody" is the default from the
        // definition.
        dialog.Select(IDC_ATTRIBUTE_LIST, "Owner\tnobody\t");
        dialog.Type(IDC_ATTRIBUTE_VALUE, "Sales");
        SaveScreenshot("table-attributes", dialog.Window());
        // Sends the command straight to the window, as Enter does, while the edit still has the
        // focus. A click on the button could move the focus first and hide a value that is taken
        // over only when the edit loses it.
        SendMessageA(dialog.Window(), WM_COMMAND, IDOK, 0);
    });
    // The second dialog is accepted untouched and must not put the default back over "Sales". The
    // export comes after both, so it shows the final value.
    Accept();
    const Event value = Export().Named("SetDBUDA").Only();
    EXPECT_EQ(value["foreign_id"], kCustomer);
    EXPECT_EQ(value["name"], "Owner");
    EXPECT_EQ(value["value"], "Sales");
    EXPECT_EQ(value["status"], 2);
}

TEST_F(TableDialog, OnlyAFreeFieldIsDeletedAndCancelDoesNotBringItBack) {
    Load(schema_);
    Cancel([](ModalWindow& dialog) {
        // Selects a line, expects one message with the given answer and presses Delete. The line
        // must match in full: "(i) " marks an indexed field, and four spaces keep the others
        // aligned.
        const auto remove = [&](const char* line, Message message, int answer) {
            dialog.Select(IDC_TABLE_FIELDS, line);
            ExpectMessage(message, answer);
            dialog.Click(IDC_TABLE_DELETE_FIELD);
        };
        remove("(i) Number", Message::FieldIsIndexed, IDOK);
        remove("    Region", Message::FieldIsReferenced, IDOK);
        remove("    Name", Message::ConfirmDeleteField, IDNO);
        remove("    Phone", Message::ConfirmDeleteField, IDYES);
        // "Phone" was the last line, so the selection moves up to the one before it.
        EXPECT_EQ(dialog.Text(IDC_TABLE_FIELDS), "    Name");
    });
    // Of the four attempts only the confirmed one counts as a modification, and the Cancel that
    // follows does not undo it.
    EXPECT_EQ(Received().Count("Modified"), 1);
    const Event field = Exported("SetDBfield2");
    EXPECT_EQ(field["field_id"], 14);
    EXPECT_EQ(field["status"], 3);
}

TEST_F(TableDialog, TheFieldDialogOpensInsideTheBracket) {
    Load(schema_);
    Cancel([](ModalWindow& dialog) {
        const auto name = [](const char* shown, const char* typed) {
            // Captures by value because the script runs at the later click, when the call that
            // queued it has already returned.
            ExpectDialog([=](ModalWindow& field) {
                EXPECT_EQ(field.Text(IDC_FIELD_NAME), shown);
                field.Type(IDC_FIELD_NAME, typed);
                field.Click(IDOK);
            });
        };
        name("Phone", "Mobile");
        dialog.DoubleClick(IDC_TABLE_FIELDS, "    Phone");
        EXPECT_EQ(dialog.Text(IDC_TABLE_FIELDS), "    Mobile");
        name("", "Fax");
        dialog.Click(IDC_TABLE_CREATE_FIELD);
        EXPECT_EQ(dialog.Entries(IDC_TABLE_FIELDS).back(), "    Fax");
    });
    // Three dialogs were open, but only the table dialog is announced to the container; the field
    // dialogs run within its opening and closing.
    EXPECT_EQ(Received().Count("DlgOpened"), 1);
    // "Phone" was changed and "Fax" is new, and both are kept although the table dialog was
    // cancelled.
    EXPECT_THAT(Export().Named("SetDBfield2").Values("status"), ElementsAre(2, 1));
}

TEST_F(TableDialog, DetailsAreReportedEvenAfterCancel) {
    const struct {
        int button;
        int edit;
        const char* text;
        const char* event;
        const char* parameter;
        // A changed trigger gives the table a status of its own, 5, while validation and string
        // attributes count as an ordinary change, 2.
        int tableStatus;
    } cases[] = {
        {IDC_TABLE_TRIGGERS, IDC_TRIGGER_FILE, "create.p", "SetDBfiletrigger", "filename", 5},
        {IDC_TABLE_VALIDATION, IDC_VALIDATION_EXPRESSION, "Number > 0", "SetDBfile1", "expression",
         2},
        {IDC_TABLE_STRING_ATTRS, IDC_TABLE_ATTRS_LABEL, "R12", "SetDBfile1", "labelattr", 2},
    };
    Load(schema_);
    for (const auto& detail : cases) {
        SCOPED_TRACE(detail.text);
        // The outer dialog is cancelled in both passes; the button given here decides about the
        // inner one. Earlier events are taken out first, so the count covers this pass alone.
        const auto enter = [&](int button) {
            TakeEvents();
            Cancel([&](ModalWindow& dialog) {
                ExpectDialog([&](ModalWindow& inner) {
                    inner.Type(detail.edit, detail.text);
                    inner.Click(button);
                });
                dialog.Click(detail.button);
            });
            return Received().Count("Modified");
        };
        EXPECT_EQ(enter(IDCANCEL), 0);
        EXPECT_THAT(Export().Named("SetDBfile2"), IsEmpty());

        EXPECT_EQ(enter(IDOK), 1);
        const Events changes = Export();
        EXPECT_EQ(changes.Named(detail.event).Only()[detail.parameter], detail.text);
        EXPECT_EQ(changes.Named("SetDBfile2").Only()["status"], detail.tableStatus);
    }
}

TEST_F(TableDialog, DetailsAreChangedAndRemoved) {
    customer_.triggers = {{"CREATE", "old code", "create.p"}, {"WRITE", "code", "write.p"}};
    customer_.validation = "Number > 0";
    customer_.labelAttribute = "R12";
    Load(schema_);
    Accept([](ModalWindow& dialog) {
        ExpectDialog([](ModalWindow& triggers) {
            // Typed without choosing an event first: the code goes to the "CREATE" trigger, as the
            // export below confirms.
            triggers.Type(IDC_TRIGGER_CODE, "new code");
            triggers.Click(IDC_TRIGGER_STORE);
            triggers.Select(IDC_TRIGGER_EVENT, "WRITE");
            ExpectMessage(Message::ConfirmDeleteTrigger, IDYES);
            triggers.Click(IDC_TRIGGER_DELETE);
            // Storing and deleting took effect at their own buttons, so leaving with Cancel does
            // not take them back.
            triggers.Click(IDCANCEL);
        });
        dialog.Click(IDC_TABLE_TRIGGERS);
        for (const auto& [button, edit] :
             {std::pair(IDC_TABLE_VALIDATION, IDC_VALIDATION_EXPRESSION),
              std::pair(IDC_TABLE_STRING_ATTRS, IDC_TABLE_ATTRS_LABEL)}) {
            ExpectDialog([edit](ModalWindow& inner) {
                inner.Type(edit, "?");
                inner.Click(IDOK);
            });
            dialog.Click(button);
        }
    });
    // The triggers, the validation and the string attributes together make one modification when
    // the table dialog is accepted.
    EXPECT_EQ(Received().Count("Modified"), 1);

    const Events changes = Export();
    const Events triggers = changes.Named("SetDBfiletrigger");
    EXPECT_THAT(triggers.Values("status"), ElementsAre(2, 3));
    EXPECT_EQ(triggers.With("event", "CREATE").Only()["sourcecode"], "new code");
    EXPECT_EQ(changes.Named("SetDBfile1").Only()["expression"], kUnknown);
    EXPECT_EQ(changes.Named("SetDBfile1").Only()["labelattr"], kUnknown);
}

TEST_F(TableDialog, ALineKeepsItsFieldWhenTheContainerAddsAnother) {
    Load(schema_);
    Cancel([&](ModalWindow& dialog) {
        dialog.Select(IDC_TABLE_FIELDS, "    Name");
        // The field arrives while "Name" is selected, and its order of 1 can shift the rows. A
        // deletion that went by row number might then hit a neighbour; the export must still name
        // field 13.
        Send(*this, kCustomer, Field{.id = 19, .order = 1});
        ExpectMessage(Message::ConfirmDeleteField, IDYES);
        dialog.Click(IDC_TABLE_DELETE_FIELD);
    });
    EXPECT_EQ(Export().Named("SetDBfield2").With("status", 3).Only()["field_id"], 13);
}

}  // namespace
}  // namespace velk::test
