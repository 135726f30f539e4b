// Replays the fuzzers' seeds, and the inputs with which they once found a fault.
#include <filesystem>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "fuzz/Targets.h"

namespace velmoria::fuzz {
namespace {

TEST(Corpus, NoInputIsMishandled) {
    for (const Target& target : Targets) {
        const std::filesystem::path folder = std::filesystem::path(CORPUS) / target.name;
        EXPECT_FALSE(std::filesystem::is_empty(folder));
        const Feed feed = target.start();
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_NO_THROW(feed(ReadFile(file))) << file;
        }
    }
}

}  // namespace
}  // namespace velmoria::fuzz
