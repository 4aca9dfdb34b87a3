/*
 * Plays the container's side of the control's questions about keywords, names, new ids and texts,
 * and checks both the returned verdict and the events that went out. A handler set with On, mostly
 * through AnswerWith, answers by putting a value into ok while the control is still waiting. Where
 * a test sets no handler, the fixture's default answers accept. Received looks at the recorded
 * events, while TakeEvents also clears them, so a later emptiness check covers just the calls made
 * since.
 */
#include "control/linked_control.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Questions : public LinkedControlTest {
protected:
    void AnswerWith(std::string_view question, int ok) {
        // Captures ok by value, since the handler runs after AnswerWith has returned.
        On(question, [=, this](Event&) { Put("ok", ok); });
    }

    void AddTable(const std::string& name, const std::string& dumpName) {
        Control().GetDocument().AddTable(name, dumpName, ++lastId_);
    }

private:
    int lastId_ = 0;
};

TEST_F(Questions, BadCharactersAreRefusedWithoutAsking) {
    ExpectMessage(Message::NameNeedsLetter);
    EXPECT_FALSE(Control().RequestKeywordCheck("1 a", NameRule::Identifier));
    ExpectMessage(Message::NameHasSpecialCharacter);
    EXPECT_FALSE(Control().RequestKeywordCheck("a b", NameRule::Identifier));
    EXPECT_EQ(Get("ok"), 0);
    EXPECT_THAT(Received(), IsEmpty());
}

TEST_F(Questions, TheContainerJudgesKeywords) {
    EXPECT_TRUE(Control().RequestKeywordCheck("Data Area", NameRule::StorageArea));
    EXPECT_EQ(TakeEvents().Named("CheckKeyword").Only()["word_to_check"], "Data Area");

    AnswerWith("CheckKeyword", 0);
    ExpectDialog([](ModalWindow& box) {
        EXPECT_EQ(box.MessageText(), KeyText(Message::NameIsKeyword, 1));
        EXPECT_EQ(box.MessageIcon(), UINT{MB_ICONSTOP});
        box.Click(IDOK);
    });
    EXPECT_FALSE(Control().RequestKeywordCheck("select", NameRule::Identifier));
}

TEST_F(Questions, AKeywordLeftOpenIsAcceptedAfterTenSeconds) {
    // An empty handler leaves the question unanswered, so the control waits out its limit and then
    // takes silence as consent.
    On("CheckKeyword", {});
    const DWORD start = GetTickCount();
    EXPECT_TRUE(Control().RequestKeywordCheck("name", NameRule::Identifier));
    // GetTickCount moves in coarse steps, so a bound of exactly 10000 could fail; the unsigned
    // difference holds even if the count wraps.
    EXPECT_GE(GetTickCount() - start, 9500u);
    EXPECT_EQ(Get("ok"), 1);
}

TEST_F(Questions, TheContainerIsAskedOnlyAboutNamesThatAViewLacks) {
    AddTable("Customer", "cust");
    AnswerWith("CheckName", 0);
    EXPECT_FALSE(Control().RequestNameCheck("CUSTOMER", NameKind::Table));
    EXPECT_FALSE(Control().RequestNameCheck("Cust", NameKind::Dump));
    EXPECT_THAT(Received(), IsEmpty());

    // Only the dump name "cust" is in the view, so "Customer" as a dump name has to go to the
    // container, in lower case.
    EXPECT_FALSE(Control().RequestNameCheck("Customer", NameKind::Dump));
    const Event asked = TakeEvents().Only();
    EXPECT_THAT(asked.arguments, ElementsAre("customer", 2));

    // With an unknown view name the control accepts without asking, though the handler would
    // refuse.
    Control().GetDocument().viewName = kUnknown;
    EXPECT_TRUE(Control().RequestNameCheck("Order", NameKind::Table));
    EXPECT_THAT(Received(), IsEmpty());
}

TEST_F(Questions, OnlyAnAcceptedAnswerIsUsed) {
    EXPECT_EQ(Control().RequestNewID(), ElementId(kFirstNewId));
    EXPECT_EQ(Control().RequestString("codepage", "x"), "ISO8859-1,UTF-8");
    EXPECT_THAT(Received().Named("GetString").Only().arguments, ElementsAre("codepage", "x"));
    // Just 1 counts as acceptance; other nonzero values are refusals too.
    for (const int ok : {0, 2, -1}) {
        AnswerWith("GetID", ok);
        AnswerWith("GetString", ok);
        EXPECT_EQ(Control().RequestNewID(), std::nullopt) << ok;
        EXPECT_EQ(Control().RequestString("codepage", ""), "") << ok;
    }
    On("CheckName", {});
    EXPECT_TRUE(Control().RequestNameCheck("unanswered", NameKind::Table));
}

TEST_F(Questions, AUniqueNameTakesTheFirstFreeNumber) {
    AddTable("Customers", "customers");
    // These take table0 to table9 as dump names but not as table names, so "table" becomes table0
    // for a table and table10 for a dump.
    for (int i = 0; i < 10; ++i) AddTable("other", "table" + std::to_string(i));
    const std::tuple<const char*, NameKind, const char*> cases[] = {
        {"Order", NameKind::Table, "Order"},          {"table", NameKind::Table, "table0"},
        {"TABLE", NameKind::Table, "TABLE0"},         {"table", NameKind::Dump, "table10"},
        {"customers", NameKind::Table, "customers0"}, {"Customers", NameKind::Dump, "Custome0"},
    };
    for (const auto& [name, kind, unique] : cases) {
        EXPECT_EQ(Control().MakeUniqueName(name, kind), unique);
    }
    ExpectMessage(Message::NameNeedsLetter);
    EXPECT_EQ(Control().MakeUniqueName("1st", NameKind::Table), "table0");
}

TEST_F(Questions, TheSearchForANameEndsWhenTheContainerRefusesThemAll) {
    AnswerWith("CheckName", 0);
    EXPECT_EQ(Control().MakeUniqueName("table", NameKind::Table), std::nullopt);
}

}  // namespace
}  // namespace velk::test
