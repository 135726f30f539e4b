/*
 * Runs the leaderboard in a booted game against scripted platform replies and checks its texts,
 * rows, avatars and timeouts. A test sets the replies and the network first, because Open boots
 * the game and shows the view at once. Avatars come from a fake network held in memory, or from a
 * loopback server over the real CurlNetwork where transfers themselves are at stake.
 * FinishDownloads then steps the game until no transfer is left.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/platform/AdHandler.h"
#include "screens/social/BeachRankAvatars.h"
#include "screens/social/BeachRankView.h"
#include "support/LoopbackServer.h"
#include "support/game/SocialScreens.h"

namespace velmoria {
namespace {

using Reply = ScriptedBridge::Reply;
using testing::ElementsAre;

constexpr Color32 Red{255, 0, 0, 255};

// Red in the middle square, and blue on either side of it.
std::string WidePicture() {
    Bitmap picture(200, 100, {0, 0, 255, 255});
    for (int y = 0; y < 100; ++y) std::fill_n(&picture.At(50, y), 100, Red);
    return picture.EncodePng();
}

class LeaderboardTest : public testing::Test, public GameHarness {
protected:
    // Ends the game while this class's members still exist. They are destroyed before the
    // GameHarness base, and after UseRealNetwork the host points at `realNetwork`, which a running
    // game could still be using.
    ~LeaderboardTest() override { Quit(); }

    void Open() {
        BootOnAndroid(*this);
        view = OpenAndSettle(*this, UIID::PanelRank).GetNode();
    }
    /// Players "p1" and up, each with an avatar of their own on the fake network.
    void SetPlayers(int count) {
        Json list;
        const std::string picture = WidePicture();
        for (int rank = 1; rank <= count; ++rank) {
            const std::string url = fmt::format("https://a.example/{}", rank);
            host.network.files[url] = picture;
            list.Push(RankEntry(rank, fmt::format("p{}", rank), 500 - rank, url));
        }
        host.bridge.rankReply = list.Dump();
    }
    BeachRankAvatars& Avatars() const { return *view->Get<BeachRankAvatars>(); }
    Node& Part(std::string_view path) const {
        return *Ref(view->FindDeep("SocialCard")->Find(path));
    }
    // Photo and placeholder must exclude each other, so each call also checks that exactly one of
    // them is on.
    static bool ShowsPhoto(Node& entry) {
        const bool photo = entry.GetInChildren<RawImage>()->Enabled();
        EXPECT_NE(photo, entry.FindDeep("DefaultAvatar")->ActiveSelf());
        return photo;
    }
    void FinishDownloads() {
        // The limit is in real time, because real transfers don't follow the game's clock. The
        // short sleep lets them advance between steps, and the limit turns a hung transfer into a
        // failure instead of an endless loop.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Avatars().ActiveDownloads() > 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Step();
        }
    }
    void UseRealNetwork() {
        // Keeps curl from sending loopback requests through a proxy set in the environment.
        setenv("no_proxy", "127.0.0.1", 1);
        host.networkInUse = &realNetwork;
    }

    CurlNetwork realNetwork;
    Ref<Node> view;
};

TEST_F(LeaderboardTest, ShowsThePodiumTheListAndThePlayerAndOpensProfiles) {
    // The first entry has nothing usable: rank -1 shows as a dash, the blank name as 沙滩玩家 and the
    // score -4 as 0. It also sorts behind the three ranked ones, into the first row under the
    // podium. The player's own name is an ideographic space, which counts as blank and gives 我.
    host.bridge.rankReply = R"({"data":{"list":[{"rank":-1,"name":" ","score":-4},
        {"rank":2,"name":"乙","score":8},{"rank":3,"name":"丙","score":7},
        {"rank":1,"name":"甲","score":9,"openId":"first"}]}})";
    host.bridge.myRankReply = R"({"rank":7,"score":30,"name":"\u3000"})";
    Open();
    EXPECT_EQ(TextOf("SocialCard/Status"), "总榜 · 按通关数量排名");
    const std::pair<const char*, const char*> shown[] = {
        {"Podium0/Name", "甲"},     {"Podium1/Place", "2"},        {"Podium2/Score", "7 关"},
        {"RankRow0/Rank", "—"},     {"RankRow0/Name", "沙滩玩家"}, {"RankRow0/Score", "0 关"},
        {"MyRankCard/MyRank", "7"}, {"MyRankCard/Name", "我"},     {"MyRankCard/Score", "30 关"}};
    for (const auto& [path, text] : shown) EXPECT_EQ(TextOf(path), text) << path;
    EXPECT_FALSE(view->FindDeep("RankRow1"));

    // Podium1 came without an openId, so this tap must not open a profile; the single call
    // recorded is for Podium0.
    Tap(Part("RankContent/Podium1/Avatar"));
    Tap(Part("RankContent/Podium0/Avatar"));
    EXPECT_THAT(host.bridge.Calls("ShowUserProfile"), ElementsAre("first"));
}

TEST_F(LeaderboardTest, WithoutEntriesInvitesThePlayerAndShowsTheLocalScore) {
    host.bridge.rankReply = "not json";
    Open();
    EXPECT_TRUE(HasLabel("暂无排行数据"));
    EXPECT_TRUE(HasLabel("完成关卡，向榜首出发！"));
    EXPECT_EQ(TextOf("MyRankCard/Score"), "12 关");
}

TEST_F(LeaderboardTest, WithoutABoardAsksForNothing) {
    const std::string settings =
        ReadFile(host.ProgramFolder() / "Assets/Addressables/Settings.json");
    host.WriteAsset("@Settings.json", ReplaceAll(settings, "qzv5nodhwa2ylbtr7e", ""));
    Open();
    EXPECT_TRUE(HasLabel("排行榜暂未开放"));
    EXPECT_THAT(host.bridge.Calls("GetRankData"), ElementsAre());
}

TEST_F(LeaderboardTest, OffersARetryAfterTenSecondsAndHeedsOnlyTheLatestRequest) {
    SetPlayers(2);
    host.bridge.Script("GetRankData", Reply::Late);
    Open();
    StepSeconds(9);
    EXPECT_EQ(TextOf("SocialCard/Status"), "加载中…");
    EXPECT_FALSE(FindNode("RankRetry"));
    WaitForLabel("获取超时，请重试", 1);

    // Taken before the retry, which installs a callback of its own. Calling the old one afterwards
    // plays a reply to the abandoned request, and its players must not appear.
    const TextCallback earlier = AdHandler::Instance()->rankCallback;
    TapNode("RankRetry");
    earlier(host.bridge.rankReply);
    EXPECT_FALSE(HasLabel("p1"));
    WaitForLabel("获取超时，请重试", 11);

    // A timeout doesn't end the latest request: its reply still fills the board and removes the
    // retry button. Two players leave the third podium place out.
    host.bridge.Release();
    WaitForLabel("总榜 · 按通关数量排名", 1);
    EXPECT_TRUE(HasLabel("p2"));
    EXPECT_FALSE(FindNode("Podium2"));
    EXPECT_FALSE(FindNode("RankRetry"));
}

TEST_F(LeaderboardTest, SevenRowsAndABoundedCacheServeAHundredPlayers) {
    SetPlayers(100);
    Open();
    Node& content = Part("RankContent/RankScroll/Content");
    for (int rank = 4; rank <= 100; ++rank) {
        // Rank 4 is the first below the podium, so this offset brings each rank in turn to the top
        // of the list.
        content.rect.SetAnchoredPosition({0, BeachRankView::RowPitch * (rank - 4)});
        Step();
        EXPECT_LE(Avatars().ActiveDownloads(), BeachRankAvatars::MaxDownloads);
        FinishDownloads();
        Node* name = FindLabel(fmt::format("p{}", rank));
        ASSERT_TRUE(name) << rank;
        EXPECT_TRUE(IsReachable(*name->Parent()->Find("Avatar"))) << rank;
        EXPECT_TRUE(ShowsPhoto(*name->Parent())) << rank;
    }
    EXPECT_EQ(content.ChildCount(), 7);
    EXPECT_EQ(Avatars().CachedCount(), BeachRankAvatars::Capacity);
    // Each picture is requested once, although the cache holds no more than Capacity of them. The
    // podium's photo must also outlast the whole scroll.
    EXPECT_EQ(host.network.requested.size(), 100u);
    EXPECT_TRUE(ShowsPhoto(Part("RankContent/Podium0")));
}

TEST_F(LeaderboardTest, ASlowPictureNeverLandsOnTheRowsNextPlayer) {
    SetPlayers(30);
    // Seven rows take turns, so RankRow0 passes from p4 to p11. The picture of p4 is held until
    // after that change, and p11 has none, so a photo on the row could only be the wrong one. The
    // failed address must not be asked for again either.
    host.network.held = {"https://a.example/4"};
    host.network.files.erase("https://a.example/11");
    Open();
    Part("RankContent/RankScroll/Content").rect.SetAnchoredPosition({0, 400});
    Step(10);
    host.network.held.clear();
    FinishDownloads();
    Node& row = Part("RankContent/RankScroll/Content/RankRow0");
    ASSERT_EQ(row.Find("Name")->Get<Text>()->GetText(), "p11");
    EXPECT_FALSE(ShowsPhoto(row));
    EXPECT_EQ(std::ranges::count(host.network.requested, "https://a.example/11"), 1);
}

TEST_F(LeaderboardTest, HostileNamesStayPlainTextInsideTheirLabels) {
    const std::string names[] = {"<b>x</b>", "😀👨‍👩‍👧\u202Eabc", "a\xFF\xC0z",
                                 std::string(1 << 20, 'W'), "1\\n2\\n3\\n4"};
    std::string reply;
    for (const std::string& name : names) reply += R"(,{"score":9e18,"name":")" + name + "\"}";
    // Each entry was added with a leading comma, and substr(1) drops the first. The names go in as
    // raw bytes, so "\\n" reaches the parser as a JSON line break, yet every label must keep to
    // one line.
    host.bridge.rankReply = host.bridge.myRankReply = "[" + reply.substr(1) + "]";
    Open();
    Draw();
    int checked = 0;
    for (Text* label : view->GetAllInChildren<Text>()) {
        if (label->GetNode().name != "Name") continue;
        ++checked;
        EXPECT_FALSE(label->Format().richText);
        EXPECT_EQ(label->LineCount(), 1);
        // A glyph's quad is wider than its ink.
        EXPECT_LE(label->Mesh().Bounds().width, label->GetNode().rect.Width() + label->FontSize());
    }
    // Five entries and the player's own card make six.
    EXPECT_EQ(checked, 6);
    EXPECT_EQ(TextOf("Podium0/Name"), "<b>x</b>");
}

TEST_F(LeaderboardTest, OnlyAWholePictureFromTheWebReplacesThePlaceholder) {
    const std::string picture = WidePicture();
    const TemporaryFolder folder;
    // A real picture lies behind the file address, so following it, directly or by the redirect,
    // would show a photo and fail the test.
    WriteFile(folder.Path() / "private.png", picture);
    const std::string file = "file://" + (folder.Path() / "private.png").string();
    const LoopbackServer server(
        {{"/good", LoopbackServer::Ok(picture)},
         {"/to-file", LoopbackServer::Redirect(file)},
         {"/cut", LoopbackServer::Ok(picture.substr(0, picture.size() / 2))},
         {"/endless", LoopbackServer::Endless},
         {"/vast", LoopbackServer::Ok(Bitmap(8192, 600).EncodePng())}});
    Json list;
    for (const std::string& url :
         {file, server.Url("/to-file"), server.Url("/cut"), server.Url("/endless"),
          server.Url("/vast"), server.Url("/good").substr(7), "http://" + std::string(1 << 20, 'a'),
          server.Url("/good") + '\0' + "x"}) {
        list.Push(RankEntry(1, "", 0, url));
    }
    host.bridge.rankReply = list.Dump();
    host.bridge.myRankReply = RankEntry(9, "", 0, server.Url("/good")).Dump();
    UseRealNetwork();
    Open();
    FinishDownloads();

    EXPECT_EQ(Avatars().CachedCount(), 1u);
    const auto photos = Part("RankContent").GetAllInChildren<RawImage>();
    EXPECT_EQ(photos.size(), list.Size());
    for (const RawImage* photo : photos) EXPECT_FALSE(photo->Enabled());
    // The picture is twice as wide as high, with red only in its middle square. Red at 28 to
    // either side shows that it was cropped, not squeezed. The point (28, 28) lies about 40 from
    // the centre and must be outside the round avatar.
    const Vec2 centre = Part("MyRankCard/Avatar").rect.World().Center();
    const Bitmap screen = Screenshot();
    for (const float x : {-28.0f, 28.0f}) EXPECT_EQ(PixelAt(screen, centre + Vec2(x, 0)), Red);
    EXPECT_NE(PixelAt(screen, centre + Vec2(28, 28)), Red);
}

TEST_F(LeaderboardTest, ClosesWhileAServerAndThePlatformAreSilent) {
    const LoopbackServer server({});
    host.bridge.rankReply = RankEntry(1, "", 0, server.Url("/silent")).Dump();
    host.bridge.Script("GetMyRankData", Reply::Late);
    UseRealNetwork();
    Open();
    EXPECT_EQ(Avatars().ActiveDownloads(), 1u);
    TapNode("SocialCloseButton");
    WaitForClose(UIID::PanelRank);
    host.bridge.Release();
    // Runs past the ten-second timeout, so that both it and the released reply come after the view
    // has closed. The reference must be empty by then.
    StepSeconds(11);
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace velmoria
