// The files that levels are made from and kept in, read from the project's sources.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/Json.h"
#include "levels/Recipe.h"
#include "puzzle/data/PixelMapData.h"
#include "puzzle/data/SandLevelConfig.h"
#include "puzzle/data/SandSimulationConfig.h"

namespace velmoria {

/// All that it takes to play one level.
struct PlayableLevel {
    int Number() const { return row.id - IdBeforeFirst; }

    static constexpr int IdBeforeFirst = 100;
    static constexpr int RewardBeforeFirst = 1000;

    SandLevelConfig row;
    std::string pictureName;
    PixelMapData picture;
    SandSimulationConfig tuning;
};

using LevelRows = std::map<int, SandLevelConfig>;  // by their keys in the table

class LevelContent {
public:
    /// `project` is the folder that holds content/ and tools/.
    explicit LevelContent(std::filesystem::path project);

    std::vector<Recipe> ReadRecipes() const;
    LevelRows ReadRows() const;
    void WriteRows(const LevelRows& rows) const;

    /// Adds the row's picture, and the tuning that the level screen plays with.
    PlayableLevel Load(SandLevelConfig row) const;

private:
    std::filesystem::path project_;
    Json collects_;
    SandSimulationConfig tuning_;
};

}  // namespace velmoria
