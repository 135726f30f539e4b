/*
 * Turns numbered trials into win rates and a mean winning time, and measures these against fixed
 * limits. Of plays a fixed number of games for both players and then judges them; a caller may
 * also fill the records bit by bit and call Judge afterwards.
 */
#include "levels/LevelReport.h"

#include <fmt/format.h>

#include "levels/LevelFaults.h"

namespace velmoria {
namespace {

constexpr int LastGentleLevel = 8;
// Of 20 random games, an early level needs 16 wins; a hard one may have 4.
constexpr int GentleRandomWins = 80;  // percent, at least
constexpr int HardRandomWins = 20;    // at most

}  // namespace

// The count of games is also the next trial's number, so a later call with a larger total carries
// on where the last one stopped, and a total already reached plays nothing.
void Record::PlayUpTo(const PlayableLevel& level, Player player, int total) {
    for (; games < total; ++games) {
        const Outcome outcome = Play(level, player, games);
        if (!outcome.Ended()) ++endless;
        if (outcome.Won()) {
            // A running mean: wins of 100 and 130 seconds give 100, then 100 + 30 / 2 = 115.
            meanWinSeconds += (outcome.seconds - meanWinSeconds) / static_cast<float>(++wins);
        }
    }
}

int Record::WinPercent() const {
    return games > 0 ? 100 * wins / games : 0;
}

LevelReport LevelReport::Of(const PlayableLevel& level) {
    LevelReport report{.faults = FindFaults(level)};
    report.careful.PlayUpTo(level, Player::Careful, CarefulTrials);
    report.random.PlayUpTo(level, Player::Random, RandomTrials);
    report.Judge(level);
    return report;
}

void LevelReport::Judge(const PlayableLevel& level) {
    const float seconds = careful.meanWinSeconds;
    if (!Won()) faults.emplace_back("careful play does not always win");
    if (careful.endless + random.endless > 0) faults.emplace_back("a game did not end");
    if (level.Number() <= LastGentleLevel && random.WinPercent() < GentleRandomWins) {
        faults.emplace_back("it is too hard for an early level");
    }
    if (level.row.level_prompt == 1 && random.WinPercent() > HardRandomWins) {
        faults.emplace_back("it is too easy for a hard level");
    }
    // Without a win the mean is still 0, which says nothing about the level's length.
    if (level.Number() >= FirstFullLengthLevel && careful.wins > 0 &&
        (seconds < ShortestSeconds || seconds > LongestSeconds)) {
        faults.emplace_back("it does not take one to three minutes");
    }
}

std::string LevelReport::Line(const PlayableLevel& level) const {
    std::string line =
        fmt::format("level {:2}  {:<14}{:4}  {:3.0f} s  careful {:3}%  random {:3}%",
                    level.Number(), level.pictureName, level.row.level_prompt == 1 ? "hard" : "",
                    careful.meanWinSeconds, careful.WinPercent(), random.WinPercent());
    for (const std::string& fault : faults) line += "  FAULT: " + fault;
    return line;
}

}  // namespace velmoria
