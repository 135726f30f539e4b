// The earlier leaderboard view: a scrolling list above the player's own entry.
#pragma once

#include <string>
#include <vector>

#include "framework/platform/RankItem.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/IButton.h"
#include "screens/legacy/RankParts.h"
#include "screens/legacy/SFScrollview.h"

namespace velmoria::legacy {

class PanelRank : public BaseUI {
public:
    /// Made-up players, ranked by their random scores.
    static std::vector<RankItem> GenerateFakeRankData(int count);
    static RankItem GenerateFakeMyRank();

    void ReadFields(Fields& fields) override;

protected:
    void Awake() override;

private:
    /// Counts an answer, and returns whether it is still wanted.
    bool Accept();
    void OnListReply(const std::string& reply);
    void OnOwnReply(const std::string& reply);
    Task<> ShowOwn(RankItem own);

    Ref<IButton> btnClose;
    Ref<SFScrollview> scrollView;
    Ref<Node> loading;
    /// The answers received.
    int count = 0;
    Ref<Text> myRankText;
    Ref<Text> nameText;
    Ref<Text> scoreText;
    Ref<Image> icon;
    Ref<Image> rankIconImg;
    Medals metals;
    Ref<Text> empty;
};

}  // namespace velmoria::legacy
