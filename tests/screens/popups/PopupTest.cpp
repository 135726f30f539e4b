/*
 * Drives the popups by taps on named nodes and checks what they answer, spend, pay and show. The
 * fixture's callback appends to `answers`, so comparing the list proves both the value and that it
 * came once. Videos go through the scripted bridge, whose reply a test can make fail or hold back
 * until Release. That lets a popup be tapped again or closed while its video is still pending.
 */
#include "PopupFixture.h"
#include "engine/animation/SkeletonHolder.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace velmoria {
namespace {

struct PopupTest : PopupFixture {
    static void SetStamina(int value) { User().SetStamina(value, 5); }
    static int Stamina() { return User().Sand().stamina; }
};

TEST_F(PopupTest, EveryButtonAnswersOnceAndCloses) {
    const struct {
        UIID id;
        const char* button;
        bool answer;
        // The video id whose count must stand at one afterwards; zero marks a button for which no
        // video is expected.
        int watchedVideo = 0;
    } cases[] = {
        {UIID::PanelSettings, "BeachExitButton", true},
        {UIID::PanelSettings, "BeachContinueButton", false},
        {UIID::PanelSettings, "BeachSettingsClose", false},
        {UIID::PanelVictory, "nextBtn", true},
        {UIID::PanelVictory, "backBtn", false},
        {UIID::PanelFailure, "restartBtn", true},
        {UIID::PanelFailure, "BeachFailureHomeButton", false},
        {UIID::PanelRevive, "useBtn", true, 77},
        {UIID::PanelRevive, "closeBtn", false},
        {UIID::PanelUnlockSlot, "useBtn", true, 77},
        {UIID::PanelUseProps, "videoBtn", true, 77},
        {UIID::PanelStaminaDepleted, "videoBtn", true, 401},
        {UIID::PanelExitLevel, "BeachGiveUpButton", true},
        {UIID::PanelExitLevel, "BeachKeepPlayingButton", false},
        {UIID::PanelExitLevel, "BeachExitClose", false},
        {UIID::PanelReward, "takeBtn", false},
        {UIID::PanelThreeInOneGuide, "confirmBtn", true},
        {UIID::PanelSubGameVictory, "nextBtn", true},
        {UIID::PanelSubGameFailure, "restartBtn", true},
        {UIID::PanelSubGameRevive, "useBtn", true, 3002},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(NameOf(test.id)) + " " + test.button);
        // Several rows share id 77, so a count left by one would spoil the next.
        User().Sand().adRecord.Clear();
        // PanelStaminaDepleted records 401 although it is offered 77, and PanelSubGameRevive,
        // given 0, records 3002.
        Open(test.id, {.adId = test.id == UIID::PanelSubGameRevive ? 0 : 77});
        TapNode(test.button);
        WaitForClose(test.id);
        EXPECT_EQ(answers, Answers{test.answer});
        EXPECT_EQ(User().Sand().adRecord.Get(std::to_string(test.watchedVideo)),
                  test.watchedVideo ? 1 : 0);
    }
}

TEST_F(PopupTest, ClosingFromOutsideAnswersFalseUnlessItHasAnswered) {
    Start();
    Open(UIID::PanelThreeInOneGuide);
    Close(UIID::PanelThreeInOneGuide);
    EXPECT_EQ(answers, Answers{false});

    Open(UIID::PanelThreeInOneGuide);
    TapNode("confirmBtn");
    Close(UIID::PanelThreeInOneGuide);
    // Leaves time for the outside close to add a second answer, which would make the list {true,
    // false}.
    StepSeconds(0.5);
    EXPECT_EQ(answers, Answers{true});
}

TEST_F(PopupTest, ASecondTapWhileItClosesSpendsNothing) {
    Start();
    User().AddProps("refresh", 3 - User().GetProps("refresh"));
    const auto tapTwice = [this](const char* name) {
        const Ref<Node> button = FindNode(name);
        Tap(*button);
        ASSERT_TRUE(IsReachable(*button));
        Tap(*button);
        StepSeconds(0.5);
        EXPECT_EQ(answers, Answers{true});
    };
    // Short frames keep the popup on screen and reachable for the second tap; with long ones the
    // closing could be over first.
    frameSeconds = 0.005;

    Open(UIID::PanelUseProps, {.type = "refresh"});
    EXPECT_TRUE(HasLabel("打乱道具"));
    EXPECT_FALSE(FindNode("videoBtn"));
    tapTwice("useBtn");
    EXPECT_EQ(User().GetProps("refresh"), 2);

    SetStamina(3);
    Open(UIID::PanelFailure);
    tapTwice("restartBtn");
    EXPECT_EQ(Stamina(), 2);
}

