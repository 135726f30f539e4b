/*
 * Asks the platform for the ranking and for the player's own entry, and fills the view as each
 * answer comes, in either order. Both answers pass through Accept, which counts them for the
 * loading sign and turns them away once the view is closed. ReadList makes entries of a reply; an
 * empty reply brings up the empty sign, and an unreadable one leaves the list and texts as they
 * are.
 */
#include "screens/legacy/PanelRank.h"

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/platform/AdsMgr.h"
#include "screens/social/RankReply.h"

namespace velmoria::legacy {
namespace {

constexpr int LastExactRank = 1000;

/// Nothing unless the reply is an array of entries.
std::optional<std::vector<RankItem>> ReadList(const std::string& reply) {
    const Json json = RankReply::Parse(reply);
    if (!json.IsArray()) return std::nullopt;
    std::vector<RankItem> list;
    for (const Json& element : json.Items()) {
        auto entry = RankReply::ReadEntry(element);
        // One bad entry voids the list, so no half-read ranking is shown.
        if (!entry) return std::nullopt;
        list.push_back(std::move(*entry));
    }
    return list;
}

// Rank 0 gives "1000+", 1000 gives "1000" and 1001 gives "1001+".
std::string OwnRankText(std::int64_t rank) {
    if (rank < 1) return std::to_string(LastExactRank) + "+";
    return std::to_string(rank) + (rank > LastExactRank ? "+" : "");
}

}  // namespace

void PanelRank::ReadFields(Fields& fields) {
    BaseUI::ReadFields(fields);
    fields.Read("btnClose", btnClose);
    fields.Read("scrollView", scrollView);
    fields.Read("loading", loading);
    fields.Read("myRankText", myRankText);
    fields.Read("nameText", nameText);
    fields.Read("scoreText", scoreText);
    fields.Read("icon", icon);
    fields.Read("rankIconImg", rankIconImg);
    fields.Read("metals", metals);
    fields.Read("empty", empty);
}

void PanelRank::Awake() {
    // Comes before the requests: if both were answered at once, showing the sign afterwards would
    // leave it on.
    loading->SetActive(true);
    AdsMgr& ads = AdsMgr::Create();
    ads.GetRankData(TiedTo(*this, [this](const std::string& reply) { OnListReply(reply); }));
    ads.GetMyRankData(TiedTo(*this, [this](const std::string& reply) { OnOwnReply(reply); }));
    btnClose->AddEvent([this](Node&) {
        AdsMgr::Create().ConcealBannerAd();
        CloseUI();
    });
    ads.DisplayBannerAd();
}

bool PanelRank::Accept() {
    // The first answer makes count 1 and leaves the sign on; the second makes it 2 and hides it,
    // whatever the replies hold.
    if (++count > 1) loading->SetActive(false);
    return !isClose;
}

void PanelRank::OnListReply(const std::string& reply) {
    if (!Accept()) return;
    if (reply.empty()) return empty->GetNode().SetActive(true);
    const auto list = ReadList(reply);
    if (!list) return;
    SFScrollview::Items items;
    for (const RankItem& entry : *list) items.push_back(std::make_shared<RankItem>(entry));
    scrollView->UpdateData(std::move(items));
}

void PanelRank::OnOwnReply(const std::string& reply) {
    if (!Accept()) return;
    if (reply.empty()) {
        empty->GetNode().SetActive(true);
        myRankText->GetNode().Parent()->SetActive(false);
    } else if (const auto list = ReadList(reply); list && !list->empty()) {
        ShowOwn(list->front());
    }
}

// Takes the entry by value, because the caller's list is gone by the time the download resumes
// this coroutine.
Task<> PanelRank::ShowOwn(RankItem own) {
    myRankText->SetText(OwnRankText(own.rank));
    ShowMedal(own.rank, metals, *rankIconImg, *myRankText);
    ShowName(own.name, *nameText);
    scoreText->SetText(own.score < 1 ? "-" : RankItem::FormatScore(own.score) + "关");

    const Sprite avatar = co_await DownloadAvatar(*this, own.url);
    if (!avatar.texture || isClose) co_return;
    icon->SetSprite(avatar);
    icon->GetNode().SetActive(true);
}

}  // namespace velmoria::legacy
