// The hook on real windows, whose own procedure and whose container both keep a log.
#include <future>
#include <list>

#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr UINT kProbe = WM_APP + 7;
constexpr int kOwnAnswer = 5;
constexpr int kAfter = -1;
constexpr int kInstead = 0;
constexpr int kBefore = 1;

struct Watch {
    UINT message;
    int passage;
};

std::vector<std::string> calls;

// A hidden window of the container.
class Target {
public:
    explicit Target(bool unicode = false) : unicode_(unicode) {
        if (unicode) {
            SetWindowLongPtrW(*this, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure<true>));
        } else {
            SetWindowLongPtrA(*this, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure<false>));
        }
    }

    operator HWND() const { return window_.get(); }
    LRESULT Probe() const { return SendMessageA(*this, kProbe, 3, -4); }

    bool HasOwnProcedure() const {
        const auto get = unicode_ ? GetWindowLongPtrW : GetWindowLongPtrA;
        const auto own = unicode_ ? Procedure<true> : Procedure<false>;
        return get(*this, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(own);
    }

private:
    template <bool unicode>
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto standard = unicode ? DefWindowProcW : DefWindowProcA;
        if (message != kProbe) return standard(window, message, wParam, lParam);
        calls.push_back("window");
        return kOwnAnswer;
    }

    bool unicode_;
    UniqueHandle<HWND, DestroyWindow> window_{
        CreateWindowA("Static", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr)};
};

// Somebody else's subclassing, for as long as it lives.
class Stranger {
public:
    explicit Stranger(HWND window) : window_(window) { previous_ = Install(Procedure); }
    ~Stranger() { Install(previous_); }

private:
    WNDPROC Install(WNDPROC procedure) const {
        return reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == kProbe) calls.push_back("stranger");
        return CallWindowProcA(previous_, window, message, wParam, lParam);
    }

    static inline WNDPROC previous_;
    HWND window_;
};

// The container logs the result that it is offered, and adds 100 to it.
void Hook(Container& container, HWND window, const std::vector<Watch>& list = {{kProbe, kBefore}}) {
    for (int i = 0; const Watch& watch : list) {
        container.Put("MsgList", i, static_cast<int>(watch.message));
        container.Put("MsgPassage", i++, watch.passage);
    }
    container.On("message", [](Event& event) {
        calls.push_back("event " + std::to_string(event["lplRetVal"].Int()));
        event["lplRetVal"] = event["lplRetVal"].Int() + 100;
    });
    container.Put("hWndTarget", window);
}

std::vector<std::string> CallsOfProbe(const Target& target) {
    calls.clear();
    target.Probe();
    return calls;
}

const ContainerOptions kBare = {.window = false, .keyLanguage = false};

class HostWindowHook : public ControlTest {
protected:
    ~HostWindowHook() override { ForgetHandlers(); }

    Target target_;
};

TEST_F(HostWindowHook, ThePassageDecidesWhoSeesAMessageAndWhoAnswers) {
    const struct {
        const char* name;
        std::vector<Watch> list;
        std::vector<std::string> calls;
        LRESULT result;
    } cases[] = {
        {"after", {{kProbe, kAfter}, {kProbe, kBefore}}, {"window", "event 5"}, 105},
        {"instead", {{kProbe, kInstead}, {}}, {"event 0"}, 100},
        {"before", {{kProbe, kBefore}, {}}, {"event 0", "window"}, kOwnAnswer},
        {"twice", {{kProbe, kBefore}, {kProbe, kAfter}}, {"event 0", "window", "event 5"}, 105},
        {"no passage", {{kProbe, 2}, {kProbe + 1, kInstead}}, {"window"}, kOwnAnswer},
        {"behind the end", {{}, {kProbe, kInstead}}, {"window"}, kOwnAnswer},
    };
    for (const auto& [name, list, expected, result] : cases) {
        Hook(*this, target_, list);
        calls.clear();
        EXPECT_EQ(target_.Probe(), result) << name;
        EXPECT_EQ(calls, expected) << name;
    }
    EXPECT_THAT(Received().Named("message").front().arguments,
                ElementsAre(static_cast<int>(kProbe), 3, -4, testing::_));
}

TEST_F(HostWindowHook, TheListsHaveThirtyTwoEntries) {
    for (const char* list : {"MsgList", "MsgPassage"}) {
        for (const int at : {-1, 31, 32}) Put(list, at, 9);
        for (const int at : {-1, 0, 31, 32}) EXPECT_EQ(Get(list, at), at == 31 ? 9 : 0) << list;
    }
}

