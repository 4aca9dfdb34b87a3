#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "exchange/random_run.h"
#include "text/strings.h"

namespace velk::test {
namespace {

int Setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? ParseInt32(value) : otherwise;
}

std::vector<std::uint8_t> Choices(int seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> choices(6000);
    for (std::uint8_t& choice : choices) choice = static_cast<std::uint8_t>(random());
    return choices;
}

// VELK_RUNS asks for more runs, and VELK_SEED for the seed of the first.
TEST(RandomRuns, KeepTheModelSoundAndTheContainerInformed) {
    const int first = Setting("VELK_SEED", 1);
    for (int seed = first; seed < first + Setting("VELK_RUNS", 60); ++seed) {
        // Printed beforehand, since a sanitizer's report ends the program.
        std::printf("VELK_SEED=%d\n", seed);
        std::fflush(stdout);
        ASSERT_NO_THROW(RunAtRandom(Choices(seed)));
    }
}

}  // namespace
}  // namespace velk::test
