// The table behind IDispatch::Invoke, whose types come from the signatures of the members.
#pragma once

#include <oaidl.h>
#include <windows.h>

#include <array>
#include <span>
#include <tuple>
#include <type_traits>

#include "win/record.h"
#include "win/variant.h"

namespace velk {

// One thing that a member does. `run` gets arguments that already have the listed types.
struct Operation {
    std::span<const VARTYPE> parameters;
    VARTYPE result = VT_EMPTY;
    Variant (*run)(IDispatch& object, const Variant* arguments) = nullptr;
};

// A method has `call`; a property has `get` and `put`.
struct DispatchMember {
    DISPID id;
    Operation call;
    Operation get;
    Operation put;
};

using DispatchTable = std::span<const DispatchMember>;

// Converts every argument before anything runs, so a call that is refused changes nothing.
HRESULT InvokeMember(IDispatch& object, DispatchTable table, DISPID id, WORD flags,
                     const DISPPARAMS& arguments, VARIANT* result, UINT* badArgument);

namespace detail {

template <typename References>
inline constexpr auto kVarTypes = nullptr;

template <typename... Values>
inline constexpr std::array<VARTYPE, sizeof...(Values)> kVarTypes<std::tuple<Values&...>> = {
    VarTypeOf<Values>()...};

template <typename Object, auto Function, typename Result, typename... Parameters>
struct Binding {
    using Flat = decltype(Flatten(std::declval<Parameters&>()...));

    static Variant Run(IDispatch& object, const Variant* arguments) {
        std::tuple<Parameters...> values;
        const Flat flat = std::apply([](auto&... each) { return Flatten(each...); }, values);
        std::apply([&](auto&... each) { (Read(*arguments++, each), ...); }, flat);
        const auto target = std::tie(static_cast<Object&>(object));
        if constexpr (std::is_void_v<Result>) {
            std::apply(Function, std::tuple_cat(target, std::move(values)));
            return {};
        } else {
            return Variant(std::apply(Function, std::tuple_cat(target, std::move(values))));
        }
    }

    template <typename Value>
    static void Read(const Variant& argument, Value& value) {
        value = argument.As<Value>();
    }

    static constexpr Operation kOperation = {kVarTypes<Flat>, VarTypeOf<Result>(), Run};
};

template <typename Object, auto Function, typename Result, typename... Parameters>
using BindingOf = Binding<Object, Function, std::decay_t<Result>, std::decay_t<Parameters>...>;

template <typename Object, auto Function, typename Result, typename Class, typename... Parameters>
constexpr Operation Bind(Result (Class::*)(Parameters...)) {
    return BindingOf<Object, Function, Result, Parameters...>::kOperation;
}

template <typename Object, auto Function, typename Result, typename Class, typename... Parameters>
constexpr Operation Bind(Result (Class::*)(Parameters...) const) {
    return BindingOf<Object, Function, Result, Parameters...>::kOperation;
}

template <typename Object, auto Function, typename Result, typename... Parameters>
constexpr Operation Bind(Result (*)(Object&, Parameters...)) {
    return BindingOf<Object, Function, Result, Parameters...>::kOperation;
}

}  // namespace detail

// Makes the entries of Object's table. Parameters and results may be bool, int16_t, int32_t,
// float, std::string or an enumeration of those integers; a parameter may also be a Record of
// them. In place of a member function, a plain one may take the Object& first.
template <typename Object>
class DispatchEntries {
public:
    template <auto Function>
    static constexpr DispatchMember Method(auto id) {
        return {.id = static_cast<DISPID>(id), .call = OperationOf<Function>()};
    }

    // A property behind two functions. An index comes first in both.
    template <auto Get, auto Put>
    static constexpr DispatchMember Accessors(auto id) {
        return {
            .id = static_cast<DISPID>(id), .get = OperationOf<Get>(), .put = OperationOf<Put>()};
    }

    // A property kept in Object::GetProperties(). The handler runs after every put.
    template <auto Field, auto OnChanged = nullptr>
    static constexpr DispatchMember Property(auto id) {
        return Accessors<GetField<Field>, PutField<Field, OnChanged, decltype(TypeOf(Field))>>(id);
    }

private:
    template <auto Function>
    static constexpr Operation OperationOf() {
        return detail::Bind<Object, Function>(Function);
    }

    template <typename Value, typename Class>
    static Value TypeOf(Value Class::*);

    template <auto Field>
    static auto GetField(Object& object) {
        return object.GetProperties().*Field;
    }

    template <auto Field, auto OnChanged, typename Value>
    static void PutField(Object& object, Value value) {
        object.GetProperties().*Field = std::move(value);
        if constexpr (!std::is_null_pointer_v<decltype(OnChanged)>) (object.*OnChanged)();
    }
};

}  // namespace velk
