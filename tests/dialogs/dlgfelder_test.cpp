// The field dialog, worked as a user would and judged by what the container then receives.
#include "resources/dialogs/details.h"
#include "resources/dialogs/field.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTable = 1;
constexpr int kNumber = 11;
constexpr int kName = 12;
// Passed as the field's id, this opens the dialog for a new field.
constexpr int kNew = -1;
constexpr int kCreated = Container::kFirstNewId;

using Values = std::vector<std::pair<const char*, Value>>;

class FieldDialog : public ControlTest {
protected:
    // Makes the fields editable for each test. The read-only test puts the property back to false
    // before it opens the dialog.
    FieldDialog() { Put("edit", true); }

    // The references lead into schema_, so they serve to prepare a test before its first dialog.
    // After that the control has its own state, and changes here have no effect without another
    // Load.
    Table& Customer() { return schema_.tables[0]; }
    Field& Name() { return Customer().fields[1]; }

    // Leaves the closing to the script; Edit and Inspect add the button. The schema is loaded with
    // the first dialog and not again, so several dialogs in one test build on each other.
    void Open(int field, Script script) {
        if (!std::exchange(loaded_, true)) Load(schema_);
        ExpectDialog(std::move(script));
        Run("ShowFieldDialog", kTable, field);
    }

    // The script is captured by reference, which holds because Run does not return before the
    // dialog is closed.
    void Edit(int field, const Script& script) {
        Open(field, [&](ModalWindow& dialog) {
            script(dialog);
            dialog.Click(IDOK);
        });
    }

    // Ends with Cancel. Whatever is exported afterwards was stored by something other than OK,
    // such as the question on leaving a field.
    void Inspect(int field, const Script& script) {
        Open(field, [&](ModalWindow& dialog) {
            script(dialog);
            dialog.Click(IDCANCEL);
        });
    }

    // Exports, and compares the parameters of the field's two events.
    Events ExpectReported(int field, const Values& values) {
        // A field is exported as two events that share its parameters between them. Each name is
        // looked up in the first event's type and otherwise taken from the second, so the tests
        // need not know where a parameter belongs.
        const Events events = Export();
        const Event first = events.Named("SetDBfield1").With("field_id", field).Only();
        const Event second = events.Named("SetDBfield2").With("field_id", field).Only();
        for (const auto& [parameter, value] : values) {
            const bool inFirst = std::ranges::count(first.type->parameters, parameter) > 0;
            EXPECT_EQ((inFirst ? first : second)[parameter], value) << parameter;
        }
        // The export is handed on for checks of what goes with the field, such as its trigger or
        // its attribute values.
        return events;
    }

    // Plays the container's part when the dialog asks for code pages or collations, as lists
    // separated by commas. An empty list is answered as a failure, with ok at 0. The handler
    // outlives this call, so it keeps copies of both texts.
    void AnswerLists(const std::string& codePages, const std::string& collations) {
        On("GetString", [=, this](Event& event) {
            const std::string& list = event["key"] == "codepage" ? codePages : collations;
            Put("retparam", list);
            Put("ok", list.empty() ? 0 : 1);
        });
    }

    Schema schema_{.tables = {{.id = kTable,
                               .name = "Customer",
                               .fields = {{kNumber, "Number"}, {kName, "Name", "character"}}}},
                   .areas = {{.id = 7, .name = "Data"}, {.id = 8, .name = "Data2"}}};

private:
    bool loaded_ = false;
};

// The inner dialog is lined up before the click that opens it. The click returns when the script
// and its OK are done, so the outer dialog can be worked on at once.
void ClickAndWork(ModalWindow& dialog, int button, const Script& script) {
    ExpectDialog([&](ModalWindow& inner) {
        script(inner);
        inner.Click(IDOK);
    });
    dialog.Click(button);
}

TEST_F(FieldDialog, CreatesAFieldWithTheDefaults) {
    Load(schema_);
    ExpectDialog([](ModalWindow& dialog) {
        // Nothing is typed before these checks, so they describe the dialog as the user first sees
        // it: the focus in the name, and the line for a new field below the existing ones.
        EXPECT_EQ(dialog.Caption(), "Customer - 1.4.0");
        EXPECT_EQ(dialog.FocusedId(), IDC_FIELD_NAME);
        EXPECT_THAT(dialog.Entries(IDC_FIELD_NAVIGATION),
                    ElementsAre("    Number", "    Name", "newfield"));
        dialog.Type(IDC_FIELD_NAME, "City");
        dialog.Click(IDOK);
    });
    EXPECT_TRUE(Run("CreateNewField", kTable));
    // The name is checked against the keywords before an id is fetched, so a refused name uses up
    // no id. Unlike the association dialog, this one reports neither DlgOpened nor DlgClosed.
    EXPECT_THAT(Received().Names(),
                ElementsAre("GetString", "CheckKeyword", "GetID", "Modified", "EndOfTransmission"));
    // The order follows the last loaded field, which has 20, with a step of ten. An untouched
    // label is unknown, while an untouched initial value is the empty text.
    ExpectReported(kCreated, {{"fieldname", "City"},
                              {"datatype", "character"},
                              {"format", "X(8)"},
                              {"label", kUnknown},
                              {"initial", ""},
                              {"order", 30},
                              {"decimals", -1},
                              {"sqlwidth", -1},
                              {"area", -1},
                              {"lobsize", kUnknown},
                              {"status", 1}});
}

