// A new player's first start of the whole game, once on the desktop and once on Android, where the
// player signs in first. Journeys touch the game only by taps, and find the real levels in it.
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "support/game/LevelPlayer.h"

namespace velmoria {

enum class Path { Desktop, Android };

class Journey : public testing::Test, public GameHarness {
protected:
    /// Starts the game on the empty save folder, and waits for the first level.
    void Begin(Path path);

    void SignIn();

    /// Waits until that level can be played, and reads away what is explained at its start.
    void AwaitLevel(int number);
    /// Plays the open level, which is the player's current one, until its victory card stands.
    void Win();
    /// Wins the open level and those that follow, and ends at the start of level `number`.
    void AdvanceTo(int number);
    void DeclineReviveAndRestart();
    /// Leaves the open level through the settings, as far as the failure card.
    void GiveUpLevel();
    /// From the victory or the failure card.
    void GoHome();
    void StartFromHome();
    /// Taps the caption of a popup's button, and waits until the popup has gone.
    void Choose(UIID popup, std::string_view caption);

    bool IsAiming() const { return FindNode("BeachPropPrompt") != nullptr; }
    SandGameSession& Session() const { return player.Session(); }
    /// The stored count of the videos that were watched at that placement.
    int VideosWatched(int placement);

    LevelPlayer player{*this};
};

/// For `INSTANTIATE_TEST_SUITE_P(, Suite, BothPaths, testing::PrintToStringParamName())`.
inline const auto BothPaths = testing::Values(Path::Desktop, Path::Android);

inline void PrintTo(Path path, std::ostream* out) {
    *out << (path == Path::Android ? "Android" : "Desktop");
}

}  // namespace velmoria
