/*
 * Connects to the control's event interface and handles what it sends. Invoke finds the event's
 * type by its id; Receive then checks the arguments, copies them into an Event, records it, runs
 * the handlers and writes integers back into the caller's variables. Handlers run inside the
 * control's call, so their standard exceptions are caught and reported before returning to it.
 */
#include "support/event_sink.h"

#include "support/failure.h"

namespace velk::test {
namespace {

// Automation passes the last argument first.
const VARIANT& Argument(const DISPPARAMS& parameters, UINT index) {
    // With three arguments, index 0 reads rgvarg[2].
    return parameters.rgvarg[parameters.cArgs - 1 - index];
}

// A flag travels as an OLE boolean, and is declared as I4.
bool IsAsDeclared(const EventType& type, const DISPPARAMS& parameters) {
    if (parameters.cArgs != type.types.size()) return false;
    for (UINT i = 0; i < parameters.cArgs; ++i) {
        const VARTYPE sent = Argument(parameters, i).vt;
        if (type.types[i] != (sent == VT_BOOL ? VARTYPE{VT_I4} : sent)) return false;
    }
    return true;
}

Event ReadEvent(const EventType& type, const DISPPARAMS& parameters) {
    Event event{&type};
    for (UINT i = 0; i < parameters.cArgs; ++i) {
        event.arguments.push_back(Value::From(Argument(parameters, i)));
    }
    return event;
}

void WriteBack(const Event& event, const DISPPARAMS& parameters) {
    for (UINT i = 0; i < parameters.cArgs; ++i) {
        const VARIANT& argument = Argument(parameters, i);
        // Only by-reference integers go back; what a handler assigns to another argument stays in
        // the Event.
        if (argument.vt == (VT_BYREF | VT_I4)) *argument.plVal = event.arguments[i].Int();
    }
}

}  // namespace

void EventSink::Connect(IUnknown& control) {
    ComPtr<IConnectionPointContainer> points;
    Require(control.QueryInterface(IID_PPV_ARGS(&points)), "IConnectionPointContainer");
    Require(points->FindConnectionPoint(Server::Get().EventInterface(), &point_),
            "FindConnectionPoint");
    Require(point_->Advise(this, &cookie_), "Advise");
}

void EventSink::Disconnect() {
    // Moving empties point_ first, so a second call does nothing.
    if (const auto point = std::move(point_)) point->Unadvise(cookie_);
}

HRESULT EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                          EXCEPINFO*, UINT*) {
    // A handler may drop the last other reference to the sink while it runs.
    const ComPtr<EventSink> alive(this);
    RunGuarded([&] { Receive(Server::Get().EventWithId(id), *parameters); });
    return S_OK;
}

void* EventSink::Find(REFIID id) {
    // The event interface is reached through Invoke alone, so the IDispatch pointer serves for it.
    return Callback::Find(id == Server::Get().EventInterface() ? IID_IDispatch : id);
}

void EventSink::Receive(const EventType& type, const DISPPARAMS& parameters) {
    if (!IsAsDeclared(type, parameters)) {
        return Fail(type.name + " came with other arguments than the type library declares");
    }
    if (!recording && !anyHandler && !handlers[&type]) return;

    Event event = ReadEvent(type, parameters);
    // Recorded before the handlers run, so the list shows the arguments as they were sent.
    if (recording) events.push_back(event);
    // Copies, since a handler may replace itself.
    for (const Handler& handler : {handlers[&type], anyHandler}) {
        if (handler) handler(event);
    }
    WriteBack(event, parameters);
}

}  // namespace velk::test
