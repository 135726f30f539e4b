/*
 * Fills a leaderboard cell from one entry and ties its icon to that player's profile. Everything
 * but the avatar is set at once. The avatar comes from the shared map if its address is known
 * there; otherwise the default icon stands in until the download ends.
 */
#include "screens/legacy/RankListItem.h"

#include <map>

#include "base/PerRun.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/platform/AdsMgr.h"
#include "framework/platform/RankItem.h"

namespace velmoria::legacy {
namespace {

struct SharedAvatars {
    std::map<std::string, Sprite> byUrl;
};

std::map<std::string, Sprite>& Avatars() {
    return PerRun<SharedAvatars>().byUrl;
}

}  // namespace

void RankListItem::UpdateContent(const ListItemData& item, const Context& /*context*/) {
    const auto& entry = dynamic_cast<const RankItem&>(item);
    ShowMedal(entry.rank, metals, *rankIconImg, *numLbl);
    numLbl->SetText(std::to_string(entry.rank));
    scoreLbl->SetText(RankItem::FormatScore(entry.score) + "关");
    ShowName(entry.name, *nameLbl);
    ShowAvatar(entry.url);

    Event<>& onClick = icon->GetNode().GetOrAdd<Button>().onClick;
    // A cell is filled again for other entries, so without this a click would also open the
    // profiles of earlier ones.
    onClick.Clear();
    onClick.Subscribe([openId = entry.openId] { AdsMgr::Create().ShowUserProfile(openId); });
}

void RankListItem::ReadFields(Fields& fields) {
    fields.Read("metals", metals);
    fields.Read("defaultIcon", defaultIcon);
    fields.Read("numLbl", numLbl);
    fields.Read("nameLbl", nameLbl);
    fields.Read("scoreLbl", scoreLbl);
    fields.Read("rankIconImg", rankIconImg);
    fields.Read("icon", icon);
}

void RankListItem::OnDestroy() {
    // This empties the map for the cells that live on too, so their next unknown address is
    // downloaded again.
    Avatars().clear();
}

// The address is taken by value because it is used again after the wait.
Task<> RankListItem::ShowAvatar(std::string url) {
    _currentUrl = url;
    if (const auto known = Avatars().find(url); known != Avatars().end()) {
        icon->SetSprite(known->second);
        co_return;
    }
    icon->SetSprite(defaultIcon.get());
    const Sprite avatar = co_await DownloadAvatar(*this, url);
    // A failed download is not stored, so the next binding with this address tries again.
    if (!avatar.texture) co_return;
    Avatars()[url] = avatar;
    // The cell may have been given to another player meanwhile.
    if (_currentUrl == url) icon->SetSprite(avatar);
}

}  // namespace velmoria::legacy
