// The beach skin of the level screen: header, picture frame, prop bar, slot button and the prompt
// for aiming a prop. It has no game logic; its buttons call those of the template.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "puzzle/view/PropAim.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {

class BaseUI;
class SandGameSession;

class BeachGameHUD : public Component {
public:
    static constexpr float BoardCenterY = 310;
    static constexpr float BoardFrameSize = 556;
    static constexpr float ComboY = -124;

    /// Once the view's own nodes, buttons and labels are bound.
    static void Apply(BaseUI& owner, std::shared_ptr<const SandGameSession> session, int level);

    /// Shows the prompt for the prop in the header's stead, or for `None` the header again.
    void SetPropSelection(PropAim type);

protected:
    void Update() override;
    void LateUpdate() override { FitBoard(); }

private:
    // BeachGameHUDBuild.cpp
    void Build(int level);
    void BuildBoard();
    void BuildHeader(int level, const BeachUI::FontPtr& font);
    void BuildProgress(const BeachUI::FontPtr& font);
    void AdoptCombo();
    void BuildPropBar(int level);
    void SkinCounters(const BeachUI::FontPtr& font);
    void BuildPrompt(const BeachUI::FontPtr& font);

    // BeachGameHUD.cpp
    void Refresh();
    void FitBoard();

    std::shared_ptr<const SandGameSession> session_;
    Ref<Text> score;
    Ref<Text> percent;
    Ref<Text> slotPlus;
    Ref<Text> propPromptText;
    Ref<Node> fill;
    Ref<Node> header;
    Ref<Node> propPrompt;
    Ref<Node> boardTarget;
    /// The space in which the board is fitted, also while aiming has lifted it out of there.
    Ref<Node> boardLayoutParent;
    Ref<BeachPanelGraphic> propBubble;
    Ref<Node> slot;
    double nextRefresh = 0;
    int shownScore = -1;
    int shownPercent = -1;
};

}  // namespace velmoria
