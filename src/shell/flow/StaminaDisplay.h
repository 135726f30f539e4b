// What every stamina counter shows, and does when it is tapped.
#pragma once

#include <string>

namespace velmoria::StaminaDisplay {

/// Below the cap, and not unlimited.
bool CanRefill();
/// Opens the stamina popup if there is anything to refill.
void OfferRefill();

/// The time to the next point, or "已满" at the cap.
std::string RecoveryClock();
/// The time to the end of unlimited stamina.
std::string UnlimitedClock();

}  // namespace velmoria::StaminaDisplay
