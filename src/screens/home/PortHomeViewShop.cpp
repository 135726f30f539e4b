// The daily shop: its offer, its tiles, the purchases and the clock to midnight.
#include <fmt/core.h>

#include "base/Log.h"
#include "base/Math.h"
#include "engine/host/Host.h"
#include "engine/host/LocalDate.h"
#include "engine/scene/Time.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "framework/data/UserData.h"
#include "framework/ui/UIMgr.h"
#include "screens/home/PortHomeView.h"
#include "screens/popups/AdPlacement.h"
#include "screens/social/RewardText.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {
namespace {

constexpr int GreatValueGrade = 1;
// As each grade offers as many rows as its number, a full offer has 1 + 2 + 3 = 6 tiles.
constexpr int LastGrade = 3;

/// A row of the shop table.
struct ShopRow {
    explicit ShopRow(const Json& row)
        : key(std::to_string(PortConfig::Int(row, "id", 0))),
          reward{PortConfig::Int(row, "item", 0), PortConfig::Int(row, "count", 0)},
          costType(PortConfig::Int(row, "costType", 0)),
          cost(PortConfig::Int(row, "costSum", 0)) {}

    // Every other cost type is paid in gold.
    bool ForVideos() const { return costType == 1; }
    /// A row whose item the save cannot take is shown but never sold, so that nothing is paid
    /// for nothing.
    bool ForSale() const { return SandItemId::IsKnown(reward.itemId); }
    /// The purchases, or the videos watched, since the offer was rolled.
    int Bought() const { return User().Sand().shopBuyRecord.Get(key); }
    // For a video row the cost is the number of videos: at a cost of 3 it is sold out after the
    // third. A gold row sells once.
    bool SoldOut() const { return Bought() >= (ForVideos() ? cost : 1); }

    std::string key;
    RewardEntry reward;
    int costType;
    int cost;
};

/// Rolls the offer unless the save holds today's, and tells whether it did.
bool RollDay() {
    SandUserRunData& sand = User().Sand();
    const std::string today = LocalDate::Today().Text();
    // Compared for equality only, so a device date that moves backwards rolls a new offer as well.
    if (sand.shopDay == today && !sand.shopIds.empty()) return false;
    // Set before the roll, because RefreshShop saves: the day and its offer are then written
    // together.
    sand.shopDay = today;
    PortHomeView::RefreshShop();
    return true;
}

void LayOutTiles(Node& content) {
    auto& grid = content.GetOrAdd<GridLayout>();
    // Three tiles of 232, two gaps of 7 and the left padding of 20 take up 730 units across.
    grid.columns = 3;
    grid.cellSize = {232, 345};
    grid.spacing = {7, 5};
    grid.padding = {.left = 20, .right = 0, .top = 15, .bottom = 15};
    content.GetOrAdd<SizeFitter>().fitHeight = true;
}

void ShowQuantity(Node& tile, const RewardEntry& reward) {
    if (auto* label = PortUIBinding::GetOrChild<Text>(PortUIBinding::Node(tile, "quantityLabel"))) {
        // Timed rewards are given in minutes, with the unit after the number, and in the smaller
        // size.
        label->SetFontSize(reward.IsTimed() ? 28 : 42);
    }
    PortUIBinding::Text(
        tile, "quantityLabel",
        reward.IsTimed() ? fmt::format("{}分钟", reward.Minutes()) : std::to_string(reward.amount));
}

void ShowPrice(Node& tile, const ShopRow& offer) {
    // A row that is not for sale loses its button and price like a sold-out one, but does not get
    // the sold-out mark.
    const bool buyable = offer.ForSale() && !offer.SoldOut();
    PortUIBinding::Active(tile, "buyBtn", buyable);
    PortUIBinding::Active(tile, "priceLabel", buyable);
    // A video row shows its progress, such as 1/3, in place of a price.
    PortUIBinding::Text(tile, "priceLabel",
                        offer.ForVideos() ? fmt::format("{}/{}", offer.Bought(), offer.cost)
                                          : std::to_string(offer.cost));

    const Node* button = PortUIBinding::Node(tile, "buyBtn");
    if (!button || button->ChildCount() == 0) return;
    const Node& icons = button->Child(0);
    // Icon i stands for cost type i + 1, so type 1 shows the first child; a type with no matching
    // child hides them all.
    for (int i = 0; i < icons.ChildCount(); ++i) icons.Child(i).SetActive(offer.costType == i + 1);
}

}  // namespace

void PortHomeView::InitializeShopSession() {
    RollDay();
}

void PortHomeView::RefreshShop() {
    SandUserRunData& sand = User().Sand();
    sand.shopIds.clear();
    sand.shopBuyRecord.Clear();
    for (int grade = 1; grade <= LastGrade; ++grade) {
        // Fetched afresh for each grade, since the filter and the picks below remove rows from
        // this copy.
        std::vector<const Json*> candidates = PortConfig::Rows(PortConfig::Shop);
        std::erase_if(candidates, [grade](const Json* row) {
            return PortConfig::Int(row, "grade", 0) != grade;
        });
        // A grade's number is also how many of its rows are offered.
        for (int picks = 0; picks < grade && !candidates.empty(); ++picks) {
            const auto pick =
                candidates.begin() + SharedRandom().Next(static_cast<int>(candidates.size()));
            sand.shopIds.push_back(PortConfig::Int(*pick, "id", 0));
            // A picked row leaves the candidates, so it cannot be offered twice. A grade with too
            // few rows simply offers fewer.
            candidates.erase(pick);
        }
    }
    User().SaveSand(true);
}