TEST_F(FieldDialog, AnUnknownTableOpensNothingAndAnUnknownFieldANewOne) {
    Inspect(99, [](ModalWindow& dialog) { EXPECT_EQ(dialog.Text(IDC_FIELD_ORDER), "30"); });
    TakeEvents();
    // No dialog is lined up, because none may open. The call still returns 1 and ends its
    // transmission.
    EXPECT_EQ(Run("ShowFieldDialog", 99, kName), 1);
    EXPECT_THAT(Received().Names(), ElementsAre("EndOfTransmission"));
}

TEST_F(FieldDialog, StoresEveryEntryOfAnArrayAndNothingWhenUntouched) {
    Edit(kName, [](ModalWindow& dialog) {
        // The type has to come first, because choosing it fills in the format that goes with it
        // and would overwrite one typed before.
        dialog.Select(IDC_FIELD_TYPE, "decimal");
        EXPECT_EQ(dialog.Text(IDC_FIELD_FORMAT), "->>,>>9.99");
        dialog.Type(IDC_FIELD_NAME, "Sales");
        dialog.Type(IDC_FIELD_FORMAT, ">>9");
        dialog.Type(IDC_FIELD_LABEL, "?");
        dialog.Type(IDC_FIELD_COLUMN_LABEL, "Column");
        dialog.Type(IDC_FIELD_INITIAL, "5");
        dialog.Type(IDC_FIELD_ORDER, "5");
        dialog.Type(IDC_FIELD_DECIMALS, "3");
        dialog.Type(IDC_FIELD_SQL_WIDTH, "17");
        dialog.Type(IDC_FIELD_HELP_TEXT, "Help");
        dialog.Type(IDC_FIELD_DESCRIPTION, "One\r\nTwo");
        dialog.Check(IDC_FIELD_MANDATORY);
        // Checking the box proposes a count of 1, which is then typed over.
        dialog.Check(IDC_FIELD_EXTENT);
        EXPECT_EQ(dialog.Text(IDC_FIELD_EXTENT_COUNT), "1");
        dialog.Type(IDC_FIELD_EXTENT_COUNT, "12");
    });
    ExpectReported(kName, {{"fieldname", "Sales"},
                           {"datatype", "decimal"},
                           {"format", ">>9"},
                           {"label", kUnknown},
                           {"collabel", "Column"},
                           {"initial", "5"},
                           {"order", 5},
                           {"decimals", 3},
                           {"sqlwidth", 17},
                           {"helptext", "Help"},
                           {"description", "One\r\nTwo"},
                           {"mandatory", true},
                           {"extent", 12},
                           {"status", 2}});

    TakeEvents();
    // With order 5 the field has moved ahead of Number and is now in row 0. OK without a change
    // reports no modification and exports no field.
    Edit(kName,
         [](ModalWindow& dialog) { EXPECT_EQ(dialog.SelectedRow(IDC_FIELD_NAVIGATION), 0); });
    EXPECT_EQ(Received().Count("Modified"), 0);
    EXPECT_THAT(Export().Named("SetDBfield1"), IsEmpty());
}

TEST_F(FieldDialog, CreatesLargeObjects) {
    Edit(kNew, [](ModalWindow& dialog) {
        dialog.Type(IDC_FIELD_NAME, "Photo");
        dialog.Select(IDC_FIELD_TYPE, "BLOB");
        dialog.Select(IDC_FIELD_AREA, "Data");
        // The size is brought to its short form, "2K", and gives the SQL width: 2 * 1024 = 2048.
        dialog.Type(IDC_FIELD_LOB_SIZE, "2kb");
    });
    ExpectReported(kCreated, {{"area", 7},
                              {"lobsize", "2K"},
                              {"sqlwidth", 2048},
                              {"clobtype", -1},
                              {"charset", kUnknown}});

    AnswerLists("* Use DB Code Page,UTF-8", "BASIC,GERMAN9");
    Edit(kCreated, [](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_FIELD_AREA), "Data");
        // The new type brings its own size of 100M in place of the 2K stored before, while the
        // area is kept. The code page is left at the first entry of the list, and the clob type is
        // then 2.
        dialog.Select(IDC_FIELD_TYPE, "CLOB");
    });
    ExpectReported(kCreated, {{"lobsize", "100M"}, {"clobtype", 2}, {"collation", "BASIC"}});

    Edit(kCreated, [this](ModalWindow& dialog) {
        dialog.Select(IDC_FIELD_CODE_PAGE, "UTF-8");
        // The collations depend on the code page, so choosing one asks the container again and
        // names the page in attr. With a page chosen by name the clob type becomes 1.
        EXPECT_EQ(Received().Named("GetString").back()["attr"], "UTF-8");
        dialog.Select(IDC_FIELD_COLLATION, "GERMAN9");
    });
    ExpectReported(kCreated, {{"charset", "UTF-8"}, {"clobtype", 1}, {"collation", "GERMAN9"}});
}

