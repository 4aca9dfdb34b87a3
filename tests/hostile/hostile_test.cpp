// A container that does what no container should: wild calls with wild arguments, wild answers to
// the questions and the dialogs, calls from inside the control's events and dialogs, random input,
// and releasing the control in the middle of its work. The control must survive all of it.
//
// VELK_HOSTILE_SEED and VELK_HOSTILE_STEPS choose another run, or a longer one; with
// VELK_HOSTILE_LOG set, each call and input is printed before it is made.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>

#include "support/fixture.h"

namespace velk::test {
namespace {

// One thing a caller can invoke. A variable of the type library yields two of these, one to read
// and one to write it.
struct Member {
    std::string name;
    WORD kind;
    std::vector<VARTYPE> parameters;
};

// Only the outermost type is kept, so a pointer parameter comes out as VT_PTR and later gets a
// plain number from WildValue.
std::vector<VARTYPE> ParametersOf(const FUNCDESC& function) {
    std::vector<VARTYPE> types;
    for (int i = 0; i < function.cParams; ++i) {
        types.push_back(function.lprgelemdescParam[i].tdesc.vt);
    }
    return types;
}

std::string NameOf(ITypeInfo& type, MEMBERID id) {
    BSTR name = nullptr;
    Require(type.GetDocumentation(id, &name, nullptr, nullptr, nullptr), "GetDocumentation");
    // GetDocumentation hands the string over to the caller, so it is copied before it is freed.
    std::string narrow = Narrow(name);
    SysFreeString(name);
    return narrow;
}

// Every method and property of the dispatch interface, as its type library declares them.
std::vector<Member> MembersOf(IDispatch& control) {
    ComPtr<ITypeInfo> type;
    Require(control.GetTypeInfo(0, LOCALE_USER_DEFAULT, &type), "GetTypeInfo");
    TYPEATTR* attributes = nullptr;
    Require(type->GetTypeAttr(&attributes), "GetTypeAttr");
    std::vector<Member> members;
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        Require(type->GetFuncDesc(i, &function), "GetFuncDesc");
        const WORD kind = function->invkind == INVOKE_FUNC          ? DISPATCH_METHOD
                          : function->invkind == INVOKE_PROPERTYGET ? DISPATCH_PROPERTYGET
                                                                    : DISPATCH_PROPERTYPUT;
        std::vector<VARTYPE> parameters = ParametersOf(*function);
        if (kind == DISPATCH_PROPERTYPUT) parameters.push_back(parameters.back());
        // The memid is read out of the description, so this has to come before the release.
        members.push_back({NameOf(*type.Get(), function->memid), kind, std::move(parameters)});
        type->ReleaseFuncDesc(function);
    }
    for (UINT i = 0; i < attributes->cVars; ++i) {
        VARDESC* variable = nullptr;
        Require(type->GetVarDesc(i, &variable), "GetVarDesc");
        const std::string name = NameOf(*type.Get(), variable->memid);
        members.push_back({name, DISPATCH_PROPERTYGET, {}});
        members.push_back({name, DISPATCH_PROPERTYPUT, {variable->elemdescVar.tdesc.vt}});
        type->ReleaseVarDesc(variable);
    }
    type->ReleaseTypeAttr(attributes);
    return members;
}

// Unset or empty gives the default. Text that is no number gives 0, so VELK_HOSTILE_STEPS=abc runs
// no random steps at all.
int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

constexpr SIZE kSize = {640, 480};
// Kept clear on the right and at the bottom: input falls on x from 0 to 623 and y from 0 to 463.
constexpr int kBarWidth = 16;

// Emulated 32-bit code runs ten times slower.
constexpr int kSteps = sizeof(void*) == 8 ? 600 : 150;

// The random container. Each Step makes a call or an input, and the control's events, questions
// and dialogs can call back into this class before that move has returned. Such calls go through
// Nested, so that depth_ tells how far inside they are. As a handler may close or release the
// control in the middle of a move, code that needs it asks for Dispatch or the window again.
class Hostile : public WindowTest {
protected:
    Hostile()
        : seed_(FromEnvironment("VELK_HOSTILE_SEED", 1)),
          steps_(FromEnvironment("VELK_HOSTILE_STEPS", kSteps)),
          log_(std::getenv("VELK_HOSTILE_LOG") != nullptr),
          random_(seed_),
          dialogs_([this](ModalWindow& window) { AnswerAtRandom(window); }) {
        // Printed first and flushed, so that the seed is known even if the run ends in a crash.
        std::printf("Hostile run with VELK_HOSTILE_SEED=%d VELK_HOSTILE_STEPS=%d\n", seed_, steps_);
        std::fflush(stdout);
        scratch_.reset(CreateWindowA("Static", "", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                                     nullptr, nullptr, nullptr));
    }

