// The card behind two views: the leaderboard (PanelRank) and the seven-day sign-in
// (PanelDailySign). Its templates give only the font and what stands behind the card.
#pragma once

#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/async/Task.h"
#include "framework/ui/BaseUI.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {

class BeachRankView;
class PortPopupAds;

class BeachSocialUI : public BaseUI {
public:
    /// Points both view ids at their templates.
    static void EnsureRoutes();
    static void Route(UIID id, std::string_view name);

    void Init(const Args& list) override;
    void BeforeClose() override;
    /// Field: "font".
    void ReadFields(Fields& fields) override;

private:
    void BuildCard(Node& parent);

    // BeachSocialUISign.cpp
    Task<> LoadSign();
    void RefreshDays();
    void Claim();

    BeachUI::FontPtr font;
    Ref<Node> card;
    Json signTable;
    Ref<Text> status;
    Ref<BeachRankView> rankView;
    Ref<PortPopupAds> popupAds;
    std::vector<Ref<Node>> cards;
    Ref<Button> claim;
    bool closed = false;
    /// Cancelled by closing, which also ends `LoadSign` where it waits.
    Task<Json> tableLoad_;
};

}  // namespace velmoria
