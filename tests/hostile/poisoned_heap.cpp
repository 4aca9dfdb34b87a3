// In the checked build of the module every object is overwritten as it is freed, so that a use
// after free reads garbage at once instead of the old values.
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
constexpr int kFreed = 0xDD;
}  // namespace

void* operator new(std::size_t size) {
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    if (!block) return;
    std::memset(block, kFreed, _msize(block));
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
