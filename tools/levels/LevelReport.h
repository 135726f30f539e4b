// How a level stands up to being played, by a careful player and by one who taps at random.
#pragma once

#include <string>
#include <vector>

#include "levels/Playthrough.h"

namespace velmoria {

/// The outcomes of one player's trials 0, 1, 2...
struct Record {
    /// Plays further trials until there are `total`.
    void PlayUpTo(const PlayableLevel& level, Player player, int total);
    int WinPercent() const;

    int games = 0;
    int wins = 0;
    int endless = 0;
    float meanWinSeconds = 0;
};

struct LevelReport {
    static constexpr int CarefulTrials = 12;
    static constexpr int RandomTrials = 20;
    static constexpr int FirstFullLengthLevel = 5;
    static constexpr float ShortestSeconds = 60;
    static constexpr float LongestSeconds = 180;

    static LevelReport Of(const PlayableLevel& level);
    /// Adds to `faults` what the games played so far show to be wrong.
    void Judge(const PlayableLevel& level);

    bool Won() const { return careful.games > 0 && careful.wins == careful.games; }
    std::string Line(const PlayableLevel& level) const;

    Record careful;
    Record random;
    std::vector<std::string> faults;
};

struct TriedLevel {
    PlayableLevel level;
    LevelReport report;
};

}  // namespace velmoria
