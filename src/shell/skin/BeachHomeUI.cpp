/*
 * Attaches one skin component to a page's root, builds new nodes over the template, and then
 * rewrites the main page's stamina, clock and coin texts about once a second. The type string
 * chooses between the main page and the library header, and Apply ends with a Refresh that fills
 * the texts. New buttons do none of the template's work themselves: they forward to its start and
 * settings buttons, which is why those must stay in the tree even when they are hidden.
 */
#include "shell/skin/BeachHomeUI.h"

#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/PeloraImage.h"
#include "framework/ui/UIMgr.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/flow/StaminaDisplay.h"
#include "shell/skin/BeachBackground.h"
#include "shell/skin/BeachPanelGraphic.h"
#include "shell/skin/BeachSafeAreaOffset.h"

namespace velmoria {
namespace {

using BeachUI::Blue;
using BeachUI::Cream;
using BeachUI::FontPtr;
using BeachUI::Gold;
using BeachUI::Ink;
using BeachUI::Muted;
using BeachUI::Panel;

// The button gets an empty caption of its own. The visible one is a separate text set low in the
// 120 unit height, which leaves the upper part free for the drawing that the caller adds to the
// returned node.
Node& SocialEntry(Node& home, std::string name, std::string caption, float x, UIID view,
                  const FontPtr& font) {
    Node& entry =
        BeachUI::Button(home, std::move(name), "", {114, 120}, {x, 356}, Blue, font, [view] {
            // The view id is captured by value, because the click comes long after this call has
            // returned.
            UIMgr::Instance()->OpenView(view);
        }).GetNode();
    BeachUI::Text(entry, "Name", std::move(caption), {116, 36}, {0, -35}, 23, Color::White, font);
    return entry;
}

// The parts overlap so that they read as one shape: the cup spans heights 8 to 46, the stem -12 to
// 14 and the base -13 to -1.
void DrawTrophy(Node& entry, const FontPtr& font) {
    auto& cup = Panel(entry, "Cup", {57, 38}, {0, 27}, Gold, 18, 3);
    cup.borderColor = Color::FromRgb(0xFFE66C);
    BeachUI::Text(cup.GetNode(), "Star", "★", {32, 33}, {0, 0}, 24, Color::White, font);
    // A border is cut from both sides of the face, so one of 3 units would leave only 7 of the
    // stem's 13 in gold.
    Panel(entry, "Stem", {13, 26}, {0, 1}, Gold, 4, 0).border = 0;
    Panel(entry, "Base", {44, 12}, {0, -7}, Gold, 5, 2).border = 0;
}

void DrawCalendar(Node& entry, const FontPtr& font) {
    auto& calendar = Panel(entry, "Calendar", {61, 59}, {0, 20}, Color::White, 10, 3);
    calendar.borderColor = Gold;
    Panel(calendar.GetNode(), "CalendarTop", {61, 13}, {0, 23}, Gold, 6, 0).border = 0;
    BeachUI::Text(calendar.GetNode(), "Day", "7", {48, 47}, {0, -3}, 34, Blue, font);
}

void AddStartButton(Node& home, std::function<void()> start, const FontPtr& font) {
    Node& actions = BeachUI::Bottom(home, "HomeActions", {640, 244}, {0, 331});
    Node& button = BeachUI::Button(actions, "BeachStartButton", "开始游戏", {448, 131}, {0, 0},
                                   BeachUI::Green, font, std::move(start), 46)
                       .GetNode();
    button.Get<BeachPanelGraphic>()->radius = 43;
    // The lookup takes a text from the button's subtree, so the button must have been given its
    // caption first.
    button.GetInChildren<Text>()->SetMaterial(
        TextMaterial::Outlined(Color::FromRgb(0x319E08), 0.16f));
}

}  // namespace

void BeachHomeUI::Apply(Node& root, std::string_view type) {
    // The component is its own marker: a second call on the same root finds it and builds nothing
    // twice.
    if (root.Get<BeachHomeUI>()) return;
    auto& skin = root.Add<BeachHomeUI>();
    const FontPtr font = BeachUI::Font(root);
    // Set before Refresh, which leaves the texts alone unless this is true. Any type other than
    // "main" is built as a library page.
    skin.main = type == "main";
    if (skin.main) {
        skin.BuildMain(font);
    } else {
        skin.BuildLibrary(type, font);
    }
    skin.Refresh();
}

Image& BeachHomeUI::Icon(Node& parent, std::string name, std::string address, Vec2 size, Vec2 pos) {
    Node& node = BeachUI::Rect(parent, std::move(name), size, pos);
    auto& image = node.Add<PeloraImage>();
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    PortSpriteBinding::Set(node, std::move(address));
    return image;
}

void BeachHomeUI::BuildMain(const FontPtr& font) {
    Node& root = GetNode();
    // Runs before the background and the home node are added, since it would switch those off as
    // well.
    for (Node& child : root.Children()) child.SetActive(child.name == "levelItemRoot");
    BeachBackground::Add(root, BeachUI::BackgroundAddress);

    Node& home = BeachUI::Stretch(root, "BeachHome");
    BuildStatusBar(home, font);
    DrawTrophy(SocialEntry(home, "BeachRankButton", "排行榜", -280, UIID::PanelRank, font), font);
    DrawCalendar(SocialEntry(home, "BeachSignButton", "签到", 280, UIID::PanelDailySign, font),
                 font);
    AddStartButton(home, BeachUI::Forward(PortUIBinding::Node(root, "startBtn")), font);
}

void BeachHomeUI::BuildStatusBar(Node& home, const FontPtr& font) {
    const std::string items = PortConfig::Raw + "uiSprites/items/";
    Node& bar = BeachUI::Top(home, "BeachStatusBar", {690, 78}, {0, -67});
    BeachSafeAreaOffset::Add(bar, true);

    auto& staminaFace = Panel(bar, "StaminaPill", {230, 66}, {-212, 0}, Cream, 31, 4);
    Node& staminaPill = staminaFace.GetNode();
    // The icon takes no pointer hits, so a tap on the heart still belongs to the pill around it.
    Icon(staminaPill, "HeartIcon", items + "tili.png", {49, 49}, {-81, 0});
    // The three texts start empty and are kept in the fields, through which Refresh fills them.
    stamina = BeachUI::Text(staminaPill, "Stamina", "", {54, 50}, {-28, 0}, 30, Ink, font);
    clock = BeachUI::Text(staminaPill, "Clock", "", {104, 36}, {52, 0}, 20, Muted, font);
    // The pill's face has to receive hits, because the refill button is added to this same node.
    staminaFace.raycastTarget = true;
    auto& refill = staminaPill.Add<Button>();
    refill.SetTargetGraphic(&staminaFace);
    refill.onClick.Subscribe(StaminaDisplay::OfferRefill);

    Node& coinPill = Panel(bar, "CoinPill", {212, 66}, {25, 0}, Cream, 31, 4).GetNode();
    Icon(coinPill, "CoinIcon", items + "jbi.png", {57, 53}, {-64, 0});
    gold = BeachUI::Text(coinPill, "Coins", "", {140, 50}, {30, 0}, 29, Ink, font);

    BeachUI::SettingsButton(bar, "BeachSettingsButton", {284, 0}, font,
                            BeachUI::Forward(PortUIBinding::Node(GetNode(), "settingBtn")));
}

void BeachHomeUI::BuildLibrary(std::string_view type, const FontPtr& font) {
    Node& root = GetNode();
    const bool collection = type == "collect";
    BeachUI::Hide(root, {"bg", "top", "zz"});
    BeachBackground::Add(root, BeachUI::BackgroundAddress);

    Node& header = BeachUI::Top(root, "BeachLibraryHeader", {750, 250}, {0, -110});
    Panel(header, "HeaderCard", {696, 176}, {0, -28}, Cream, 32, 6);
    BeachUI::Text(header, "PageTitle", collection ? "沙画收藏" : "海边小铺", {450, 62}, {0, 6}, 43,
                  Ink, font);

    if (Node* label = root.Find(collection ? "top/progressLabel" : "top/timeLabel")) {
        // The label leaves "top", which was hidden above and would hide it too. It is positioned
        // only afterwards, as its coordinates are then those of the header.
        label->SetParent(&header);
        BeachUI::Position(label, {collection ? 0 : 76, -59}, Vec2(490, 40));
        BeachUI::CleanText(label->Get<Text>(), Muted, 24);
        // The countdown caption is for the shop alone, and the label's shift of 76 to the right
        // makes room for it.
        if (type == "shop") {
            BeachUI::Text(header, "RefreshCaption", "上新倒计时", {170, 40}, {-95, -59}, 23, Muted,
                          font);
        }
    }

    const Ref<Node> refresh = root.Find("refreshBtn");
    BeachUI::Position(refresh, {0, -410}, Vec2(380, 104));
    BeachUI::SkinButton(refresh, Blue);
}

void BeachHomeUI::Update() {
    // Unscaled time keeps the texts running even while the game's time scale is zero.
    if (Time::UnscaledNow() >= nextUpdate) Refresh();
}

void BeachHomeUI::Refresh() {
    // Set before the early return, so that library pages also come here only once a second. It
    // counts from now and not from the missed deadline: a refresh due at 10 that happens at 10.4
    // is next due at 11.4, with no burst to catch up.
    nextUpdate = Time::UnscaledNow() + 1;
    // The one test of the stamina text stands for all three, since BuildStatusBar sets them
    // together.
    if (!main || !stamina) return;
    // Comes before the reads below, so that they see the stamina it leaves behind.
    PortUIFlow::RefreshStamina();
    const bool unlimited = User().IsUnlimitedStamina();
    stamina->SetText(unlimited ? "∞" : std::to_string(User().Sand().stamina));
    gold->SetText(std::to_string(User().Gold()));
    clock->SetText(unlimited ? "无限体力" : StaminaDisplay::RecoveryClock());
}

}  // namespace velmoria
