// A cell of the earlier leaderboard. All cells share the avatars they have downloaded, until one
// of them is destroyed.
#pragma once

#include <string>

#include "screens/legacy/RankParts.h"
#include "screens/legacy/SFScrollview.h"

namespace velmoria::legacy {

class RankListItem : public ListCell {
public:
    /// `item` is a `RankItem`.
    void UpdateContent(const ListItemData& item, const Context& context) override;
    void ReadFields(Fields& fields) override;

protected:
    void OnDestroy() override;

private:
    Task<> ShowAvatar(std::string url);

    Medals metals;
    std::shared_ptr<const Sprite> defaultIcon;
    Ref<Text> numLbl;
    Ref<Text> nameLbl;
    Ref<Text> scoreLbl;
    Ref<Image> rankIconImg;
    /// Its node carries the button that opens the player's profile.
    Ref<Image> icon;
    std::string _currentUrl;
};

}  // namespace velmoria::legacy
