// The ids of the views. A member's name is also the name of the view's node and, by default, of its
// template.
#pragma once

#include <optional>
#include <string_view>

namespace velmoria {

enum class UIID : int {
    UINone = -1,
    PanelHome,
    PanelToast,
    PanelGame,
    PanelRateBox,
    PanelSettings,
    PanelRank,
    PanelVictory,
    PanelFailure,
    PanelRevive,
    PanelUnlockSlot,
    PanelUseProps,
    PanelStaminaDepleted,
    PanelExitLevel,
    PanelReward,
    PanelThreeInOneGuide,
    PanelNewElementHint,
    PanelGuide,
    PanelSubGame,
    PanelSubGameEntry,
    PanelSubGameVictory,
    PanelSubGameFailure,
    PanelSubGameRevive,
    PanelDailySign,
    PanelClearDataConfirm,
};

std::string_view NameOf(UIID id);
std::optional<UIID> UIIDNamed(std::string_view name);

}  // namespace velmoria
