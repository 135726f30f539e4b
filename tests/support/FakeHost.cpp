/*
 * Gives a test its own view of the assets and a calendar clock derived from the stepped one. The
 * first change to an asset builds a tree of links to the real files, and from then on
 * `ProgramFolder` points there.
 */
#include "support/FakeHost.h"

#include <cmath>

#include "base/Files.h"
#include "engine/assets/Assets.h"

namespace velmoria {

namespace fs = std::filesystem;

void FakeHost::WriteAsset(std::string_view address, std::string_view bytes) {
    // The old entry may be a link, and writing through it would change the real asset.
    RemoveAsset(address);
    WriteFile(OwnAssetPath(address), bytes);
}

void FakeHost::RemoveAsset(std::string_view address) {
    fs::remove(OwnAssetPath(address));
}

std::int64_t FakeHost::UtcMilliseconds() const {
    return utcAtZero_ + std::llround(steady_ * 1000);
}

fs::path FakeHost::ProgramFolder() const {
    return hasOwnAssets_ ? folder_.Path() : SystemHost::ProgramFolder();
}

fs::path FakeHost::OwnAssetPath(std::string_view address) {
    if (!hasOwnAssets_) {
        // While `hasOwnAssets_` is false this is the real program folder, so the flag may be set
        // only after linking.
        const fs::path real = ProgramFolder();
        for (const auto& file : fs::recursive_directory_iterator(real / "Assets")) {
            const fs::path link = folder_.Path() / file.path().lexically_relative(real);
            fs::create_directories(link.parent_path());
            if (!file.is_directory()) fs::create_symlink(file, link);
        }
        hasOwnAssets_ = true;
    }
    return folder_.Path() / Assets::FullAddress(address);
}

}  // namespace velmoria
