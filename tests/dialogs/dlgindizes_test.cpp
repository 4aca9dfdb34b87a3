#include "resources/dialogs/index.h"
#include "resources/dialogs/table.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

constexpr int kNumber = 11;
constexpr int kNameLong = 12;
constexpr int kName = 13;
constexpr int kMain = 21;
constexpr int kSearch = 22;
constexpr int kLogArea = 9;  // not a data area, so not offered

Table Customer() {
    return {
        .id = 1,
        .name = "Customer",
        .area = 7,
        .fields = {{kNumber, "Number"},
                   {kNameLong, "NameLong", "character"},
                   {kName, "Name", "character"},
                   {14, "Photo", "BLOB"}},
        .indexes = {
            {.id = kMain, .name = "Main", .fields = {{kNumber}}, .primary = true},
            {.id = kSearch, .name = "Search", .fields = {{kNameLong}, {kName, false}, {kNumber}}}}};
}

// Each reported entry as its field, position, direction and status.
std::vector<std::vector<Value>> EntriesOf(const Events& changes) {
    std::vector<std::vector<Value>> entries;
    for (const Event& entry : changes.Named("SetDBindexfield")) {
        entries.push_back({entry["field_id"], entry["order"], entry["ascend"], entry["status"]});
    }
    return entries;
}

class IndexDialog : public ControlTest {
protected:
    // Loads the table. Its dialog is cancelled afterwards, which undoes nothing.
    void InTableDialog(Script script) {
        Load({.tables = {table_},
              .areas = {{.id = 7, .name = "Data"},
                        {.id = 8, .name = "Keys"},
                        {.id = kLogArea, .name = "Log", .type = 7}}});
        ExpectDialog([&](ModalWindow& dialog) {
            script(dialog);
            dialog.Click(IDCANCEL);
        });
        Run("ShowTableDialog", table_.id);
    }

    void Create(Script script) {
        InTableDialog([&](ModalWindow& dialog) {
            ExpectDialog(script);
            dialog.Click(IDC_TABLE_CREATE_INDEX);
        });
    }

    void Edit(const char* name, Script script) {
        InTableDialog([&](ModalWindow& dialog) {
            ExpectDialog(script);
            dialog.DoubleClick(IDC_TABLE_INDEXES, name);
        });
    }

    static void Add(ModalWindow& dialog, const char* field) {
        dialog.Select(IDC_INDEX_TABLE_FIELDS, field);
        dialog.Click(IDC_INDEX_ADD);
    }

    Table table_ = Customer();
};

TEST_F(IndexDialog, ANewPrimaryIndexReplacesTheOldOne) {
    Create([](ModalWindow& dialog) {
        SaveScreenshot("index-new", dialog.Window());
        EXPECT_THAT(dialog.Entries(IDC_INDEX_TABLE_FIELDS),
                    ElementsAre("Number", "NameLong", "Name"));
        EXPECT_EQ(dialog.Text(IDC_INDEX_AREA), "Data");
        EXPECT_FALSE(dialog.IsEnabled(IDC_INDEX_REMOVE));
        dialog.Type(IDC_INDEX_NAME, "Names");
        dialog.Select(IDC_INDEX_AREA, "Keys");
        dialog.Type(IDC_INDEX_DESCRIPTION, "?");
        dialog.Check(IDC_INDEX_PRIMARY);
        dialog.Check(IDC_INDEX_UNIQUE);
        Add(dialog, "NameLong");
        Add(dialog, "Name");
        dialog.Click(IDC_INDEX_DESCENDING);
        EXPECT_THAT(dialog.Entries(IDC_INDEX_FIELDS), ElementsAre("+  NameLong", "-  Name"));
        EXPECT_THAT(dialog.Entries(IDC_INDEX_TABLE_FIELDS), ElementsAre("Number"));
        ExpectMessage(Message::PrimaryIndexReplaced);
        dialog.Click(IDOK);
    });
    EXPECT_EQ(Received().Count("Modified"), 1);

    const Events changes = Export();
    const Events indexes = changes.Named("SetDBindex");
    EXPECT_THAT(indexes.Values("index_id"), ElementsAre(kMain, kFirstNewId));
    EXPECT_THAT(indexes.Values("primary"), ElementsAre(false, true));
    EXPECT_THAT(indexes.Values("status"), ElementsAre(2, 1));
    const Event created = indexes.With("indexname", "Names").Only();
    EXPECT_EQ(created["area"], 8);
    EXPECT_EQ(created["description"], kUnknown);
    EXPECT_EQ(created["unique"], true);
    EXPECT_EQ(created["active"], true);
    EXPECT_THAT(EntriesOf(changes),
                ElementsAre(ElementsAre(kNameLong, 1, true, 1), ElementsAre(kName, 2, false, 1)));
}