    ~Hostile() override {
        // Members outlive the destructor's body, so the container must go by hand before the
        // module is asked whether anything is left.
        container_.reset();
        EXPECT_TRUE(Server::Get().CanUnloadNow()) << "An object of the module is still alive";
    }

    // Both bounds are included, so Pick(6) gives 0 to 5; count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random_); }
    bool OneIn(int count) { return Pick(count) == 0; }
    template <typename T>
    T AnyOf(std::initializer_list<T> choices) {
        return choices.begin()[Pick(static_cast<int>(choices.size()))];
    }

    void MakeContainer() {
        container_ = std::make_unique<Container>(ContainerOptions{.size = kSize});
        container_->RecordEvents(false);
        members_ = MembersOf(*container_->Dispatch());
        // Loaded before the handlers below are set, so that no random answer or call from them
        // disturbs the first load.
        Load(*container_, SmallSchema());
        Pump();
        AnswerQuestionsAtRandom();
        container_->OnAny([this](Event&) {
            // Events raised by nested work start no further calls from this handler, but closing
            // and releasing can happen at any depth.
            if (depth_ == 0 && OneIn(6)) Nested([&] { CallAtRandom(); });
            if (OneIn(80)) container_->Close();
            if (OneIn(60)) container_->Release();
        });
    }

    static Schema SmallSchema() {
        // Association 31 joins field 11 of table 1 to field 21 of table 2. WildValue repeats most
        // of these ids, so that wild calls can also reach something that exists.
        return {.tables = {{.id = 1, .fields = {{11}, {12}}, .indexes = {{15, "i", {{11}}}}},
                           {.id = 2, .x = 20, .fields = {{21}, {22}}}},
                .associations = {{.id = 31, .parent = {1, {{11}}}, .child = {2, {{21}}}}},
                .sequences = {{41}},
                .areas = {{51, "Data", 7}}};
    }

    // A question that is never answered would only make the control wait.
    void AnswerQuestionsAtRandom() {
        const auto answer = [this](Event&) {
            // Ids already in use, such as 1, 11 and 31, are mixed with extremes and with 9001 to
            // 9100, which can repeat as well.
            container_->Put("ID", AnyOf({0, -1, 1, 11, 31, 9001 + Pick(100), INT_MAX, INT_MIN}));
            container_->Put("retparam", AnyOf<std::string>({"", "UTF-8", "\xFF", ",,,"}));
            container_->Put("ok", AnyOf({0, 1, 1, 1, 3, -1}));
            if (OneIn(8)) Nested([&] { CallAtRandom(); });
        };
        for (const char* question : {"CheckKeyword", "CheckName", "GetID", "GetString"}) {
            container_->On(question, answer);
        }
    }

    void Nested(const std::function<void()>& work) {
        ++depth_;
        work();
        --depth_;
    }

