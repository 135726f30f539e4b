// Days in the life of a player at home: shopping, midnight, waiting for stamina, a new picture.
#include <gmock/gmock.h>

#include "base/Text.h"
#include "engine/host/LocalDate.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "shell/config/PortConfig.h"
#include "support/game/HomePlayer.h"
#include "support/game/LevelPlayer.h"

namespace velmoria {
namespace {

using testing::StartsWith;

// In milliseconds, like the host's clock and the times in the save.
constexpr std::int64_t Minute = 60'000;

struct HomeJourney : testing::Test, GameHarness {
    /// Today's offer is one 消除 for 90 coins, and three magnets for two videos.
    void BootWithOffer() {
        SeedSave([](UserRunData& save) {
            save.level = 7;
            save.sand.gold = 100;
            // The offer belongs to a day. Were this not today's date, the shop would restock and
            // the seeded ids would be lost.
            save.sand.shopDay = LocalDate::Today().Text();
            save.sand.shopIds = {101, 205};
        });
        Boot();
    }
    void TapBuy(std::string_view tile) { Tap(*home.Tile(tile).Find("buyBtn")); }
    bool IsSoldOut(std::string_view tile) {
        return home.Tile(tile).Find("soldOutNode")->ActiveSelf();
    }
    void TakeReward() {
        WaitForView(UIID::PanelReward);
        TapLabel("开心收下");
        WaitForClose(UIID::PanelReward);
    }
    // Compares names in tile order with the ids in the save. It suits only a restocked shop,
    // because it wants six tiles and the seeded offer has two ids.
    void ExpectTheSavesOfferOnTheTiles() {
        std::vector<std::string> shown;
        for (const Node& tile : home.Page("shop")->FindDeep("content")->Children()) {
            shown.push_back(tile.Find("nameLabel")->Get<Text>()->GetText());
        }
        std::vector<std::string> offered;
        for (const int id : User().Sand().shopIds) {
            offered.push_back(PortConfig::Str(PortConfig::Get(PortConfig::Shop, id), "name"));
        }
        EXPECT_EQ(shown.size(), 6u);
        EXPECT_EQ(shown, offered);
    }
    // Counts from the host's present time, so a call made after the clock has passed midnight
    // gives the following one.
    std::int64_t Midnight() const { return LocalDate::NextMidnight(host.UtcMilliseconds()); }