TEST_F(PopupTest, PlaysOneVideoAtATimeAndGivesNothingForAFailedOrLateOne) {
    Start();
    SetStamina(1);
    Open(UIID::PanelStaminaDepleted);
    host.bridge.Script("ShowRewardVideo", Reply::Fail);
    TapNode("videoBtn");
    Step(5);
    EXPECT_TRUE(answers.empty());

    host.bridge.Script("ShowRewardVideo", Reply::Late);
    TapNode("videoBtn");
    TapNode("videoBtn");
    // One call is the failed video and one comes from the two later taps, the second of which
    // finds a video already pending.
    EXPECT_EQ(CountCalls("ShowRewardVideo"), 2);

    TapNode("closeBtn");
    WaitForClose(UIID::PanelStaminaDepleted);
    // The video now ends for a popup that has closed with false, so neither the answer nor the
    // stamina may change.
    host.bridge.Release();
    Step(5);
    EXPECT_EQ(answers, Answers{false});
    EXPECT_EQ(Stamina(), 1);
}

TEST_F(PopupTest, TheVideoPaysTheMultiplierThatStoodWhenItWasAskedFor) {
    Start();
    const int coins = User().Gold();
    BaseUI& popup = Open(UIID::PanelVictory, {.gold = 25, .collectId = 1004});
    // The multiplier on the button changes with time: 25 times 3 is 75 once the popup stands, and
    // 25 times 5 is 125 another 0.22 seconds later. The sum paid at the end is 25 times 4, or 100.
    EXPECT_EQ(TextOf("rewardLabel"), "+25");
    EXPECT_EQ(TextOf("videoBtn/layout/goldLabel"), "75");
    StepSeconds(0.22);
    EXPECT_EQ(TextOf("videoBtn/layout/goldLabel"), "125");
    EXPECT_TRUE(popup.GetNode().GetInChildren<RawImage>()->MainTexture());

    // Holding the reply puts 0.6 seconds between the tap and the payment, so a multiplier that ran
    // on in the meantime would show in the coins.
    host.bridge.Script("ShowRewardVideo", Reply::Late);
    TapNode("videoBtn");
    StepSeconds(0.6);
    const Rect field = FindNode("BeachMultiplier2")->rect.World();
    EXPECT_NEAR(FindNode("BeachPointer")->rect.World().Center().x, field.Center().x,
                field.width / 2);
    host.bridge.Release();
    Step(5);
    EXPECT_EQ(User().Gold(), coins + 100);
    EXPECT_FALSE(FindNode("videoBtn"));
    EXPECT_FALSE(FindNode("multiplier"));
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopupTest, WithoutStaminaTheNextLevelWaitsForARefill) {
    Start();
    SetStamina(0);
    Open(UIID::PanelVictory);
    TapNode("nextBtn");
    // This button belongs to PanelStaminaDepleted, which nextBtn opened for want of stamina.
    // Declining the refill leaves PanelVictory unanswered.
    TapNode("closeBtn");
    WaitForClose(UIID::PanelStaminaDepleted);
    EXPECT_TRUE(answers.empty());

    TapNode("nextBtn");
    // After the refill PanelVictory goes on by itself, without another tap on nextBtn.
    TapLabel("免费获得");
    WaitForClose(UIID::PanelVictory);
    EXPECT_EQ(answers, Answers{true});
    EXPECT_EQ(Stamina(), 4);
}

TEST_F(PopupTest, TheStaminaClockRunsUntilItIsFull) {
    Start();
    SetStamina(4);
    Open(UIID::PanelStaminaDepleted);
    StepSeconds(2);
    // Some 2.4 seconds have passed, 0.4 of them in Open, so a clock of 15 minutes reads about
    // 14:57. Four characters accept anything from 14:50 to 14:59.
    EXPECT_EQ(TextOf("clock/timeLabel").substr(0, 4), "14:5");
    host.Advance(15 * 60);
    StepSeconds(1.1);
    EXPECT_EQ(TextOf("clock/timeLabel"), "已满");
    EXPECT_EQ(TextOf("badge/quantityLabel"), "5");
}

TEST_F(PopupTest, AFailureFillsItsBarInASecondEvenWhileGameTimeStands) {
    Start();
    Time::SetScale(0);
    for (const UIID id : {UIID::PanelFailure, UIID::PanelSubGameFailure}) {
        const Node& progress = *Open(id, {.progress = 0.758f}).GetNode().FindDeep("progressBar");
        const Image& bar = *progress.Find("bar")->Get<Image>();
        // Open has already used 0.4 of the bar's one second, and 0.758 times 0.4 is about 0.3. A
        // bar driven by scaled time would not have moved. The label below cuts instead of
        // rounding, so 75.8 shows as 75%.
        EXPECT_NEAR(bar.FillAmount(), 0.3f, 0.05f);
        StepSeconds(1);
        EXPECT_FLOAT_EQ(bar.FillAmount(), 0.758f);
        EXPECT_EQ(progress.GetInChildren<Text>()->GetText(), "75%");
        Close(id);
    }
}