TEST_F(IndexDialog, RemovedAndMovedFieldsAreReported) {
    Edit("Search", [](ModalWindow& dialog) {
        SaveScreenshot("index", dialog.Window());
        dialog.Click(IDC_INDEX_MOVE_UP);
        dialog.Click(IDC_INDEX_REMOVE);
        EXPECT_EQ(dialog.Text(IDC_INDEX_TABLE_FIELDS), "NameLong");
        EXPECT_TRUE(dialog.IsChecked(IDC_INDEX_DESCENDING));
        dialog.Click(IDC_INDEX_MOVE_DOWN);
        dialog.Click(IDC_INDEX_MOVE_DOWN);
        EXPECT_EQ(dialog.SelectedRow(IDC_INDEX_FIELDS), 1);
        Add(dialog, "NameLong");
        dialog.Click(IDC_INDEX_REMOVE);
        dialog.Click(IDOK);
    });
    const Events changes = Export();
    EXPECT_THAT(EntriesOf(changes),
                ElementsAre(ElementsAre(kNameLong, 1, true, 3), ElementsAre(kNumber, 1, true, 2),
                            ElementsAre(kName, 2, false, 2)));
    EXPECT_EQ(changes.Named("SetDBindex").Only()["status"], 2);
}

TEST_F(IndexDialog, AnAreaThatTheListDoesNotOfferStaysUntilAnotherIsPicked) {
    constexpr int kMissingArea = 12;
    for (const int area : {kLogArea, kMissingArea}) {
        table_.indexes[1].area = area;
        Edit("Search", [](ModalWindow& dialog) {
            EXPECT_EQ(dialog.Text(IDC_INDEX_AREA), "");
            dialog.Click(IDOK);
        });
        EXPECT_THAT(Export().Named("SetDBindex"), testing::IsEmpty()) << area;
        Edit("Search", [](ModalWindow& dialog) {
            dialog.Type(IDC_INDEX_DESCRIPTION, "By name");
            dialog.Click(IDOK);
        });
        EXPECT_EQ(Export().Named("SetDBindex").Only()["area"], area);
    }
    Edit("Search", [](ModalWindow& dialog) {
        dialog.Select(IDC_INDEX_AREA, "Keys");
        dialog.Click(IDOK);
    });
    EXPECT_EQ(Export().Named("SetDBindex").Only()["area"], 8);
}

TEST_F(IndexDialog, OkWithoutEditsSavesNothing) {
    Edit("Main", [](ModalWindow& dialog) {
        EXPECT_FALSE(dialog.IsEnabled(IDC_INDEX_PRIMARY));
        EXPECT_FALSE(dialog.IsEnabled(IDC_INDEX_WORD_INDEX));
        dialog.Select(IDC_INDEX_NAVIGATION, "newindex");
        EXPECT_TRUE(dialog.IsEnabled(IDC_INDEX_PRIMARY));
        dialog.Click(IDOK);
    });
    EXPECT_FALSE(Call("GetModified"));
}

TEST_F(IndexDialog, AWordIndexExcludesTheOtherFlagsAndTheDirections) {
    Edit("Search", [](ModalWindow& dialog) {
        dialog.Check(IDC_INDEX_UNIQUE);
        dialog.Check(IDC_INDEX_WORD_INDEX);
        EXPECT_FALSE(dialog.IsChecked(IDC_INDEX_UNIQUE));
        EXPECT_FALSE(dialog.IsEnabled(IDC_INDEX_DESCENDING));
        EXPECT_EQ(dialog.Entries(IDC_INDEX_FIELDS)[1], "+  Name");

        dialog.Type(IDC_INDEX_NAME, "");
        ExpectMessage(Message::IndexNameMissing);
        ExpectMessage(Message::WordIndexNeedsOneField);
        dialog.Click(IDOK);
        EXPECT_EQ(dialog.FocusedId(), IDC_INDEX_NAME);

        dialog.Check(IDC_INDEX_ABBREVIATED);
        EXPECT_FALSE(dialog.IsChecked(IDC_INDEX_WORD_INDEX));
        EXPECT_TRUE(dialog.IsEnabled(IDC_INDEX_DESCENDING));
        dialog.Click(IDCANCEL);
    });
    EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral"));
}

