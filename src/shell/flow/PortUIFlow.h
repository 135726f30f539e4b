// Moves the player between the screens. Every change of screen begins a new generation; whatever
// waits for something remembers its generation and drops its work when that has moved on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/UIID.h"
#include "shell/flow/PortPopupArgs.h"

namespace velmoria::PortUIFlow {

using velmoria::User;

/// 0 until the first screen is entered.
int Generation();

/// Gives the start-up its step that rolls the day's shop, which belongs to a layer above.
void SetShopRoll(std::function<void()> roll);
/// Loads the tables, brings the save up to date and opens the first screen. A failure is logged and
/// leaves the boot cover standing.
Task<> StartFromMain();
/// Adds the pictures of all passed levels to the collection.
void RestoreCompletedCollections();

/// Opens `PanelHome` with [generation].
void EnterHome();
/// Opens `PanelGame` with [level, generation]. Level 0 is the player's current one.
void EnterGame(int level);

/// Runs `success` once stamina has been spent, offering more where there is none. Does nothing
/// during a transition.
void TryStart(std::function<void()> success);
/// Whether a level may start; spends a point when one is needed.
bool TryDeductStamina();
bool NeedsStamina();

/// Opens a popup with [args], whose callbacks fall silent when the generation moves on.
void ShowPopup(UIID id, PortPopupArgs args = {});
/// `callback` learns whether the video was watched. It is not guarded by the generation.
void RewardVideo(int adId, std::function<void(bool)> callback);

/// "04:05", or from an hour on "01:00:00".
std::string Clock(std::int64_t remainingMs);

}  // namespace velmoria::PortUIFlow
