/*
 * Covers the legacy panels for home, settings, rating and ranking, together with the legacy ad
 * receiver. The constructor boots the game on Android and switches it to these panels; Open then
 * brings up one panel at a time and keeps its node in `view`. Replies of the platform are set on
 * the fake bridge or network before the step that asks for them, and the calls recorded there show
 * what the panels sent.
 */
#include <algorithm>
#include <array>

#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/platform/AdHandler.h"
#include "framework/text/LocalizationUtils.h"
#include "screens/legacy/AdHandler.h"
#include "screens/legacy/PanelRank.h"
#include "screens/legacy/PanelSettings.h"
#include "support/game/SocialScreens.h"

namespace velmoria {
namespace {

using legacy::Alignment;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class OlderPanelsTest : public testing::Test, public GameHarness {
protected:
    OlderPanelsTest() {
        BootOnAndroid(*this);
        UseOlderPanels(*this);
        // Drops the calls made while booting, so that the counts in the tests start at zero.
        host.bridge.calls.clear();
    }

    void Open(UIID id, UIID from = UIID::UINone) {
        // On the first call there is nothing to close. Later ones clear the screen, so that labels
        // of the last panel are not found in the new one.
        if (view) UIMgr::Instance()->CloseAllView();
        StepSeconds(0.5);
        view = OpenAndSettle(*this, id, from).GetNode();
    }
    void Type(const char* field, const char* text) {
        view->FindDeep(field)->Get<InputField>()->SetText(text);
    }
    // The reply has to be set before the ranking is opened. Player n has the name "pn" and an icon
    // address ending in n, by which a row or a request can be told.
    void SetPlayers(int count) {
        Json list;
        for (int rank = 1; rank <= count; ++rank) {
            list.Push(
                RankEntry(rank, fmt::format("p{}", rank), 1, fmt::format("http://a/{}", rank)));
        }
        host.bridge.rankReply = list.Dump();
    }
    // A row is found through its name label, so the name has to be on screen and belong to one
    // row.
    Node& RowOf(std::string_view name) const { return *Ref(FindLabel(name))->Parent(); }
    // The test pictures differ in size, so the width tells which one an icon shows.
    static int IconWidth(const Node& row) {
        return row.Find("icon")->Get<Image>()->GetSprite()->texture->Width();
    }

    /// The toasts that tell of gifts.
    std::vector<std::string> GiftToasts() const {
        std::vector<std::string> toasts = Labels();
        // Removes a label unless it contains one of the three gift names followed by "x". What is
        // left are the toasts, in the order of the labels.
        std::erase_if(toasts, [](std::string_view text) {
            return std::ranges::none_of(
                std::array{"橡皮擦x", "魔法棒x", "提示x"},
                [text](auto gift) { return text.find(gift) != std::string_view::npos; });
        });
        return toasts;
    }

    Ref<Node> view;
};

TEST_F(OlderPanelsTest, HomeOpensEachViewAndTheRatingPassesOnItsStars) {
    Open(UIID::PanelHome);
    for (const auto& [button, id] :
         {std::pair("btnRank", UIID::PanelRank), std::pair("btnSettings", UIID::PanelSettings)}) {
        TapNode(button);
        WaitForView(id);
        StepSeconds(0.5);
        TapNode("btnClose");
        WaitForClose(id);
    }
    // Two panels were opened and closed, and each showed the banner once and hid it once.
    EXPECT_EQ(host.bridge.Calls("ShowBanner").size(), 2u);
    EXPECT_EQ(host.bridge.Calls("HideBanner").size(), 2u);

    TapNode("btnRate");
    StepSeconds(0.5);
    // All five stars are lit at first. A tap on the third puts out those after it, and the number
    // 3 goes to the bridge.
    EXPECT_TRUE(FindNode("star5/lit"));
    TapNode("star3");
    EXPECT_TRUE(FindNode("star3/lit"));
    EXPECT_FALSE(FindNode("star4/lit"));
    TapNode("btnSubmit");
    WaitForClose(UIID::PanelRateBox);
    EXPECT_THAT(host.bridge.Calls("ShowRateBox"), ElementsAre("3"));
    EXPECT_THAT(host.bridge.Calls("TrackEvent"), Contains(HasSubstr("RateBoxSubmit")));
}

TEST_F(OlderPanelsTest, SettingsSuitTheirOriginAndSaveTheSwitches) {
    Open(UIID::PanelSettings, UIID::PanelHome);
    // Opened from home, the panel offers the code field's button and no way back. Opened from a
    // game, it is the other way round.
    EXPECT_TRUE(FindNode("btnExchange") && !FindNode("btnBack"));
    for (const auto& [button, key] : {std::pair("btnSFX", "sfx"), std::pair("btnMusic", "music"),
                                      std::pair("btnShake", "shake")}) {
        const bool before = StoredSave()[key].AsBool();
        TapNode(button);
        // The stored value must already be turned round right after the tap, without a further
        // step, and the pictures "on" and "off" must agree with it.
        EXPECT_NE(StoredSave()[key].AsBool(before), before) << key;
        EXPECT_NE(FindNode(button)->Find("on")->ActiveSelf(), before) << key;
        EXPECT_EQ(FindNode(button)->Find("off")->ActiveSelf(), before) << key;
    }
    EXPECT_THAT(host.bridge.Calls("TrackEvent"), Contains(HasSubstr("musicOff")));

    User().GetRawData().abType = 3;
    Open(UIID::PanelSettings, UIID::PanelGame);
    // The panel has been closed and opened again, so the switch shown as off proves that it reads
    // what was saved.
    EXPECT_TRUE(FindNode("btnSFX/off") && !FindNode("btnExchange"));
    EXPECT_EQ(TextOf("version"), User().GetVersion() + "_");
    TapNode("btnBack");
    WaitForClose(UIID::PanelSettings);
}

TEST_F(OlderPanelsTest, OnlyAListOfGiftsRedeemsACode) {
    Open(UIID::PanelSettings, UIID::PanelHome);
    TapNode("btnExchange");
    WaitForLabel("兑换码不能为空！");
    // An empty field is refused on the spot, without asking the bridge.
    EXPECT_THAT(host.bridge.Calls("ExchangeCode"), ElementsAre());

    Type("codeField", "SAND");
    // A plain refusal, an empty reply, a list without gifts, broken JSON and a list whose entry is
    // no object all count as an unknown code.
    for (const char* answer : {"false", "", "[]", "[{", "[1]"}) {
        host.bridge.exchangeReply = answer;
        TapNode("btnExchange");
        WaitForLabel("兑换码不存在！");
        // Waits for the toast to go, since the next round would otherwise take it for its own.
        WaitUntil("the toast's end", [this] { return !HasLabel("兑换码不存在！"); });
    }

    const int erasers = User().GetEraser();
    // Gold is none of the three gifts, so it is passed over while the eraser and the hint beside
    // it still count.
    host.bridge.exchangeReply =
        R"([{"name":"eraser","number":2},{"name":"gold","number":9},{"name":"light","number":1}])";
    TapNode("btnExchange");
    WaitForLabel("橡皮擦x2 提示x1 ");
    WaitForClose(UIID::PanelSettings);
    // The same reply arrives once more when no exchange is pending, so the erasers rise by 2 and
    // not by 4.
    AdHandler::Instance()->OnExchange(host.bridge.exchangeReply);
    EXPECT_EQ(User().GetEraser(), erasers + 2);
}

TEST_F(OlderPanelsTest, AGiftCountsOnlyForAWholePositiveNumber) {
    // `added` holds what each stock must gain. Empty braces set it to zeros, for replies that give
    // nothing.
    struct Case {
        const char* reply;
        std::array<int, 3> added;  // erasers, magic wands, hints
        const char* message;
    };
    // The wrong numbers are negative, zero, broken, one above the largest int, far out of range, a
    // string, a bool or missing. A wrong gift does not spoil its neighbours: in the mixed list the
    // 3 wands and the 2.0 hints count, as 2.0 is whole. The last case adds the largest int in
    // full, which fits only while the stock of erasers is 0, so no case before it may add one.
    const Case cases[] = {
        {R"([{"name":"eraser","number":-3}])", {}, ""},
        {R"([{"name":"magic","number":0}])", {}, ""},
        {R"([{"name":"light","number":1.5}])", {}, ""},
        {R"([{"name":"eraser","number":2147483648}])", {}, ""},
        {R"([{"name":"magic","number":-1e300}])", {}, ""},
        {R"([{"name":"light","number":"4"}])", {}, ""},
        {R"([{"name":"eraser","number":true}, {"name":"magic"}])", {}, ""},
        {R"([{"name":"eraser","number":-2}, {"name":"magic","number":3},
             {"name":"light","number":0.5}, {"name":"light","number":2.0}])",
         {0, 3, 2},
         "魔法棒x3 提示x2 "},
        {R"([{"name":"eraser","number":2147483647}])", {2147483647, 0, 0}, "橡皮擦x2147483647 "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reply);
        const std::array before{User().GetEraser(), User().GetMagic(), User().GetLight()};
        Open(UIID::PanelSettings, UIID::PanelHome);
        Type("codeField", "GIFT");
        host.bridge.exchangeReply = test.reply;
        TapNode("btnExchange");
        // The panel closes even when no gift counted, so the code itself was accepted.
        WaitForClose(UIID::PanelSettings);
        const std::array after{User().GetEraser(), User().GetMagic(), User().GetLight()};
        for (std::size_t kind = 0; kind < after.size(); ++kind) {
            EXPECT_EQ(after[kind] - before[kind], test.added[kind]) << kind;
        }
        if (*test.message) {
            EXPECT_THAT(GiftToasts(), ElementsAre(test.message));
        } else {
            EXPECT_THAT(GiftToasts(), ElementsAre());
        }
        // The next case reads the toasts again, and one still showing would be taken for its
        // result.
        WaitUntil("the toast's end", [this] { return GiftToasts().empty(); });
    }
}

