// Re-dresses a popup dialog, once, after the view has bound its nodes. The settings, the exit, the
// victory and the failure get cards of their own. A new button only clicks the template's button
// that it stands for, so answers, rewards and ads stay with the view.
#pragma once

#include <string>

#include "shell/skin/BeachUI.h"

namespace velmoria {

class BaseUI;
struct PortPopupArgs;

class BeachPopupSkin {
public:
    /// Does nothing for a view without "PopupContent".
    static void Apply(BaseUI& owner, const PortPopupArgs& args);

private:
    using FontPtr = BeachUI::FontPtr;

    // `root` is the view's "PopupContent".
    static void BuildSettings(Node& view, Node& root, const FontPtr& font, bool isMain);
    static void BuildExit(Node& root, const FontPtr& font, const PortPopupArgs& args);
    static void BuildVictory(Node& root, const FontPtr& font, int gold);
    static void BuildFailure(Node& root, const FontPtr& font);
    static void DressFrames(Node& root, const FontPtr& font);

    static void ExitLoss(Node& parent, std::string name, const Ref<Node>& picture,
                         std::string caption, std::string value, float x, const FontPtr& font);
    static void ReplaceClose(const Ref<Node>& button, const FontPtr& font);
    static void ResizeAction(const Ref<Node>& button, Vec2 position, Vec2 size, float fontSize);
    static void BuildSwitchRow(Node& view, Node& card, const FontPtr& font, int index, float y);
};

}  // namespace velmoria
