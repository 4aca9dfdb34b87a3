// Holds the type library against the dispatch table, by which Invoke converts every argument.
#include <set>

#include "control/identity.h"
#include "control/linked_control.h"

namespace velk::test {
namespace {

struct Declaration {
    DISPID id;
    INVOKEKIND kind;
    VARTYPE result;
    std::vector<VARTYPE> parameters;
};

std::string TakeText(BSTR text) {
    const std::string narrow = Narrow(text ? text : L"");
    SysFreeString(text);
    return narrow;
}

std::string NameOf(ITypeInfo& type, DISPID id) {
    BSTR name = nullptr;
    type.GetDocumentation(id, &name, nullptr, nullptr, nullptr);
    return TakeText(name);
}

std::string HelpOf(ITypeInfo& type) {
    BSTR help = nullptr;
    type.GetDocumentation(MEMBERID_NIL, nullptr, &help, nullptr, nullptr);
    return TakeText(help);
}

ComPtr<ITypeInfo> TypeWithId(REFGUID id) {
    ComPtr<ITypeInfo> type;
    Require(LoadOwnTypeLibrary()->GetTypeInfoOfGuid(id, &type), "GetTypeInfoOfGuid");
    return type;
}

// A plain property counts as its get and its put.
std::vector<Declaration> DeclarationsOf(ITypeInfo& type) {
    std::vector<Declaration> all;
    FUNCDESC* function = nullptr;
    for (UINT i = 0; SUCCEEDED(type.GetFuncDesc(i, &function)); ++i) {
        all.push_back({function->memid, function->invkind, function->elemdescFunc.tdesc.vt});
        for (const ELEMDESC& parameter :
             std::span(function->lprgelemdescParam, function->cParams)) {
            all.back().parameters.push_back(parameter.tdesc.vt);
        }
        type.ReleaseFuncDesc(function);
    }
    VARDESC* variable = nullptr;
    for (UINT i = 0; SUCCEEDED(type.GetVarDesc(i, &variable)); ++i) {
        const VARTYPE value = variable->elemdescVar.tdesc.vt;
        all.push_back({variable->memid, INVOKE_PROPERTYGET, value});
        all.push_back({variable->memid, INVOKE_PROPERTYPUT, VT_VOID, {value}});
        type.ReleaseVarDesc(variable);
    }
    return all;
}

const Operation* OperationFor(const Declaration& declared) {
    const DispatchTable table = CVelkCtrl::Members();
    const auto member = std::ranges::find(table, declared.id, &DispatchMember::id);
    if (member == table.end()) return nullptr;
    if (declared.kind == INVOKE_FUNC) return &member->call;
    return declared.kind == INVOKE_PROPERTYGET ? &member->get : &member->put;
}

// A flag is declared as I4 where it is a method's parameter, and elsewhere as I1.
std::vector<VARTYPE> AsDeclared(std::span<const VARTYPE> parameters, INVOKEKIND kind) {
    std::vector<VARTYPE> types(parameters.begin(), parameters.end());
    std::ranges::replace(types, VT_BOOL, kind == INVOKE_FUNC ? VT_I4 : VT_I1);
    return types;
}

VARTYPE AsDeclared(VARTYPE result, DISPID id) {
    if (result == VT_EMPTY) return VT_VOID;
    return result == VT_BOOL && DispId{id} != DispId::CreateNewField ? VARTYPE{VT_I1} : result;
}

TEST(TypeLibrary, DeclaresWhatInvokeTakesAndGives) {
    const auto type = TypeWithId(kControlTraits.dispatch);
    std::set<DISPID> served;
    for (const Declaration& declared : DeclarationsOf(*type.Get())) {
        SCOPED_TRACE(NameOf(*type.Get(), declared.id));
        const Operation* operation = OperationFor(declared);
        if (!operation) continue;
        served.insert(declared.id);
        EXPECT_NE(operation->run, nullptr);
        EXPECT_EQ(AsDeclared(operation->parameters, declared.kind), declared.parameters);
        EXPECT_EQ(AsDeclared(operation->result, declared.id), declared.result);
    }
    EXPECT_EQ(served.size(), CVelkCtrl::Members().size()) << "An entry is undeclared or repeated";
}

TEST(TypeLibrary, HasEveryMemberAndEvent) {
    constexpr std::size_t kMethods = 55;
    constexpr std::size_t kProperties = 18 + 2;
    const auto members = TypeWithId(kControlTraits.dispatch);
    const auto events = TypeWithId(kControlTraits.events);
    EXPECT_EQ(DeclarationsOf(*members.Get()).size(), kMethods + 2 * kProperties);
    EXPECT_EQ(DeclarationsOf(*events.Get()).size(), 31u);
    EXPECT_EQ(NameOf(*members.Get(), DISPID_ABOUTBOX), "AboutBox");
    EXPECT_EQ(NameOf(*members.Get(), 18), "hWndTarget");
    EXPECT_EQ(NameOf(*events.Get(), 18), "message");
}

TEST(TypeLibrary, HasTheIdentityUnderWhichItIsRegistered) {
    const auto library = LoadOwnTypeLibrary();
    TLIBATTR* attributes = nullptr;
    ASSERT_EQ(library->GetLibAttr(&attributes), S_OK);
    EXPECT_TRUE(attributes->guid == kTypeLibrary.id);
    EXPECT_EQ(attributes->lcid, kTypeLibrary.locale);
    EXPECT_EQ(attributes->wMajorVerNum, kTypeLibrary.major);
    EXPECT_EQ(attributes->wMinorVerNum, kTypeLibrary.minor);
    library->ReleaseTLibAttr(attributes);
    EXPECT_EQ(HelpOf(*TypeWithId(kControlClass.id).Get()), "Velk2 Control");
    EXPECT_EQ(HelpOf(*TypeWithId(kControlTraits.dispatch).Get()),
              "Dispatchschnittstelle f\xFCr Velk2 Control");
}

}  // namespace
}  // namespace velk::test
