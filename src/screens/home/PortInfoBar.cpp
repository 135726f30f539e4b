/*
 * Fills the bar from the user's data and turns a tap on the stamina display into an offer to
 * refill. Update decides when Refresh runs, and OnEnable clears the deadline, so a bar that is
 * enabled again does not wait out the old one.
 */
#include "screens/home/PortInfoBar.h"

#include "engine/scene/Time.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/flow/StaminaDisplay.h"

namespace velmoria {

void PortInfoBar::Start() {
    const Node* label = PortUIBinding::Node(GetNode(), "staminaLabel");
    // A template without the label gets no click handler.
    if (!label || !label->Parent()) return;
    PortUIBinding::Click(GetNode(), label->Parent()->name, StaminaDisplay::OfferRefill);
}

void PortInfoBar::Update() {
    // While the constants are null the deadline stays put, so the first frame that has them
    // refreshes. Unscaled time keeps the bar going when game time is slowed or stopped.
    if (Time::UnscaledNow() < nextUpdate || (*PortConfig::Constants).IsNull()) return;
    nextUpdate = Time::UnscaledNow() + 1;
    Refresh();
}

void PortInfoBar::Refresh() {
    PortUIFlow::RefreshStamina();
    UserData& user = User();
    const bool unlimited = user.IsUnlimitedStamina();
    const Ref<Node> bar = GetNode();

    PortUIBinding::Text(bar, "staminaLabel", std::to_string(user.Sand().stamina));
    PortUIBinding::Text(bar, "goldLabel", std::to_string(user.Gold()));
    PortUIBinding::Active(bar, "unlimitedStaminaNode", unlimited);
    PortUIBinding::Active(bar, "addStamina", StaminaDisplay::CanRefill());
    PortUIBinding::Active(bar, "staminaLabel", !unlimited);
    PortUIBinding::Text(
        bar, "staminaTimeLabel",
        unlimited ? StaminaDisplay::UnlimitedClock() : StaminaDisplay::RecoveryClock());
}

}  // namespace velmoria
