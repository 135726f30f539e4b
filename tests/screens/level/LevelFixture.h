// The whole game, with a table of one small level that follows itself.
#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "support/game/LevelPlayer.h"

namespace velmoria {

class LevelFixture : public testing::Test, public GameHarness {
protected:
    static constexpr const char* PictureAddress = "@Pelora/WeChat/pixelMap/configs/stripes.json";
    static constexpr const char* Refusal = "当前无法使用道具";
    /// It has props and costs stamina, and the game starts in it.
    static constexpr int FirstOrdinaryLevel = 3;

    /// `stripes` are colour digits from the top, each a stripe of 20 pixels. `layout` is the rows
    /// of buckets as JSON, their counts in pixels. `fields` replace others of the level's row.
    void WriteLevel(std::string_view stripes, std::string_view layout,
                    std::string_view fields = "{}");
    /// The player has used each prop before, and has that many of each.
    void SeedProps(int stock);
    void Enter(int level = FirstOrdinaryLevel) { player.Enter(level); }

    /// Waits for the popup, answers it, and waits until it has gone.
    void Answer(UIID popup, bool accepted);
    bool IsAiming() const { return FindNode("BeachPropPrompt") != nullptr; }
    SandGameSession& Session() const { return player.Session(); }

    LevelPlayer player{*this};
};

}  // namespace velmoria
