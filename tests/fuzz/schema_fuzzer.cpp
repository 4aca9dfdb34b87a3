// Load, layout, editing and export, with the fuzzer making the choices of a random run.
#include <cstddef>
#include <cstdint>

#include "exchange/random_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velk::test::RunAtRandom({data, size});
    return 0;
}