TEST_F(HostWindowHook, EveryWayOutLeavesTheWindowItsOwnProcedureEvenFromTheHandler) {
    const Target other;
    const struct {
        const char* name;
        std::function<void(Container&)> leave;
    } ways[] = {
        {"no target", [](Container& c) { c.Put("hWndTarget", 0); }},
        {"another target", [&](Container& c) { c.Put("hWndTarget", HWND{other}); }},
        {"closed", [](Container& c) { c.Close(); }},
        {"released", [](Container& c) { c.Release(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        Container container;
        Hook(container, target_, {{kProbe, kBefore}, {kProbe, kInstead}});
        container.On("message", [&](Event&) { way.leave(container); });
        EXPECT_EQ(target_.Probe(), kOwnAnswer);
        EXPECT_TRUE(target_.HasOwnProcedure());
    }
    {
        Container neverShown(kBare);
        Hook(neverShown, target_);
        EXPECT_FALSE(target_.HasOwnProcedure());
    }
    EXPECT_TRUE(target_.HasOwnProcedure());
    EXPECT_TRUE(other.HasOwnProcedure());
}

TEST_F(HostWindowHook, ADestroyedTargetIsForgottenUnlessTheContainerAnsweredThat) {
    for (const int passage : {kAfter, kInstead, kBefore}) {
        const Target doomed;
        Hook(*this, doomed, {{WM_DESTROY, passage}});
        DestroyWindow(doomed);
        EXPECT_EQ(Get("hWndTarget"), passage == kBefore ? nullptr : HWND{doomed}) << passage;
    }
    Hook(*this, target_);
    On("message", [this](Event&) { DestroyWindow(target_); });
    EXPECT_THAT(CallsOfProbe(target_), IsEmpty());
    EXPECT_EQ(Get("hWndTarget"), 0);
}

TEST_F(HostWindowHook, TheHandlerMayHookTheNextWindowWhileOneIsDestroyed) {
    const Target doomed;
    Hook(*this, doomed, {{WM_DESTROY, kBefore}});
    On("message", [this](Event&) { Put("hWndTarget", HWND{target_}); });
    DestroyWindow(doomed);
    EXPECT_EQ(Get("hWndTarget"), HWND{target_});
}

TEST_F(HostWindowHook, IgnoresDesignModeAndWhatIsNoWindowOrIsTaken) {
    const Target other;
    Container second(kBare);
    Hook(*this, target_);
    Hook(second, other);
    second.Put("hWndTarget", HWND{target_});
    second.Put("hWndTarget", 0x7654321);
    second.SetUserMode(false);
    second.Put("hWndTarget", 0);
    EXPECT_EQ(second.Get("hWndTarget"), HWND{other});

    target_.Probe();
    EXPECT_EQ(Received().Count("message"), 1);
    EXPECT_EQ(second.Received().Count("message"), 0);
}

TEST_F(HostWindowHook, TheThirtyThirdWindowIsKeptButNotHooked) {
    const Target targets[32];
    std::list<Container> others;
    for (const Target& target : targets) Hook(others.emplace_back(kBare), target);
    Hook(*this, target_);
    EXPECT_EQ(Get("hWndTarget"), HWND{target_});
    EXPECT_TRUE(target_.HasOwnProcedure());

    others.pop_front();
    Hook(*this, target_);
    EXPECT_THAT(CallsOfProbe(target_), ElementsAre("event 0", "window"));
}

TEST_F(HostWindowHook, AWindowKeepsItsCharacterSet) {
    const Target wide(true);
    Hook(*this, target_);
    EXPECT_FALSE(IsWindowUnicode(target_));
    Hook(*this, wide);
    EXPECT_TRUE(IsWindowUnicode(wide));
    SetWindowTextW(wide, L"\x416");
    wchar_t text[2] = {};
    GetWindowTextW(wide, text, 2);
    EXPECT_STREQ(text, L"\x416");
    Put("hWndTarget", 0);
    EXPECT_TRUE(wide.HasOwnProcedure());
}

TEST_F(HostWindowHook, WhoeverSubclassedLaterIsNotCutOff) {
    const Target wide(true);
    for (const Target* target : {&std::as_const(target_), &wide}) {
        std::optional<Container> first(kBare);
        Hook(*first, *target);
        std::optional<Stranger> stranger(*target);
        first.reset();
        EXPECT_THAT(CallsOfProbe(*target), ElementsAre("stranger", "window"));

        Hook(*this, *target);
        EXPECT_THAT(CallsOfProbe(*target), ElementsAre("stranger", "event 0", "window"));
        Put("hWndTarget", 0);
        stranger.reset();
        EXPECT_THAT(CallsOfProbe(*target), ElementsAre("window"));
        EXPECT_TRUE(target->HasOwnProcedure());
    }
}

// With a copy of the module, as the one that the tests share is never freed.
TEST_F(HostWindowHook, TheModuleStaysForAWindowThatCanStillCallIt) {
    const std::string path = Server::Get().CopyModule("hooked.ocx");
    const HMODULE copy = LoadLibraryA(path.c_str());
    ASSERT_TRUE(copy);
    ContainerOptions options = kBare;
    options.create = [copy] { return Server::Create(copy, Server::Get().ControlClass()); };
    std::optional<Container> container(options);
    Hook(*container, target_);
    const Stranger stranger(target_);
    container.reset();
    FreeLibrary(copy);
    ASSERT_EQ(GetModuleHandleA(path.c_str()), copy);
    EXPECT_THAT(CallsOfProbe(target_), ElementsAre("stranger", "window"));
}

TEST_F(HostWindowHook, EachApartmentHooksOnlyItsOwnWindows) {
    const Target mine;
    Hook(*this, mine);
    auto apartment = std::async(std::launch::async, [&] {
        OleInitialize(nullptr);
        {
            const Target own;
            Container container(kBare);
            Hook(container, target_);
            EXPECT_EQ(container.Get("hWndTarget"), HWND{target_}) << "Kept, though not watched";
            EXPECT_TRUE(target_.HasOwnProcedure());
            EXPECT_THAT(CallsOfProbe(target_), ElementsAre("window"));
            EXPECT_EQ(container.Received().Count("message"), 0);
            Hook(container, own);
            EXPECT_THAT(CallsOfProbe(own), ElementsAre("event 0", "window"));
        }
        OleUninitialize();
    });
    PumpUntil(
        [&] { return apartment.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_THAT(CallsOfProbe(mine), ElementsAre("event 0", "window"));
}

}  // namespace
}  // namespace velk::test
