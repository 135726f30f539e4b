#include "levels/LevelMaker.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "levels/BucketLayout.h"
#include "levels/LevelFaults.h"

namespace velmoria {
namespace {

constexpr int BoardSide = 128;  // in grains, at most: every picture gets sand equally fine
constexpr int TopUpPixelsPerEntry = 5;
constexpr int MaxAttempts = 400;
constexpr float DisorderStep = 0.1f;
// How far the disorder is pushed past either end before the band's depth changes.
constexpr float Patience = 0.25f;
constexpr int DeepestLine = 4;
// A band one row deep lets the sand dwindle to a trickle, which the first levels are spared.
constexpr int FirstShallowLevel = 10;

struct Round {
    int randomGames;
    int tolerance;  // by how many percent the random player's wins may miss the recipe
    int carefulGames;
};
// Far more games than a check plays, so that a level also holds under timings that nobody tried.
constexpr Round Rounds[] = {{10, 25, 6}, {30, 14, 24}, {80, 9, 120}};
constexpr float ShortestMeanSeconds = LevelReport::ShortestSeconds + 2;
constexpr float LongestMeanSeconds = LevelReport::LongestSeconds - 45;

// Stripes in the picture's two commonest colours.
std::vector<int> TopUpColors(const PlayableLevel& level, int rows) {
    const std::map<int, int> grains = GrainsByColor(level);
    std::vector<std::pair<int, int>> colors(grains.begin(), grains.end());
    std::ranges::stable_sort(colors, std::greater{}, &std::pair<int, int>::second);
    std::vector<int> entries;
    for (int row = 0; row < rows; ++row) {
        const int color = colors[(row / 2 + 1) % std::min<std::size_t>(2, colors.size())].first;
        entries.insert(entries.end(), level.picture.Width() / TopUpPixelsPerEntry, color);
    }
    return entries;
}

PlayableLevel LevelWithoutBuckets(const LevelContent& content, const Recipe& recipe, int number,
                                  int count) {
    // The last level leads back to the middle of the chain.
    const int next = (number < count ? number : count / 2) + 1;
    PlayableLevel level = content.Load({.id = PlayableLevel::IdBeforeFirst + number,
                                        .next = PlayableLevel::IdBeforeFirst + next,
                                        .reward = PlayableLevel::RewardBeforeFirst + number,
                                        .prompt = recipe.prompt,
                                        .level_prompt = recipe.hard,
                                        .hezi_random = recipe.shuffle});
    if (level.row.IsHard()) level.row.bg = "2";  // the theme with the purple belt
    // With the two equal, a bucket's count is a number of pixels.
    level.row.times = level.row.corresponding = std::max(1, BoardSide / level.picture.Width());
    level.row.sz_left = TopUpColors(level, recipe.topUp);
    return level;
}

enum class Verdict { Good, TooEasy, TooHard, TooShort, Faulty };

// What the maker varies between attempts. Disorder is the fine dial and the band's depth the
// coarse.
struct Dials {
    void Turn(Verdict verdict) {
        if (verdict == Verdict::TooShort) recipe.buckets += recipe.columns / 2;
        if (verdict == Verdict::TooEasy) disorder += DisorderStep;
        if (verdict == Verdict::TooHard) disorder -= DisorderStep;
        if (disorder < -Patience && line < DeepestLine) {
            ++line;
            disorder = 0.5f;
        } else if (disorder > 1 + Patience && line > 1) {
            --line;
            disorder = 0.5f;
        }
        disorder = std::clamp(disorder, -Patience, 1 + Patience);
    }

    Recipe recipe;
    int line = 1;
    float disorder = 0;
};

// Plays in rounds of growing length, to be rid of a bad layout early.
Verdict Try(const PlayableLevel& level, const Recipe& recipe, LevelReport& report) {
    if (!FindFaults(level).empty()) return Verdict::Faulty;
    for (const auto& [randomGames, tolerance, carefulGames] : Rounds) {
        report.random.PlayUpTo(level, Player::Random, randomGames);
        const int excess = report.random.WinPercent() - recipe.randomWins;
        if (excess > tolerance) return Verdict::TooEasy;
        if (excess < -tolerance) return Verdict::TooHard;
        while (report.careful.games < carefulGames) {
            report.careful.PlayUpTo(level, Player::Careful, report.careful.games + 1);
            if (!report.Won()) return Verdict::TooHard;
        }
        const float seconds = report.careful.meanWinSeconds;
        if (seconds > LongestMeanSeconds) return Verdict::TooHard;
        if (seconds < ShortestMeanSeconds && level.Number() >= LevelReport::FirstFullLengthLevel) {
            return Verdict::TooShort;
        }
    }
    report.Judge(level);
    const bool passesCheck = report.faults.empty() && LevelReport::Of(level).faults.empty();
    return passesCheck ? Verdict::Good : Verdict::Faulty;
}

}  // namespace

TriedLevel MakeLevel(const LevelContent& content, const Recipe& recipe, int number, int count) {
    PlayableLevel level = LevelWithoutBuckets(content, recipe, number, count);
    Random random(number);
    Dials dials{.recipe = recipe,
                .line = recipe.hard != 0 || number < FirstShallowLevel ? 2 : 1,
                .disorder = 0.6f * (1 - static_cast<float>(recipe.randomWins) / 100)};
    for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
        level.row.line = dials.line;
        if (recipe.reach > 0) {
            level.row.random = {static_cast<float>(recipe.reach),
                                static_cast<float>(dials.line + 1)};
        }
        BucketLayout layout(FindBucketOrder(level, dials.recipe, random), recipe,
                            Clamp01(dials.disorder), random);
        if (!layout.AddSpecials()) continue;
        level.row.hezi = layout.Cells();
        LevelReport report;
        const Verdict verdict = Try(level, recipe, report);
        if (verdict == Verdict::Good) return {std::move(level), std::move(report)};
        dials.Turn(verdict);
    }
    throw std::runtime_error(
        fmt::format("No layout for level {} met its recipe in {} attempts.", number, MaxAttempts));
}

}  // namespace velmoria
