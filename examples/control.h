// The control in a window of ours: created, called by name, and listened to.
#pragma once

#include <ocidl.h>
#include <wrl/client.h>

#include <functional>
#include <string>
#include <vector>

#include "site.h"
#include "value.h"

namespace example {

using Microsoft::WRL::ComPtr;

struct Event {
    std::string name;
    std::vector<VARIANT> arguments;  // the control's, valid until the handler returns
};

// Its own IDispatch is the sink of the control's events. A COM call that fails throws.
class Control final : private IDispatch {
public:
    using Handler = std::function<void(const Event&)>;

    Control(HWND parent, const std::string& module, Handler handler);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control();

    Value Call(const char* method, const std::vector<Value>& arguments = {});
    int Get(const char* property);
    void Put(const char* property, const Value& value);

    // Lets the control do now what it has posted to itself, and would do from the message loop.
    void RunPostedActions();

    void Place(const RECT& position);
    HWND Window() const;

private:
    template <typename Interface>
    ComPtr<Interface> Query() const;
    void Listen();
    Value Send(const char* name, WORD kind, const std::vector<Value>& arguments);

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override;

    Site site_;
    Handler handler_;
    ComPtr<IDispatch> control_;
    ComPtr<ITypeInfo> eventNames_;
    ComPtr<IConnectionPoint> events_;
    DWORD connection_ = 0;
};

}  // namespace example
