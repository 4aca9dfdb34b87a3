#include "win/dispatch.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velk {
namespace {

// Script hosts cannot tell a call from an indexed read, and set both flags.
const Operation* ChooseOperation(const DispatchMember& member, WORD flags) {
    if ((flags & DISPATCH_PROPERTYPUT) && member.put.run) return &member.put;
    if ((flags & DISPATCH_METHOD) && member.call.run) return &member.call;
    if ((flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD)) && member.get.run) return &member.get;
    return nullptr;
}

bool IsWellFormed(const DISPPARAMS& arguments) {
    return arguments.cNamedArgs <= arguments.cArgs && (arguments.cArgs == 0 || arguments.rgvarg) &&
           (arguments.cNamedArgs == 0 || arguments.rgdispidNamedArgs);
}

// The named arguments come first, then the others from the last to the first. A parameter is named
// by its position, except the new value of a property, which is the last one.
std::optional<UINT> FindArgument(const DISPPARAMS& arguments, UINT position) {
    const UINT slot = arguments.cArgs - 1 - position;
    if (slot >= arguments.cNamedArgs) return slot;
    for (UINT named = 0; named < arguments.cNamedArgs; ++named) {
        const DISPID name = arguments.rgdispidNamedArgs[named];
        if (name == static_cast<DISPID>(position)) return named;
        if (name == DISPID_PROPERTYPUT && slot == 0) return named;
    }
    return std::nullopt;
}

HRESULT CoerceArguments(const DISPPARAMS& arguments, std::span<const VARTYPE> types,
                        std::span<Variant> values, UINT* badArgument) {
    for (UINT position = 0; position < types.size(); ++position) {
        const std::optional<UINT> slot = FindArgument(arguments, position);
        if (!slot) return DISP_E_PARAMNOTFOUND;
        const HRESULT result = values[position].Coerce(arguments.rgvarg[*slot], types[position]);
        if (FAILED(result)) {
            if (badArgument) *badArgument = *slot;
            return result;
        }
    }
    return S_OK;
}

}  // namespace

HRESULT InvokeMember(IDispatch& object, DispatchTable table, DISPID id, WORD flags,
                     const DISPPARAMS& arguments, VARIANT* result, UINT* badArgument) {
    if (!IsWellFormed(arguments)) return E_INVALIDARG;
    const auto member = std::ranges::find(table, id, &DispatchMember::id);
    const Operation* operation = member == table.end() ? nullptr : ChooseOperation(*member, flags);
    if (!operation) return DISP_E_MEMBERNOTFOUND;
    if (arguments.cArgs != operation->parameters.size()) return DISP_E_BADPARAMCOUNT;

    std::vector<Variant> values(arguments.cArgs);
    const HRESULT coerced = CoerceArguments(arguments, operation->parameters, values, badArgument);
    if (FAILED(coerced)) return coerced;

    Variant answer = operation->run(object, values.data());
    if (result && operation != &member->put) *result = answer.Detach();
    return S_OK;
}

}  // namespace velk
