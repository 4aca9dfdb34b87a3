// The outgoing side of an object: the sinks of one event interface, and the firing.
#pragma once

#include <array>
#include <span>
#include <tuple>
#include <vector>

#include "win/com_object.h"
#include "win/record.h"
#include "win/variant.h"

namespace velk {

// A member of its container, whose reference count it shares.
class ConnectionPoint final : public IConnectionPoint {
public:
    struct Connection {
        DWORD cookie;
        ComPtr<IDispatch> sink;
    };

    ConnectionPoint(IConnectionPointContainer& container, const IID& events)
        : container_(container), events_(events) {}

    // Calls the sinks in the order in which they connected; they may connect and disconnect
    // meanwhile. An argument is what a Variant can hold, or a Record of such values.
    template <typename... Arguments>
    void Fire(DISPID id, const Arguments&... arguments) {
        const auto pack = [](const auto&... each) {
            return std::array<Variant, sizeof...(each)>{Variant(each)...};
        };
        auto values = std::apply(pack, Flatten(arguments...));
        Broadcast(id, values);
    }

    // An enumerator of the container's points, of which this is the only one.
    HRESULT Enumerate(IEnumConnectionPoints** points);

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }

    STDMETHODIMP GetConnectionInterface(IID* id) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override;

private:
    void Broadcast(DISPID id, std::span<Variant> arguments);
    std::vector<Connection>::iterator Find(DWORD cookie);

    IConnectionPointContainer& container_;
    IID events_;
    std::vector<Connection> connections_;
    DWORD lastCookie_ = 0;
};

}  // namespace velk