TEST_F(IndexDialog, ASwitchAsksWhatToDoWithTheEdits) {
    Edit("Main", [](ModalWindow& dialog) {
        dialog.Type(IDC_INDEX_NAME, "Dropped");
        ExpectMessage(Message::ConfirmSaveIndex, IDNO);
        dialog.Select(IDC_INDEX_NAVIGATION, "Search");

        dialog.Type(IDC_INDEX_NAME, "MAIN");
        ExpectMessage(Message::ConfirmSaveIndex, IDYES);
        ExpectMessage(Message::IndexNameTaken);
        dialog.Select(IDC_INDEX_NAVIGATION, "Main");
        EXPECT_EQ(dialog.Text(IDC_INDEX_NAME), "MAIN");

        dialog.Type(IDC_INDEX_NAME, "Find");
        ExpectMessage(Message::ConfirmSaveIndex, IDYES);
        dialog.Select(IDC_INDEX_NAVIGATION, "Main");
        EXPECT_THAT(dialog.Entries(IDC_INDEX_NAVIGATION), ElementsAre("Find", "Main", "newindex"));
        EXPECT_EQ(dialog.Text(IDC_INDEX_NAVIGATION), "Main");
        EXPECT_EQ(dialog.Text(IDC_INDEX_NAME), "Main");
        dialog.Click(IDCANCEL);
    });
    const Event renamed = Export().Named("SetDBindex").Only();
    EXPECT_EQ(renamed["index_id"], kSearch);
    EXPECT_EQ(renamed["indexname"], "Find");
}

TEST_F(IndexDialog, TheIndexesOfALinkedTableAreNeverSaved) {
    table_.linkId = 77;
    Edit("Main", [](ModalWindow& dialog) {
        dialog.Type(IDC_INDEX_NAME, "Renamed");
        dialog.Select(IDC_INDEX_NAVIGATION, "Search");
        SaveScreenshot("index-read-only", dialog.Window());
        for (const int id :
             {IDOK, IDC_INDEX_ADD, IDC_INDEX_REMOVE, IDC_INDEX_MOVE_UP, IDC_INDEX_MOVE_DOWN,
              IDC_INDEX_PRIMARY, IDC_INDEX_ACTIVE, IDC_INDEX_UNIQUE, IDC_INDEX_WORD_INDEX,
              IDC_INDEX_ABBREVIATED, IDC_INDEX_ASCENDING, IDC_INDEX_DESCENDING}) {
            EXPECT_FALSE(dialog.IsEnabled(id)) << id;
        }
        dialog.Click(IDCANCEL);
    });
    EXPECT_THAT(Export().Names(), ElementsAre("SetDBgeneral"));
}

TEST_F(IndexDialog, TheContainerMayLetGoOfTheControlWhileAnIndexIsSaved) {
    On("GetID", [&](Event&) { Release(); });
    Create([](ModalWindow& dialog) {
        dialog.Type(IDC_INDEX_NAME, "Names");
        Add(dialog, "Name");
        dialog.Click(IDOK);
    });
}

TEST_F(IndexDialog, AnyIndexButThePrimaryCanBeDeleted) {
    InTableDialog([](ModalWindow& dialog) {
        ExpectMessage(Message::IndexIsPrimary);
        dialog.Click(IDC_TABLE_DELETE_INDEX);
        dialog.Select(IDC_TABLE_INDEXES, "Search");
        for (const int answer : {IDNO, IDYES}) {
            ExpectMessage(Message::ConfirmDeleteIndex, answer);
            dialog.Click(IDC_TABLE_DELETE_INDEX);
        }
        EXPECT_EQ(dialog.Text(IDC_TABLE_INDEXES), "Main");
    });
    EXPECT_EQ(Received().Count("Modified"), 1);
    const Event deleted = Export().Named("SetDBindex").Only();
    EXPECT_EQ(deleted["index_id"], kSearch);
    EXPECT_EQ(deleted["status"], 3);
}

TEST_F(IndexDialog, ATableWithoutFieldsGetsNoIndex) {
    table_ = {.id = 1};
    InTableDialog([](ModalWindow& dialog) {
        ExpectMessage(Message::TableHasNoFields);
        dialog.Click(IDC_TABLE_CREATE_INDEX);
    });
}

}  // namespace
}  // namespace velk::test