TEST_F(OlderPanelsTest, TheLevelSkipWantsAnIntegerAndAnUnknownLanguageIsEnglish) {
    Open(UIID::PanelSettings);
    // The first entry sets the level to 17. The others are empty, no number, no integer or too
    // large for an int, and must leave the 17 in place.
    for (const char* typed : {"17", "", "x", "1.5", "99999999999"}) {
        Type("levelField", typed);
        view->Get<legacy::PanelSettings>()->SkipToLevel();
        EXPECT_EQ(User().GetLevel(), 17) << typed;
    }
    legacy::PanelSettings::ChooseLanguage(3);
    EXPECT_EQ(LocalizationUtils::GetDeviceLanguage(), "ja");
    EXPECT_EQ(legacy::PanelSettings::LanguageChoice(), 3);
    // Choice 3 is Japanese; 5 has no language of its own and falls back to English.
    legacy::PanelSettings::ChooseLanguage(5);
    EXPECT_EQ(LocalizationUtils::GetDeviceLanguage(), "en");
}

TEST_F(OlderPanelsTest, TheOwnRowWordsItsRankAndAnEmptyReplyHidesIt) {
    // A rank below zero reads "1000+", ranks up to 1000 stand as they are, and 1001 gets a plus
    // sign. Of these ranks, just the third has a medal.
    const std::tuple<int, const char*, bool> cases[] = {
        {-2, "1000+", false}, {3, "3", true}, {1000, "1000", false}, {1001, "1001+", false}};
    for (const auto& [rank, text, medal] : cases) {
        host.bridge.myRankReply = "[" + RankEntry(rank, "我", 0).Dump() + "]";
        Open(UIID::PanelRank);
        EXPECT_EQ(TextOf("own/number"), text);
        EXPECT_EQ(FindNode("own/medal") != nullptr, medal) << rank;
        EXPECT_FALSE(FindNode("loading"));
    }
    host.bridge.myRankReply = "";
    Open(UIID::PanelRank);
    EXPECT_TRUE(FindNode("empty") && !FindNode("own"));
}

