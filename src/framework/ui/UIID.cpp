/*
 * Translates view ids to names and back through one table in the order of the enum, shifted by
 * FirstId so that UINone, which is -1, has index 0.
 */
#include "framework/ui/UIID.h"

#include <algorithm>
#include <array>

namespace velmoria {
namespace {

constexpr int FirstId = static_cast<int>(UIID::UINone);

constexpr auto Names = std::to_array<std::string_view>({
    "UINone",
    "PanelHome",
    "PanelToast",
    "PanelGame",
    "PanelRateBox",
    "PanelSettings",
    "PanelRank",
    "PanelVictory",
    "PanelFailure",
    "PanelRevive",
    "PanelUnlockSlot",
    "PanelUseProps",
    "PanelStaminaDepleted",
    "PanelExitLevel",
    "PanelReward",
    "PanelThreeInOneGuide",
    "PanelNewElementHint",
    "PanelGuide",
    "PanelSubGame",
    "PanelSubGameEntry",
    "PanelSubGameVictory",
    "PanelSubGameFailure",
    "PanelSubGameRevive",
    "PanelDailySign",
    "PanelClearDataConfirm",
});
// Compares the count alone, 23 + 1 + 1 = 25, so two swapped names would pass. An id added at the
// end must also be named here.
static_assert(Names.size() == static_cast<int>(UIID::PanelClearDataConfirm) - FirstId + 1);

}  // namespace

std::string_view NameOf(UIID id) {
    // A value outside the table makes `at` throw.
    return Names.at(static_cast<std::size_t>(static_cast<int>(id) - FirstId));
}

std::optional<UIID> UIIDNamed(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) return std::nullopt;
    // "PanelHome" is found at index 1, and 1 + (-1) gives its id, 0.
    return static_cast<UIID>(found - Names.begin() + FirstId);
}

}  // namespace velmoria
