// The list of extra games: a card for each row of their table, and one for games still to come.
#include <fmt/format.h>

#include "engine/ui/GridLayout.h"
#include "engine/ui/SizeFitter.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/UIMgr.h"
#include "screens/popups/PortPopupUI.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

// The one row id that gets a working card. Rows with another id, or with none, are shown as in
// development.
constexpr int PlayableGameId = 101;

// Two columns need 16 + 294 + 10 + 294 = 614 units of width. The height is left to the fitter, so
// it follows the number of cards.
void LayOutCards(Node& content) {
    auto& grid = content.GetOrAdd<GridLayout>();
    grid.columns = 2;
    grid.cellSize = {294, 411};
    grid.spacing = {10, 10};
    grid.padding = {.left = 16, .right = 0, .top = 11, .bottom = 11};
    content.GetOrAdd<SizeFitter>().fitHeight = true;
}

void BindToast(Node& card, std::string_view button, const std::string& text) {
    // The text is captured by value, because the tap comes after the caller's string is gone.
    PortUIBinding::Click(card, button, [text] { UIMgr::Instance()->Toast({text}); });
}

// Used both for rows that cannot be played and for the closing card. The enter button stays
// visible but only raises a toast.
void ShowInDevelopment(Node& card) {
    PortUIBinding::Text(card, "nameLabel", "待开发...");
    PortUIBinding::Text(card, "enterBtnLabel", "正在开发...", {"startLabel"});
    PortUIBinding::Active(card, "signNode", false, {"subGame_new"});
    PortUIBinding::Active(card, "unlockBtn", false);
    PortUIBinding::Active(card, "enterBtn", true);
    BindToast(card, "enterBtn", "正在开发中，敬请期待...");
}

}  // namespace

void PortPopupUI::BindSubGameEntry() {
    Node* content = PortUIBinding::Node(GetNode(), "content");
    if (!content) return;
    LayOutCards(*content);
    dynamicItems.clear();
    BuildSubGameList(*content);
}

Task<> PortPopupUI::BuildSubGameList(Node& content) {
    // Numbers this build, so that a build still waiting for a prefab can tell that a newer one has
    // replaced it.
    const int build = ++listBuilds_;
    std::vector<const Json*> rows = PortConfig::Rows(PortConfig::MoreGames);
    rows.push_back(nullptr);  // the card that always ends the list
    for (const Json* row : rows) {
        // Cards are awaited one after another, which keeps them in table order.
        Instance card = co_await Instantiate(
            PortConfig::Prefabs + "prefabs/subGameEntryPopupItem.prefab", content);
        // The popup may have given its answer, or the list may have been started again, during the
        // wait. Checking before the card is bound keeps an old build from adding cards to a newer
        // list.
        if (delivered || build != listBuilds_) co_return;
        if (row) {
            BindSubGameCard(*card, *row);
        } else {
            ShowInDevelopment(*card);
        }
        // Holds the card until BindSubGameEntry clears the list for the next build.
        dynamicItems.push_back(std::move(card));
    }
}

void PortPopupUI::BindSubGameCard(Node& card, const Json& row) {
    const int required = PortConfig::Int(row, "level_cost", 0);
    const std::string requirement = fmt::format("通关主线{}关后解锁", required);
    // Set before the check for a playable game, so cards in development show their requirement as
    // well.
    PortUIBinding::Text(card, "levelLabel", requirement);
    const bool available = PortConfig::Int(row, "id", 0) == PlayableGameId;
    if (!available) return ShowInDevelopment(card);

    // The level must be past the required one: with a cost of 10, level 10 is still locked and
    // level 11 opens the game.
    const bool unlocked = User().GetLevel() > required;
    PortUIBinding::Text(card, "nameLabel", PortConfig::Str(row, "game"));
    PortUIBinding::Text(card, "enterBtnLabel", "开始游戏", {"startLabel"});
    // Exactly one of the two buttons is visible. The locked one repeats the requirement as a
    // toast.
    PortUIBinding::Active(card, "unlockBtn", !unlocked);
    PortUIBinding::Active(card, "enterBtn", unlocked);
    PortUIBinding::Active(card, "signNode", PortConfig::Int(row, "sign", 0) == 1, {"subGame_new"});
    PortSpriteBinding::Set(
        PortUIBinding::Node(card, "iconSprite", {"sprite"}),
        fmt::format("{}uiSprites/subGames/{}.png", PortConfig::Raw, PortConfig::Str(row, "pic")));
    BindToast(card, "unlockBtn", requirement);
    PortUIBinding::Click(card, "enterBtn", [this] { EnterSubGame(); });
}

void PortPopupUI::EnterSubGame() {
    // The popup is finished first, then the home panel is closed, and the game's panel is opened
    // last.
    Finish(true);
    UIMgr::Instance()->CloseViewById(UIID::PanelHome);
    UIMgr::Instance()->OpenView(UIID::PanelSubGame);
}

}  // namespace velmoria