TEST_F(FieldDialog, KeepsWhatItsListsDoNotOffer) {
    // None of this is on offer: "dec" is not a type in the list, area 12 does not exist in the
    // schema, and the lists below lack FRENCH.
    Customer().fields = {
        {.id = kNumber, .type = "dec", .decimals = 4, .sqlWidth = 19},
        {.id = kName,
         .type = "CLOB",
         .area = 12,
         .lobSize = "1M",
         .clobType = 2,
         .codePage = "ISO8859-1",
         .collation = "FRENCH"},
    };
    // A change to the name alone makes the field count as changed, so that it is exported with all
    // the values that the dialog could not show.
    const auto rename = [](ModalWindow& dialog) {
        dialog.Type(IDC_FIELD_NAME, dialog.Text(IDC_FIELD_NAME) + "x");
    };
    Edit(kNumber, rename);
    ExpectReported(kNumber, {{"datatype", "dec"}, {"decimals", 4}, {"sqlwidth", 19}});
    // The unlisted type is kept just until another one is chosen.
    Edit(kNumber, [](ModalWindow& dialog) { dialog.Select(IDC_FIELD_TYPE, "date"); });
    ExpectReported(kNumber, {{"datatype", "date"}});

    // The three lists are an empty one, one without the field's page, and one whose entry merely
    // begins like it. ISO8859-15 must not be taken for ISO8859-1.
    for (const char* codePages : {"", "UTF-8", "ISO8859-15"}) {
        AnswerLists(codePages, "BASIC");
        Edit(kName, rename);
        ExpectReported(
            kName,
            {{"charset", "ISO8859-1"}, {"clobtype", 2}, {"collation", "FRENCH"}, {"area", 12}});
    }
}

TEST_F(FieldDialog, AnIntegerGrowsWithoutLosingItsFormat) {
    Edit(kNumber, [](ModalWindow& dialog) {
        // The detour through date must not cost the field its format: with int64 it still reports
        // the x(8) that it had before.
        dialog.Select(IDC_FIELD_TYPE, "date");
        dialog.Select(IDC_FIELD_TYPE, "int64");
    });
    ExpectReported(kNumber, {{"datatype", "int64"}, {"format", "x(8)"}});
}

// A drop-down list reports it when the entry that it shows is picked again. That is no new choice,
// so neither the stored values nor the defaults of the type replace what was typed.
TEST_F(FieldDialog, PickingTheShownTypeAgainKeepsWhatWasTyped) {
    const struct {
        int field;
        const char* name;
        // A new field is opened as -1 but exported under the id that the container gave it, so the
        // two numbers are kept apart.
        int reported;
    } cases[] = {{kName, "Title", kName}, {kNew, "Subtitle", kCreated}};
    for (const auto& [field, name, reported] : cases) {
        Edit(field, [name](ModalWindow& dialog) {
            dialog.Type(IDC_FIELD_NAME, name);
            dialog.Type(IDC_FIELD_FORMAT, "X(30)");
            // Both fields show this type already, one because it was loaded so and the other
            // because new fields start with it.
            dialog.Select(IDC_FIELD_TYPE, "character");
            EXPECT_EQ(dialog.Text(IDC_FIELD_NAME), name);
            EXPECT_EQ(dialog.Text(IDC_FIELD_FORMAT), "X(30)");
        });
        ExpectReported(reported, {{"fieldname", name}, {"format", "X(30)"}});
    }
}

