/*
 * Builds the home screen's dock of three tabs and recolours them when another page is chosen. A
 * tap goes to the owner's ShowView; Select changes the looks alone and does not switch the page.
 * Both methods share the map from page id to tab face.
 */
#include "screens/home/BeachMainNavigation.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/home/PortMainUI.h"
#include "shell/skin/BeachPanelGraphic.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {
namespace {

struct Tab {
    const char* page;
    const char* caption;
    float x;
};

constexpr Tab Tabs[] = {{"collect", "收藏", -228}, {"main", "主页", 0}, {"shop", "商店", 228}};
constexpr Vec2 DockSize(710, 165);
constexpr Color SelectedBorder = Color::FromRgb(0xFFF49C);

}  // namespace

void BeachMainNavigation::Build(PortMainUI& owner, const Ref<Node>& tags) {
    // A filled map marks the dock as built, so a second call adds nothing.
    if (!tabs.empty()) return;
    Node& root = owner.GetNode();
    const BeachUI::FontPtr font = BeachUI::Font(root);
    BeachUI::Hide(root, {"bottom"});

    Node& navigation = BeachUI::Bottom(root, "BeachNavigation", DockSize, {0, 87});
    auto& dock = BeachUI::Panel(navigation, "BlueDock", DockSize, {0, 0}, BeachUI::Blue, 37, 6);
    dock.border = 4;
    dock.borderColor = Color::White;

    for (const Tab& tab : Tabs) {
        // The click handler keeps its own copy of the page id but refers to the owner, which must
        // outlive the button.
        const std::string page = tab.page;
        Node& button =
            BeachUI::Button(navigation, "BeachTab_" + page, "", {194, 145}, {tab.x, 0},
                            BeachUI::Blue, font, [&owner, page] { owner.ShowView(page); })
                .GetNode();
        tabs[page] = button.Get<BeachPanelGraphic>();
        if (const Node* tag = tags ? tags->Find(page) : nullptr; tag && tag->ChildCount() > 0) {
            BeachUI::CopyIcon(button, "Icon", tag->Child(0), {88, 88}, {0, 22});
        }
        // Select looks this node up as "Name" and uses it without a null check, so the two names
        // must agree.
        BeachUI::Text(button, "Name", tab.caption, {140, 44}, {0, -44}, 28, Color::White, font);
    }
    Select("main");
}

void BeachMainNavigation::Select(std::string_view id) {
    // White on gold is hard to read without an outline.
    constexpr Color OnGold = Color::FromRgb(0xC47A00);
    constexpr Color OnBlue = Color::FromRgb(0x1573C4);
    // All tabs are repainted, which also clears the previous choice; an id without a tab leaves
    // none highlighted. Unchosen faces are clear and let the blue dock show through.
    for (const auto& [page, face] : tabs) {
        const bool chosen = page == id;
        face->SetColor(chosen ? BeachUI::Gold : Color::Clear);
        face->borderColor = chosen ? SelectedBorder : Color::Clear;
        face->SetMeshDirty();

        Text& caption = *face->GetNode().Find("Name")->Get<Text>();
        caption.SetColor(Color::White);
        caption.SetMaterial(TextMaterial::Outlined(chosen ? OnGold : OnBlue, 0.1f));
    }
}

}  // namespace velmoria
