#include "control/linked_control.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

class Firing : public LinkedControlTest {
protected:
    ComPtr<EventSink> Connect(Handler handler = {}) {
        auto sink = MakeCallback<EventSink>();
        sink->anyHandler = std::move(handler);
        sink->Connect(*Dispatch());
        return sink;
    }
};

// The sink itself holds every event that it receives against the type library.
TEST_F(Firing, OnlyTheEventsInWhichContainersEditLeaveTheControlFree) {
    std::vector<std::string> free;
    OnAny([&](Event& event) {
        if (!Control().IsBusy()) free.push_back(event.Name());
    });
    std::int32_t result = 0;
    Control().FireModified();
    Control().FireDlgOpened();
    Control().FireDlgClosed();
    Control().Firehelp("dlgfind");
    Control().RequestNewID();
    Control().FireEndOfTransmission();
    Control().FireGetAddFiles();
    Control().FireKeyIsDown(1, 2);
    Control().FireSysKeyIsDown(1, 2);
    Control().FireRMouseButtonClick(1, 2, "TABLE", "3");
    Control().FireMessage(1, 2, 3, &result);
    EXPECT_THAT(free, ElementsAre("EndOfTransmission", "GetAddFiles", "KeyIsDown", "SysKeyIsDown",
                                  "RMouseButtonClick", "message"));
    EXPECT_THAT(Received().Named("RMouseButtonClick").Only().arguments,
                ElementsAre(1, 2, "TABLE", "3"));
}

TEST_F(Firing, AReferencePassesFromSinkToSinkAndBack) {
    const auto twice = [](Event& event) { event["lplRetVal"] = event["lplRetVal"].Int() * 2; };
    On("message", twice);
    const auto second = Connect(twice);
    std::int32_t result = 5;
    Control().FireMessage(1, 2, 3, &result);
    EXPECT_EQ(result, 20);
    second->Disconnect();
}

TEST_F(Firing, SinksMayComeAndGoDuringAnEvent) {
    const auto dropped = Connect();
    const auto kept = Connect();
    ComPtr<EventSink> late;
    On("Modified", [&](Event&) {
        dropped->Disconnect();
        late = Connect();
    });
    Control().FireModified();
    Control().FireDlgOpened();
    EXPECT_THAT(dropped->events.Names(), ElementsAre());
    EXPECT_THAT(kept->events.Names(), ElementsAre("Modified", "DlgOpened"));
    EXPECT_THAT(late->events.Names(), ElementsAre("DlgOpened"));
    kept->Disconnect();
    late->Disconnect();
}

TEST_F(Firing, ConnectionsCanBeEnumeratedAndAreCheckedByCookie) {
    ComPtr<IEnumConnectionPoints> points;
    ComPtr<IConnectionPoint> point;
    ASSERT_EQ(Query<IConnectionPointContainer>()->EnumConnectionPoints(&points), S_OK);
    ASSERT_EQ(points->Next(1, &point, nullptr), S_OK);
    EXPECT_EQ(points->Skip(1), S_FALSE);

    ComPtr<IEnumConnections> connections;
    CONNECTDATA found[2];
    ULONG count = 0;
    ASSERT_EQ(point->EnumConnections(&connections), S_OK);
    EXPECT_EQ(connections->Next(2, found, &count), S_FALSE);
    ASSERT_EQ(count, 1u);
    found[0].pUnk->Release();
    EXPECT_EQ(point->Unadvise(found[0].dwCookie), S_OK);
    EXPECT_EQ(point->Unadvise(found[0].dwCookie), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point->Advise(points.Get(), &found[0].dwCookie), CONNECT_E_CANNOTCONNECT);
}

TEST_F(Firing, AChangeCountsAsAModificationOnlyWhileEditIsOn) {
    Control().MarkModified();
    EXPECT_EQ(Call("GetModified"), true);
    EXPECT_EQ(Call("SetNotModified"), true);
    EXPECT_EQ(Call("GetModified"), false);

    Control().MarkModified();
    Put("edit", false);
    Control().MarkModified();
    Put("edit", true);
    EXPECT_EQ(Call("GetModified"), false);
    EXPECT_EQ(Received().Count("Modified"), 2);
}

}  // namespace
}  // namespace velk::test