// A click below the last line may be reported with no line selected. That too leads to a new
// field, and asks first, as the new-field line does.
TEST_F(FieldDialog, LeavingThroughNoLineAsksToSaveToo) {
    Inspect(kName, [](ModalWindow& dialog) {
        dialog.Type(IDC_FIELD_LABEL, "Kept");
        const HWND list = GetDlgItem(dialog.Window(), IDC_FIELD_NAVIGATION);
        // Setting the selection by message sends no notification, so the one that a click would
        // cause follows by hand. The index -1 clears the selection.
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        ExpectMessage(Message::ConfirmSaveField, IDYES);
        SendMessageA(dialog.Window(), WM_COMMAND, MAKEWPARAM(IDC_FIELD_NAVIGATION, LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
        EXPECT_EQ(dialog.Text(IDC_FIELD_NAME), "");
        EXPECT_EQ(dialog.SelectedRow(IDC_FIELD_NAVIGATION), -1);
    });
    // Yes has stored the label, although Inspect then cancels the dialog.
    ExpectReported(kName, {{"label", "Kept"}});
}

// A data type without a layout of its own changes neither the count edit nor its text.
TEST_F(FieldDialog, ANewFieldKeepsItsCountEditForATypeWithoutLayout) {
    Customer().type = "PROGRESS_TEMP-TABLE";
    // The count edit has a second, fixed form, which this test expects to stay hidden. The count
    // of 3 typed after the change of type is stored.
    Edit(kNew, [](ModalWindow& dialog) {
        dialog.Type(IDC_FIELD_NAME, "Row");
        dialog.Select(IDC_FIELD_TYPE, "rowid");
        EXPECT_TRUE(dialog.IsVisible(IDC_FIELD_EXTENT_COUNT));
        EXPECT_FALSE(dialog.IsVisible(IDC_FIELD_FIXED_EXTENT_COUNT));
        dialog.Type(IDC_FIELD_EXTENT_COUNT, "3");
    });
    ExpectReported(kCreated, {{"datatype", "rowid"}, {"extent", 3}});
}

TEST_F(FieldDialog, RefusesInvalidEntriesAndLeavesThemStanding) {
    // The container decides what a keyword is: ok at 0 refuses the name.
    On("CheckKeyword",
       [this](Event& event) { Put("ok", event["word_to_check"] == "select" ? 0 : 1); });
    Inspect(kNew, [](ModalWindow& dialog) {
        // Types a text, clicks OK and expects one box, after which the text still stands. Without
        // a message the box is just closed and its text not compared.
        const auto refuses = [&](int edit, const char* text, std::optional<Message> message) {
            dialog.Type(edit, text);
            if (message) ExpectMessage(*message);
            if (!message) ExpectDialog([](ModalWindow& box) { box.Click(IDOK); });
            dialog.Click(IDOK);
            EXPECT_EQ(dialog.Text(edit), text);
        };
        refuses(IDC_FIELD_NAME, "", Message::FieldNameMissing);
        refuses(IDC_FIELD_NAME, "1st", Message::NameNeedsLetter);
        refuses(IDC_FIELD_NAME, "a+b", Message::NameHasSpecialCharacter);
        refuses(IDC_FIELD_NAME, "select", Message::NameIsKeyword);
        // The table has the field Name, and capitals make no difference between two names.
        refuses(IDC_FIELD_NAME, "NAME", Message::FieldNameTaken);
        // A valid name is needed first, or the name would be refused before the order is looked
        // at. The same goes for the order when the name is tried again.
        dialog.Type(IDC_FIELD_NAME, "City");
        refuses(IDC_FIELD_ORDER, "20", Message::FieldOrderTaken);
        dialog.Type(IDC_FIELD_ORDER, "30");
        dialog.Type(IDC_FIELD_NAME, std::string(40, 'n'));
        // The edit itself stops at 32 characters, so a longer name does not get as far as a box.
        EXPECT_EQ(dialog.Text(IDC_FIELD_NAME).size(), 32u);
        refuses(IDC_FIELD_ORDER, "70000", std::nullopt);
    });
    EXPECT_EQ(Received().Count("Modified"), 0);
    EXPECT_THAT(Export().Named("SetDBfield1"), IsEmpty());
}

TEST_F(FieldDialog, NothingIsStoredFromADialogThatTheContainerDestroyed) {
    Open(kName, [this](ModalWindow& dialog) {
        // The container destroys the window in the midst of OK, from within the event that checks
        // the name. After that the control may neither read the edits nor store anything, although
        // the name itself was accepted.
        On("CheckKeyword", [&](Event&) {
            Put("ok", 1);
            DestroyWindow(dialog.Window());
        });
        dialog.Type(IDC_FIELD_NAME, "Renamed");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(Received().Count("Modified"), 0);
    EXPECT_THAT(Export().Named("SetDBfield1"), IsEmpty());
    // A modal dialog disables the frame, and that has to be undone even when the dialog was
    // destroyed from outside.
    EXPECT_TRUE(IsWindowEnabled(Frame()));
}

TEST_F(FieldDialog, AFieldInUseKeepsItsType) {
    Customer().indexes = {{.id = 21, .fields = {{kName}}}};
    schema_.tables.push_back({.id = 2, .x = 20, .fields = {{13}}});
    // An association takes up two ids, one for each end, so the next one begins at 33.
    for (const int id : {31, 33}) {
        schema_.associations.push_back(
            {.id = id, .parent = {kTable, {{kNumber}}}, .child = {2, {{13}}}});
    }
    Inspect(kNumber, [](ModalWindow& dialog) {
        dialog.Select(IDC_FIELD_TYPE, "date");
        // There is one refusal for each association that uses the field, so two boxes follow a
        // single OK.
        ExpectMessage(Message::TypeOfReferencedField);
        ExpectMessage(Message::TypeOfReferencedField);
        dialog.Click(IDOK);
    });
    Inspect(kName, [](ModalWindow& dialog) {
        // The index holds the field to its case sensitivity as well, whichever type is selected.
        EXPECT_FALSE(dialog.IsEnabled(IDC_FIELD_CASE_SENSITIVE));
        dialog.Select(IDC_FIELD_TYPE, "CLOB");
        EXPECT_FALSE(dialog.IsEnabled(IDC_FIELD_CASE_SENSITIVE));
        ExpectMessage(Message::TypeOfIndexedField);
        dialog.Click(IDOK);
    });
}

// Capitals alone make no other type, so they do not count as a change to an indexed field; the
// list's spelling is stored all the same.
TEST_F(FieldDialog, AnIndexedFieldTakesTheListsCapitals) {
    Name().type = "CHARACTER";
    Customer().indexes = {{.id = 21, .fields = {{kName}}}};
    Edit(kName, [](ModalWindow& dialog) {
        // The box shows the list's spelling, though the field was loaded in capitals. OK then
        // raises no question about the index.
        EXPECT_EQ(dialog.Text(IDC_FIELD_TYPE), "character");
        dialog.Type(IDC_FIELD_LABEL, "Relabelled");
    });
    ExpectReported(kName, {{"datatype", "character"}, {"label", "Relabelled"}});
}

// A table of a kind that the control does not know offers one data type, which is then the one.
TEST_F(FieldDialog, TheOnlyTypeOnOfferIsChosen) {
    Customer().type = "UNKNOWN_TABLE_TYPE";
    Edit(kNew, [](ModalWindow& dialog) {
        EXPECT_THAT(dialog.Entries(IDC_FIELD_TYPE), ElementsAre("Field"));
        EXPECT_EQ(dialog.Text(IDC_FIELD_TYPE), "Field");
        dialog.Type(IDC_FIELD_NAME, "City");
    });
    ExpectReported(kCreated, {{"fieldname", "City"}, {"datatype", "Field"}});
}

TEST_F(FieldDialog, SwitchingAsksAndSavesForGood) {
    Inspect(kName, [](ModalWindow& dialog) {
        // Lines up the question, and the refusal if one is due, before the selection that brings
        // them. A refusal follows when Yes meets an entry that cannot be stored.
        const auto leave = [&](int row, int answer, std::optional<Message> refusal = {}) {
            ExpectMessage(Message::ConfirmSaveField, answer);
            if (refusal) ExpectMessage(*refusal);
            dialog.Select(IDC_FIELD_NAVIGATION, row);
        };
        dialog.Type(IDC_FIELD_LABEL, "Dropped");
        // No drops the label and goes on to Number in row 0, whose edits the next lines fill.
        leave(0, IDNO);

        dialog.Type(IDC_FIELD_LABEL, "Kept");
        dialog.Type(IDC_FIELD_ORDER, "20");
        // Order 20 belongs to Name, so saving fails. The list goes back to row 0, and what was
        // typed is still there.
        leave(1, IDYES, Message::FieldOrderTaken);
        EXPECT_EQ(dialog.SelectedRow(IDC_FIELD_NAVIGATION), 0);
        EXPECT_EQ(dialog.Text(IDC_FIELD_LABEL), "Kept");

        dialog.Type(IDC_FIELD_ORDER, "40");
        // Number is saved with order 40 and now comes after Name. Row 1 meant Name when it was
        // selected, so Name is what opens, although it now stands in row 0.
        leave(1, IDYES);
        EXPECT_EQ(dialog.Text(IDC_FIELD_NAME), "Name");
        EXPECT_EQ(dialog.SelectedRow(IDC_FIELD_NAVIGATION), 0);

        dialog.Select(IDC_FIELD_NAVIGATION, 1);
        // A new field takes over the type of the field shown before, here integer, but with the
        // format that goes with the type, not the x(8) of Number.
        dialog.Select(IDC_FIELD_NAVIGATION, "newfield");
        EXPECT_EQ(dialog.Text(IDC_FIELD_TYPE), "integer");
        EXPECT_EQ(dialog.Text(IDC_FIELD_FORMAT), "->,>>>,>>9");
        // The nameless new field cannot be saved, so the dialog stays with it until Inspect
        // cancels.
        leave(0, IDYES, Message::FieldNameMissing);
    });
    // One field event in the whole export shows that neither the dropped label of Name nor the
    // refused new field was stored.
    EXPECT_EQ(ExpectReported(kNumber, {{"label", "Kept"}}).Count("SetDBfield1"), 1);
}

TEST_F(FieldDialog, ALinkFixesTheTypeUntilItIsGivenUp) {
    // Zero counts as a link here; a field without one has -1, as the export at the end shows.
    Name().linkId = 0;
    Name().linkTable = "Person";
    Edit(kName, [](ModalWindow& dialog) {
        EXPECT_EQ(dialog.Text(IDC_FIELD_LINK_NAME), "Person");
        SaveScreenshot("field-linked", dialog.Window());
        for (const int id : {IDC_FIELD_TYPE, IDC_FIELD_EXTENT, IDC_FIELD_EXTENT_COUNT}) {
            EXPECT_FALSE(dialog.IsEnabled(id)) << id;
        }
        // A single box is lined up for three changes of the check box: giving up the link warns
        // the first time and not again within the same dialog.
        ExpectDialog([](ModalWindow& box) {
            EXPECT_EQ(box.MessageText(), KeyText(Message::FieldLinkWarning, 0));
            EXPECT_EQ(box.Caption(), "velk");
            EXPECT_EQ(GetWindow(box.Window(), GW_OWNER), nullptr);
            EXPECT_TRUE(box.Has(IDCANCEL));
            box.Click(IDOK);
        });
        for (const bool linked : {false, true, false}) dialog.Check(IDC_FIELD_LINKED, linked);
    });
    ExpectReported(kName, {{"linkID", -1}, {"status", 2}});
}

TEST_F(FieldDialog, ALinkedTableOffersNeitherOkNorTheLinkBox) {
    Customer().linkId = 5;
    Name().linkId = 6;
    // The table's own link disables OK, so the dialog is left with Cancel.
    Inspect(kName, [](ModalWindow& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(IDOK));
        EXPECT_FALSE(dialog.IsVisible(IDC_FIELD_LINKED));
    });
}

TEST_F(FieldDialog, ReadOnlySwitchesWithoutAsking) {
    // Replaces what the constructor put. A field that cannot be saved needs no question on
    // leaving, so the typed label is lost without a box.
    Put("edit", false);
    Inspect(kName, [](ModalWindow& dialog) {
        dialog.Type(IDC_FIELD_LABEL, "Dropped");
        dialog.Select(IDC_FIELD_NAVIGATION, 0);
        EXPECT_EQ(dialog.Text(IDC_FIELD_NAME), "Number");
    });
    EXPECT_THAT(Export().Named("SetDBfield1"), IsEmpty());
}

TEST_F(FieldDialog, AttributeValuesSurviveEnterAndASecondSave) {
    schema_.definitions = {{"Field", "Colour", "red"}};
    // Builds a script that turns to the attribute tab and types the value, so that it can serve an
    // existing field and a new one alike.
    const auto type = [](const char* value) {
        return [value](ModalWindow& dialog) {
            dialog.Select(IDC_FIELD_TABS, 1);
            dialog.Type(IDC_ATTRIBUTE_VALUE, value);
        };
    };
    // The script closes the dialog itself, so Open is used here and not Edit.
    Open(kName, [&](ModalWindow& dialog) {
        type("RED")(dialog);
        SaveScreenshot("field-attributes", dialog.Window());
        SendMessageA(dialog.Window(), WM_COMMAND, IDOK, 0);  // as Enter does: the focus stays
    });
    // A save that does not touch the attribute tab must leave the stored value as it is.
    Edit(kName, [](ModalWindow& dialog) { dialog.Type(IDC_FIELD_LABEL, "Second"); });
    Edit(kNew, [&](ModalWindow& dialog) {
        dialog.Type(IDC_FIELD_NAME, "City");
        type("blue")(dialog);
    });
    const Events values = Export().Named("SetDBUDA");
    EXPECT_THAT(values.Values("foreign_id"), ElementsAre(kName, kCreated));
    // "RED" differs from the definition's "red" by its capitals alone and is stored all the same.
    EXPECT_THAT(values.Values("value"), ElementsAre("RED", "blue"));
}

TEST_F(FieldDialog, TheFurtherDialogsReachTheFieldOnlyWhenItIsSaved) {
    const auto workAll = [](ModalWindow& dialog) {
        // The name is typed before the trigger dialog opens, because the proposed trigger code is
        // built from it.
        dialog.Type(IDC_FIELD_NAME, "Title");
        ClickAndWork(dialog, IDC_FIELD_TRIGGERS,
                     [](ModalWindow& inner) { inner.Type(IDC_TRIGGER_FILE, "title.p"); });
        ClickAndWork(dialog, IDC_FIELD_VALIDATION, [](ModalWindow& inner) {
            inner.Type(IDC_VALIDATION_EXPRESSION, "Title <> ?");
            inner.Type(IDC_VALIDATION_MESSAGE, "?");
        });
        ClickAndWork(dialog, IDC_FIELD_STRING_ATTRS,
                     [](ModalWindow& inner) { inner.Type(IDC_FIELD_ATTRS_FORMAT, "R12"); });
        ClickAndWork(dialog, IDC_FIELD_VIEW_AS,
                     [](ModalWindow& inner) { inner.Type(IDC_VIEW_AS_PHRASE, "VIEW-AS TEXT"); });
    };
    // Each inner dialog is closed with OK and the field with Cancel. The inner entries wait in the
    // field dialog, so nothing may reach the export.
    Inspect(kName, workAll);
    EXPECT_THAT(Export().Named("SetDBfield1"), IsEmpty());

    Edit(kName, workAll);
    const Events events = ExpectReported(kName, {{"expression", "Title <> ?"},
                                                 {"message", kUnknown},
                                                 {"attformat", "R12"},
                                                 {"viewasphrase", "VIEW-AS TEXT"}});
    const Event trigger = events.Named("SetDBfieldtrigger").Only();
    // Nobody typed this code. It names the field Title, which was not yet stored when the trigger
    // dialog opened.
    EXPECT_EQ(trigger["sourcecode"], "TRIGGER PROCEDURE FOR ASSIGN OF Customer.Title.");
    EXPECT_EQ(trigger["filename"], "title.p");
    EXPECT_EQ(trigger["status"], 1);
}

TEST_F(FieldDialog, ATriggerDeletedOnTheWayToALargeObjectIsReported) {
    Name().trigger = Trigger{.code = "code", .file = "name.p"};
    Edit(kName, [](ModalWindow& dialog) {
        ClickAndWork(dialog, IDC_FIELD_TRIGGERS, [](ModalWindow& inner) {
            ExpectMessage(Message::ConfirmDeleteTrigger, IDYES);
            inner.Click(IDC_TRIGGER_DELETE);
        });
        // A large object has no use for the trigger button, which is disabled for this type in an
        // ordinary table. The deletion made before must be reported nevertheless, with status 3.
        dialog.Select(IDC_FIELD_TYPE, "BLOB");
    });
    EXPECT_EQ(Export().Named("SetDBfieldtrigger").Only()["status"], 3);
}

TEST_F(FieldDialog, TheFurtherDialogsChangeAndRemoveWhatTheFieldHolds) {
    schema_.definitions = {{"Field", "Colour", "red"}};
    Name().trigger = Trigger{.code = "old", .file = "name.p"};
    Name().validation = "Name <> ''";
    Name().validationMessage = "Say it";
    Name().formatAttribute = "R";
    Name().viewAs = "VIEW-AS TEXT";
    Name().attributes = {{"Colour", "blue"}};
    Edit(kName, [](ModalWindow& dialog) {
        // This dialog is left with Cancel, so ClickAndWork does not fit. The store button has
        // taken over the code by then, and the export shows it as changed.
        ExpectDialog([](ModalWindow& inner) {
            inner.Type(IDC_TRIGGER_CODE, "changed");
            inner.Click(IDC_TRIGGER_STORE);
            inner.Click(IDCANCEL);
        });
        dialog.Click(IDC_FIELD_TRIGGERS);
        ClickAndWork(dialog, IDC_FIELD_VALIDATION, [](ModalWindow& inner) {
            EXPECT_EQ(inner.Text(IDC_VALIDATION_MESSAGE), "Say it");
            // A question mark makes the text unknown, while an emptied edit gives the empty text.
            // The export keeps the two apart.
            inner.Type(IDC_VALIDATION_EXPRESSION, "?");
            inner.Type(IDC_VALIDATION_MESSAGE, "");
        });
        ClickAndWork(dialog, IDC_FIELD_STRING_ATTRS,
                     [](ModalWindow& inner) { inner.Type(IDC_FIELD_ATTRS_FORMAT, ""); });
        ClickAndWork(dialog, IDC_FIELD_VIEW_AS,
                     [](ModalWindow& inner) { inner.Type(IDC_VIEW_AS_PHRASE, "?"); });
        dialog.Select(IDC_FIELD_TABS, 1);
        dialog.Type(IDC_ATTRIBUTE_VALUE, "?");
    });
    Events events = ExpectReported(
        kName,
        {{"expression", kUnknown}, {"message", ""}, {"attformat", ""}, {"viewasphrase", kUnknown}});
    const Event trigger = events.Named("SetDBfieldtrigger").Only();
    EXPECT_EQ(trigger["sourcecode"], "changed");
    EXPECT_EQ(trigger["status"], 2);
    const Event value = events.Named("SetDBUDA").Only();
    // The attribute value is not deleted but changed to unknown, so it has status 2.
    EXPECT_EQ(value["value"], kUnknown);
    EXPECT_EQ(value["status"], 2);

    // The trigger was stored by the dialog before this one, and its deletion is now reported with
    // status 3.
    Edit(kName, [](ModalWindow& dialog) {
        ClickAndWork(dialog, IDC_FIELD_TRIGGERS, [](ModalWindow& inner) {
            ExpectMessage(Message::ConfirmDeleteTrigger, IDYES);
            inner.Click(IDC_TRIGGER_DELETE);
        });
    });
    events = ExpectReported(kName, {{"status", 2}});
    EXPECT_EQ(events.Named("SetDBfieldtrigger").Only()["status"], 3);
}

TEST_F(FieldDialog, NoLongerTextCanBeTypedAndOneFromTheSchemaIsRefused) {
    const std::string message(80, 'm');
    // The loaded texts exceed the limits, 80 characters against 72 and 7 against 6. They are shown
    // in full and not cut without notice.
    Name().validationMessage = message;
    Name().labelAttribute = "1234567";
    // OK is refused with a box that names the limit, and the focus goes to the edit at fault.
    // Typing 10 characters too many then leaves exactly as many as are allowed.
    const auto refusedUntilShortened = [](ModalWindow& dialog, int edit, std::size_t limit) {
        ExpectDialog([&](ModalWindow& box) {
            EXPECT_EQ(box.MessageIcon(), static_cast<UINT>(MB_ICONEXCLAMATION));
            EXPECT_THAT(box.MessageText(),
                        testing::HasSubstr(std::to_string(limit) + " characters"));
            box.Click(IDOK);
        });
        dialog.Click(IDOK);
        EXPECT_TRUE(dialog.IsOpen());
        EXPECT_EQ(dialog.FocusedId(), edit);
        // A row of digits is accepted as a message and as a string attribute alike, so the OK of
        // ClickAndWork can close either dialog afterwards.
        dialog.Type(edit, std::string(limit + 10, '1'));
        EXPECT_EQ(dialog.Text(edit), std::string(limit, '1'));
    };
    Edit(kName, [&](ModalWindow& dialog) {
        ClickAndWork(dialog, IDC_FIELD_VALIDATION, [&](ModalWindow& inner) {
            EXPECT_EQ(inner.Text(IDC_VALIDATION_MESSAGE), message);
            refusedUntilShortened(inner, IDC_VALIDATION_MESSAGE, 72);
        });
        ClickAndWork(dialog, IDC_FIELD_STRING_ATTRS, [&](ModalWindow& inner) {
            EXPECT_EQ(inner.Text(IDC_FIELD_ATTRS_LABEL), "1234567");
            refusedUntilShortened(inner, IDC_FIELD_ATTRS_LABEL, 6);
        });
        ClickAndWork(dialog, IDC_FIELD_TRIGGERS, [&](ModalWindow& inner) {
            // 70 characters are typed and 60 remain, without a box.
            inner.Type(IDC_TRIGGER_FILE, std::string(70, 'f'));
        });
    });
    const Events events =
        ExpectReported(kName, {{"message", std::string(72, '1')}, {"attlabel", "111111"}});
    EXPECT_EQ(events.Named("SetDBfieldtrigger").Only()["filename"], std::string(60, 'f'));
}

TEST_F(FieldDialog, EachKindOfMessageHasItsIcon) {
    // Recognises a box by its caption, which is the first part of the message's text, and compares
    // its icon before giving the answer.
    const auto expectBox = [](Message message, UINT icon, int answer = IDOK) {
        ExpectDialog([=](ModalWindow& box) {
            EXPECT_EQ(box.Caption(), KeyText(message, 0));
            EXPECT_EQ(box.MessageIcon(), icon) << static_cast<int>(message);
            box.Click(answer);
        });
    };
    Inspect(kName, [&](ModalWindow& dialog) {
        ExpectDialog([&](ModalWindow& triggers) {
            triggers.Click(IDC_TRIGGER_DELETE);  // there is nothing to delete, so nothing asks
            expectBox(Message::TriggerFileMissing, MB_ICONERROR);
            triggers.Click(IDC_TRIGGER_STORE);
            triggers.Click(IDCANCEL);
        });
        dialog.Click(IDC_FIELD_TRIGGERS);
        ExpectDialog([&](ModalWindow& attributes) {
            attributes.Type(IDC_FIELD_ATTRS_LABEL, "RR");
            expectBox(Message::InvalidStringAttribute, MB_ICONERROR);
            // After the box the dialog opens again with the invalid entry, so a second one is
            // lined up to be cancelled.
            ExpectDialog([](ModalWindow& again) { again.Click(IDCANCEL); });
            attributes.Click(IDOK);
        });
        dialog.Click(IDC_FIELD_STRING_ATTRS);
        dialog.Type(IDC_FIELD_NAME, "");
        // An entry missing from the field itself is a warning, while the two dialogs above report
        // an error.
        expectBox(Message::FieldNameMissing, MB_ICONWARNING);
        dialog.Click(IDOK);
        expectBox(Message::ConfirmSaveField, MB_ICONQUESTION, IDNO);
        dialog.Select(IDC_FIELD_NAVIGATION, 0);
    });
}

// One letter for each control: e is enabled, d disabled, and a dash hidden.
std::string LookOf(const ModalWindow& dialog) {
    // The order of these ids is the order of the letters. In "----edd-eddd", the look of BLOB, the
    // fifth letter says that IDC_FIELD_NO_SQL_WIDTH is enabled and the eighth that the count edit
    // is hidden.
    constexpr int kControls[] = {
        IDC_FIELD_FORMAT,    IDC_FIELD_LABEL,        IDC_FIELD_DECIMALS,
        IDC_FIELD_SQL_WIDTH, IDC_FIELD_NO_SQL_WIDTH, IDC_FIELD_CASE_SENSITIVE,
        IDC_FIELD_MANDATORY, IDC_FIELD_EXTENT_COUNT, IDC_FIELD_AREA,
        IDC_FIELD_CODE_PAGE, IDC_FIELD_TRIGGERS,     IDC_FIELD_VIEW_AS};
    std::string look;
    for (const int id : kControls) {
        // Visibility is asked first, so a hidden control gives a dash whether it is enabled or
        // not.
        look += !dialog.IsVisible(id) ? '-' : dialog.IsEnabled(id) ? 'e' : 'd';
    }
    return look;
}

TEST_F(FieldDialog, EachDataTypeHasItsControlsWhateverCameBefore) {
    // The two looks stand for an ordinary and a temporary table. The third letter, for the
    // decimals, is a dash in every look except those of decimal.
    const struct {
        const char* dataType;
        const char* inTable;  // null where it is not offered
        const char* inTempTable;
    } cases[] = {
        {"decimal", "eeee-dee--ee", "eee--dee---e"},   {"CLOB", "----eedeeedd", "----eede-e-d"},
        {"character", "ee-e-eee--ee", "ee---eee---e"}, {"class", nullptr, "de---eee---e"},
        {"raw", "ee-e-dee--ee", "ee---dee---e"},       {"date", "ee--edee--ee", "ee---dee---e"},
        {"BLOB", "----edd-eddd", "----edd--d-d"},      {"rowid", nullptr, "-e---ee----e"},
    };
    Call("Setlangfile", VELK_ENGLISH);
    for (const bool temporary : {false, true}) {
        if (temporary) Customer().type = "PROGRESS_TEMP-TABLE";
        // The second round needs this Load, because Open loads the schema just once and would not
        // pass on the changed table type.
        Load(schema_);
        Inspect(kNumber, [&](ModalWindow& dialog) {
            // All types are chosen in turn within one dialog, so a control that an earlier type
            // hid or disabled has to come back for a later one.
            for (const auto& [dataType, inTable, inTempTable] : cases) {
                const char* look = temporary ? inTempTable : inTable;
                if (!look) continue;
                dialog.Select(IDC_FIELD_TYPE, dataType);
                EXPECT_EQ(LookOf(dialog), look) << dataType;
                SaveScreenshot(std::string("field-") + dataType + (temporary ? "-temp" : ""),
                               dialog.Window());
            }
        });
    }
}

}  // namespace
}  // namespace velk::test
