// Fuzzes the search against the standard library's substring search. The
// first byte says how long the word is; the word follows, then the text.
#include "kereses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const char* bytes = reinterpret_cast<const char*>(data);
    const std::size_t rest = size - 1;
    const std::size_t m = rest == 0 ? 0 : data[0] % (rest + 1);
    std::string word(bytes + 1, m);
    std::string text(bytes + 1 + m, rest - m);

    const bool expected = text.find(word) != std::string::npos;
    if (Feladat(text, word) != expected) {
        std::abort();
    }
    if (word.size() <= text.size()) {
        const int last = static_cast<int>(text.size() - word.size());
        for (int i = 0; i <= last; ++i) {
            const bool direct = text.compare(static_cast<std::size_t>(i), word.size(), word) == 0;
            if (Egyezik(i, text, word) != direct) {
                std::abort();
            }
        }
    }
    return 0;
}