    HomePlayer home{*this};
};

TEST_F(HomeJourney, PurchasesWithCoinsAndVideosOutliveARestart) {
    BootWithOffer();
    home.OpenPage("shop");
    TapBuy("特惠消除");
    TakeReward();
    // The first of the two videos that the magnets cost. The half-paid price has to survive the
    // restart, which the label 1/2 shows below.
    TapBuy("磁铁礼包");

    Boot();
    EXPECT_EQ(TextOf("CoinPill/Coins"), "10");
    home.OpenPage("shop");
    EXPECT_TRUE(IsSoldOut("特惠消除"));
    EXPECT_TRUE(HasLabel("1/2"));
    TapBuy("磁铁礼包");
    TakeReward();

    Boot();
    home.OpenPage("shop");
    EXPECT_TRUE(IsSoldOut("磁铁礼包"));
    // One bought 消除 and three magnets come on top of the one of each that the player had before: 1
    // + 1 = 2 and 1 + 3 = 4.
    EXPECT_EQ(User().GetProps("remove"), 2);
    EXPECT_EQ(User().GetProps("magnet"), 4);
}

TEST_F(HomeJourney, MidnightRestocksTheOpenShop) {
    BootWithOffer();
    home.OpenPage("shop");
    TapBuy("磁铁礼包");
    // Five seconds before midnight, less the 1.1 stepped, leaves about 3.9 on the countdown. The 6
    // seconds after that end about 2 seconds into the new day, hence 23:59:5x.
    host.SetUtcMilliseconds(Midnight() - 5000);
    StepSeconds(1.1);
    EXPECT_THAT(TextOf("timeLabel"), StartsWith("00:0"));
    EXPECT_TRUE(HasLabel("1/2"));

    StepSeconds(6);
    EXPECT_THAT(TextOf("timeLabel"), StartsWith("23:59:5"));
    ExpectTheSavesOfferOnTheTiles();
    EXPECT_EQ(StoredSave()["sand"]["shopDay"].AsString(), "2025-06-28");
    // The purchases go with the old day, so the video already watched for the magnets no longer
    // counts.
    EXPECT_EQ(StoredSave()["sand"]["shopBuyRecord"].Size(), 0u);
}

TEST_F(HomeJourney, AShopFirstOpenedAfterMidnightDoesNotKeepYesterdaysTiles) {
    BootWithOffer();
    // The clock passes midnight after the start but before the shop page is first opened, so the
    // page must not be filled from the offer that was loaded at the start.
    host.SetUtcMilliseconds(Midnight() + Minute);
    TapNode("BeachTab_shop");
    StepSeconds(3);
    ExpectTheSavesOfferOnTheTiles();
}

TEST_F(HomeJourney, StaminaRegeneratesOnTheScreenAndWhileTheGameIsClosed) {
    SeedSave([](UserRunData& save) {
        save.level = 7;
        save.sand.stamina = 1;
        // A point takes 15 minutes, and 14:50 of them have passed, so 10 seconds remain. After 11
        // seconds the second point is there and the clock has started again from 15:00.
        save.sand.staminaRecoverStartTime = UserData::SandNow() - 15 * Minute + 10'000;
    });
    Boot();
    EXPECT_EQ(TextOf("StaminaPill/Stamina"), "1");
    EXPECT_THAT(TextOf("StaminaPill/Clock"), StartsWith("00:0"));
    StepSeconds(11);
    EXPECT_EQ(TextOf("StaminaPill/Stamina"), "2");
    EXPECT_THAT(TextOf("StaminaPill/Clock"), StartsWith("14:5"));
    TapNode("StaminaPill");
    WaitForView(UIID::PanelStaminaDepleted);

    Quit();
    // Two hours are worth eight points, which would make ten with the two in hand; the total stops
    // at the full 5.
    host.SetUtcMilliseconds(host.UtcMilliseconds() + 120 * Minute);
    Boot();
    EXPECT_EQ(TextOf("StaminaPill/Stamina"), "5");
    EXPECT_EQ(TextOf("StaminaPill/Clock"), "已满");
}

TEST_F(HomeJourney, OneBrokenValueInTheSaveCostsOnlyItsField) {
    SeedSave([](UserRunData& save) {
        save.level = 30;
        save.slide = 0.25f;
        save.sand.gold = 100;
        save.passRecord = {{"5", 1}};
    });
    // One start and quit makes the game write the save itself, so that the pieces replaced below
    // match its exact spelling.
    Boot();
    Quit();
    const std::string sound = StoredSave().Dump();
    // `sound` is the piece of the stored text that `broken` replaces, `unread` is the path that
    // the log must name, and `expect` turns the sound save into the one that should be stored
    // afterwards.
    struct Case {
        const char* sound;
        const char* broken;
        const char* unread;
        std::function<void(Json&)> expect;
    };
    // An unreadable slide falls back to its default of 0.5, not to the 0.25 that was saved.
    const auto slide = [](Json& save) { save.Set("slide", 0.5); };
    // Where `expect` does nothing, the result equals the sound save: sfx falls back to true, a bad
    // list element is dropped and leaves the list empty, and a second, readable level still sets
    // 30. In passRecord the entry with the lone surrogate as its key goes, while the one with an
    // empty key stays.
    const Case cases[] = {
        {R"("slide":0.25)", R"("slide":01)", "slide", slide},
        {R"("slide":0.25)", R"("slide":0n25)", "slide", slide},
        {R"("slide":0.25)", R"("slide":1.e400)", "slide", slide},
        {R"("sfx":true)", R"("sfx":tru)", "sfx", [](Json&) {}},
        {R"("playedLevelIds":[])", R"("playedLevelIds":[1.])", "sand.playedLevelIds[0]",
         [](Json&) {}},
        {R"("playedLevelIds":[])", R"("playedLevelIds":[-])", "sand.playedLevelIds[0]",
         [](Json&) {}},
        {R"("level":30)", R"("level":1e400,"level":30)", "level", [](Json&) {}},
        {R"({"5":1})", R"({"\ud800":5,"":4,"5":1})", "passRecord.",
         [](Json& save) { save.Set("passRecord", Json::Object{{"", 4}, {"5", 1}}); }},
    };
    for (const auto& [from, to, unread, expect] : cases) {
        SCOPED_TRACE(to);
        SeedSaveText(ReplaceAll(sound, from, to));
        Boot();
        EXPECT_EQ(TextOf("CoinPill/Coins"), "100");
        Quit();
        Json expected = Json::Parse(sound);
        expect(expected);
        EXPECT_EQ(StoredSave().Dump(), expected.Dump());
        EXPECT_EQ(log.TakeErrors(fmt::format("take their defaults or floors: {}", unread)), 1);
    }
}

TEST_F(HomeJourney, AWonPictureJoinsTheCollection) {
    SeedLevel(4);
    Boot();
    home.OpenPage("collect");
    EXPECT_FALSE(HasLabel("小黄鸭"));
    home.OpenPage("main");
    TapNode("BeachStartButton");
    LevelPlayer level(*this);
    level.WaitForLevel();
    level.PlayUntil("the victory card", [this] { return IsOpen(UIID::PanelVictory); });
    TapNode("backBtn");

    WaitForView(UIID::PanelHome);
    WaitForScreen();
    home.OpenPage("collect");
    EXPECT_TRUE(HasLabel("收藏进度:4/60"));
    const RawImage& picture = *Ref(FindLabel("小黄鸭"))->Parent()->GetInChildren<RawImage>();
    // The label can be there before its picture is, so the texture is asked for only once the
    // image is active.
    WaitUntil("the picture", [&picture] { return picture.IsActiveAndEnabled(); });
    EXPECT_EQ(picture.GetTexture()->Width(), 32);
}

}  // namespace
}  // namespace velmoria
