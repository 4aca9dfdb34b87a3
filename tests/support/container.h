// A real OLE container around one control of the built module.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/event_sink.h"
#include "support/message_loop.h"
#include "support/site.h"

namespace velk::test {

struct ContainerOptions {
    bool window = true;  // false leaves the control without one until Activate
    bool userMode = true;
    bool keyLanguage = true;                   // hands the control KeyLanguageFile()
    std::optional<SIZE> size;                  // in pixels; the control's own when not given
    std::function<ComPtr<IUnknown>()> create;  // for another control than the built module's
};

// It accepts every name, hands out ids from kFirstNewId on, and knows the code pages ISO8859-1 and
// UTF-8 with the collations BASIC and GERMAN9, until On replaces these answers.
class Container {
public:
    static constexpr int kFirstNewId = 9001;

    explicit Container(const ContainerOptions& options = {});
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    // These throw when Invoke fails. They do not pump, and hold no reference while the call runs.
    Value Call(std::string_view method, const auto&... arguments) {
        return Invoke(method, DISPATCH_METHOD, {Value(arguments)...});
    }
    Value Get(std::string_view property, const auto&... index) {
        return Invoke(property, DISPATCH_PROPERTYGET, {Value(index)...});
    }
    void Put(std::string_view property, const auto&... indexAndValue) {
        Invoke(property, DISPATCH_PROPERTYPUT, {Value(indexAndValue)...});
    }
    // Calls a method that posts its work, and lets the work run.
    Value Run(std::string_view method, const auto&... arguments) {
        const Value result = Call(method, arguments...);
        Pump();
        return result;
    }
    HRESULT TryInvoke(std::string_view name, WORD kind, const std::vector<Value>& arguments,
                      Value* result = nullptr);

    const Events& Received() const { return sink_->events; }
    Events TakeEvents() { return std::exchange(sink_->events, {}); }
    void RecordEvents(bool record) { sink_->recording = record; }
    // Replaces the event's handler; an empty one leaves a question unanswered.
    void On(std::string_view event, Handler handler);
    // Runs for every event, after the event's own handler.
    void OnAny(Handler handler) { sink_->anyHandler = std::move(handler); }
    void ForgetHandlers();

    // These may also be called from inside a handler or the script of a dialog.
    void Activate();
    void Resize(SIZE size);
    void SetUserMode(bool userMode);
    // Takes the control's window away; it can be activated again.
    void Close();
    // Closes the control and gives up every reference to it.
    void Release();

    // Null while the control has no window.
    HWND Window() const;
    HWND Frame() const { return site_->Frame(); }
    // The arguments of the frame's EnableModeless so far.
    const std::vector<bool>& ModelessLog() const { return site_->modelessLog; }

    // Null after Release.
    IDispatch* Dispatch() const { return control_.Get(); }
    template <typename Interface>
    ComPtr<Interface> Query() const {
        ComPtr<Interface> found;
        Require(control_ ? control_.As(&found) : E_POINTER, "QueryInterface");
        return found;
    }

private:
    Value Invoke(std::string_view name, WORD kind, const std::vector<Value>& arguments);
    DISPID IdOf(std::string_view name);
    SIZE Extent() const;
    void AnswerQuestions();

    ComPtr<Site> site_ = MakeCallback<Site>();
    ComPtr<EventSink> sink_ = MakeCallback<EventSink>();
    ComPtr<IDispatch> control_;
    std::map<std::string, DISPID, std::less<>> ids_;
    int nextId_ = kFirstNewId;
};

}  // namespace velk::test
