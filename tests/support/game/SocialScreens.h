// The ways to the leaderboard and to the older panels, for the tests and the tour.
#pragma once

#include <string>

#include "support/game/GameHarness.h"

namespace velmoria {

/// Boots to the home screen through the Android path, signed in.
void BootOnAndroid(GameHarness& game);
/// Opens the view and lets its animation end.
BaseUI& OpenAndSettle(GameHarness& game, UIID id, UIID from = UIID::UINone);
/// Closes every view, and points the registry at the older templates.
void UseOlderPanels(GameHarness& game);

/// An entry of a leaderboard reply, whose "openId" is "id" and its rank.
Json RankEntry(int rank, const std::string& name, int score, const std::string& url = "");

}  // namespace velmoria
