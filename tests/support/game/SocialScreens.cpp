/*
 * Sets up the game for the leaderboard and the older panels, and builds sample entries for
 * leaderboard replies. `BootOnAndroid` comes first, since the other two helpers that take a game
 * need a running `UIMgr`.
 */
#include "support/game/SocialScreens.h"

namespace velmoria {

void BootOnAndroid(GameHarness& game) {
    game.host.isAndroid = true;
    // The platform and the account must be set before the boot, which takes its path by them.
    // Level 13 is past the first levels, so the game starts at home.
    game.host.bridge.account = "player";
    game.SeedLevel(13);
    game.Boot();
}

BaseUI& OpenAndSettle(GameHarness& game, UIID id, UIID from) {
    UIMgr::Instance()->OpenView(id, from);
    BaseUI& view = game.WaitForView(id);
    game.StepSeconds(0.5);
    return view;
}

void UseOlderPanels(GameHarness& game) {
    UIMgr& manager = *UIMgr::Instance();
    manager.CloseAllView();
    game.StepSeconds(0.5);
    for (const UIID id :
         {UIID::PanelHome, UIID::PanelRateBox, UIID::PanelSettings, UIID::PanelRank}) {
        manager.GetUIConf(id)->prefabAddress =
            "Assets/Addressables/Legacy/" + std::string(NameOf(id)) + ".prefab";
    }
}

Json RankEntry(int rank, const std::string& name, int score, const std::string& url) {
    // Rank 3 gives the id "id3", so entries of different rank never share one.
    return Json::Object{{"openId", "id" + std::to_string(rank)},
                        {"name", name},
                        {"score", score},
                        {"url", url},
                        {"rank", rank}};
}

}  // namespace velmoria