TEST_F(OlderPanelsTest, CellsShowHostileEntriesPlainlyAndFetchOnlyFromTheWeb) {
    // The first entry has markup in its name, rank 0 and a file address; the second has a negative
    // rank, a name of about a million letters and an address that is no web address.
    host.bridge.rankReply = Json(Json::Array{RankEntry(0, "<b>x</b>", 12345, "file:///etc/passwd"),
                                             RankEntry(-7, std::string(1 << 20, 'a'), 0, "h")})
                                .Dump();
    Open(UIID::PanelRank);
    const Node& row = RowOf("<b>x</b>");
    // Rich text is off, so the tags appear as letters instead of making the name bold.
    EXPECT_FALSE(row.Find("name")->Get<Text>()->Format().richText);
    EXPECT_FALSE(row.Find("medal")->ActiveSelf());
    // The long name is cut to eight letters and three dots, and a rank below 1 gets no medal.
    EXPECT_FALSE(RowOf("aaaaaaaa...").Find("medal")->ActiveSelf());
    // 12345 is 1.2345 times ten thousand, shown with two decimals.
    EXPECT_TRUE(HasLabel("1.23万关"));
    EXPECT_THAT(host.network.requested, ElementsAre());
}

TEST_F(OlderPanelsTest, AReusedCellBelongsToItsNewPlayerAlone) {
    SetPlayers(200);
    host.network.files = {{"http://a/1", Bitmap(5, 5).EncodePng()}};
    // Holds back the answer for the first player's icon, so that it arrives after the cell has
    // passed to somebody else.
    host.network.held = {"http://a/1"};
    Open(UIID::PanelRank);
    const Node& cell = RowOf("p1");
    auto& list = *view->GetInChildren<legacy::SFScrollview>();
    list.JumpTo(99, Alignment::Upper);
    // Nine cells serve the list in turn, and 99 is a multiple of 9, so item 99 lands in the cell
    // of item 0. The rest of the test needs this very cell, hence the assertion.
    ASSERT_EQ(&RowOf("p100"), &cell);
    EXPECT_EQ(cell.Parent()->ChildCount(), 9);

    host.network.held.clear();
    Step(5);
    // The picture of p1 has arrived by now but must not appear on p100.
    EXPECT_NE(IconWidth(cell), 5);
    Tap(*cell.Find("icon"));
    EXPECT_THAT(host.bridge.Calls("ShowUserProfile"), ElementsAre("id100"));
    list.JumpTo(0, Alignment::Middle);
    // No frame passes after the jump, so the icon was kept from the late answer and is not fetched
    // again.
    EXPECT_EQ(IconWidth(RowOf("p1")), 5);
}

