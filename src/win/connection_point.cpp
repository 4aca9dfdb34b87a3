#include "win/connection_point.h"

#include <olectl.h>

#include <algorithm>

#include "win/boundary.h"

namespace velk {
namespace {

// An item as an enumerator hands it out, with a reference for the caller.
IConnectionPoint* HandOut(ComPtr<IConnectionPoint> point) {
    return point.Detach();
}

CONNECTDATA HandOut(ConnectionPoint::Connection connection) {
    return {connection.sink.Detach(), connection.cookie};
}

// Walks a copy of a list.
template <typename Interface, typename Item>
class Enumerator final : public ComObject<Interface> {
public:
    using Handed = decltype(HandOut(std::declval<Item>()));

    Enumerator(std::vector<Item> items, std::size_t next) : items_(std::move(items)), next_(next) {}

    static HRESULT Create(std::span<const Item> items, std::size_t next, Interface** out) {
        return ComBoundary([&] {
            std::vector<Item> copy(items.begin(), items.end());
            return ReturnInterface(out, MakeCom<Enumerator>(std::move(copy), next).Get());
        });
    }

    STDMETHODIMP Next(ULONG wanted, Handed* out, ULONG* fetched) override {
        if (!out || (!fetched && wanted > 1)) return E_POINTER;
        ULONG count = 0;
        while (count < wanted && next_ < items_.size()) out[count++] = HandOut(items_[next_++]);
        if (fetched) *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG wanted) override {
        const std::size_t count = std::min<std::size_t>(wanted, items_.size() - next_);
        next_ += count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        next_ = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** out) override { return Create(items_, next_, out); }

private:
    std::vector<Item> items_;
    std::size_t next_;
};

}  // namespace

HRESULT ConnectionPoint::Enumerate(IEnumConnectionPoints** points) {
    const ComPtr<IConnectionPoint> all[] = {this};
    return Enumerator<IEnumConnectionPoints, ComPtr<IConnectionPoint>>::Create(all, 0, points);
}

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID id, void** object) {
    if (id != IID_IUnknown && id != IID_IConnectionPoint) {
        return ReturnNothing(object, E_NOINTERFACE);
    }
    return ReturnInterface(reinterpret_cast<IConnectionPoint**>(object), this);
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* id) {
    return Return(id, events_);
}

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    return ReturnInterface(container, &container_);
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    ComPtr<IDispatch> target = Query<IDispatch>(sink, events_);
    if (!target) target = Query<IDispatch>(sink);
    if (!target) return ReturnNothing(cookie, CONNECT_E_CANNOTCONNECT);
    return ComBoundary([&] {
        connections_.push_back({++lastCookie_, target});
        return Return(cookie, lastCookie_);
    });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
    const auto connection = Find(cookie);
    if (connection == connections_.end()) return CONNECT_E_NOCONNECTION;
    // Released only once the list is in order again: the sink may call back as it ends.
    const ComPtr<IDispatch> sink = connection->sink;
    connections_.erase(connection);
    return S_OK;
}

STDMETHODIMP ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    return Enumerator<IEnumConnections, Connection>::Create(connections_, 0, connections);
}

void ConnectionPoint::Broadcast(DISPID id, std::span<Variant> arguments) {
    std::reverse<VARIANT*>(arguments.data(), arguments.data() + arguments.size());
    for (const Connection& connection : std::vector(connections_)) {
        if (Find(connection.cookie) == connections_.end()) continue;
        DISPPARAMS parameters = {arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        connection.sink->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters,
                                nullptr, nullptr, nullptr);
    }
}

std::vector<ConnectionPoint::Connection>::iterator ConnectionPoint::Find(DWORD cookie) {
    return std::ranges::find(connections_, cookie, &Connection::cookie);
}

}  // namespace velk
