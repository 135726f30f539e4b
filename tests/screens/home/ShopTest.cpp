/*
 * Tests the shop page from the choice of its rows to the payment in coins or watched videos. Each
 * test boots with a table of its own or with FourRows, taps the tiles and compares the save with
 * what they show. A scripted bridge decides whether a video fails, succeeds or answers late, so a
 * test can act while one is still running. Tiles are found by the name of their row.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/ui/Text.h"
#include "framework/ui/UIMgr.h"
#include "screens/home/PortHomeView.h"
#include "support/game/HomePlayer.h"

namespace velmoria {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Reply = ScriptedBridge::Reply;

constexpr const char* ShopTable = "@Pelora/Raw/configs/shopQPCfg.json";
// A costType of 2 is paid in coins and 1 in videos, with costSum as the price. The third row asks
// for no video at all, and the fourth costs no coins.
constexpr const char* FourRows = R"({
    "1": {"id": 1, "grade": 1, "name": "coins", "item": 4001, "count": 2, "costType": 2, "costSum": 90},
    "2": {"id": 2, "grade": 2, "name": "videos", "item": 4003, "count": 1, "costType": 1, "costSum": 2},
    "3": {"id": 3, "grade": 2, "name": "none", "item": 5001, "count": 9, "costType": 1, "costSum": 0},
    "4": {"id": 4, "grade": 3, "name": "time", "item": 3001, "count": 1859, "costType": 2, "costSum": 0}
})";

struct ShopTest : testing::Test, GameHarness {
    void OpenShop(int gold, const char* table = FourRows) {
        // The table has to be written before the boot that loads it, while the gold can be set
        // only on the user whom that boot creates.
        host.WriteAsset(ShopTable, table);
        host.isAndroid = true;
        host.bridge.account = "player";
        SeedLevel(7);
        Boot();
        User().SetGold(gold);
        player.OpenPage("shop");
    }
    Node& Part(std::string_view tile, std::string_view name) const {
        return *player.Tile(tile).FindDeep(name);
    }
    std::string Says(std::string_view tile, std::string_view label) const {
        return Part(tile, label).Get<Text>()->GetText();
    }

    HomePlayer player{*this};
};

TEST_F(ShopTest, AnOfferTakesDistinctRowsByGradeAndMakesDoWithFewer) {
    OpenShop(0,
             R"({"1": {"id": 1, "grade": 3}, "2": {"id": 2, "grade": 2}, "3": {"id": 3, "grade": 2},
                    "4": {"id": 4, "grade": 2}, "5": {"id": 5, "grade": 4}})");
    std::set<std::vector<int>> offers;
    for (int roll = 0; roll < 60; ++roll) {
        PortHomeView::RefreshShop();
        const std::vector<int>& ids = User().Sand().shopIds;
        // An offer lists its rows by grade. Grade 1 has no row here and is left out, two different
        // rows of grade 2 follow, then the one of grade 3. The row of grade 4 is not offered.
        ASSERT_THAT(ids, ElementsAre(AnyOf(2, 3, 4), AnyOf(2, 3, 4), 1));
        ASSERT_NE(ids[0], ids[1]);
        offers.insert(ids);
    }
    // Three rows for two places give 3 * 2 = 6 ordered pairs. With even chances, sixty rolls miss
    // one of them about once in ten thousand runs.
    EXPECT_EQ(offers.size(), 6u);
}

TEST_F(ShopTest, TilesShowTheirRows) {
    OpenShop(0);
    EXPECT_EQ(Says("coins", "priceLabel"), "90");
    EXPECT_EQ(Says("videos", "priceLabel"), "0/2");
    // 1859 seconds are 30 minutes and 59 seconds, and the tile shows whole minutes, rounded down.
    EXPECT_EQ(Says("time", "quantityLabel"), "30分钟");
    for (const std::string_view tile : {"coins", "videos", "none", "time"}) {
        SCOPED_TRACE(tile);
        EXPECT_EQ(Part(tile, "greatValueNode").ActiveSelf(), tile == "coins");
        // A price of no videos is met from the start, so the row counts as sold out. The free row
        // paid in coins does not.
        EXPECT_EQ(Part(tile, "soldOutNode").ActiveSelf(), tile == "none");
        EXPECT_EQ(Part(tile, "video").ActiveInHierarchy(), tile == "videos");
        EXPECT_EQ(Part(tile, "coin").ActiveInHierarchy(), tile == "coins" || tile == "time");
    }
}

TEST_F(ShopTest, TooFewCoinsBuyNothing) {
    // One coin less than the price of 90.
    OpenShop(89);
    Tap(Part("coins", "buyBtn"));
    WaitForLabel("金币不足");
    EXPECT_EQ(User().Gold(), 89);
    EXPECT_EQ(User().GetProps("remove"), 1);
}

TEST_F(ShopTest, CoinsAreNotTakenForARowThatWasSoldOutBehindTheTilesBack) {
    OpenShop(200);
    // The record is changed directly, so the tile still offers its button. The purchase itself has
    // to look at the record again before it takes the coins.
    User().Sand().shopBuyRecord.Set("1", 1);  // as a restored cloud save would
    Tap(Part("coins", "buyBtn"));
    EXPECT_EQ(User().Gold(), 200);
    EXPECT_EQ(User().GetProps("remove"), 1);
}

TEST_F(ShopTest, ARowOfAnItemNobodyKnowsCannotBeBought) {
    OpenShop(200, R"({
        "1": {"id": 1, "grade": 1, "name": "coins", "item": 4002, "count": 1, "costType": 2, "costSum": 50},
        "2": {"id": 2, "grade": 2, "name": "unknown", "item": 4004, "count": 3, "costType": 2, "costSum": 90},
        "3": {"id": 3, "grade": 2, "name": "free", "item": 7001, "count": 1, "costType": 2, "costSum": 0}
    })");
    // The whole stored state is compared, so that not even an unrelated field may change through a
    // refused purchase.
    const std::string before = StoredSave()["sand"].Dump();
    for (const std::string_view tile : {"unknown", "free"}) {
        SCOPED_TRACE(tile);
        Tap(Part(tile, "buyBtn"));
        Step(3);
        // Such a tile shows neither a button nor a price, and it is not called sold out either.
        EXPECT_FALSE(Part(tile, "buyBtn").ActiveSelf());
        EXPECT_FALSE(Part(tile, "priceLabel").ActiveSelf());
        EXPECT_FALSE(Part(tile, "soldOutNode").ActiveSelf());
    }
    EXPECT_EQ(StoredSave()["sand"].Dump(), before);
    EXPECT_EQ(User().Gold(), 200);
    EXPECT_FALSE(UIMgr::Instance()->GetViewById(UIID::PanelReward));
    EXPECT_GE(log.Count("4004"), 1);

    // The known row of the same table can still be bought: 200 - 50 = 150, and one more "refresh".
    Tap(Part("coins", "buyBtn"));
    EXPECT_EQ(User().Gold(), 150);
    EXPECT_EQ(User().GetProps("refresh"), 2);
}

TEST_F(ShopTest, NoSaveHoldsThePriceWithoutTheItem) {
    OpenShop(200);
    // Reads the stored save whenever a change is announced. 200 - 90 = 110 coins and 1 + 2 = 3
    // pieces must already stand there together, so that a stop at that moment loses neither.
    const Subscription watch = User().SandChanged.Subscribe([this] {
        const Json sand = StoredSave()["sand"];
        EXPECT_EQ(sand["gold"].AsInt(), 110);
        EXPECT_EQ(sand["props"]["remove"].AsInt(), 3);
    });
    Tap(Part("coins", "buyBtn"));
    User().SandChanged.Unsubscribe(watch);
    EXPECT_EQ(User().Gold(), 110);
}

TEST_F(ShopTest, OneVideoRunsAtATimeAndOnlyAWatchedOneCounts) {
    OpenShop(0);
    host.bridge.Script("ShowRewardVideo", Reply::Fail);
    Tap(Part("videos", "buyBtn"));
    Step(3);
    EXPECT_EQ(Says("videos", "priceLabel"), "0/2");

    // The answer is held back until Release, so the second tap and the refresh fall into the time
    // of the first video.
    host.bridge.Script("ShowRewardVideo", Reply::Late);
    Tap(Part("videos", "buyBtn"));
    Tap(Part("videos", "buyBtn"));
    TapNode("refreshBtn");
    // One waiting answer means that the other two taps asked for no video of their own.
    ASSERT_EQ(host.bridge.LateAnswers(), 1u);
    host.bridge.Release();
    Step(3);
    EXPECT_EQ(Says("videos", "priceLabel"), "1/2");
    // One of the two videos is paid, so the item itself is not granted yet.
    EXPECT_EQ(User().GetProps("magnet"), 1);
}

TEST_F(ShopTest, AVideoThatEndsAfterThePageHasGoneGrantsNothing) {
    OpenShop(0);
    host.bridge.Script("ShowRewardVideo", Reply::Late);
    Tap(Part("videos", "buyBtn"));
    player.OpenPage("main");
    TapNode("BeachStartButton");
    // Waits until the home view has closed, so that the answer finds no page to return to.
    WaitForClose(UIID::PanelHome);
    host.bridge.Release();
    Step(3);
    EXPECT_EQ(User().Sand().shopBuyRecord.Get("2"), 0);
}

TEST_F(ShopTest, APaidRefreshRestocksAndKeepsTheDay) {
    OpenShop(0);
    // Pays one of the two videos first, so that the refresh has a count to set back from 1/2 to
    // 0/2.
    Tap(Part("videos", "buyBtn"));
    WaitForLabel("1/2");
    TapNode("refreshBtn");
    WaitForLabel("0/2");
    player.WaitForOffer();
    EXPECT_EQ(User().Sand().shopDay, "2025-06-27");
    // The refresh is paid with a video too, and that one is counted under its own key.
    EXPECT_EQ(User().Sand().adRecord.Get("501"), 1);
}

}  // namespace
}  // namespace velmoria