TEST_F(OlderPanelsTest, TheListAlignsAnItemAndFollowsItsMeasuresAndItsData) {
    SetPlayers(200);
    Open(UIID::PanelRank);
    auto& list = *view->GetInChildren<legacy::SFScrollview>();
    const Rect port = list.GetNode().rect.World();
    const auto centreOf = [this](const char* name) { return RowOf(name).rect.World().Center().y; };

    list.SetSpacing(20);
    list.SetPaddingHead(30);
    // A cell is 100 high: 30 of padding, 100 for p1, 20 of spacing and half of p2 make 200 below
    // the upper edge.
    EXPECT_NEAR(centreOf("p2"), port.Max().y - 200, 0.1);
    list.ScrollTo(120, 0.3f, Ease::OutQuad, Alignment::Middle);
    StepSeconds(0.5);
    EXPECT_NEAR(centreOf("p121"), port.Center().y, 0.1);
    list.JumpTo(50, Alignment::Lower);
    // Aligned to the lower edge, the cell has its centre half its height above it. Item 50 is p51,
    // as the indices start at 0.
    EXPECT_NEAR(centreOf("p51"), port.y + 50, 0.1);
    EXPECT_EQ(list.GetContext().SelectedIndex, 50);

    const auto fake = legacy::PanelRank::GenerateFakeRankData(2);
    EXPECT_GE(fake[0].score, fake[1].score);
    list.UpdateData({std::make_shared<RankItem>(fake[0]), std::make_shared<RankItem>(fake[1])});
    // Two entries do not fill the list, so it returns to its head: 30 of padding and half a cell
    // make 80.
    EXPECT_NEAR(centreOf(fake[0].name.c_str()), port.Max().y - 80, 0.1);
    EXPECT_FALSE(HasLabel("p51"));
}

TEST_F(OlderPanelsTest, TheSecondReceiverLeavesTheLiveOneAlone) {
    const AdHandler* live = AdHandler::Instance();
    Make(R"({"name": "older", "components": {"legacy::AdHandler": {}}})");
    std::vector<bool> answers;
    legacy::AdHandler& older = *legacy::AdHandler::Instance();
    older.callback = [&](bool watched, const std::string&) { answers.push_back(watched); };
    // Only the exact spelling "true" means that the video was watched; "True" is answered with
    // false. The callback stays in place after the first message, so both answers are collected.
    for (const char* code : {"true", "True"}) older.OnMessage("OnVideoReward", code);
    EXPECT_THAT(answers, ElementsAre(true, false));
    // Creating the older receiver must not replace the instance that the running game uses.
    EXPECT_EQ(AdHandler::Instance(), live);
}

}  // namespace
}  // namespace velmoria
