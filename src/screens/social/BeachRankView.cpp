/*
 * Asks the platform for the ranking and for the player's own entry, and shows each reply as it
 * arrives, in either order. Build must come first, since Request writes to the widgets it makes.
 * Each request raises `generation`, by which late replies to older ones are recognised.
 * CheckCompletion settles the status line once both replies are in; until then a timer may offer a
 * retry.
 */
#include "screens/social/BeachRankView.h"

#include <algorithm>

#include "base/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdsMgr.h"
#include "framework/platform/SandPlatformConfig.h"
#include "screens/social/BeachRankAvatar.h"
#include "screens/social/BeachRankAvatars.h"
#include "screens/social/RankReply.h"

namespace velmoria {
namespace {

constexpr double TimeoutSeconds = 10;

}  // namespace

std::string BeachRankView::RankNumber(std::int64_t rank) {
    return rank > 0 ? std::to_string(rank) : "—";
}

std::string BeachRankView::DisplayName(const RankItem& entry) {
    return Utf8::IsBlank(entry.name) ? "沙滩玩家" : entry.name;
}

std::string BeachRankView::ScoreText(std::int64_t score) {
    return std::to_string(std::max<std::int64_t>(0, score)) + " 关";
}

void BeachRankView::Build(Node& parent, BeachUI::FontPtr cardFont, Text& statusLine) {
    card = parent;
    font = std::move(cardFont);
    status = statusLine;
    // Needed before the own card is built, because that card's avatar is created with this loader.
    avatars = GetNode().Add<BeachRankAvatars>();
    BuildOwnCard();
    retry = BeachUI::Button(
        parent, "RankRetry", "重试", {78, 40}, {258, 365}, BeachUI::Sand, font,
        [this] { Request(); }, 20);
    Request();
}

void BeachRankView::Request() {
    preview = false;
    ++generation;
    // Otherwise the timer of the previous request could report a timeout during this one.
    timeout_.Cancel();
    rankReceived = myRankReceived = false;
    status->SetText("加载中…");
    retry->GetNode().SetActive(false);
    ShowOwn(nullptr);
    ClearList();

    // Without a leaderboard no timer is started and the retry button stays hidden. The empty list
    // draws the notice.
    if (!SandPlatformConfig::HasLeaderboard()) {
        status->SetText("排行榜暂未开放");
        return Render({});
    }
    const auto whileCurrent = [this](void (BeachRankView::*handler)(const std::string&)) {
        // The number is captured when the request is made. If a retry has raised it from 3 to 4, a
        // reply that carries 3 is ignored.
        return TiedTo(*this, [this, handler, request = generation](const std::string& reply) {
            if (!closed && request == generation) (this->*handler)(reply);
        });
    };
    // Started before the requests, so that replies arriving during the calls can still cancel it.
    timeout_ = OfferRetryWhenLate();
    const std::string& board = SandPlatformConfig::TotalLeaderboardId();
    AdsMgr::Create().GetRankData(board, whileCurrent(&BeachRankView::OnListReply));
    AdsMgr::Create().GetMyRankData(board, whileCurrent(&BeachRankView::OnOwnReply));
}

void BeachRankView::Close() {
    closed = true;
    ++generation;
    timeout_.Cancel();
    if (avatars) avatars->Close();
}

void BeachRankView::OnListReply(const std::string& reply) {
    rankReceived = true;
    std::vector<RankItem> list = RankReply::Read(reply);
    RankReply::Sort(list);
    rankStatus = list.empty() ? "暂无排行数据" : "总榜 · 按通关数量排名";
    if (preview) rankStatus = "Editor 预览数据";
    Render(std::move(list));
    CheckCompletion();
}

void BeachRankView::OnOwnReply(const std::string& reply) {
    myRankReceived = true;
    // An empty reply leaves the card as Request set it, with the data from the save.
    if (const auto own = RankReply::Read(reply); !own.empty()) ShowOwn(&own.front());
    CheckCompletion();
}

// Replies that come after the timeout still count as long as no new request was made: the second
// one replaces the timeout message and hides the retry button.
void BeachRankView::CheckCompletion() {
    if (!rankReceived || !myRankReceived) return;
    timeout_.Cancel();
    status->SetText(rankStatus);
    retry->GetNode().SetActive(false);
}

Task<> BeachRankView::OfferRetryWhenLate() {
    co_await RealSeconds(TimeoutSeconds);
    status->SetText("获取超时，请重试");
    retry->GetNode().SetActive(true);
}

void BeachRankView::ShowOwn(const RankItem* entry) {
    // Without an entry the rank becomes 0, which is shown as a dash.
    myRank->SetText(RankNumber(entry ? entry->rank : 0));
    myName->SetText(entry && !Utf8::IsBlank(entry->name) ? entry->name : "我");
    myScore->SetText(ScoreText(entry ? entry->score : User().PassLevelNum()));
    myAvatar->Bind(entry);
}

}  // namespace velmoria
