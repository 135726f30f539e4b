// The popups that end a level or a sub-game.
#include <algorithm>

#include "engine/ui/Image.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/PeloraProgressBar.h"
#include "screens/home/PortHomeView.h"
#include "screens/popups/AdPlacement.h"
#include "screens/popups/PortPopupUI.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/flow/Sounds.h"

namespace velmoria {
namespace {

// Both paths are handed to PlaySound when an ending is bound, so the sound starts with the popup
// and not with a tap.
constexpr const char* WinSound = "audios/win.mp3";
constexpr const char* LoseSound = "audios/lose.mp3";
/// From one end of the multiplier bar to the other.
constexpr float SwingSeconds = 1.3f;
constexpr float DefaultBarWidth = 500;

void HideElementHint(Node& root) {
    PortUIBinding::Active(root, "newElementHint", false, {"newElementOpenHint"});
}

void ShowPercentage(Node& root, float progress) {
    // The percentage is rounded down, so 0.999 shows as 99% and only a full 1 reads 100%.
    PortUIBinding::Text(root, "progressLbl", std::to_string(FloorToInt(progress * 100)) + "%",
                        {"progressLabel"});
}

// Prefers the progress bar component. Without one, the child "bar" has its image switched to a
// horizontal fill, and if that is missing too nothing is drawn.
void FillBar(const Node& progressBar, float progress) {
    if (auto* bar = progressBar.Get<PeloraProgressBar>()) return bar->SetProgress(progress);
    const Node* child = progressBar.Find("bar");
    auto* image = child ? child->Get<Image>() : nullptr;
    if (!image) return;
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(0);
    image->SetFillAmount(progress);
}

}  // namespace

void PortPopupUI::BindVictory() {
    Node& root = GetNode();
    PlaySound(WinSound);
    PortUIBinding::Text(root, "goldLabel", std::to_string(args.gold));
    PortUIBinding::Text(root, "rewardLabel", std::to_string(args.gold));
    PortUIBinding::Click(root, "videoBtn", [this] { MultiplyVideo(); });
    BindLevelStart("nextBtn");
    // Kept for SwingMultiplier, which moves the first child of this node and skips the arrow when
    // there is none.
    pointer = PortUIBinding::Node(root, "multiplyRoot", {"multiplier"});
    // An id below 1 means there is no collected item to draw.
    if (args.collectId >= 1) root.GetOrAdd<PortHomeView>().RenderCollect(root, args.collectId);
    HideElementHint(root);
}

void PortPopupUI::SwingMultiplier() {
    constexpr int Fields = multipliers.size();
    // A triangle wave from 0 to 1 and back. At 0.65 s it is 0.5 on the way out, at 1.3 s it is 1,
    // at 1.95 s it is 0.5 on the way back.
    const float along = 1 - std::abs(Repeat(timer / SwingSeconds, 2) - 1);
    // Each multiplier owns an equal share of the bar. At the far end `along` is exactly 1 and the
    // index would be one past the last, hence the clamp.
    multiply = multipliers[std::clamp(FloorToInt(along * Fields), 0, Fields - 1)];
    PortUIBinding::Text(GetNode(), "goldMultiplyLabel",
                        std::to_string(SaturatingMultiply(args.gold, multiply)), {"goldLabel"});

    if (!pointer || pointer->ChildCount() == 0) return;
    const float width = pointer->rect.Width() > 0 ? pointer->rect.Width() : DefaultBarWidth;
    Transform& arrow = pointer->Child(0).transform;
    Vec3 position = arrow.LocalPosition();
    // Centres the swing on the bar: with a width of 500, 0.25 puts the arrow at -125.
    position.x = (along - 0.5f) * width;
    arrow.SetLocalPosition(position);
}

void PortPopupUI::MultiplyVideo() {
    if (multiplied) return;
    VideoThen(AdPlacement::MultiplyCoins, [this] {
        // The level has already paid the coins once.
        User().SetGold(SaturatingAdd(User().Gold(), SaturatingMultiply(args.gold, multiply - 1)));
        multiplied = true;
        PortUIBinding::Active(GetNode(), "multiplyRoot", false, {"multiplier"});
        PortUIBinding::Active(GetNode(), "videoBtn", false);
    });
}

void PortPopupUI::BindFailure() {
    PlaySound(LoseSound);
    BindLevelStart("restartBtn");
    ShowPercentage(GetNode(), 0);
    HideElementHint(GetNode());
}

void PortPopupUI::FillProgress() {
    // The value grows while the timer runs from 0 to 1 and then stays. A progress of 0.5 shows 25%
    // when the timer is at 0.5.
    const float progress = args.progress * Clamp01(timer);
    ShowPercentage(GetNode(), progress);
    if (const Node* bar = PortUIBinding::Node(GetNode(), "progressBar")) FillBar(*bar, progress);
}

void PortPopupUI::BindSubGameVictory() {
    PlaySound(WinSound);
    BindAnswer("nextBtn", true);
}

void PortPopupUI::BindSubGameFailure() {
    PlaySound(LoseSound);
    PortUIBinding::Text(GetNode(), "progressLabel", "0%");
    // Gives the same answer, true, as the button of the victory popup.
    BindAnswer("restartBtn", true);
}

}  // namespace velmoria
