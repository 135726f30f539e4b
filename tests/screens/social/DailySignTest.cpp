/*
 * Checks the sign-in rewards both through direct calls to PortDailySign and through the card in a
 * booted game. A reward is a list of id_amount entries: describing it skips what is malformed,
 * while claiming it refuses the whole list. Claim supplies a table of its own, whereas the card
 * tests overwrite the table asset before BootHome.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "screens/social/PortDailySign.h"
#include "support/game/SocialScreens.h"

namespace velmoria {
namespace {

constexpr const char* TableAddress = "@Pelora/Raw/configs/signQPCfg.json";

class DailySignTest : public testing::Test, public GameHarness {
protected:
    void BootHome() {
        SeedLevel(4);
        Boot();
    }
    // The table has row 1 alone, enough for the first sign-in. The reported text must be the whole
    // reward when granted and empty when refused.
    static bool Claim(const std::string& text) {
        const Json table = Json::Object{{"1", Json::Object{{"reward", text}}}};
        std::string reward;
        const bool granted = PortDailySign::TryClaim(User(), table, LocalDate::Today(), reward);
        EXPECT_EQ(reward, granted ? text : "");
        return granted;
    }
};

TEST(RewardDescriptionTest, NamesEachWellFormedEntryAndPicturesTheFirst) {
    // The icon goes by the first entry even if that is malformed, while the description skips it:
    // "x_1;4003_1" pictures jbi but names the magnet.
    const std::array<const char*, 3> cases[] = {
        {"3001_1800;6001_119", "无限体力 30分钟\n双倍金币 1分钟", "wxtl"},
        {"4001_2;9999_1", "消除 ×2\n磁铁 ×1", "remove"},
        {"4002_-1;;5001_1_1;5001_x;5001_7", "换色 ×-1\n金币 ×7", "refresh"},
        {"x_1;4003_1", "磁铁 ×1", "jbi"},
        {"", "", "jbi"},
    };
    for (const auto& [reward, description, icon] : cases) {
        EXPECT_EQ(PortDailySign::Describe(reward), description);
        EXPECT_TRUE(PortDailySign::Icon(reward).ends_with(fmt::format("/{}.png", icon))) << reward;
    }
}

TEST_F(DailySignTest, GrantsEverythingInOneSaveOrNothing) {
    BootHome();
    User().Sand().unlimitedStaminaEndTime = UserData::SandNow() + 5000;
    SandUserRunData expected = User().Sand();
    int saves = 0;
    const Subscription counting = User().SandChanged.Subscribe([&saves] { ++saves; });

    // One bad entry spoils the list: "5001_1;4001_0" begins with a good one, yet nothing of it may
    // reach the user data.
    for (const char* faulty :
         {"", "5001_1;", "4001_2;9999_1", "5001_1;4001_0", "5001_-1", "2001_1", "5001_1_1"}) {
        EXPECT_FALSE(Claim(faulty)) << faulty;
    }
    EXPECT_EQ(User().Sand(), expected);

    EXPECT_TRUE(Claim("3001_1800;6001_60;4001_1;4002_2;4003_3;5001_40;5001_2"));
    EXPECT_FALSE(Claim("5001_1"));
    // Unlimited stamina was still running, so its 1800 seconds extend the old end; the 60 seconds
    // of double gold count from now. Both ends are in milliseconds. The two gold entries add up,
    // 40 + 2 = 42.
    expected.unlimitedStaminaEndTime += 1'800'000;
    expected.doubleGoldEndTime = UserData::SandNow() + 60'000;
    expected.props = {{"remove", 2}, {"refresh", 3}, {"magnet", 4}};
    expected.gold += 42;
    expected.localRecord = {{"dailySign.count", 1}, {"dailySign.date", 20250627}};
    EXPECT_EQ(User().Sand(), expected);
    EXPECT_EQ(saves, 1);
    User().SandChanged.Unsubscribe(counting);
}

TEST_F(DailySignTest, ADayWithoutARowLeavesTheButtonUsable) {
    host.WriteAsset(TableAddress, "{}");
    BootHome();
    OpenAndSettle(*this, UIID::PanelDailySign);
    TapNode("DailyClaimButton");
    StepSeconds(0.5);
    EXPECT_FALSE(HasLabel("领取成功！"));
    EXPECT_TRUE(FindNode("DailyClaimButton")->Get<Button>()->IsInteractable());
}

TEST_F(DailySignTest, AnUnreadableTableIsReportedUnlessTheCardHasClosed) {
    host.WriteAsset(TableAddress, "{");
    BootHome();
    UIMgr::Instance()->OpenView(UIID::PanelDailySign, UIID::UINone,
                                [] { UIMgr::Instance()->CloseViewById(UIID::PanelDailySign); }, {});
    // Gives the failing read time to come back; it must then find the card closed and log nothing.
    StepSeconds(1);
    EXPECT_EQ(log.Count("[Beach UI] Sign rewards: "), 0);

    OpenAndSettle(*this, UIID::PanelDailySign);
    EXPECT_TRUE(HasLabel("奖励加载失败，请稍后重试"));
    EXPECT_FALSE(FindNode("DailyClaimButton"));
    EXPECT_EQ(log.Count("[Beach UI] Sign rewards: "), 1);
}

}  // namespace
}  // namespace velmoria
