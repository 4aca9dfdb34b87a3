// A small diagram that the mouse can find its way around: two tables joined by an association.
#pragma once

#include <windows.h>

#include "support/schema.h"

namespace velk::test {

inline constexpr int kCustomer = 1;
inline constexpr int kOrder = 2;
inline constexpr int kParentEnd = 31;
inline constexpr int kChildEnd = 32;

// At 100 % a position unit is 42 pixels and a size unit 15. Customer's box, at (1, 1) and 10
// units wide, runs from (40, 40) to (194, 121) with its frame: a header of 30 pixels over two
// field rows. Order lies at (8, 1), from x = 334 on. The association leaves Customer's right side
// and enters Order's left side, both at the first slot. Number is paired in it, Name is not.
inline constexpr POINT kCustomerHeader = {100, 55};
inline constexpr POINT kFirstRow = {100, 82};
inline constexpr POINT kSecondRow = {100, 99};
inline constexpr POINT kResizeChooser = {189, 116};
inline constexpr POINT kNoFieldsButton = {182, 52};
inline constexpr POINT kOrderHeader = {400, 55};
inline constexpr POINT kParentSymbol = {200, 57};
inline constexpr POINT kEmpty = {300, 300};

inline Schema TwoTables() {
    return {.tables = {{.id = kCustomer,
                        .name = "Customer",
                        .x = 1,
                        .y = 1,
                        .fields = {{11, "Number"}, {12, "Name"}}},
                       {.id = kOrder, .name = "Order", .x = 8, .y = 1, .fields = {{21}, {22}}}},
            .associations = {
                {.id = kParentEnd, .parent = {kCustomer, {{11}}}, .child = {kOrder, {{21}}}}}};
}

}  // namespace velk::test
