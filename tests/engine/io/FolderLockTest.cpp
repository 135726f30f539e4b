/*
 * Checks that a claim on a folder, even one not yet made, shuts out a second until its object is
 * destroyed.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/io/FolderLock.h"
#include "support/TemporaryFolder.h"

namespace velmoria {
namespace {

TEST(FolderLock, RefusesASecondClaimUntilTheFirstHasGone) {
    const TemporaryFolder home;
    const std::filesystem::path folder = home.Path() / "new/game";
    {
        const FolderLock first(folder);
        EXPECT_THROW(FolderLock{folder}, std::runtime_error);
    }
    EXPECT_NO_THROW(FolderLock{folder});
    // /dev/null is no folder, yet the claim must not throw.
    EXPECT_NO_THROW(FolderLock{"/dev/null/game"}) << "a folder that cannot be made";
}

}  // namespace
}  // namespace velmoria
