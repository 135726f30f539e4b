/*
 * Registers the screens around the start of the game: loading, login, a failed load and a toast.
 * Routes that must catch the game before it is ready use Launch and wait for a label instead of
 * calling Boot.
 */
#include "tour/Tour.h"

namespace velmoria {
namespace {

void ShowLoading(GameHarness& game) {
    game.Launch();
    game.WaitForLabel("正在准备沙画...");
    game.StepSeconds(0.3);
}

void ShowLogin(GameHarness& game) {
    game.host.isAndroid = true;
    game.Launch();
    game.WaitForLabel("登录并开始");
}

void ShowLoadingFailed(GameHarness& game) {
    game.host.RemoveAsset("@Interface/PanelGame.prefab");
    game.Launch();
    game.WaitForLabel("返回主页", 40);
    // This error is the purpose of the route. Left in the log, it would make Visit report the stop
    // as failed.
    game.log.TakeErrors("PanelGame.prefab");
}

void ShowToast(GameHarness& game) {
    game.SeedLevel(3);
    game.Boot();
    UIMgr::Instance()->Toast({"暂无可用广告，请稍后再试"});
    game.StepSeconds(1.6);
}

const TourStops Stops{
    {"loading", ShowLoading},
    {"loading-login", ShowLogin},
    {"loading-failed", ShowLoadingFailed},
    {"toast", ShowToast},
};

}  // namespace
}  // namespace velmoria
