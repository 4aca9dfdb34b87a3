// Receives the control's events, records them and passes them to handlers.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "support/callback.h"
#include "support/event.h"
#include "support/server.h"

namespace velk::test {

using Handler = std::function<void(Event&)>;

class EventSink : public Callback<> {
public:
    void Connect(IUnknown& control);
    void Disconnect();

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override;

    // While false, an event that no handler wants is dropped before its arguments are copied.
    bool recording = true;
    Events events;
    // Keyed by the address of the server's description. An entry may hold an empty handler, since
    // Receive looks up with operator[].
    std::map<const EventType*, Handler> handlers;
    Handler anyHandler;

private:
    void* Find(REFIID id) override;
    void Receive(const EventType& type, const DISPPARAMS& parameters);

    ComPtr<IConnectionPoint> point_;
    // Given by Advise and handed back to Unadvise.
    DWORD cookie_ = 0;
};

}  // namespace velk::test
