/*
 * Turns the stamina state of the save into counter texts and decides whether a tap opens the
 * refill popup. Both clocks reduce to an end time in UTC milliseconds, from which `ClockUntil`
 * takes the current time.
 */
#include "shell/flow/StaminaDisplay.h"

#include "base/Math.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria::StaminaDisplay {
namespace {

bool IsFull() {
    return User().Sand().stamina >= PortConfig::StaminaMax();
}

std::string ClockUntil(std::int64_t utcMilliseconds) {
    return PortUIFlow::Clock(SaturatingSubtract(utcMilliseconds, UserData::SandNow()));
}

}  // namespace

bool CanRefill() {
    return !IsFull() && !User().IsUnlimitedStamina();
}

void OfferRefill() {
    if (CanRefill()) PortUIFlow::ShowPopup(UIID::PanelStaminaDepleted);
}

std::string RecoveryClock() {
    if (IsFull()) return "已满";
    // Multiplied in 64 bits, since the seconds may already be at the limit of `int`; 900 s gives
    // 900,000 ms.
    const std::int64_t interval = PortConfig::StaminaRecoverSeconds() * std::int64_t{1000};
    return ClockUntil(SaturatingAdd(User().Sand().staminaRecoverStartTime, interval));
}

std::string UnlimitedClock() {
    return ClockUntil(User().Sand().unlimitedStaminaEndTime);
}

}  // namespace velmoria::StaminaDisplay
