/*
 * Converts between bundles and folder names by their position in one table.
 */
#include "framework/assets/IGameBundle.h"

#include <algorithm>
#include <array>

namespace velmoria {
namespace {

// The order must follow the enumerators' values, since both directions cast between value and
// index.
constexpr auto Names = std::to_array<std::string_view>(
    {"Sprites", "Interface", "Texts", "SFX", "Animations", "Voices", "Profiles"});

}  // namespace

std::string_view NameOf(IGameBundle bundle) {
    // A value beyond the table throws std::out_of_range.
    return Names.at(static_cast<std::size_t>(bundle));
}

std::optional<IGameBundle> GameBundleNamed(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) return std::nullopt;
    return static_cast<IGameBundle>(found - Names.begin());
}

}  // namespace velmoria
