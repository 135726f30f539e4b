// The entry points of libFuzzer. "--target=NAME" chooses what is fuzzed.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include <fmt/format.h>

#include "base/Random.h"
#include "fuzz/Targets.h"

// Defined by libFuzzer; the custom mutator below falls back on it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

// The minus sign counts as a digit, so a negative number is replaced as a whole.
constexpr std::string_view Digits = "-0123456789";
// Holds the ends of the 32-bit and 64-bit ranges, a number near the largest float, and one that
// fits a double but not a float.
constexpr std::string_view EdgeNumbers[] = {
    "0",
    "1",
    "2",
    "-1",
    "7",
    "60",
    "101",
    "501",
    "601",
    "65536",
    "2147483647",
    "-2147483648",
    "9223372036854775807",
    "-9223372036854775808",
    "1e38",
    "1e300",
    "0.5",
};

/// Never destroyed: libFuzzer ends the process when the statics that an engine needs may be gone.
const velmoria::fuzz::Feed* feed = nullptr;

/// Changing bytes seldom gives a number at the edge of its type and leaves the text readable.
bool ReplaceANumber(std::string& text, velmoria::Random& random) {
    // The text must not be empty. The search does not wrap round, so it can fail although a number
    // stands earlier. It may also start inside one: from the 3 of "1234", the edge number 60 gives
    // "1260".
    const std::size_t begin =
        text.find_first_of(Digits, random.Next(static_cast<int>(text.size())));
    if (begin == std::string::npos) return false;
    const std::size_t end = text.find_first_not_of(Digits, begin);
    text.replace(begin, end - begin, EdgeNumbers[random.Next(std::size(EdgeNumbers))]);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    for (const std::string_view argument : std::span(*argv, *argc)) {
        for (const velmoria::fuzz::Target& target : velmoria::fuzz::Targets) {
            if (argument == fmt::format("--target={}", target.name)) {
                // Whatever the target sets up here is made once and serves all the inputs of the
                // process.
                feed = new velmoria::fuzz::Feed(target.start());
            }
        }
    }
    // Without a feed the process must end here, since the function below dereferences it
    // unchecked.
    if (feed) return 0;
    fmt::print(stderr, "Name one of the folders in tests/fuzz/corpus with --target=NAME.\n");
    std::exit(EXIT_FAILURE);
}

// An exception from the feed is not caught, so it ends the process and libFuzzer reports the
// input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (*feed)({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    // Seeded by libFuzzer, so the same seed repeats the same change.
    velmoria::Random random(seed);
    std::string text(data, data + size);
    // The order matters: the size is checked before a place in the text is drawn. Two calls in
    // three go to libFuzzer's own mutator, as do texts without a number to replace and results
    // that outgrow the buffer. The change is made in a copy, so the fallback still finds the data
    // as it came.
    if (size == 0 || random.Next(3) > 0 || !ReplaceANumber(text, random) || text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(text, data);
    return text.size();
}
