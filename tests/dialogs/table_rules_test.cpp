/*
 * Checks three rules of the table dialog as plain functions, without opening a window: the dump
 * name that follows the table name, the types offered, and the state of the controls. Each test
 * runs a list of cases through one loop.
 */
#include "dialogs/table_rules.h"

#include <gtest/gtest.h>

namespace velk {
namespace {

TEST(TableRules, TheDumpNameFollowsWhileItIsEmptyOrLooksNew) {
    // CUSTOMER_ORDERS is cut to its first eight characters. An empty dump name is filled even when
    // edited is false; table12 and TABLE give way when it is true, while cust and tabl stay.
    const struct {
        const char* name;
        const char* dumpName;
        bool edited;
        const char* followed;
    } cases[] = {
        {"CUSTOMER_ORDERS", "table12", true, "CUSTOMER"},
        {"Item", "TABLE", true, "Item"},
        {"Item", "", false, "Item"},
        {"Item", "cust", true, "cust"},
        {"Item", "tabl", true, "tabl"},
        {"Furniture", "tables", false, "tables"},
    };
    for (const auto& [name, dumpName, edited, followed] : cases) {
        EXPECT_EQ(FollowedDumpName(name, dumpName, edited), followed) << name << ", " << dumpName;
    }
}

TEST(TableRules, TheTypesOfferedDependOnTheViewAndTheLink) {
    const struct {
        bool logicalView;
        bool linked;
        std::vector<std::string> names;
    } cases[] = {
        {false, false, {"PROGRESS TABLE"}},
        {false, true, {"PROGRESS TABLE"}},
        {true, false, {"PROGRESS TEMP-TABLE"}},
        {true, true, {"PROGRESS TEMP-TABLE", "PROGRESS TABLE"}},
    };
    for (const auto& [logicalView, linked, names] : cases) {
        std::vector<std::string> offered;
        for (const TableType* type : OfferedTableTypes(logicalView, linked)) {
            offered.push_back(ShownName(*type));
        }
        // The vectors are compared in order, so the temp-table has to be offered first.
        EXPECT_EQ(offered, names) << "logical " << logicalView << ", linked " << linked;
    }
}

TEST(TableRules, TheControlsDependOnTheTypeTheLinkAndTheMode) {
    constexpr TableKind kTemp = TableKind::TempTable;
    const struct {
        const char* name;
        // Members that a case leaves out keep their defaults: read-only differs from plain in
        // editable alone, and loses partsEnabled for it.
        TableSituation situation;
        TableControls controls;
    } cases[] = {
        {"plain", {}, {.propertiesEnabled = true, .partsEnabled = true, .storageShown = true}},
        {"read-only", {.editable = false}, {.propertiesEnabled = true, .storageShown = true}},
        {"temp-table", {kTemp, true}, {.propertiesEnabled = true, .partsEnabled = true}},
        {"linked", {.linked = true}, {.storageShown = true, .linkBoxShown = true}},
        {"linked, logical view", {.logicalView = true, .linked = true}, {.storageShown = true}},
        {"linked temp-table", {kTemp, true, true}, {.linkBoxShown = true}},
    };
    for (const auto& [name, situation, controls] : cases) {
        EXPECT_EQ(ControlsFor(situation), controls) << name;
    }
}

}  // namespace
}  // namespace velk
