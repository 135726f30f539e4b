// The widgets of BeachRankView.
#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/social/BeachRankAvatar.h"
#include "screens/social/BeachRankAvatars.h"
#include "screens/social/BeachRankView.h"
#include "shell/skin/BeachHomeUI.h"
#include "shell/skin/BeachPanelGraphic.h"

namespace velmoria {
namespace {

using BeachUI::Blue;
using BeachUI::Ink;

// Text too long for its label shrinks to this share of its size before it is cut with an ellipsis:
// size 25 goes down to 18.
constexpr float SmallestFontShare = 0.72f;
constexpr Color OwnCardColor = Color::FromBytes(217, 245, 255);
constexpr Color EvenRowColor = Color::FromBytes(237, 248, 255);
constexpr Vec2 ListSize(586, 386);
constexpr Vec2 RowSize(574, 84);
constexpr Vec2 TopCentre(0.5f, 1);

// One block of the podium. `placeY` and `avatarY` are positions inside the block.
struct Step {
    float height;
    Vec2 position;
    Color color;
    float placeY;
    float avatarSize;
    float avatarY;
};

// Indexed by place in the sorted list: first in the middle, second on the left, third on the
// right. The blocks stand on one line, as 194 - 276 / 2 and 180 - 248 / 2 both give 56.
constexpr Step Podium[] = {
    {276, {0, 194}, Color::FromBytes(255, 233, 106), 112, 90, 35},
    {248, {-195, 180}, Color::FromBytes(209, 239, 255), 98, 80, 29},
    {248, {195, 180}, Color::FromBytes(255, 218, 172), 98, 80, 29},
};
// Also the offset from a list row to its entry.
constexpr int PodiumPlaces = std::ssize(Podium);

Text& AlignLeft(Text& label) {
    label.SetAlignment(TextAlignment::Left);
    return label;
}

}  // namespace

Text& BeachRankView::AddLabel(Node& parent, std::string name, std::string value, Vec2 size,
                              Vec2 position, float fontSize, Color color) const {
    Text& label = BeachUI::Text(parent, std::move(name), std::move(value), size, position, fontSize,
                                color, font);
    // Player names are shown through these labels, so markup in a name must appear as plain
    // characters.
    label.SetRichText(false);
    label.SetAutoSize(fontSize * SmallestFontShare, fontSize);
    label.SetOverflow(TextOverflow::Ellipsis);
    return label;
}

// Hangs on the card and not on `rankRoot`, so it outlives each rebuilding of the list. The labels
// start empty and ShowOwn fills them.
void BeachRankView::BuildOwnCard() {
    Node& own =
        BeachUI::Panel(*card, "MyRankCard", {582, 106}, {0, -419}, OwnCardColor, 26, 6).GetNode();
    myRank = AddLabel(own, "MyRank", "", {64, 52}, {-246, 0}, 26, Blue);
    myAvatar = BeachRankAvatar::Create(own, *avatars, 76, {-172, 0});
    myName = AlignLeft(AddLabel(own, "Name", "", {202, 44}, {-24, 11}, 25, Ink));
    AlignLeft(AddLabel(own, "Me", "我的排名", {202, 28}, {-24, -23}, 18, BeachUI::Muted));
    myScore = AddLabel(own, "Score", "", {156, 52}, {198, 0}, 26, Ink);
}

void BeachRankView::ClearList() {
    if (rankRoot) {
        // Hiding takes the old list off the screen whenever the destruction itself happens.
        rankRoot->SetActive(false);
        rankRoot->Destroy();
    }
    // The rows, the content and the scroll view all belong to the root just destroyed, so no
    // reference may stay. With an empty pool BindVisible returns at once.
    pool.clear();
    content = nullptr;
    scroll = nullptr;
}

void BeachRankView::Render(std::vector<RankItem> list) {
    // The entries are replaced first, because the podium, the row count and the rows are all read
    // from them.
    entries = std::move(list);
    ClearList();
    rankRoot = BeachUI::Stretch(*card, "RankContent");
    if (entries.empty()) return BuildEmptyNotice();
    // With fewer than three entries only the first blocks are built.
    for (int place = 0; place < PodiumPlaces && place < std::ssize(entries); ++place) {
        BuildPodium(place);
    }
    BuildList();
}

void BeachRankView::BuildEmptyNotice() {
    AddLabel(*rankRoot, "EmptyRank", "完成关卡，向榜首出发！", {565, 90}, {0, 65}, 31, Ink);
    BeachHomeUI::Icon(*rankRoot, "EmptyPodium", "Assets/Addressables/BeachUI/empty-podium.png",
                      {400, 200}, {0, 220});
    BeachHomeUI::Icon(*rankRoot, "Mascot", "Assets/Addressables/BeachUI/mascot.png", {340, 340},
                      {0, -160});
}

void BeachRankView::BuildPodium(int place) {
    const Step& step = Podium[place];
    const RankItem& entry = entries[place];
    Node& node = BeachUI::Panel(*rankRoot, "Podium" + std::to_string(place), {174, step.height},
                                step.position, step.color, 26, 5)
                     .GetNode();
    AddLabel(node, "Place", RankNumber(entry.rank), {142, 48}, {0, step.placeY}, 35, Blue);
    BeachRankAvatar::Create(node, *avatars, step.avatarSize, {0, step.avatarY}).Bind(&entry);
    AddLabel(node, "Name", DisplayName(entry), {160, 38}, {0, -39}, 23, Ink);
    AddLabel(node, "Score", ScoreText(entry.score), {162, 40}, {0, -84}, 25, Ink);
}

void BeachRankView::BuildList() {
    Node& view = BeachUI::Rect(*rankRoot, "RankScroll", ListSize, {0, -153});
    view.Add<Image>().SetColor(Color::Clear);
    view.Add<RectMask>();
    // As tall as all the listed rows together, though only a few exist: 50 entries below the
    // podium give 4500 units. This lets the scroll range match the whole list.
    content = BeachUI::Top(view, "Content", {ListSize.x, RowPitch * ListedCount()}, {0, 0});
    content->rect.SetPivot(TopCentre);

    scroll = view.Add<ScrollView>();
    scroll->content = content;
    scroll->movement = ScrollView::Movement::Clamped;
    scroll->scrollSensitivity = 40;
    scroll->onValueChanged.Subscribe(*this, [this](Vec2) { BindVisible(); });

    // 386 / 90 rounds up to 5 rows, and two spare ones cover the rows partly in view at the edges,
    // which makes 7.
    const int mostRows = static_cast<int>(std::ceil(ListSize.y / RowPitch)) + 2;
    for (int k = 0; k < std::min(ListedCount(), mostRows); ++k) pool.push_back(BuildRow(k));
    // Fills the rows for the starting position, without waiting for a scroll event.
    BindVisible();
}

// Makes an empty row whose index stays -1. That matches no entry, so the first BindVisible fills
// it.
BeachRankView::Row BeachRankView::BuildRow(int number) {
    auto& panel = BeachUI::Panel(*content, "RankRow" + std::to_string(number), RowSize, {0, 0},
                                 Color::White, 20, 0);
    panel.border = 1;
    Node& node = panel.GetNode();
    // Anchored to the top of the content, so a row's position depends only on its index.
    node.rect.SetAnchor(TopCentre);
    return {.root = node,
            .rank = AddLabel(node, "Rank", "", {64, 48}, {-247, 0}, 27, Blue),
            .name = AlignLeft(AddLabel(node, "Name", "", {206, 48}, {-24, 0}, 24, Ink)),
            .score = AddLabel(node, "Score", "", {150, 48}, {197, 0}, 24, Ink),
            .avatar = BeachRankAvatar::Create(node, *avatars, 64, {-178, 0})};
}

// Moves the few rows to the entries now in view. It runs on each scroll event, and rows that
// already show the right entry are left alone.
void BeachRankView::BindVisible() {
    if (!content || pool.empty()) return;
    const int rows = static_cast<int>(pool.size());
    const int top = static_cast<int>(std::floor(content->rect.AnchoredPosition().y / RowPitch));
    // Starts one row above the view. Scrolled by 400, `top` is 4 and `first` is 3, so 7 rows show
    // 3 to 9. The upper bound is never negative, as the pool holds no more rows than there are
    // listed entries.
    const int first = std::clamp(top - 1, 0, ListedCount() - rows);

    for (int i = first; i < first + rows; ++i) {
        // The remainder gives each entry a fixed row. When `first` goes from 3 to 4 with 7 rows,
        // entry 10 takes over row 3, which entry 3 has just left, and the other six stay.
        Row& row = pool[i % rows];
        if (row.index == i) continue;
        row.index = i;
        // Row 0 shows the fourth entry, after the three on the podium.
        const RankItem& entry = entries[i + PodiumPlaces];
        // Half the row's height is added because the position is that of its centre: row 2 lies at
        // -180 - 42 = -222. Rows of 84 at a pitch of 90 leave gaps of 6.
        row.root->rect.SetAnchoredPosition({0, -RowPitch * i - RowSize.y / 2});
        row.root->Get<Graphic>()->SetColor(i % 2 == 0 ? EvenRowColor : Color::White);
        row.rank->SetText(RankNumber(entry.rank));
        row.name->SetText(DisplayName(entry));
        row.score->SetText(ScoreText(entry.score));
        row.avatar->Bind(&entry);
    }
}

int BeachRankView::ListedCount() const {
    // One or two entries would otherwise give a negative count, and with it a negative content
    // height.
    return std::max(0, static_cast<int>(entries.size()) - PodiumPlaces);
}

}  // namespace velmoria
