/*
 * Registers the sign-in, leaderboard and older-panel screens. The leaderboard's data comes from
 * the fake host: Serve puts avatar files on its network, and BootWithRanks writes the bridge's
 * replies from them before it boots, so that they are in place when the game asks. The older views
 * run on the same ranks.
 */
#include "base/Files.h"
#include "screens/social/PortDailySign.h"
#include "support/game/SocialScreens.h"
#include "tour/Tour.h"

namespace velmoria {
namespace {

struct Player {
    const char* name;
    const char* picture;
};

// The order gives the rank. The list mixes long and short names, an empty one, and players without
// a picture.
constexpr Player Players[] = {
    {"海边的小螃蟹", "app-icon"},
    {"椰子汽水", "beach-background"},
    {"Sandy", "icons/starfish"},
    {"今天也要堆一座大大的沙堡", "icons/bucket"},
    {"浪花一朵朵", nullptr},
    {"贝壳收藏家", "icons/shell"},
    {"", nullptr},
    {"追风少年", "icons/star"},
    {"晴天", nullptr},
    {"小海豚", nullptr},
};

/// Serves one of the game's own pictures as an avatar, and returns its address.
std::string Serve(GameHarness& game, const char* picture) {
    // A player without a picture gets an empty address, and no file is added to the network.
    if (!picture) return {};
    const std::string name = std::string(picture) + ".png";
    const std::string url = "https://avatars.example/" + name;
    game.host.network.files[url] =
        ReadFile(game.host.ProgramFolder() / "Assets/Addressables/BeachUI" / name);
    return url;
}

void BootWithRanks(GameHarness& game) {
    Json list;
    for (int rank = 1; const Player& player : Players) {
        // Scores fall by 3 with each rank: 60 for the first, 57 for the second, 33 for the tenth.
        list.Push(RankEntry(rank, player.name, 63 - 3 * rank, Serve(game, player.picture)));
        ++rank;
    }
    game.host.bridge.rankReply = list.Dump();
    // The player's own entry, at rank 128, lies far outside the ten listed.
    game.host.bridge.myRankReply =
        Json(Json::Array{RankEntry(128, "沙画新手", 12, Serve(game, "crab"))}).Dump();
    BootOnAndroid(game);
}

void ShowSignIn(GameHarness& game) {
    game.SeedLevel(13);
    game.SeedSave([](UserRunData& save) { save.sand.localRecord.Set(PortDailySign::CountKey, 2); });
    game.Boot();
    OpenAndSettle(game, UIID::PanelDailySign);
}

void ShowLeaderboard(GameHarness& game) {
    BootWithRanks(game);
    OpenAndSettle(game, UIID::PanelRank);
}

void ShowEmptyLeaderboard(GameHarness& game) {
    // Sets no rank replies, so the panel shows what the bridge answers by default.
    BootOnAndroid(game);
    OpenAndSettle(game, UIID::PanelRank);
}

/// The older home view, with that view in front of it.
TourStops::Route Older(UIID view) {
    return [view](GameHarness& game) {
        BootWithRanks(game);
        // Comes before the first panel is opened, so that both views below are opened after the
        // switch.
        UseOlderPanels(game);
        OpenAndSettle(game, UIID::PanelHome);
        OpenAndSettle(game, view, UIID::PanelHome);
        if (view == UIID::PanelRateBox) game.TapNode("star4");
        game.StepSeconds(0.5);
    };
}

const TourStops Stops{
    {"sign-in", ShowSignIn},
    {"leaderboard", ShowLeaderboard},
    {"leaderboard-empty", ShowEmptyLeaderboard},
    {"older-home", Older(UIID::PanelHome)},
    {"older-rate", Older(UIID::PanelRateBox)},
    {"older-settings", Older(UIID::PanelSettings)},
    {"older-rank", Older(UIID::PanelRank)},
};

}  // namespace
}  // namespace velmoria
