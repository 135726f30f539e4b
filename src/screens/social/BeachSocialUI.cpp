/*
 * Builds one card for two views and fills it by `uid`: the daily sign-in loads its table, and any
 * other id gets the leaderboard. The card is built before its contents, because they use its node
 * and its status line. Closing sets `closed`, stops what is still loading and hides the ads.
 */
#include "screens/social/BeachSocialUI.h"

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "screens/popups/PortPopupAds.h"
#include "screens/social/BeachRankView.h"
#include "shell/skin/BeachDialog.h"
#include "shell/skin/BeachPanelGraphic.h"

namespace velmoria {

void BeachSocialUI::EnsureRoutes() {
    Route(UIID::PanelRank, "RankPanel");
    Route(UIID::PanelDailySign, "DailySignPanel");
}

void BeachSocialUI::Route(UIID id, std::string_view name) {
    BeachDialog::Route(id, fmt::format("Assets/Addressables/BeachUI/{}.prefab", name));
}

void BeachSocialUI::Init(const Args& /*list*/) {
    closed = false;
    popupAds = GetNode().Add<PortPopupAds>();
    const auto onShown = TiedTo(*this, [this] {
        // The card may be closed before this callback comes, and the ads must not appear then.
        if (!closed) popupAds->Show(uid);
    });
    BuildCard(BeachDialog::Present(GetNode(), onShown));

    if (uid == UIID::PanelDailySign) {
        LoadSign();
    } else {
        rankView = GetNode().Add<BeachRankView>();
        rankView->Build(*card, font, *status);
    }
}

void BeachSocialUI::BeforeClose() {
    closed = true;
    tableLoad_.Cancel();
    // The sign-in view has no rank view, so this can be empty.
    if (rankView) rankView->Close();
    if (popupAds) popupAds->Hide();
}

void BeachSocialUI::ReadFields(Fields& fields) {
    BaseUI::ReadFields(fields);
    // A template without the field gets the default font.
    font = Font::At(fields.Get<std::string>("font", Font::DefaultAddress));
}

void BeachSocialUI::BuildCard(Node& parent) {
    auto& panel = BeachUI::Panel(parent, "SocialCard", {660, 1050}, {0, 0}, BeachUI::Cream, 40, 10);
    panel.border = 7;
    panel.borderColor = BeachUI::Blue;
    card = panel.GetNode();

    BeachUI::Text(*card, "Title", uid == UIID::PanelDailySign ? "每日签到" : "排行榜", {500, 82},
                  {0, 435}, 49, BeachUI::Blue, font);
    const auto close = [this] {
        // Set before closing starts, so ads not yet shown stay away from this moment on.
        closed = true;
        CloseUI();
    };
    BeachUI::Button(*card, "SocialCloseButton", "×", {62, 62}, {271, 463}, BeachUI::Gold, font,
                    close, 36);
    status =
        BeachUI::Text(*card, "Status", "加载中…", {566, 42}, {0, 365}, 22, BeachUI::Muted, font);
}

}  // namespace velmoria
