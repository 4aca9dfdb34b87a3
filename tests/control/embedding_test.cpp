// The control as a container embeds it: identity, life cycle, focus and saved state.
#include <map>

#include "control/identity.h"
#include "support/fixture.h"

namespace velk::test {
namespace {

using testing::ElementsAre;

class Embedding : public ControlTest {
protected:
    HRESULT DoVerb(LONG verb) {
        return Query<IOleObject>()->DoVerb(verb, nullptr, nullptr, 0, nullptr, nullptr);
    }

    HWND AddSibling() {
        return CreateWindowA("EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 700, 10, 50, 20,
                             Frame(), nullptr, nullptr, nullptr);
    }
};

SIZE ClientSize(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

LONG Width(const Container& container) {
    SIZEL extent = {};
    container.Query<IOleObject>()->GetExtent(DVASPECT_CONTENT, &extent);
    return extent.cx;
}

TEST_F(Embedding, TheControlSaysWhatItIs) {
    DWORD status = 0;
    LPOLESTR name = nullptr;
    GUID events = {};
    ComPtr<ITypeInfo> type;
    ComPtr<IDispatch> own;
    EXPECT_EQ(Query<IOleObject>()->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
    EXPECT_EQ(status, 0xA0191u);
    ASSERT_EQ(Query<IOleObject>()->GetUserType(USERCLASSTYPE_FULL, &name), S_OK);
    EXPECT_STREQ(name, L"Velk2 Control");
    CoTaskMemFree(name);
    Query<IProvideClassInfo2>()->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events);
    EXPECT_TRUE(events == Server::Get().EventInterface());
    EXPECT_EQ(Query<IProvideClassInfo>()->GetClassInfo(&type), S_OK);
    EXPECT_EQ(Dispatch()->QueryInterface(kControlTraits.dispatch, &own), S_OK);
}

TEST_F(Embedding, EveryInterfaceLeadsToTheSameObject) {
    for (const IID& id :
         {IID_IDispatch, IID_IOleObject, IID_IOleControl, IID_IOleWindow, IID_IOleInPlaceObject,
          IID_IOleInPlaceActiveObject, IID_IPointerInactive, IID_IViewObject, IID_IViewObject2,
          IID_IPersist, IID_IPersistStreamInit, IID_IPersistStorage, IID_IPersistPropertyBag,
          IID_IProvideClassInfo2, IID_IConnectionPointContainer, IID_ISpecifyPropertyPages}) {
        const auto face = velk::Query<IUnknown>(Dispatch(), id);
        EXPECT_EQ(velk::Query<IUnknown>(face.Get()).Get(), Query<IUnknown>().Get()) << id.Data1;
    }
    EXPECT_FALSE(velk::Query<IOleInPlaceObjectWindowless>(Dispatch()));
}

TEST_F(Embedding, TheWindowComesAndGoesWithActivation) {
    const HWND first = Window();
    EXPECT_EQ(ClientSize(first).cx, 600);
    EXPECT_EQ(ClientSize(first).cy, 400);
    EXPECT_EQ(GetFocus(), first);

    EXPECT_EQ(DoVerb(OLEIVERB_HIDE), S_OK);
    EXPECT_FALSE(IsWindowVisible(first));
    EXPECT_EQ(DoVerb(OLEIVERB_SHOW), S_OK);
    EXPECT_TRUE(IsWindowVisible(first));

    Close();
    EXPECT_FALSE(IsWindow(first));
    Activate();
    Resize({300, 200});
    EXPECT_EQ(ClientSize(Window()).cx, 300);
}

TEST_F(Embedding, AWindowDestroyedByTheContainerCanBeMadeAgain) {
    DestroyWindow(Window());
    EXPECT_EQ(Window(), nullptr);
    Activate();
    EXPECT_TRUE(IsWindowVisible(Window()));
}

TEST_F(Embedding, TheLastReleaseTakesTheWindowAlongWithoutClose) {
    const auto site = MakeCallback<Site>();
    auto object = velk::Query<IOleObject>(Server::Get().Create(kControlClass.id).Get());
    const auto activate = [&] {
        return object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, nullptr, nullptr);
    };
    EXPECT_EQ(activate(), OLEOBJ_S_CANNOT_DOVERB_NOW);
    object->SetClientSite(site.Get());
    EXPECT_EQ(activate(), S_OK);
    EXPECT_NE(GetWindow(site->Frame(), GW_CHILD), nullptr);
    object.Reset();
    EXPECT_EQ(GetWindow(site->Frame(), GW_CHILD), nullptr);
}

TEST_F(Embedding, AClickTakesTheFocusAndTabGivesItUp) {
    const HWND sibling = AddSibling();
    Query<IOleInPlaceObject>()->UIDeactivate();
    SetFocus(sibling);
    Click(Window(), {50, 50});
    for (const WORD key : {VK_RIGHT, VK_DOWN}) TapKey(key);
    EXPECT_EQ(GetFocus(), Window());
    TapKey(VK_TAB);
    EXPECT_EQ(GetFocus(), sibling);
}

TEST_F(Embedding, KeysTheWheelAndDoubleClicksReachTheWindow) {
    static std::vector<WPARAM> seen;
    static WNDPROC own;
    const WNDPROC spy = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) CALLBACK {
        if (message == WM_KEYDOWN) seen.push_back(wParam);
        if (message == WM_MOUSEWHEEL || message == WM_LBUTTONDBLCLK) seen.push_back(message);
        return CallWindowProcA(own, window, message, wParam, lParam);
    };
    seen.clear();
    own = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(spy)));
    for (const WORD key : {VK_DELETE, VK_LEFT, VK_RETURN, VK_ESCAPE}) TapKey(key);
    TurnWheel(Window(), {50, 50}, 1);
    DoubleClick(Window(), {50, 50});
    EXPECT_THAT(seen, ElementsAre(VK_DELETE, VK_LEFT, VK_RETURN, VK_ESCAPE, WM_MOUSEWHEEL,
                                  WM_LBUTTONDBLCLK));
}

