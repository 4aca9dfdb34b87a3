/*
 * Creates a control, gives it a site, an event sink and a size, and drives it through IDispatch.
 * Calls go out through TryInvoke, which builds the argument array; events come back through the
 * sink, where the default handlers answer the control's questions by putting properties on it
 * before the event returns. Resize keeps the site's position and the control's extent in step.
 * Release takes the connections down in order, and calls after it report E_POINTER.
 */
#include "support/container.h"

#include "support/language.h"

namespace velk::test {
namespace {

constexpr int kHimetricPerInch = 2540;

int PixelsPerInch() {
    const UniqueDc screen(CreateCompatibleDC(nullptr));
    return GetDeviceCaps(screen.get(), LOGPIXELSX);
}

// MulDiv rounds to the nearest, so a size survives the way to HIMETRIC and back: at 96 pixels per
// inch 200 becomes 5292 and then 200 again.
SIZE Scale(SIZE size, int numerator, int denominator) {
    return {MulDiv(size.cx, numerator, denominator), MulDiv(size.cy, numerator, denominator)};
}

}  // namespace

Container::Container(const ContainerOptions& options) {
    const Server& server = Server::Get();
    const auto control = options.create ? options.create() : server.Create(server.ControlClass());
    Require(control.As(&control_), "IDispatch");
    site_->userMode = options.userMode;
    Require(Query<IOleObject>()->SetClientSite(site_.Get()), "SetClientSite");
    Require(Query<IPersistStreamInit>()->InitNew(), "InitNew");
    sink_->Connect(*control_.Get());
    // Comes before Resize and Setlangfile, so a question asked during those calls finds its
    // handler.
    AnswerQuestions();
    Resize(options.size.value_or(Extent()));
    if (options.keyLanguage) Call("Setlangfile", KeyLanguageFile());
    if (options.window) Activate();
}

Container::~Container() {
    // The handlers may refer to what has gone already.
    ForgetHandlers();
    Release();
}

void Container::AnswerQuestions() {
    const auto accept = [this](Event&) { Put("ok", 1); };
    On("CheckKeyword", accept);
    On("CheckName", accept);
    On("GetID", [this](Event&) {
        Put("ID", nextId_++);
        Put("ok", 1);
    });
    On("GetString", [this](Event& event) {
        Put("retparam", event["key"] == "codepage" ? "ISO8859-1,UTF-8" : "BASIC,GERMAN9");
        Put("ok", 1);
    });
}

Value Container::Invoke(std::string_view name, WORD kind, const std::vector<Value>& arguments) {
    Value result;
    Require(TryInvoke(name, kind, arguments, &result), std::string(name));
    return result;
}

HRESULT Container::TryInvoke(std::string_view name, WORD kind, const std::vector<Value>& arguments,
                             Value* result) {
    if (!control_) return E_POINTER;
    const DISPID id = IdOf(name);
    std::vector<VARIANT> lastFirst;
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) {
        lastFirst.push_back(it->ToVariant());
    }
    // A property put must name its value, which is the last argument and so stands first in the
    // array; other kinds pass no named argument.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{lastFirst.data(), &named, static_cast<UINT>(lastFirst.size()),
                          kind == DISPATCH_PROPERTYPUT};
    VARIANT returned{};
    const HRESULT status = control_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters,
                                            &returned, nullptr, nullptr);
    // Must be read before VariantClear frees what the variant holds.
    if (result) *result = Value::From(returned);
    VariantClear(&returned);
    for (VARIANT& argument : lastFirst) VariantClear(&argument);
    return status;
}

DISPID Container::IdOf(std::string_view name) {
    if (const auto known = ids_.find(name); known != ids_.end()) return known->second;
    std::wstring wide = Widen(name);
    LPOLESTR names = wide.data();
    // An unknown name leaves this value, which is cached too, so the failure appears in Invoke.
    DISPID id = DISPID_UNKNOWN;
    control_->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
    return ids_[std::string(name)] = id;
}

void Container::On(std::string_view event, Handler handler) {
    // The address of the server's event type is the key, and the sink looks handlers up by the
    // same address.
    sink_->handlers[&Server::Get().EventNamed(event)] = std::move(handler);
}

void Container::ForgetHandlers() {
    sink_->handlers.clear();
    sink_->anyHandler = {};
}

void Container::Activate() {
    site_->Show();
    Require(Query<IOleObject>()->DoVerb(OLEIVERB_UIACTIVATE, nullptr, site_.Get(), 0, Frame(),
                                        &site_->position),
            "DoVerb");
    Pump();
}

SIZE Container::Extent() const {
    SIZE extent{};
    Require(Query<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent), "GetExtent");
    return Scale(extent, PixelsPerInch(), kHimetricPerInch);
}

void Container::Resize(SIZE size) {
    const auto [x, y] = Site::kOrigin;
    site_->position = {x, y, x + size.cx, y + size.cy};
    SIZE extent = Scale(size, kHimetricPerInch, PixelsPerInch());
    Require(Query<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent), "SetExtent");
    // Without a window the position is just kept for the DoVerb in Activate.
    if (!Window()) return;
    Require(Query<IOleInPlaceObject>()->SetObjectRects(&site_->position, &site_->position),
            "SetObjectRects");
}

void Container::SetUserMode(bool userMode) {
    // Set before the notification, since the control may ask the site for the new value at once.
    site_->userMode = userMode;
    Query<IOleControl>()->OnAmbientPropertyChange(DISPID_AMBIENT_USERMODE);
}

void Container::Close() {
    if (control_) Query<IOleObject>()->Close(OLECLOSE_NOSAVE);
}

void Container::Release() {
    if (!control_) return;
    // Comes before Disconnect, so events that the closing raises still reach the sink.
    Close();
    sink_->Disconnect();
    // A handler that runs during Close may have called Release itself, and then control_ is
    // already null.
    if (control_) Query<IOleObject>()->SetClientSite(nullptr);
    site_->activeObject.Reset();
    control_.Reset();
}

HWND Container::Window() const {
    HWND window = nullptr;
    if (control_) Query<IOleInPlaceObject>()->GetWindow(&window);
    return window;
}

}  // namespace velk::test
