/*
 * Creates the control from its module, activates it in the parent window and reaches its methods
 * and properties by name. Calls go out through Send, which looks up the name and invokes it.
 * Events come back through Invoke, which finds the name for the event's number in the type library
 * and passes it to the handler. Both directions turn the argument order round with Reversed.
 */
#include "control.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace example {
namespace {

constexpr CLSID kControlId = {
    0x994726B3, 0xC8EA, 0x4C6E, {0x82, 0xE1, 0x65, 0x56, 0x83, 0xD8, 0x0F, 0x5C}};
constexpr IID kEventsId = {
    0x994726B2, 0xC8EA, 0x4C6E, {0x82, 0xE1, 0x65, 0x56, 0x83, 0xD8, 0x0F, 0x5C}};

// Success codes other than S_OK, such as S_FALSE, pass too.
void Check(HRESULT result, const std::string& what) {
    if (FAILED(result)) throw std::runtime_error(what + " failed");
}

// Straight from the file, so that nothing has to be registered. Once the control is registered,
// CoCreateInstance does the same.
ComPtr<IDispatch> Create(const std::string& module) {
    // The module is not freed, so the control's code stays loaded as long as its objects may need
    // it.
    const auto entry = GetProcAddress(LoadLibraryA(module.c_str()), "DllGetClassObject");
    if (!entry) throw std::runtime_error("Cannot load " + module);
    const auto getClass = reinterpret_cast<LPFNGETCLASSOBJECT>(reinterpret_cast<void*>(entry));
    ComPtr<IClassFactory> factory;
    Check(getClass(kControlId, IID_PPV_ARGS(&factory)), "DllGetClassObject");
    ComPtr<IDispatch> control;
    Check(factory->CreateInstance(nullptr, IID_PPV_ARGS(&control)), "CreateInstance");
    return control;
}

ComPtr<ITypeInfo> DescribeEvents(const std::string& module) {
    ComPtr<ITypeLib> library;
    Check(LoadTypeLibEx(Widen(module.c_str()).c_str(), REGKIND_NONE, &library), "LoadTypeLibEx");
    ComPtr<ITypeInfo> events;
    Check(library->GetTypeInfoOfGuid(kEventsId, &events), "GetTypeInfoOfGuid");
    return events;
}

// IDispatch passes arguments last first.
std::vector<VARIANT> Reversed(std::vector<VARIANT> arguments) {
    // The copies are shallow: strings still belong to the source, which has to outlive the result,
    // and nothing here may clear them.
    std::ranges::reverse(arguments);
    return arguments;
}

}  // namespace

template <typename Interface>
ComPtr<Interface> Control::Query() const {
    ComPtr<Interface> found;
    Check(control_.As(&found), "QueryInterface");
    return found;
}

Control::Control(HWND parent, const std::string& module, Handler handler)
    : site_(parent),
      handler_(std::move(handler)),
      control_(Create(module)),
      eventNames_(DescribeEvents(module)) {
    // The control gets its site before it is initialised, and the sink is connected before
    // activation, so that events fired while activating are heard. Listen needs eventNames_ to be
    // set already, because Invoke reads it.
    const auto object = Query<IOleObject>();
    Check(object->SetClientSite(&site_), "SetClientSite");
    Check(Query<IPersistStreamInit>()->InitNew(), "InitNew");
    Listen();
    Check(object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, &site_, 0, parent, &site_.position),
          "DoVerb");
}

Control::~Control() {
    // Disconnected first, so that closing sends no more events here. AddRef and Release do not
    // count, so the control has to let go of this object and of the site before the members are
    // destroyed.
    events_->Unadvise(connection_);
    const auto object = Query<IOleObject>();
    object->Close(OLECLOSE_NOSAVE);
    object->SetClientSite(nullptr);
}

void Control::Listen() {
    Check(Query<IConnectionPointContainer>()->FindConnectionPoint(kEventsId, &events_),
          "FindConnectionPoint");
    Check(events_->Advise(this, &connection_), "Advise");
}

Value Control::Call(const char* method, const std::vector<Value>& arguments) {
    return Send(method, DISPATCH_METHOD, arguments);
}

int Control::Get(const char* property) {
    return ToNumber(Send(property, DISPATCH_PROPERTYGET, {}));
}

void Control::Put(const char* property, const Value& value) {
    Send(property, DISPATCH_PROPERTYPUT, {value});
}

Value Control::Send(const char* name, WORD kind, const std::vector<Value>& arguments) {
    std::wstring wideName = Widen(name);
    LPOLESTR names = wideName.data();
    DISPID id = DISPID_UNKNOWN;
    Check(control_->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id), name);

    std::vector<VARIANT> passed = Reversed({arguments.begin(), arguments.end()});
    // A property put has to pass its new value as an argument named DISPID_PROPERTYPUT. The
    // comparison below gives a count of one named argument for a put and none otherwise, when
    // newValue is ignored.
    DISPID newValue = DISPID_PROPERTYPUT;
    DISPPARAMS parameters = {passed.data(), &newValue, static_cast<UINT>(passed.size()),
                             kind == DISPATCH_PROPERTYPUT};
    Value result;
    Check(control_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &result, nullptr,
                           nullptr),
          name);
    return result;
}

// Only the control's private messages: no click or key of the user's gets in between.
void Control::RunPostedActions() {
    constexpr UINT kLastPrivateMessage = 0xBFFF;
    for (MSG message; PeekMessageA(&message, Window(), WM_APP, kLastPrivateMessage, PM_REMOVE);) {
        // PeekMessage returns WM_QUIT whatever the filter. It is posted again so that the main
        // message loop still sees it and ends.
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
        DispatchMessageA(&message);
    }
}

// The control moves its scroll bars only when it is told to.
void Control::Place(const RECT& position) {
    site_.position = position;
    // The same rectangle serves as position and clip, so nothing of the control is cut off.
    Check(Query<IOleInPlaceObject>()->SetObjectRects(&position, &position), "SetObjectRects");
    Call("resize");
}

HWND Control::Window() const {
    HWND window = nullptr;
    Check(Query<IOleInPlaceObject>()->GetWindow(&window), "GetWindow");
    return window;
}

// The events interface is served by the same IDispatch pointer, as its events arrive through
// Invoke. Advise asks for it, so without kEventsId the connection could fail. No reference is
// counted, since the owner of this object decides its lifetime.
STDMETHODIMP Control::QueryInterface(REFIID id, void** object) {
    const bool known = id == IID_IUnknown || id == IID_IDispatch || id == kEventsId;
    *object = known ? static_cast<IDispatch*>(this) : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

// The try block covers the whole body, so that a standard exception from the handler becomes
// E_FAIL instead of passing through the control's COM call.
STDMETHODIMP Control::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*,
                             EXCEPINFO*, UINT*) try {
    Value name;
    Check(eventNames_->GetDocumentation(id, &name.bstrVal, nullptr, nullptr, nullptr), "Event");
    // Marked as a string only once the pointer is filled in, so that a failed lookup leaves no
    // variant claiming to hold one.
    name.vt = VT_BSTR;
    VARIANT* const passed = parameters->rgvarg;
    handler_({ToText(name), Reversed({passed, passed + parameters->cArgs})});
    return S_OK;
} catch (const std::exception&) {
    return E_FAIL;
}

}  // namespace example
