/*
 * Chooses a dialog's dress by the owner's uid. The exit and the settings go straight to their own
 * builders, while the others are first recoloured throughout, after which the victory and the
 * failure get their cards and the rest get new frames. The helpers change the template's nodes in
 * place.
 */
#include "shell/skin/BeachPopupSkin.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "shell/flow/PortPopupArgs.h"
#include "shell/skin/BeachPanelGraphic.h"

namespace velmoria {
namespace {

constexpr const char* MarkerName = "BeachPopupApplied";
constexpr Color Backdrop = Color::FromBytes(24, 71, 80, 205);
constexpr Color InnerCard = Color::FromRgb(0xFFFCEF);

bool Closes(const Node& button) {
    return button.name == "closeBtn" || button.name == "backBtn";
}

Color FaceOf(const Node& button) {
    // The name is lowered first, so "exitBtn" and "ExitBtn" both get the cream face.
    if (Closes(button) || ToLower(button.name).find("exit") != std::string::npos) {
        return BeachUI::Cream;
    }
    return button.name == "videoBtn" ? BeachUI::Blue : BeachUI::Green;
}

void Recolor(Node& root) {
    for (Text* label : root.GetAllInChildren<Text>()) {
        BeachUI::CleanText(label, BeachUI::Ink);
        label->SetTagColors(false);
    }
    for (const Button* button : root.GetAllInChildren<Button>()) {
        BeachUI::SkinButton(button->GetNode(), FaceOf(button->GetNode()));
    }
}

void ReplaceFrame(Node* frame, Color color, float radius, float depth, float border) {
    if (!frame) return;
    // Only the frame's own graphic is hidden. The node must stay active, because the new card
    // becomes its child.
    BeachUI::HideGraphic(frame);
    auto& card =
        BeachUI::Panel(*frame, "BeachCard", frame->rect.Size(), {0, 0}, color, radius, depth);
    card.border = border;
    // Puts the card behind the frame's other children, which it would otherwise cover.
    card.GetNode().SetAsFirstSibling();
}

}  // namespace

void BeachPopupSkin::Apply(BaseUI& owner, const PortPopupArgs& args) {
    Node& view = owner.GetNode();
    Node* root = view.Find("PopupContent");
    if (!root || root->Find(MarkerName)) return;
    const FontPtr font = BeachUI::Font(view);
    // An empty node that marks the content as dressed. The test above finds it on a second call
    // and returns.
    BeachUI::Rect(*root, MarkerName, {0, 0}, {0, 0});
    if (const Node* background = view.Find("PopupBackground")) {
        if (auto* image = background->Get<Image>()) image->SetColor(Backdrop);
    }

    if (owner.uid == UIID::PanelExitLevel) return BuildExit(*root, font, args);
    if (owner.uid == UIID::PanelSettings) return BuildSettings(view, *root, font, args.isMain);
    // Must come before the victory and failure builders: they turn their action labels white, and
    // this would ink them over and reskin the buttons they add.
    Recolor(*root);
    if (owner.uid == UIID::PanelFailure) return BuildFailure(*root, font);
    if (owner.uid == UIID::PanelVictory) return BuildVictory(*root, font, args.gold);
    DressFrames(*root, font);
}

void BeachPopupSkin::DressFrames(Node& root, const FontPtr& font) {
    for (const Button* button : root.GetAllInChildren<Button>()) {
        if (Closes(button->GetNode())) ReplaceClose(button->GetNode(), font);
    }
    ReplaceFrame(root.Find("bg"), BeachUI::Cream, 42, 9, 4);
    ReplaceFrame(root.Find("bg2"), InnerCard, 25, 0, 2);
    ReplaceFrame(root.Find("kuan"), InnerCard, 25, 0, 2);
    if (const Node* title = root.Find("titleLabel")) {
        BeachUI::CleanText(title->Get<Text>(), BeachUI::Ink, 39);
    }
}

void BeachPopupSkin::ReplaceClose(const Ref<Node>& button, const FontPtr& font) {
    if (!button) return;
    // The glyph is added to the template's button, which thus goes on handling the click itself.
    BeachUI::Text(*button, "BeachCloseGlyph", "×", {58, 58}, {0, 0}, 36, BeachUI::Ink, font);
}

void BeachPopupSkin::ResizeAction(const Ref<Node>& button, Vec2 position, Vec2 size,
                                  float fontSize) {
    // Templates may lack a button, and a missing one is skipped.
    if (!button) return;
    BeachUI::Position(button, position, size);
    for (Text* label : button->GetAllInChildren<Text>()) {
        BeachUI::CleanText(label, Color::White, fontSize);
    }
}

}  // namespace velmoria
