// The container calls back from inside the control's events and dialogs: to load afresh, to close
// the control, or to let go of it altogether.
#include "support/fixture.h"

namespace velk::test {
namespace {

constexpr POINT kOnTable = {130, 95};
constexpr POINT kFurtherDown = {230, 200};

const Schema kFirst = {
    .general = {.viewName = "view"},
    .tables = {{.id = 1, .fields = {{11}, {12}}}, {.id = 2, .x = 20, .fields = {{21}}}},
    .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2, {{21}}}}},
};

const Schema kSecond = {
    .general = {.name = "second", .viewName = "view"},
    .tables = {{.id = 5, .fields = {{51}}}},
};

enum class Intrusion { LoadAfresh, Close, Release };

// Whether the table is there, told by whether it takes a new field.
bool HasTable(Container& container, int id) {
    return Send(container, id, Field{.id = 999});
}

void CancelTheDialog(ModalWindow& dialog) {
    dialog.Click(IDCANCEL);
}

// What makes the control fire the event, with a schema loaded and the control on the screen.
struct Occasion {
    const char* event;  // none for a dialog, whose script intrudes
    bool free;          // whether the handler may empty the document
    std::function<void(Container&)> cause;
};

const Occasion kOccasions[] = {
    {"EndOfTransmission", true, [](Container& c) { c.Run("GetSelERD"); }},
    {"GetAddFiles", true, [](Container& c) { c.Call("addtable"); }},
    {"RMouseButtonClick", true, [](Container& c) { Click(c.Window(), kOnTable, Button::Right); }},
    {"KeyIsDown", true,
     [](Container& c) {
         Click(c.Window(), kOnTable);
         TapKey(VK_ADD);
     }},
    {"SetDBgeneral", false, [](Container& c) { c.Run("GetERD"); }},
    {"Modified", false, [](Container& c) { Drag(c.Window(), kOnTable, kFurtherDown); }},
    {"GetID", false,
     [](Container& c) {
         ExpectDialog(CancelTheDialog);
         c.Run("newtable");
     }},
    {"DlgOpened", false,
     [](Container& c) {
         ExpectDialog(CancelTheDialog);
         c.Run("ShowTableDialog", 1);
     }},
    {nullptr, false, [](Container& c) { c.Run("ShowTableDialog", 1); }},
};

class Reentry : public WindowTest {
protected:
    static void FromEveryOccasion(Intrusion intrusion);
};

// Where the container really edits, everything works; elsewhere what would free the objects that
// the control is working on is refused, and everything else goes on.
void Reentry::FromEveryOccasion(Intrusion intrusion) {
    for (const auto& [event, free, cause] : kOccasions) {
        SCOPED_TRACE(event ? event : "a dialog");
        Container container;
        ASSERT_TRUE(Load(container, kFirst));
        bool intruded = false;
        std::optional<bool> emptied;
        const auto intrude = [&] {
            if (std::exchange(intruded, true)) return;
            switch (intrusion) {
                case Intrusion::LoadAfresh:
                    emptied = static_cast<bool>(container.Call("SetERD", 0));
                    if (*emptied) {
                        EXPECT_TRUE(test::Load(container, kSecond));
                    }
                    break;
                case Intrusion::Close: container.Close(); break;
                case Intrusion::Release: container.Release(); break;
            }
        };
        if (event) {
            container.On(event, [&](Event&) { intrude(); });
        } else {
            ExpectDialog([&](ModalWindow& dialog) {
                intrude();
                dialog.Click(IDCANCEL);
            });
        }
        cause(container);
        Pump();
        EXPECT_TRUE(intruded) << testing::PrintToString(container.Received().Names());

        switch (intrusion) {
            case Intrusion::LoadAfresh:
                EXPECT_EQ(emptied, free);
                EXPECT_EQ(HasTable(container, 5), free);
                EXPECT_EQ(HasTable(container, 1), !free);
                break;
            case Intrusion::Close:
                EXPECT_EQ(container.Window(), nullptr);
                container.Activate();
                EXPECT_TRUE(HasTable(container, 1));
                EXPECT_TRUE(SamePictures(Picture::Of(container.Window()),
                                         Picture::Repainted(container.Window())));
                break;
            case Intrusion::Release: EXPECT_EQ(container.Dispatch(), nullptr); break;
        }
        container.Release();
        EXPECT_TRUE(Server::Get().CanUnloadNow()) << "The control outlived its container";
    }
}

TEST_F(Reentry, LoadingAfresh) {
    FromEveryOccasion(Intrusion::LoadAfresh);
}

TEST_F(Reentry, Closing) {
    FromEveryOccasion(Intrusion::Close);
}

TEST_F(Reentry, Releasing) {
    FromEveryOccasion(Intrusion::Release);
}

}  // namespace
}  // namespace velk::test
