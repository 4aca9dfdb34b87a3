/*
 * These tests post actions to the control and check when they run, in what order, and what follows
 * each one. An action only joins a queue when posted; Pump delivers the window messages that let
 * it run. The fixture's log is the shared evidence: actions and event handlers append to it, so
 * one string shows the order of both. A nested Pump, inside an action, a dialog or a handler,
 * tries to make a waiting action run too early.
 */
#include "control/linked_control.h"

namespace velk::test {
namespace {

// The log has each action's letter, and a point for each EndOfTransmission.
class PostedActions : public LinkedControlTest {
protected:
    PostedActions() {
        On("EndOfTransmission", [this](Event&) { log += '.'; });
    }

    void Post(
        char letter, std::function<void()> more = [] {}) {
        // The captures are copies because the action runs after Post has returned. The letter
        // comes after more(), so an action that throws leaves none.
        Control().PostAction(Action::SendChanges, [=, this] {
            more();
            log += letter;
        });
    }

    std::string log;
};

TEST_F(PostedActions, RunLaterAndEndWithARepaintAndTheEvent) {
    Post('a');
    Post('b', [] { throw std::bad_alloc(); });
    On("EndOfTransmission", [&](Event&) {
        // A '?' would mean that no repaint was pending at the event. Validating the window makes
        // the second action request its own.
        log += GetUpdateRect(Window(), nullptr, FALSE) ? '.' : '?';
        ValidateRect(Window(), nullptr);
    });
    EXPECT_EQ(log, "");
    Pump();
    EXPECT_EQ(log, "a..");
}

TEST_F(PostedActions, WaitForARunningActionThatDeliversMessages) {
    Post('a', [&] {
        Post('d');
        Pump();
    });
    Post('b');
    Post('c');
    Pump();
    // The inner Pump delivers b, c and d while a still runs, yet a logs first; d comes last
    // because b and c were queued before it.
    EXPECT_EQ(log, "a.b.c.d.");
}

TEST_F(PostedActions, WaitForAModalWindowAndForAHandler) {
    ExpectDialog([&](ModalWindow& about) {
        Post('a');
        Pump();
        about.Click(IDOK);
    });
    Call("AboutBox");
    On("Modified", [&](Event&) {
        Post('b');
        Pump();
    });
    Control().MarkModified();
    EXPECT_EQ(log, "");
    Pump();
    EXPECT_EQ(log, "a.b.");
}

TEST_F(PostedActions, RunInsideTheHandlerOfEndOfTransmissionWithThoseThatWaited) {
    Post('a', [] { Pump(); });
    Post('b');
    On("EndOfTransmission", [&](Event&) {
        EXPECT_FALSE(Control().IsBusy());
        // Only the event after a goes on from here; the nested events of b and c find "ab" and
        // "abc" and return, which ends the recursion.
        if (log != "a") return;
        Pump();
        Post('c');
        Pump();
        log += '!';
    });
    Pump();
    EXPECT_EQ(log, "abc!");
}

TEST_F(PostedActions, AreAcceptedWhateverTheyWillFindAndEachEndsWithTheEvent) {
    constexpr int kMissing = 999;
    const std::tuple<const char*, std::vector<Value>, Value> calls[] = {
        {"ShowTableDialog", {kMissing}, 1},
        {"ShowAssociationDialog", {kMissing}, 1},
        {"ShowFieldDialog", {kMissing, kMissing}, 1},
        {"CreateNewField", {kMissing}, true},
        {"GetSelERD", {}, true},
    };
    for (const auto& [method, arguments, accepted] : calls) {
        const Value result = arguments.empty()       ? Call(method)
                             : arguments.size() == 1 ? Call(method, arguments[0])
                                                     : Call(method, arguments[0], arguments[1]);
        EXPECT_EQ(result, accepted) << method;
        EXPECT_EQ(result.Type(), accepted.Type()) << method;
    }
    EXPECT_EQ(log, "");
    Pump();
    EXPECT_EQ(log, ".....");
}

TEST_F(PostedActions, AForgedMessageRunsNothing) {
    Post('a');
    MSG real;
    ASSERT_TRUE(PeekMessageA(&real, Window(), kActionMessage, kActionMessage, PM_NOREMOVE));
    EXPECT_EQ(real.message, 0x8001u);
    EXPECT_EQ(real.wParam, 9u);
    SendMessageA(Window(), kActionMessage, 5, 0);
    SendMessageA(Window(), kActionMessage, 9, 0xBAD);
    SendMessageA(Window(), kActionMessage, 12, real.lParam);
    Pump();
    SendMessageA(Window(), kActionMessage, real.wParam, real.lParam);
    // The three forged messages give a point each and run nothing, Pump gives "a.", and the real
    // message sent a second time gives only a point.
    EXPECT_EQ(log, "...a..");
}

TEST_F(PostedActions, AreFreedWhenThereIsNoWindowToRunThem) {
    const auto record = std::make_shared<int>();
    Post('a', [record] {});
    Close();
    EXPECT_EQ(record.use_count(), 1);
    Post('b', [record] {});
    EXPECT_EQ(record.use_count(), 1);
    Activate();
    EXPECT_EQ(log, "");
}

TEST_F(PostedActions, TheControlOutlivesAnActionInWhichItIsReleased) {
    Post('a', [&] {
        Pump();
        Release();
        EXPECT_TRUE(ModuleLock::IsHeld());
    });
    Post('b');
    Pump();
    EXPECT_EQ(log, "a");
}

TEST_F(PostedActions, TheHandlerMayReleaseTheControl) {
    On("EndOfTransmission", [&](Event&) { Release(); });
    Post('a', [] { Pump(); });
    Post('b');
    Pump();
    EXPECT_EQ(log, "a");
}

// Posting to a window that does not exist fails, as it does when the thread's queue is full.
TEST_F(PostedActions, WorkThatGetsNoMessageFollowsTheWorkBeforeIt) {
    ActionQueue queue;
    queue.Post(Frame(), Action::CreateTable, [&] { log += 'a'; });
    queue.Post(reinterpret_cast<HWND>(0xDEAD0), Action::EndLoad, [&] { log += 'b'; });
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, Frame(), kActionMessage, kActionMessage, PM_REMOVE));
    // The second action has no message to wait for, but must not overtake the first, whose message
    // has not arrived yet.
    EXPECT_FALSE(queue.HasDue());
    queue.Arrive(message.wParam, message.lParam);
    while (queue.HasDue()) queue.TakeDue()();
    EXPECT_EQ(log, "ab");
}

}  // namespace
}  // namespace velk::test