bool PortHomeView::EnsureShop() {
    // Looks only at whether there is an offer, not at its day; RollDay handles the day.
    if (!User().Sand().shopIds.empty()) return false;
    RefreshShop();
    return true;
}

void PortHomeView::BindShop() {
    // Set at binding, so that the first tick does not take the empty text for a change of day.
    shopClockDay = LocalDate::Today().Text();
    PortUIBinding::Click(GetNode(), "refreshBtn", [this] {
        // The offer is rolled only when the video was watched to its reward.
        RequestVideo(AdPlacement::ShopRoll, [this] {
            RefreshShop();
            Invalidate();
        });
    });
}

Task<> PortHomeView::RenderShop() {
    items.clear();
    const Ref<Node> content = PortUIBinding::Node(GetNode(), "content");
    if (!content) co_return;
    LayOutTiles(*content);
    EnsureShop();

    // A copy: midnight may roll the offer while a tile loads.
    for (const int id : std::vector(User().Sand().shopIds)) {
        const Json* row = PortConfig::Get(PortConfig::Shop, id);
        // An id in the save may no longer have a row in the table; its tile is left out.
        if (!row) continue;
        items.push_back(
            co_await Instantiate(PortConfig::Prefabs + "prefabs/shopViewItem.prefab", *content));
        BindShopItem(*items.back(), *row);
    }
}

// Runs for a new tile and again after each grant, so it sets every state both ways instead of
// relying on how the prefab starts out.
void PortHomeView::BindShopItem(Node& tile, const Json& row) {
    const ShopRow offer(row);
    if (!offer.ForSale()) {
        Log::Warning(
            "The shop row {} offers the item {}, which the game does not have: not for sale",
            offer.key, offer.reward.itemId);
    }
    PortUIBinding::Active(tile, "soldOutNode", offer.SoldOut(), {"soldOutNode", "soldOut"});
    PortUIBinding::Active(tile, "greatValueNode",
                          PortConfig::Int(row, "grade", 0) == GreatValueGrade,
                          {"greatValueNode", "greatValue"});
    PortUIBinding::Text(tile, "nameLabel", PortConfig::Str(row, "name"));
    ShowQuantity(tile, offer.reward);
    ShowPrice(tile, offer);
    PortSpriteBinding::Item(tile, offer.reward.itemId, !offer.SoldOut());
    // The row is held by reference, so the shop table has to stay loaded for as long as the tile
    // can be tapped.
    PortUIBinding::Click(tile, "buyBtn", [this, tile = Ref(tile), &row] { Buy(tile, row); });
}

void PortHomeView::Buy(const Ref<Node>& tile, const Json& row) {
    const ShopRow offer(row);
    if (!offer.ForSale()) return;
    if (offer.ForVideos()) {
        RequestVideo(AdPlacement::ShopItem, [this, tile, &row] { Grant(tile, row); });
    } else if (User().Gold() < offer.cost) {
        UIMgr::Instance()->Toast({"金币不足"});
    } else {
        Grant(tile, row);
    }
}

void PortHomeView::Grant(const Ref<Node>& tile, const Json& row) {
    const ShopRow offer(row);
    // A video takes time, and by its end the page may be closing or the tile replaced by a newer
    // render. The sold-out test keeps a row from being granted beyond its limit.
    if (closing || !tile || tile->IsDoomed() || offer.SoldOut()) return;

    // The price and the record reach the disk in the same write as the item, so that a crash can
    // never take the one without giving the other.
    SandUserRunData& sand = User().Sand();
    if (!offer.ForVideos()) sand.gold = SaturatingSubtract(sand.gold, offer.cost);
    // Recorded before the test below, which reads the save again and must see this purchase. For a
    // row that costs 3 videos, the first two only raise the count and the third hands out the
    // item.
    sand.shopBuyRecord.Add(offer.key, 1);
    if (!offer.ForVideos() || offer.SoldOut()) {
        User().AddSandItem(offer.reward.itemId, offer.reward.amount, PortConfig::StaminaMax());
        PortUIFlow::ShowPopup(UIID::PanelReward, {.rewardStr = offer.reward.Text()});
    }
    User().SaveSand(true);
    // Redraws this tile alone, since the shop page ignores the save's change signal.
    BindShopItem(*tile, row);
}

void PortHomeView::TickShopClock() {
    // Once a second in unscaled time, so a slowed or paused game does not hold the clock up. The
    // first visible update ticks at once, because the due time starts at 0.
    if (Time::UnscaledNow() < nextClock) return;
    nextClock = Time::UnscaledNow() + 1;

    const bool rolled = RollDay();
    const std::string today = LocalDate::Today().Text();
    // The second test catches a day that was already rolled elsewhere, as by
    // InitializeShopSession, while this page still shows the old offer.
    if (rolled || shopClockDay != today) dirty = true;
    shopClockDay = today;
    // On every tick, because a roll that met a running render has left the old offer showing.
    Refresh();

    // Now and the next midnight are both in milliseconds, and their difference is the time left
    // that the label shows.
    const std::int64_t now = Host::Current().UtcMilliseconds();
    PortUIBinding::Text(GetNode(), "timeLabel",
                        PortUIFlow::Clock(LocalDate::NextMidnight(now) - now));
}

}  // namespace velmoria