    Value WildValue(VARTYPE type) {
        // Now and then the type itself is wrong, which tests the conversion as well as the value.
        if (OneIn(12)) type = AnyOf<VARTYPE>({VT_BSTR, VT_I4, VT_R8, VT_EMPTY});
        switch (type) {
            case VT_BSTR:
                return AnyOf<std::string>({"", "?", "\xFF", "table1", "field11", "Schema Area",
                                           "Z:\\no\\such\\folder\\x.bmp", "hostile.bmp",
                                           "missing.lan", std::string(3000, 'x'), "a b!\"%"});
            case VT_R4:
            case VT_R8: return AnyOf<double>({0, -1, 1, 10000, 1e30, -1e30, NAN, INFINITY, 2.5});
            case VT_EMPTY: return Value();
            // Booleans, enumerations and pointers also end up here. The limits of 16 and 32 bits
            // stand beside ids of the small schema.
            default:
                return AnyOf({0, 1, -1, 2, 5, 11, 12, 21, 31, 32, 41, 51, 0x8001, SHRT_MAX,
                              SHRT_MIN, INT_MAX, INT_MIN, Pick(100000)});
        }
    }

    // The hook reaches only windows of this thread; a junk value must be refused.
    Value WildWindow() { return AnyOf<long>({0, 12345, HandleToLong(scratch_.get())}); }

    void CallAtRandom() {
        if (!container_ || !container_->Dispatch()) return;
        const Member& member = members_[Pick(static_cast<int>(members_.size()))];
        std::vector<Value> arguments;
        for (const VARTYPE type : member.parameters) arguments.push_back(WildValue(type));
        if (member.name == "hWndTarget" && !arguments.empty()) arguments.back() = WildWindow();
        if (OneIn(20) && !arguments.empty()) arguments.pop_back();
        if (OneIn(20)) arguments.push_back(WildValue(VT_I4));
        if (log_) {
            std::ostringstream call;
            call << member.name << (member.kind == DISPATCH_PROPERTYPUT ? " =" : "");
            for (const Value& argument : arguments) call << " " << argument;
            Log(call.str());
        }
        // The result is dropped: an error is as good an answer as success.
        container_->TryInvoke(member.name, member.kind, arguments);
    }

    // A press on a scroll bar starts the bar's own loop, which waits for a release that the input
    // helpers would send only after it. So the input stays clear of the bars.
    POINT PointInView() { return {Pick(kSize.cx - kBarWidth), Pick(kSize.cy - kBarWidth)}; }

    void InputAtRandom() {
        const HWND window = container_->Window();
        if (!window) return;
        const POINT at = PointInView();
        const int kind = Pick(7);
        Log("input " + std::to_string(kind) + " at " + std::to_string(at.x) + "," +
            std::to_string(at.y));
        switch (kind) {
            case 0: Click(window, at); break;
            case 1: Click(window, at, Button::Right); break;
            case 2: DoubleClick(window, at); break;
            case 3: Drag(window, at, PointInView()); break;
            case 4: TurnWheel(window, at, AnyOf({-2, -1, 1, 3})); break;
            default:
                // TapKey names no window, so the focus has to be set first.
                SetFocus(window);
                TapKey(
                    AnyOf<WORD>({VK_DELETE, VK_F3, VK_LEFT, VK_DOWN, VK_RETURN, 'A', VK_ESCAPE}));
        }
    }

    // Under an open dialog the container may call anything, and the user may type and press
    // anything.
    void AnswerAtRandom(ModalWindow& window) {
        Log("dialog \"" + window.Caption() + "\"");
        // These calls and presses can open another dialog, which comes back here one level deeper.
        // At depth 0 and 1 both lines may run, at depth 2 only the second, and from depth 3 on
        // just the closing buttons below.
        if (depth_ < 2 && OneIn(3)) Nested([&] { CallAtRandom(); });
        if (depth_ < 3) Nested([&] { WorkAtRandom(window); });
        for (int tries = 0; tries < 3 && window.IsOpen(); ++tries) {
            const int button = AnyOf({IDOK, IDOK, IDCANCEL, IDYES, IDNO});
            if (window.Has(button) && window.IsVisible(button) && window.IsEnabled(button)) {
                window.Click(button);
            }
        }
    }

