// The cards that end a level: giving up, the victory and the failure.
#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/flow/VictoryMultipliers.h"
#include "shell/skin/BeachPanelGraphic.h"
#include "shell/skin/BeachPopupSkin.h"

namespace velmoria {
namespace {

using BeachUI::Ink;
using BeachUI::Muted;

// Reaches direct children only and leaves the node itself active, so its own graphic still shows.
void HideChildren(const Node& node) {
    for (Node& child : node.Children()) child.SetActive(false);
}

// The size is left as it is and the node is scaled instead, so everything inside shrinks in
// proportion.
void PlaceScaled(Node* node, Vec2 position, float scale) {
    BeachUI::Position(node, position);
    if (node) node->transform.SetLocalScale(scale);
}

/// Behind the template's nodes.
Node& OutcomeCard(Node& root, std::string name, float height) {
    Node& card =
        BeachUI::Panel(root, std::move(name), {640, height}, {0, 0}, BeachUI::Cream, 44, 10)
            .GetNode();
    card.SetAsFirstSibling();
    return card;
}

void DressReward(Node* layout, int gold) {
    if (!layout) return;
    BeachUI::Position(layout, {95, -175}, Vec2(220, 64));
    // Stops the automatic layout before the icon and the amount are placed by hand, as it could
    // move them again.
    BeachUI::StopLayout(layout);
    BeachUI::Position(layout->Find("jbi"), {-65, 0}, Vec2(65, 56));

    Node* amount = layout->Find("rewardLabel");
    if (!amount) return;
    // The amount is written to the node's own text, so whatever the template put beneath it has to
    // go. A gold of 25 reads "+25".
    HideChildren(*amount);
    BeachUI::Position(amount, {31, 0}, Vec2(135, 57));
    auto* label = amount->Get<Text>();
    BeachUI::CleanText(label, Ink, 36);
    if (label) label->SetText(fmt::format("+{}", gold));
}

void DressMultiplier(Node* bar, const BeachUI::FontPtr& font) {
    if (!bar) return;
    // The bar is switched on here, whatever state the template left it in.
    bar->SetActive(true);
    BeachUI::Position(bar, {0, -276}, Vec2(500, 66));
    BeachUI::HideGraphic(bar);
    if (Node* pointer = bar->Find("local")) {
        BeachUI::HideGraphic(pointer);
        // The arrow is a child of the pointer node, so it follows wherever that node is moved.
        BeachUI::Text(*pointer, "BeachPointer", "▲", {36, 36}, {0, 0}, 30, BeachUI::Gold, font);
    }

    // Centres the row on the bar. With five values the middle index is 2 and the offsets run from
    // -200 to 200, so fields 97 wide stand 3 units apart within the bar's 500.
    constexpr int Middle = VictoryMultipliers.size() / 2;
    for (int i = 0; i < std::ssize(VictoryMultipliers); ++i) {
        auto& field = BeachUI::Panel(*bar, fmt::format("BeachMultiplier{}", i), {97, 62},
                                     {100 * (i - Middle), 0},
                                     i == Middle ? BeachUI::Gold : BeachUI::Blue, 15, 3);
        field.borderColor = Color::White;
        BeachUI::Text(field.GetNode(), "Value", fmt::format("×{}", VictoryMultipliers[i]), {90, 52},
                      {0, 0}, 30, Color::White, font);
    }
}

}  // namespace

// Replaces the whole content by one card. The template's nodes are only hidden, because the new
// buttons forward to them and the loss icons are copied from them.
void BeachPopupSkin::BuildExit(Node& root, const FontPtr& font, const PortPopupArgs& args) {
    // Has to precede the card, which is a child of the same root and would be hidden with the
    // rest.
    HideChildren(root);
    Node& card = BeachUI::Panel(root, "BeachExitCard", {630, 690}, {0, 40}, BeachUI::Cream, 42, 10)
                     .GetNode();
    BeachUI::Text(card, "Title", "退出关卡", {440, 70}, {0, 265}, 45, Ink, font);
    BeachUI::Button(card, "BeachExitClose", "×", {62, 62}, {262, 284}, BeachUI::Gold, font,
                    BeachUI::Forward(root.Find("closeBtn")), 36);

    auto& progress = BeachUI::Panel(card, "Progress", {286, 46}, {0, 190}, BeachUI::Sand, 23, 0);
    progress.border = 0;
    // Rounds down, so that an unfinished level does not claim to be complete: 0.996 shows as 99%.
    BeachUI::Text(progress.GetNode(), "Value",
                  fmt::format("关卡进度 {}%", FloorToInt(args.progress * 100)), {268, 42}, {0, 0},
                  25, Ink, font);
    BeachUI::Text(card, "Question", "确定要退出本关吗？", {540, 56}, {0, 120}, 34, Ink, font);
    BeachUI::Text(card, "Warning", "退出后，本关进度不会保留", {550, 42}, {0, 70}, 25, Muted, font);

    auto& losses = BeachUI::Panel(card, "Losses", {548, 178}, {0, -62}, Color::White, 26, 0);
    losses.border = 1;
    // Decides between two tiles and one. Two tiles 250 wide at -134 and 134 leave a gap of 18
    // between them, and a single one moves to the middle.
    const bool losesStamina = PortUIFlow::NeedsStamina();
    if (losesStamina) {
        ExitLoss(losses.GetNode(), "Stamina", root.Find("content/1/layout/hx"), "体力不返还", "1",
                 -134, font);
    }
    ExitLoss(losses.GetNode(), "Reward", root.Find("content/1/layout/hx-001"), "放弃本关奖励",
             std::to_string(args.gold), losesStamina ? 134 : 0, font);

    BeachUI::Button(card, "BeachGiveUpButton", "认输", {234, 94}, {-150, -239}, BeachUI::Sand, font,
                    BeachUI::Forward(root.Find("exitBtn")), 31);
    BeachUI::Button(card, "BeachKeepPlayingButton", "继续游戏", {282, 94}, {121, -239},
                    BeachUI::Green, font, BeachUI::Forward(root.Find("continueBtn")), 33);
}

// One tile of the losses: the caption runs along the top, with the icon at the left and the value
// at the right below it.
void BeachPopupSkin::ExitLoss(Node& parent, std::string name, const Ref<Node>& picture,
                              std::string caption, std::string value, float x,
                              const FontPtr& font) {
    Node& tile = BeachUI::Rect(parent, std::move(name), {250, 160}, {x, 0});
    BeachUI::Text(tile, "Caption", std::move(caption), {248, 40}, {0, 48}, 23, Muted, font);
    BeachUI::CopyIcon(tile, "Icon", picture, {77, 80}, {-40, -16});
    BeachUI::Text(tile, "Value", std::move(value), {100, 60}, {50, -16}, 36, Ink, font);
}

void BeachPopupSkin::BuildVictory(Node& root, const FontPtr& font, int gold) {
    BeachUI::Hide(root, {"shang", "settlement_gxtg", "settlement_bgjl", "infoBar", "winingStreak",
                         "btnLayout/nextBtn/lians"});
    // The card is centred on the root, so positions inside it and those of the template's nodes
    // below can be compared directly.
    Node& card = OutcomeCard(root, "BeachVictoryCard", 1010);
    BeachUI::Text(card, "Title", "沙画完成！", {500, 80}, {0, 411}, 52, Ink, font);
    BeachUI::Text(card, "Subtitle", "又收藏了一份海边的快乐", {520, 45}, {0, 346}, 23, Muted, font);
    // Shares its centre, {0, 122}, with the "collect" node placed below, so the frame surrounds
    // that node. Move both together.
    BeachUI::Panel(card, "ArtworkFrame", {378, 378}, {0, 122}, Color::White, 26, 6);
    BeachUI::Text(card, "RewardTitle", "本关奖励", {200, 35}, {-141, -175}, 24, Muted, font);

    PlaceScaled(root.Find("collect"), {0, 122}, 0.88f);
    DressReward(root.Find("rewardLayout"), gold);
    DressMultiplier(root.Find("multiplier"), font);

    BeachUI::Position(root.Find("btnLayout"), {0, -405});
    // Comes before the two buttons are placed, so that the layout does not set them back. At 280
    // wide and 154 either side of the middle they leave a gap of 28.
    BeachUI::StopLayout(root.Find("btnLayout"));
    // Also turns the label white again, after the general recolouring gave it ink.
    ResizeAction(root.Find("btnLayout/videoBtn"), {-154, 0}, {280, 98}, 30);
    ResizeAction(root.Find("btnLayout/nextBtn"), {154, 0}, {280, 98}, 31);
    BeachUI::Position(root.Find("btnLayout/videoBtn/ad"), {-112, 0}, Vec2(39, 40));
    BeachUI::Position(root.Find("btnLayout/videoBtn/layout"), {18, 0});

    // The template's own button is kept as the close button, and moves to the upper left corner of
    // the card.
    BeachUI::Position(root.Find("backBtn"), {-268, 442}, Vec2(60, 60));
    ReplaceClose(root.Find("backBtn"), font);
}

void BeachPopupSkin::BuildFailure(Node& root, const FontPtr& font) {
    BeachUI::Hide(root, {"settlement_yxjs", "infoBar"});
    Node& card = OutcomeCard(root, "BeachFailureCard", 990);
    BeachUI::Text(card, "Title", "再试一次吧", {520, 80}, {0, 394}, 48, Ink, font);
    BeachUI::Text(card, "Subtitle", "换个顺序，让小桶各得其所", {540, 45}, {0, 322}, 23, Muted,
                  font);

    PlaceScaled(root.Find("tonzir"), {0, -25}, 0.78f);
    BeachUI::Position(root.Find("progressBar"), {0, -205});
    ResizeAction(root.Find("restartBtn"), {0, -290}, {438, 100}, 34);

    // Serves twice: the wide home button forwards to it, and it stays visible itself as the close
    // button in the corner. Both therefore lead to the same handler.
    Node* back = root.Find("backBtn");
    BeachUI::Button(root, "BeachFailureHomeButton", "返回主页", {438, 84}, {0, -406}, BeachUI::Sand,
                    font, BeachUI::Forward(back), 30);
    BeachUI::Position(back, {-270, 429}, Vec2(60, 60));
    ReplaceClose(back, font);
}

}  // namespace velmoria