TEST_F(Embedding, TheModuleIsNeededWhileAnObjectOrALockIsLeft) {
    const auto getClassObject =
        Server::Get().EntryPoint<decltype(DllGetClassObject)>("DllGetClassObject");
    const auto lock = [&](BOOL locked) {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(getClassObject(kControlClass.id, IID_PPV_ARGS(&factory)), S_OK);
        factory->LockServer(locked);
    };
    EXPECT_FALSE(Server::Get().CanUnloadNow());
    Release();
    lock(TRUE);
    EXPECT_FALSE(Server::Get().CanUnloadNow());
    lock(FALSE);
    EXPECT_TRUE(Server::Get().CanUnloadNow());
    ComPtr<IClassFactory> none;
    EXPECT_EQ(getClassObject(IID_IUnknown, IID_PPV_ARGS(&none)), CLASS_E_CLASSNOTAVAILABLE);
}

// Under another name the file is a module of its own, which this test alone has loaded.
TEST_F(Embedding, TheWindowClassGoesWithTheModule) {
    const std::string path = Server::Get().CopyModule("class.ocx");
    const HMODULE module = LoadLibraryA(path.c_str());
    const auto create = [&] {
        const auto getClassObject = reinterpret_cast<LPFNGETCLASSOBJECT>(
            reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
        ComPtr<IClassFactory> factory;
        ComPtr<IUnknown> object;
        Require(getClassObject(kControlClass.id, IID_PPV_ARGS(&factory)), "DllGetClassObject");
        Require(factory->CreateInstance(nullptr, IID_PPV_ARGS(&object)), "CreateInstance");
        return object;
    };
    char name[64];
    WNDCLASSA type;
    GetClassNameA(Container({.create = create}).Window(), name, sizeof(name));
    EXPECT_TRUE(GetClassInfoA(module, name, &type));
    FreeLibrary(module);
    EXPECT_FALSE(GetClassInfoA(module, name, &type));
    DeleteFileA(path.c_str());
}

class Bag : public Callback<IPropertyBag> {
public:
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        return E_NOTIMPL;
    }
    // As the bag of a web page does, it gives texts.
    STDMETHODIMP Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override {
        if (!values_.contains(name)) return E_INVALIDARG;
        *value = Value(std::to_string(values_[name].Int())).ToVariant();
        return S_OK;
    }
    STDMETHODIMP Write(LPCOLESTR name, VARIANT* value) override {
        values_[name] = Value::From(*value);
        return S_OK;
    }

private:
    std::map<std::wstring, Value> values_;
};

class Persistence : public ControlTest {
protected:
    Persistence() : ControlTest({.window = false, .size = SIZE{321, 123}}) {
        Put("shortassonames", 3);
        EXPECT_EQ(Query<IPersistStreamInit>()->IsDirty(), S_OK);
    }

    void ExpectOnlyTheExtentRestored() {
        EXPECT_EQ(Width(restored), Width(*this));
        EXPECT_EQ(restored.Get("shortassonames"), 8);
        EXPECT_EQ(Query<IPersistStreamInit>()->IsDirty(), S_FALSE);
        EXPECT_EQ(restored.Query<IPersistStreamInit>()->IsDirty(), S_FALSE);
    }

    Container restored{{.window = false}};
};

TEST_F(Persistence, InAStream) {
    ComPtr<IStream> stream;
    CreateStreamOnHGlobal(nullptr, TRUE, &stream);
    ASSERT_EQ(Query<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
    ASSERT_EQ(restored.Query<IPersistStreamInit>()->Load(stream.Get()), S_OK);
    ExpectOnlyTheExtentRestored();

    stream->Seek({.QuadPart = 3}, STREAM_SEEK_SET, nullptr);
    EXPECT_EQ(restored.Query<IPersistStreamInit>()->Load(stream.Get()), STG_E_READFAULT);
    ExpectOnlyTheExtentRestored();
}

TEST_F(Persistence, InAStorage) {
    ComPtr<IStorage> storage;
    constexpr DWORD kMode = STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE;
    ASSERT_EQ(StgCreateDocfile(nullptr, kMode | STGM_CREATE, 0, &storage), S_OK);
    EXPECT_TRUE(FAILED(restored.Query<IPersistStorage>()->Load(storage.Get())));
    ASSERT_EQ(OleSave(Query<IPersistStorage>().Get(), storage.Get(), TRUE), S_OK);
    ASSERT_EQ(restored.Query<IPersistStorage>()->Load(storage.Get()), S_OK);
    ExpectOnlyTheExtentRestored();
}

TEST_F(Persistence, InAPropertyBag) {
    const auto bag = MakeCallback<Bag>();
    EXPECT_EQ(restored.Query<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
    ASSERT_EQ(Query<IPersistPropertyBag>()->Save(bag.Get(), TRUE, TRUE), S_OK);
    ASSERT_EQ(restored.Query<IPersistPropertyBag>()->Load(bag.Get(), nullptr), S_OK);
    ExpectOnlyTheExtentRestored();
}

}  // namespace
}  // namespace velk::test
