/*
 * Plays short runs of storing and deleting on one trigger and compares all of it, status included,
 * with what the last step should leave.
 */
#include "dialogs/trigger_rules.h"

#include <gtest/gtest.h>

#include <string_view>

namespace velk {
namespace {

TEST(TriggerRules, TheStatusTellsTheContainerWhatBecameOfTheTriggerItKnows) {
    const struct {
        const char* file;        // as loaded
        std::string_view steps;  // s stores, d deletes
        Status status;
    } cases[] = {
        {"", "s", Status::New},           {"", "ss", Status::New},
        {"", "sd", Status::Unchanged},    {"", "sds", Status::New},
        {"old.p", "s", Status::Changed},  {"old.p", "d", Status::Deleted},
        {"old.p", "sd", Status::Deleted}, {"old.p", "ds", Status::Changed},
    };
    for (const auto& [file, steps, status] : cases) {
        // An empty file stands for a trigger the container does not know: stored and deleted again
        // it ends Unchanged, whereas old.p ends Deleted after the same steps.
        Trigger trigger{.file = file};
        for (const char step : steps) {
            step == 's' ? StoreTrigger(trigger, {"code", "new.p", false, true})
                        : DeleteTrigger(trigger);
        }
        const Trigger stored{"code", "new.p", false, true, status};
        const Trigger deleted{"", "", true, false, status};
        EXPECT_EQ(trigger, steps.back() == 's' ? stored : deleted) << file << ' ' << steps;
    }
}

}  // namespace
}  // namespace velk
