// Lets a plain struct stand for a run of arguments: its members, in their order.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace velk {

// A struct without bases or constructors. Its members may be records in their turn.
template <typename Value>
concept Record = std::is_class_v<Value> && std::is_aggregate_v<Value>;

// A tuple of references to the values, in which each record is replaced by its members.
template <typename... Values>
auto Flatten(Values&... values);

namespace detail {

// Stands in for a member of whatever type the aggregate has at that place. The conversion needs no
// body, since it is used solely inside a requires expression, which is not evaluated.
struct AnyMember {
    template <typename Value>
    operator Value() const;
};

// A record has as many members as it accepts initialisers.
template <typename Value, typename... Members>
constexpr std::size_t CountMembers() {
    // Tries one more initialiser until the aggregate refuses. For a struct of two ints, one and
    // two are accepted and three are not, so the recursion ends with two Members. A nested record
    // counts as one, because AnyMember converts to the record itself.
    if constexpr (requires { Value{Members{}..., AnyMember{}}; }) {
        return CountMembers<Value, Members..., AnyMember>();
    } else {
        return sizeof...(Members);
    }
}

// The end of the recursion: a value that is no record becomes a tuple of one reference. For a
// record the overload below is chosen, as its constraint is the stricter.
template <typename Value>
auto Tie(Value& value) {
    return std::tie(value);
}

// The language has no way to bind "all members", so each count is spelled out.
template <Record Value>
auto Tie(Value& record) {
    // For a const record Value is deduced as const, and the members bound below are const too.
    constexpr std::size_t kCount = CountMembers<std::remove_const_t<Value>>();
    // An empty struct stops here, as does one of 20 members, which would need a further branch
    // below and a higher limit.
    static_assert(kCount >= 1 && kCount <= 19);
    if constexpr (kCount == 1) {
        // Binding by reference makes the names stand for the members of the caller's record and
        // not of a copy, so the returned references stay valid as long as that record does.
        // Passing them to Flatten is what unpacks nested records.
        auto& [a] = record;
        return Flatten(a);
    } else if constexpr (kCount == 2) {
        auto& [a, b] = record;
        return Flatten(a, b);
    } else if constexpr (kCount == 3) {
        auto& [a, b, c] = record;
        return Flatten(a, b, c);
    } else if constexpr (kCount == 4) {
        auto& [a, b, c, d] = record;
        return Flatten(a, b, c, d);
    } else if constexpr (kCount == 5) {
        auto& [a, b, c, d, e] = record;
        return Flatten(a, b, c, d, e);
    } else if constexpr (kCount == 6) {
        auto& [a, b, c, d, e, f] = record;
        return Flatten(a, b, c, d, e, f);
    } else if constexpr (kCount == 7) {
        auto& [a, b, c, d, e, f, g] = record;
        return Flatten(a, b, c, d, e, f, g);
    } else if constexpr (kCount == 8) {
        auto& [a, b, c, d, e, f, g, h] = record;
        return Flatten(a, b, c, d, e, f, g, h);
    } else if constexpr (kCount == 9) {
        auto& [a, b, c, d, e, f, g, h, i] = record;
        return Flatten(a, b, c, d, e, f, g, h, i);
    } else if constexpr (kCount == 10) {
        auto& [a, b, c, d, e, f, g, h, i, j] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (kCount == 11) {
        auto& [a, b, c, d, e, f, g, h, i, j, k] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k);
    } else if constexpr (kCount == 12) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k, l);
    } else if constexpr (kCount == 13) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k, l, m);
    } else if constexpr (kCount == 14) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    } else if constexpr (kCount == 15) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    } else if constexpr (kCount == 16) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p);
    } else if constexpr (kCount == 17) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q);
    } else if constexpr (kCount == 18) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r);
    } else if constexpr (kCount == 19) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s] = record;
        return Flatten(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s);
    }
}

}  // namespace detail

// Flatten and Tie call each other, which is why this template is declared ahead of them. For an
// int and a record that holds an int and a record of two doubles, Tie gives tuples of one and
// three references, and joining them gives int&, int&, double&, double&. The order is that of the
// arguments and, within each record, of its members.
template <typename... Values>
auto Flatten(Values&... values) {
    return std::tuple_cat(detail::Tie(values)...);
}

}  // namespace velk
