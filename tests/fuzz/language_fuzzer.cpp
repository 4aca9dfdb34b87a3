// The scan of the language file, on any contents.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "text/sprachen.h"

// Whatever the bytes, the text found must have at most 999 characters and no quotation mark;
// otherwise abort() makes the broken rule a crash that the fuzzer notices.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kLongestText = 999;
    const std::string_view contents(reinterpret_cast<const char*>(data), size);
    const std::string text = velk::FindText(contents, {velk::Section::Messages, 0, 1});
    if (text.size() > kLongestText || text.find('"') != std::string::npos) std::abort();
    return 0;
}
