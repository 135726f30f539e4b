// The home shell, the main page, and the two stamina displays.
#include <gmock/gmock.h>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/host/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/home/PortHomeView.h"
#include "screens/home/PortMainUI.h"
#include "shell/flow/PortUIFlow.h"
#include "support/game/HomePlayer.h"

namespace velmoria {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct HomeTest : testing::Test, GameHarness {
    void BootAt(int level) {
        SeedLevel(level);
        Boot();
    }
    // Dereferences the open home view, so it may be called only while PanelHome is open.
    PortMainUI& Shell() const { return *View<PortMainUI>(UIID::PanelHome); }
    const CanvasGroup& Group(const std::string& page) const {
        return *player.Page(page)->Get<CanvasGroup>();
    }

    HomePlayer player{*this};
};

TEST_F(HomeTest, ThePathShowsTheComingLevelsAndFollowsTheSaveWhenNextShown) {
    BootAt(20);
    // The path starts at the current level, so "second" stands for level 21 and "fourth" for 23.
    // Level 21 brings a new element and 22 does not.
    EXPECT_EQ(TextOf("current/levelItem/marker"), "20");
    EXPECT_EQ(TextOf("fourth/levelItem/marker"), "23");
    EXPECT_EQ(TextOf("second/newElementRoot/badge/newElementLabel"), "钥匙与锁");
    EXPECT_FALSE(FindNode("third/newElementRoot"));

    player.OpenPage("shop");
    // The level changes while the shop is in front, so the path has to be read anew when the main
    // page returns. Everything moves up by one: "second" is now 22, without a new element, and
    // "third" is 23, which has one.
    User().SetLevel(21);
    User().SaveSand(false);
    player.OpenPage("main");
    EXPECT_EQ(TextOf("current/levelItem/marker"), "21");
    EXPECT_FALSE(FindNode("second/newElementRoot"));
    EXPECT_TRUE(FindNode("third/newElementRoot"));
}

TEST_F(HomeTest, TwoTapsOnStartSpendOnePointOfStamina) {
    BootAt(7);
    // The point is kept rather than the button, so that the second tap still lands on the same
    // spot whatever the first one has done to the page.
    const Vec2 start = FindNode("BeachStartButton")->rect.World().Center();
    Tap(start);
    Tap(start);
    WaitForView(UIID::PanelGame);
    WaitForClose(UIID::PanelHome);
    // One point is gone from the full five. Had both taps counted, 3 would be left.
    EXPECT_EQ(User().Sand().stamina, 4);
    EXPECT_THAT(Assets::Held(), Not(Contains(HasSubstr("mainView"))));
}

TEST_F(HomeTest, ASlideShowsThePageItPassesAndHidesBothOthersAfterwards) {
    BootAt(7);
    // Both pages are opened beforehand, so that the slide from the collection to the shop has all
    // three pages loaded and passes over the main page.
    player.OpenPage("shop");
    player.OpenPage("collect");
    Shell().ShowView("shop");
    Step(2);
    // Two frames into the slide the pages are still moving, so none of them may be hidden yet, not
    // even the one merely passed.
    for (const char* page : {"collect", "main", "shop"}) EXPECT_EQ(Group(page).alpha, 1) << page;

    StepSeconds(0.3);
    EXPECT_TRUE(HasLabel("海边小铺"));
    EXPECT_EQ(Group("main").alpha, 0);
    EXPECT_EQ(Group("collect").alpha, 0);
    // A page with alpha 0 would still catch taps, so it must stop blocking them as well.
    EXPECT_FALSE(Group("collect").blocksRaycasts);
}

TEST_F(HomeTest, TheLaterOfTwoQuickRequestsWinsEvenIfItsPageIsThereFirst) {
    BootAt(7);
    Shell().ShowView("shop");
    // The main page is loaded since the start, while the shop is yet to arrive. When it does, it
    // must not take the place of the page asked for last.
    Shell().ShowView("main");
    StepSeconds(2);
    EXPECT_TRUE(IsReachable(*Ref(FindNode("BeachStartButton"))));
    EXPECT_FALSE(HasLabel("海边小铺"));
}

TEST_F(HomeTest, ThePageStaysInViewWhenTheWindowIsResized) {
    BootAt(7);
    const Node& shop = player.OpenPage("shop");
    Screen::SetSize(1536, 2048);
    Step(3);
    // The window is now 1536 wide, so a page in full view has its centre at 768.
    EXPECT_NEAR(shop.rect.World().Center().x, 768, 1);
}

TEST_F(HomeTest, APageThatArrivesAfterClosingIsReleased) {
    BootAt(7);
    Shell().ShowView("shop");
    // Closes the shell while the shop page is still on its way. The page then arrives without an
    // owner, and its prefab must not stay held.
    Shell().CloseUI();
    StepSeconds(1);
    EXPECT_THAT(Assets::Held(), Not(Contains(HasSubstr("View.prefab"))));
}

TEST_F(HomeTest, AShellOpenedForAnOldGenerationClosesItself) {
    BootAt(7);
    Shell().CloseUI();
    WaitForClose(UIID::PanelHome);
    // Passes the generation before the current one, as a request left over from an earlier flow
    // would.
    UIMgr::Instance()->OpenView(UIID::PanelHome, UIID::UINone, {PortUIFlow::Generation() - 1});
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(UIID::PanelHome));
}

