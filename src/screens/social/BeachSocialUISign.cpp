// The sign-in side of BeachSocialUI.
#include "base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/UIMgr.h"
#include "screens/social/BeachSocialUI.h"
#include "screens/social/PortDailySign.h"
#include "shell/config/PortConfig.h"
#include "shell/skin/BeachHomeUI.h"
#include "shell/skin/BeachPanelGraphic.h"

namespace velmoria {
namespace {

constexpr const char* Invitation = "每天来一次，好礼领不停";
constexpr Color TodayColor = Color::FromRgb(0xFFF2A1);
constexpr Color OtherDayColor = Color::FromRgb(0xE0F6FF);
constexpr int DaysInRow = 3;

struct Box {
    Vec2 size;
    Vec2 position;
};

// `panel` is placed on the card, while `title`, `icon`, `reward` and `badge` are placed on that
// panel, because `AddDay` and `AddClaimedBadge` hang them under its node. Moving a panel therefore
// moves its contents too.
struct DayLayout {
    Box panel;
    Box title;
    Box icon;
    Box reward;
    float rewardFontSize;
    Box badge;
};

/// Six days stand in two rows, and the last lies across the card below them.
DayLayout LayoutOf(int day) {
    if (day == PortDailySign::Days) {
        return {.panel = {{582, 148}, {0, -204}},
                .title = {{160, 40}, {-198, 38}},
                .icon = {{79, 79}, {-204, -22}},
                .reward = {{330, 115}, {42, 0}},
                .rewardFontSize = 24,
                .badge = {{121, 43}, {207, 39}}};
    }
    // Days count from 1, so 1 is taken off first: day 5 gives column 4 % 3 = 1 and row 4 / 3 = 1,
    // hence the position (0, -15). The steps of 199 and 229 exceed the panel's 181 by 208, which
    // leaves gaps of 18 and 21.
    const int column = (day - 1) % DaysInRow;
    const int row = (day - 1) / DaysInRow;
    return {.panel = {{181, 208}, {column * 199 - 199, 214 - row * 229}},
            .title = {{164, 40}, {0, 73}},
            .icon = {{72, 72}, {0, 12}},
            .reward = {{174, 82}, {0, -62}},
            .rewardFontSize = 18,
            .badge = {{129, 43}, {0, 8}}};
}

// Builds one day's panel and returns its node, which `RefreshDays` needs for the badge and for
// removing the panel later.
Node& AddDay(Node& card, int day, const std::string& reward, bool isToday,
             const BeachUI::FontPtr& font) {
    const DayLayout layout = LayoutOf(day);
    auto& panel =
        BeachUI::Panel(card, fmt::format("SignDay{}", day), layout.panel.size,
                       layout.panel.position, isToday ? TodayColor : OtherDayColor, 22, 3);
    panel.border = isToday ? 5 : 2;
    panel.borderColor = isToday ? BeachUI::Gold : BeachUI::Edge;

    Node& node = panel.GetNode();
    BeachUI::Text(node, "Day", fmt::format("第 {} 天", day), layout.title.size,
                  layout.title.position, 24, BeachUI::Ink, font);
    BeachHomeUI::Icon(node, "RewardIcon", PortDailySign::Icon(reward), layout.icon.size,
                      layout.icon.position);
    BeachUI::Text(node, "Reward", PortDailySign::Describe(reward), layout.reward.size,
                  layout.reward.position, layout.rewardFontSize, BeachUI::Ink, font)
        .SetLineSpacing(-7);
    return node;
}

void AddClaimedBadge(Node& panel, const Box& box, const BeachUI::FontPtr& font) {
    auto& badge = BeachUI::Panel(panel, "Claimed", box.size, box.position, BeachUI::Green, 19, 2);
    badge.border = 0;
    BeachUI::Text(badge.GetNode(), "Label", "已领取", {118, 40}, {0, 0}, 23, Color::White, font);
}

}  // namespace

// Loads the reward table, then builds the controls that stay, and only then calls `RefreshDays`,
// which uses `claim` without a check. After a failed load the method ends before that point, with
// the message in `status`.
Task<> BeachSocialUI::LoadSign() {
    try {
        tableLoad_ = PortConfig::LoadJson(PortConfig::Raw + "configs/signQPCfg.json");
        signTable = co_await tableLoad_;
    } catch (const std::exception& error) {
        status->SetText("奖励加载失败，请稍后重试");
        Log::Warning("[Beach UI] Sign rewards: {}", error.what());
        co_return;
    }
    claim = BeachUI::Button(
        *card, "DailyClaimButton", "领取奖励", {440, 99}, {0, -350}, BeachUI::Green, font,
        [this] { Claim(); }, 35);
    BeachUI::Text(*card, "Rules", "每日可领一次，领满 7 天后重新开始", {590, 40}, {0, -448}, 20,
                  BeachUI::Muted, font);
    RefreshDays();
}

// Rebuilds the day panels and sets the button and status from the save, so it fits after a claim
// whether it was granted or not. `claimed` and `today` use the same `now`, so midnight cannot fall
// between them.
void BeachSocialUI::RefreshDays() {
    // `cards` is emptied as the old nodes are destroyed, so the loop below fills a fresh list and
    // no panel stands twice.
    for (const Ref<Node>& old : std::exchange(cards, {})) old->Destroy();
    const LocalDate now = LocalDate::Today();
    const bool claimed = PortDailySign::Claimed(User(), now);
    const int today = PortDailySign::DisplayDay(User(), now);

    for (int day = 1; day <= PortDailySign::Days; ++day) {
        Node& panel =
            AddDay(*card, day, PortDailySign::RewardOf(signTable, day), day == today, font);
        // With 3 claims saved and none today, `today` is 4: days 1 to 3 get the badge and day 4
        // the highlight. Once day 4 is claimed, `today` is still 4 and has both. After the 7th
        // claim all seven carry the badge; on the next day `today` is 1 and none does.
        if (day < today || (day == today && claimed)) {
            AddClaimedBadge(panel, LayoutOf(day).badge, font);
        }
        cards.emplace_back(panel);
    }

    claim->SetInteractable(!claimed);
    BeachUI::SetCaption(*claim, claimed ? "今日已领取" : fmt::format("领取第 {} 天奖励", today));
    status->SetText(claimed ? "今日奖励已领取，明天再来哦" : Invitation);
}

void BeachSocialUI::Claim() {
    if (!signTable.IsObject()) return;
    // `RefreshDays` sets the button again from the save: it stays off after a granted claim and
    // comes back when the reward was refused.
    claim->SetInteractable(false);
    std::string reward;
    const bool granted = PortDailySign::TryClaim(User(), signTable, LocalDate::Today(), reward);
    RefreshDays();
    if (granted) UIMgr::Instance()->Toast({"领取成功！"});
}

}  // namespace velmoria