TEST_F(PopupTest, ARewardListsItsItemsAndCountsMalformedEntriesForTheArrangement) {
    // The arrangement follows the number of entries, malformed ones included, and stops at three:
    // "x;4003_1;1_2_3" lists one item but takes "three", as does the row of four. An unknown id
    // such as 9 keeps its amount without a name. Times are cut to whole minutes, so 119 seconds
    // give 1. The first skin comes from the first well-formed entry.
    const struct {
        const char* reward;
        const char* text;
        const char* arrangement;
        std::string_view firstSkin;
    } cases[] = {
        {"4001_2;3001_1800", "消除X2;无限体力X30分钟", "two", "remove"},
        {"x;4003_1;1_2_3", "磁铁X1", "three", "magnet"},
        {"5001_9;9_1;9_2;6001_119", "金币X9;X1;X2;X1分钟", "three", "jbi"},
        {"", "", "one", ""},
    };
    Start();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.reward);
        Node& popup = Open(UIID::PanelReward, {.rewardStr = test.reward}).GetNode();
        EXPECT_EQ(popup.FindDeep("descLabel")->Get<Text>()->GetText(), test.text);
        for (const Node& child : popup.FindDeep("container")->Children()) {
            EXPECT_EQ(child.ActiveSelf(), child.name == test.arrangement);
        }
        EXPECT_EQ(
            popup.FindDeep(test.arrangement)->GetInChildren<SkeletonHolder>()->Player().Skin(),
            test.firstSkin);
        Close(UIID::PanelReward);
    }
}

TEST_F(PopupTest, HoldingARevivePopupShowsTheGameBehindIt) {
    Start();
    const CanvasGroup& group = *Open(UIID::PanelRevive).GetNode().Get<CanvasGroup>();
    for (const Vec2 point : {Vec2(20, 20), FindNode("lifebuoy")->rect.World().Center()}) {
        Press(point);
        // The popup stays for the first 0.4 seconds of a hold, is gone by 0.9 and is back 0.3
        // after the release. Letting go must not count as a tap, hence the empty answers at the
        // end.
        StepSeconds(0.4);
        EXPECT_EQ(group.alpha, 1);
        StepSeconds(0.5);
        EXPECT_EQ(group.alpha, 0);
        Release(point);
        StepSeconds(0.3);
        EXPECT_EQ(group.alpha, 1);
    }
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopupTest, TheGuideAnimationWaitsForThePopupToStandEvenWhenItIsOpenedTwice) {
    Start();
    // ShowPopup is called directly because Open would step through the opening, the very time in
    // which the animation has to stand still.
    PortUIFlow::ShowPopup(UIID::PanelThreeInOneGuide);
    PortUIFlow::ShowPopup(UIID::PanelThreeInOneGuide);
    Node& popup = WaitForView(UIID::PanelThreeInOneGuide).GetNode();
    const SkeletonPlayer& player = popup.GetInChildren<SkeletonHolder>()->Player();
    EXPECT_EQ(player.timeScale, 0);
    StepSeconds(0.5);
    EXPECT_EQ(player.timeScale, 1);
    EXPECT_EQ(player.CurrentAnimation(), "hcpt");
    EXPECT_EQ(popup.FindDeep("bg")->GetAllInChildren<Text>().size(), 2) << "skinned twice";
}

TEST_F(PopupTest, TheExitCardNamesStaminaOnlyWhenItWasSpent) {
    Start();
    Open(UIID::PanelExitLevel, {.progress = 0.379f, .gold = 60});
    EXPECT_TRUE(HasLabel("关卡进度 37%"));
    EXPECT_EQ(TextOf("Reward/Value"), "60");
    EXPECT_TRUE(FindNode("Losses/Stamina/Icon"));
    Close(UIID::PanelExitLevel);

    // With unlimited stamina the level cost none, so that loss leaves the card and the remaining
    // one stands alone at x = 0.
    User().AddSandItem(SandItemId::UnlimitedStamina, 600, 5);
    Open(UIID::PanelExitLevel);
    EXPECT_FALSE(FindNode("Losses/Stamina"));
    EXPECT_EQ(FindNode("Losses/Reward")->rect.AnchoredPosition().x, 0);
}

TEST_F(PopupTest, TheSkinShowsTaggedTextsInItsOwnInk) {
    Start();
    Open(UIID::PanelRevive, {.progress = 0.5f});
    const TextLayout& shown = FindNode("levelProgressRichText")->Get<Text>()->Shown();
    // Tags must not count as characters: "关卡进度50%" comes to seven, and leftover markup would add
    // to that.
    EXPECT_EQ(shown.characters.size(), std::u32string_view(U"关卡进度50%").size());
    for (const auto& placed : shown.characters) EXPECT_FALSE(placed.character.color);
}

}  // namespace
}  // namespace velmoria
