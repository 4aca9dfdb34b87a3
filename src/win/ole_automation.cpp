// OleControl as an Automation object: calls, type information and events.
#include "win/ole_control.h"

namespace velk {

ITypeInfo& OleControl::DispatchInfo() {
    if (!dispatchInfo_) {
        ThrowIfFailed(LoadOwnTypeLibrary()->GetTypeInfoOfGuid(Traits().dispatch, &dispatchInfo_));
    }
    return *dispatchInfo_.Get();
}

STDMETHODIMP OleControl::QueryInterface(REFIID id, void** object) {
    return ComObject::QueryInterface(id == Traits().dispatch ? IID_IDispatch : id, object);
}

STDMETHODIMP OleControl::GetTypeInfoCount(UINT* count) {
    return Return(count, 1);
}

STDMETHODIMP OleControl::GetTypeInfo(UINT number, LCID, ITypeInfo** info) {
    if (number != 0) return ReturnNothing(info, DISP_E_BADINDEX);
    return ComBoundary([&] { return ReturnInterface(info, &DispatchInfo()); });
}

STDMETHODIMP OleControl::GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID,
                                       DISPID* ids) {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!names || !ids || count == 0) return E_INVALIDARG;
    return ComBoundary([&] { return DispatchInfo().GetIDsOfNames(names, count, ids); });
}

STDMETHODIMP OleControl::Invoke(DISPID id, REFIID reserved, LCID, WORD flags, DISPPARAMS* arguments,
                                VARIANT* result, EXCEPINFO*, UINT* badArgument) {
    if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
    if (!arguments) return E_INVALIDARG;
    return Enter(
        [&] { return InvokeMember(*this, members_, id, flags, *arguments, result, badArgument); });
}

STDMETHODIMP OleControl::GetClassInfo(ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    return ComBoundary([&] { return LoadOwnTypeLibrary()->GetTypeInfoOfGuid(type_.id, info); });
}

STDMETHODIMP OleControl::GetGUID(DWORD kind, GUID* id) {
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) return ReturnNothing(id, E_INVALIDARG);
    return Return(id, Traits().events);
}

STDMETHODIMP OleControl::EnumConnectionPoints(IEnumConnectionPoints** points) {
    return events_.Enumerate(points);
}

STDMETHODIMP OleControl::FindConnectionPoint(REFIID id, IConnectionPoint** point) {
    if (id != Traits().events) return ReturnNothing(point, CONNECT_E_NOCONNECTION);
    return ReturnInterface(point, &events_);
}

bool OleControl::IsUserMode() const {
    const auto ambient = Query<IDispatch>(site_.Get());
    if (!ambient) return true;
    DISPPARAMS none = {};
    Variant answer;
    Variant mode;
    const bool known =
        SUCCEEDED(ambient->Invoke(DISPID_AMBIENT_USERMODE, IID_NULL, LOCALE_USER_DEFAULT,
                                  DISPATCH_PROPERTYGET, &none, &answer, nullptr, nullptr)) &&
        answer.vt != VT_EMPTY && SUCCEEDED(mode.Coerce(answer, VT_BOOL));
    return !known || mode.As<bool>();
}

}  // namespace velk