    void WorkAtRandom(ModalWindow& window) {
        // Zero to five actions. The lists are built anew for each, because the last press may have
        // hidden, disabled or closed something.
        for (int action = Pick(6); action > 0 && window.IsOpen(); --action) {
            std::vector<int> entries;
            std::vector<int> buttons;
            for (HWND item = GetWindow(window.Window(), GW_CHILD); item;
                 item = GetWindow(item, GW_HWNDNEXT)) {
                char type[16] = {};
                GetClassNameA(item, type, sizeof type);
                const int id = GetDlgCtrlID(item);
                // Type and Click find an item by its id, so one without a positive id is passed
                // over.
                if (id <= 0 || !IsWindowVisible(item) || !IsWindowEnabled(item)) continue;
                const bool readOnly = GetWindowLongA(item, GWL_STYLE) & ES_READONLY;
                if (lstrcmpiA(type, "Edit") == 0 && !readOnly) entries.push_back(id);
                if (lstrcmpiA(type, "Button") == 0) buttons.push_back(id);
            }
            if (!entries.empty() && OneIn(2)) {
                const int entry = entries[Pick(static_cast<int>(entries.size()))];
                const Value text = WildValue(VT_BSTR);
                Log("type into " + std::to_string(entry) + ": " + text.Text().substr(0, 20));
                window.Type(entry, text.Text());
            } else if (!buttons.empty()) {
                const int button = buttons[Pick(static_cast<int>(buttons.size()))];
                Log("press " + std::to_string(button));
                window.Click(button);
            }
        }
    }

    void Step() {
        // A handler may have released the control during the last step, and before the first step
        // there is none yet.
        if (!container_ || !container_->Dispatch()) MakeContainer();
        // Waiting for a one in four chance lets calls reach the control without a window, too.
        if (!container_->Window() && OneIn(4)) container_->Activate();
        if (OneIn(5)) {
            InputAtRandom();
        } else {
            CallAtRandom();
        }
        if (OneIn(3)) Pump();
    }

    void Log(const std::string& what) {
        if (!log_) return;
        // Indents by two spaces a level, so a call made at depth 2 stands four spaces in, below
        // the one it interrupts.
        std::printf("%*s%s\n", 2 * depth_, "", what.c_str());
        std::fflush(stdout);
    }

    int seed_;
    int steps_;
    bool log_;
    std::mt19937 random_;
    ModalWatch dialogs_;
    UniqueHandle<HWND, DestroyWindow> scratch_;
    std::unique_ptr<Container> container_;
    std::vector<Member> members_;
    int depth_ = 0;
};

TEST_F(Hostile, SurvivesAndStillLoadsAndExports) {
    SCOPED_TRACE("VELK_HOSTILE_SEED=" + std::to_string(seed_));
    for (int step = 0; step < steps_ && !HasFatalFailure(); ++step) Step();
    Pump();

    if (!container_ || !container_->Dispatch()) MakeContainer();
    if (!container_->Window()) container_->Activate();
    // Takes away the handler that could still call, close or release the control.
    container_->OnAny({});
    container_->Run("SetERDupdate");  // ends a load that the run began
    // Random writes may have left any of these on, which could change how the final check goes.
    for (const char* mode : {"drawassociation", "zoom", "sizable", "clipboard", "hWndTarget"}) {
        container_->Put(mode, 0);
    }
    container_->Put("edit", true);
    container_->RecordEvents(true);
    ASSERT_TRUE(Load(*container_, SmallSchema()));
    // Straight after a load nothing has changed, so the export is expected to consist of
    // SetDBgeneral alone.
    const Events exported = Export(*container_);
    EXPECT_EQ(exported.Names(), std::vector<std::string>{"SetDBgeneral"});
    container_->Run("ShowTableDialog", 2);  // answered at random, so changes are possible
    // Other events may join in now, but SetDBgeneral must still come exactly once.
    EXPECT_EQ(Export(*container_).Count("SetDBgeneral"), 1);
}

}  // namespace
}  // namespace velk::test