TEST_F(HomeTest, AMainPageThatCannotLoadShowsTheFailureCover) {
    // Removed before the launch, so that the very first load of the main page fails.
    host.RemoveAsset("@Pelora/Prefabs/prefabs/views/mainView.prefab");
    SeedLevel(7);
    Launch();
    WaitForLabel("返回主页");
    EXPECT_EQ(log.TakeErrors("mainView.prefab"), 1);
}

TEST_F(HomeTest, BothStaminaDisplaysAgreeAndOfferARefillOnlyBelowTheCap) {
    struct Case {
        int stamina;
        int unlimitedSeconds;
        const char *count, *clock, *barClock;
        bool refill;
    };
    // Full stamina, unlimited stamina and one point missing. In the second case the stamina is
    // below the cap too, yet no refill is offered while the unlimited time runs.
    for (const Case& c :
         {Case{5, 0, "5", "已满", "已满", false}, Case{2, 600, "∞", "无限体力", "09:5", false},
          Case{4, 0, "4", "01:2", "01:2", true}}) {
        SCOPED_TRACE(c.count);
        BootAt(7);
        // Taken anew after every boot, because the previous boot's data may be gone.
        SandUserRunData& sand = User().Sand();
        sand.stamina = c.stamina;
        // A point takes 15 minutes, and 810 of the 900 seconds have passed, so 90 are left. After
        // the 1.1 seconds below the clock shows about 01:28. The cases give only the beginning of
        // the time, so a second more or less does no harm.
        sand.staminaRecoverStartTime = UserData::SandNow() - (15 * 60 - 90) * 1000;
        // With 0 seconds the end is the present moment, which has passed by the time the displays
        // are read.
        sand.unlimitedStaminaEndTime = UserData::SandNow() + c.unlimitedSeconds * 1000;
        StepSeconds(1.1);
        EXPECT_EQ(TextOf("StaminaPill/Stamina"), c.count);
        EXPECT_THAT(TextOf("StaminaPill/Clock"), testing::StartsWith(c.clock));

        player.OpenPage("shop");
        EXPECT_THAT(TextOf("staminaTimeLabel"), testing::StartsWith(c.barClock));
        EXPECT_EQ(FindNode("addStamina") != nullptr, c.refill);
        EXPECT_EQ(FindNode("unlimitedStaminaNode") != nullptr, c.unlimitedSeconds > 0);
        EXPECT_EQ(FindNode("staminaLabel") != nullptr, c.unlimitedSeconds == 0);
        TapNode("staminaArea");
        StepSeconds(1);
        EXPECT_EQ(IsOpen(UIID::PanelStaminaDepleted), c.refill);
    }
}

TEST_F(HomeTest, TheCrabWalksInRestsAndLeavesForAnotherSpot) {
    BootAt(7);
    Node& page = *player.Page("main");
    Node& stage = *page.Find("crab");
    stage.SetActive(true);
    page.Get<PortHomeView>()->WalkCrab();
    auto& crab = *stage.GetInChildren<SkeletonGraphic>();
    // Waits for the walk before it waits for the rest. Otherwise a crab still resting would be
    // found at once, and the same rest would count twice.
    const auto areaOfNextRest = [&]() -> const Node* {
        for (const std::string_view animation : {"pxie", "daiji"}) {
            WaitUntil(animation, [&] { return crab.Player().CurrentAnimation() == animation; }, 30);
        }
        for (const Node& area : stage.Find("pointRoot")->Children()) {
            if (area.rect.World().Contains(Vec2(crab.GetNode().transform.Position()))) return &area;
        }
        return nullptr;
    };

    const Node* previous = nullptr;
    for (int walk = 0; walk < 4; ++walk) {
        const Node* area = areaOfNextRest();
        // Null means that the crab rested outside all the areas, and the comparison below would
        // then say nothing.
        ASSERT_TRUE(area);
        // On the first walk `previous` is null, so four walks compare three pairs of neighbouring
        // rests. An area may come back later, just not twice running.
        EXPECT_NE(area, previous);
        previous = area;
    }
}

}  // namespace
}  // namespace velmoria
