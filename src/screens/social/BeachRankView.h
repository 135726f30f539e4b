// The leaderboard on the social card: a podium, a list whose few rows are reused as it scrolls, and
// the player's own place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/platform/RankItem.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {

class BeachRankAvatar;
class BeachRankAvatars;
class ScrollView;

class BeachRankView : public Component {
public:
    static constexpr float RowPitch = 90;

    static std::string RankNumber(std::int64_t rank);
    static std::string DisplayName(const RankItem& entry);
    static std::string ScoreText(std::int64_t score);

    /// Builds the player's own card, and sends the first request.
    void Build(Node& parent, BeachUI::FontPtr cardFont, Text& statusLine);
    /// Asks for the list and for the player's entry. Answers to earlier requests are dropped.
    void Request();
    void Close();

protected:
    void OnDestroy() override { Close(); }

private:
    struct Row {
        Ref<Node> root;
        Ref<Text> rank;
        Ref<Text> name;
        Ref<Text> score;
        Ref<BeachRankAvatar> avatar;
        int index = -1;
    };

    void OnListReply(const std::string& reply);
    void OnOwnReply(const std::string& reply);
    void CheckCompletion();
    Task<> OfferRetryWhenLate();
    /// Null shows what the save knows.
    void ShowOwn(const RankItem* entry);

    // BeachRankViewLayout.cpp
    Text& AddLabel(Node& parent, std::string name, std::string value, Vec2 size, Vec2 position,
                   float fontSize, Color color) const;
    void BuildOwnCard();
    void ClearList();
    void Render(std::vector<RankItem> list);
    void BuildEmptyNotice();
    void BuildPodium(int place);
    void BuildList();
    Row BuildRow(int number);
    void BindVisible();
    /// The entries below the podium.
    int ListedCount() const;

    std::vector<Row> pool;
    std::vector<RankItem> entries;
    Ref<Node> card;
    BeachUI::FontPtr font;
    Ref<Text> status;
    Ref<Text> myRank;
    Ref<Text> myName;
    Ref<Text> myScore;
    Ref<BeachRankAvatar> myAvatar;
    Ref<BeachRankAvatars> avatars;
    Ref<Node> rankRoot;
    Ref<Node> content;
    Ref<ScrollView> scroll;
    Ref<Button> retry;
    bool closed = false;
    bool rankReceived = false;
    bool myRankReceived = false;
    /// Marks the list as sample data in the status line.
    bool preview = false;
    int generation = 0;
    /// The status line for when both replies are in.
    std::string rankStatus;
    Task<> timeout_;
};

}  // namespace velmoria
