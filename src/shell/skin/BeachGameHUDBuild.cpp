// Hides the template's own dress and builds the beach one in its place.
#include <array>

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/skin/BeachBackground.h"
#include "shell/skin/BeachGameHUD.h"
#include "shell/skin/BeachPanelGraphic.h"
#include "shell/skin/BeachSafeAreaOffset.h"

namespace velmoria {
namespace {

using BeachUI::Blue, BeachUI::Cream, BeachUI::Gold, BeachUI::Ink;

constexpr std::string_view SpriteFolder = "Assets/Addressables/Pelora/Raw/uiSprites/game/";
// Below this level the prop bar is built all the same, but left inactive.
constexpr int FirstLevelWithProps = 3;
constexpr float CounterFontSize = 27;

// `name` is the button's key in the view's binding. `picture` is both the name of the child that
// shows the sprite and the beginning of the sprite's file name. `x` is the button's centre in the
// bar.
struct PropButton {
    std::string_view name;
    std::string_view picture;
    float x;
};

// The buttons are 120 wide and 155 apart, which leaves gaps of 35. The outer ones end at 155 + 60
// = 215, exactly half the bar's width of 430.
constexpr std::array<PropButton, 3> props{
    {{"remove", "zt", -155}, {"refresh", "sx", 0}, {"magnet", "ct", 155}}};

void PlaceProp(Node& button, const PropButton& prop) {
    BeachUI::Position(button, {prop.x, 0}, Vec2(120, 120));
    PortSpriteBinding::Set(button.Find(prop.picture),
                           fmt::format("{}{}1.png", SpriteFolder, prop.picture));
    // Later siblings are drawn on top, so the picture cannot cover the hint.
    if (Node* hint = button.Find("hint")) hint->SetAsLastSibling();
}

}  // namespace

// The order matters: `BuildProgress` and `AdoptCombo` put their nodes into the header, so
// `BuildHeader` has to run before them.
void BeachGameHUD::Build(int level) {
    const BeachUI::FontPtr font = BeachUI::Font(GetNode());
    // These nodes are hidden but stay in the tree, because `BuildHeader` still looks up
    // "top/shezhi" to forward presses to it.
    BeachUI::Hide(GetNode(),
                  {"ui3d/bg", "ui3d/targetController/di", "ui3d/targetController/ding",
                   "top/levelInfo", "top/shezhi", "top/comboScoreController/star", "bottom/dik"});
    BeachBackground::Add(GetNode(), fmt::format("{}bg1.jpg", SpriteFolder));
    BuildBoard();
    BuildHeader(level, font);
    BuildProgress(font);
    AdoptCombo();
    BuildPropBar(level);
    SkinCounters(font);
    BuildPrompt(font);
}

void BeachGameHUD::BuildBoard() {
    boardTarget = GetNode().Find("ui3d/targetController");
    // `boardTarget` then stays null, and `FitBoard` returns at once.
    if (!boardTarget) return;
    boardLayoutParent = boardTarget->Parent();
    // 310 is also where `FitBoard` puts the centre at full scale: 32 + 556 / 2.
    BeachUI::Position(boardTarget, {0, BoardCenterY});
    auto& frame =
        BeachUI::Panel(*boardTarget, "BeachSandFrame", Vec2(BoardFrameSize), {0, 0}, Cream, 22, 8);
    frame.border = 5;
    frame.borderColor = Blue;
    // The panel is filled, so it has to lie behind the board's other children.
    frame.GetNode().SetAsFirstSibling();
}

void BeachGameHUD::BuildHeader(int level, const BeachUI::FontPtr& font) {
    header = BeachUI::Top(GetNode(), "BeachGameHeader", {750, 104}, {0, -43});
    BeachSafeAreaOffset::Add(*header, true);
    BeachUI::SettingsButton(*header, "BeachPauseButton", {-304, 0}, font,
                            BeachUI::Forward(GetNode().Find("top/shezhi")));

    Node& levelBadge =
        BeachUI::Panel(*header, "LevelBadge", {244, 54}, {-56, 6}, Cream, 24, 3).GetNode();
    BeachUI::Text(levelBadge, "Level", fmt::format("第 {} 关", level), {230, 44}, {0, 0}, 28, Ink,
                  font);

    Node& scoreBadge =
        BeachUI::Panel(*header, "ScoreBadge", {222, 54}, {207, 6}, Cream, 24, 3).GetNode();
    BeachUI::Text(scoreBadge, "Star", "★", {44, 43}, {-78, 1}, 34, Gold, font);
    // The "0" stands only until `Apply` calls `Refresh`, right after the build.
    score = BeachUI::Text(scoreBadge, "Score", "0", {162, 43}, {23, 1}, 26, Ink, font);
}

void BeachGameHUD::BuildProgress(const BeachUI::FontPtr& font) {
    auto& track = BeachUI::Panel(*header, "ProgressTrack", {381, 15}, {-28, -52}, Cream, 7, 0);
    track.border = 1;
    auto& bar = BeachUI::Panel(track.GetNode(), "ProgressFill", {0, 9}, {3, 0}, Blue, 4, 0);
    bar.border = 0;
    fill = bar.GetNode();
    // With anchor and pivot at the left edge, the bar grows to the right alone when `Refresh` sets
    // its width.
    fill->rect.SetAnchor({0, 0.5f});
    fill->rect.SetPivot({0, 0.5f});
    percent = BeachUI::Text(*header, "ProgressPercent", "0%", {68, 30}, {207, -52}, 18, Ink, font);
}

void BeachGameHUD::AdoptCombo() {
    Node* combo = GetNode().Find("top/comboScoreController");
    if (!combo) return;
    // As a child of the header the combo shares its safe area offset, and disappears with it while
    // a prop is being aimed.
    combo->SetParent(header.Get());
    BeachUI::Position(combo, {0, ComboY});
    if (Node* box = PortUIBinding::Node(combo, "comboRoot", {"combo"})) {
        // Only y is reset; x stays as the template has it.
        box->rect.SetAnchoredPosition({box->rect.AnchoredPosition().x, 0});
        box->transform.SetLocalScale(0.55f);
    }
}

void BeachGameHUD::BuildPropBar(int level) {
    constexpr Vec2 BarSize{430, 120};
    Node& root = GetNode();
    Node& controls = BeachUI::Bottom(root, "BeachPropControls", BarSize, {0, 72});
    BeachSafeAreaOffset::Add(controls, false);
    Node* bar = PortUIBinding::Node(root, "propsRoot");
    if (!bar) return;
    // The bar moves into the new node so that it takes part in that node's safe area offset.
    bar->SetParent(&controls);
    BeachUI::Position(bar, {0, 0}, BarSize);
    // The 120 wide buttons appear 112 wide, and the bar of 430 about 401.
    bar->transform.SetLocalScale(14.0f / 15);
    // The layout has to stop before the buttons are placed, or it could move them again.
    BeachUI::StopLayout(bar);
    for (const PropButton& prop : props) {
        if (Node* button = PortUIBinding::Node(root, prop.name)) PlaceProp(*button, prop);
    }
    bar->SetActive(level >= FirstLevelWithProps);
}

void BeachGameHUD::SkinCounters(const BeachUI::FontPtr& font) {
    BeachUI::CleanText(PortUIBinding::GetOrChild<Text>(PortUIBinding::Node(GetNode(), "keyLabel")),
                       Ink, CounterFontSize);
    slot = PortUIBinding::Node(GetNode(), "unlockSlot");
    // Without a slot button `slotPlus` stays null, which `Refresh` checks, and the prompt falls
    // back to its default height.
    if (!slot) return;
    BeachUI::SkinButton(slot, Cream);
    BeachUI::HideGraphic(slot->Find("full"));
    for (Text* label : slot->GetAllInChildren<Text>()) {
        BeachUI::CleanText(label, Ink, CounterFontSize);
    }
    // Added after the loop over the slot's labels, which would otherwise give the plus sign their
    // colour and size.
    slotPlus = BeachUI::Text(*slot, "BeachSlotPlus", "+", {45, 45}, {48, 0}, 33, Blue, font);
}

// The bubble is built without text and at the origin, then hidden. `SetPropSelection` fills in the
// instruction, the pointer's direction and the position before it can be seen.
void BeachGameHUD::BuildPrompt(const BeachUI::FontPtr& font) {
    propBubble = BeachUI::Panel(GetNode(), "BeachPropPrompt", {580, 110}, {0, 0},
                                Color::FromRgb(0xFFFBE7), 25, 4);
    propBubble->bevel = false;
    propBubble->border = 2;
    propBubble->borderColor = Color::FromRgb(0xC7B380);
    propBubble->pointerHeight = 23;
    propPrompt = propBubble->GetNode();
    propPromptText = BeachUI::Text(*propPrompt, "Instruction", "", {550, 70}, {0, 0}, 30,
                                   Color::FromRgb(0x6F5443), font);
    propPrompt->SetActive(false);
}

}  // namespace velmoria
