/*
 * Follows a session's removals to show the score and the combo count. Each removal updates the
 * texts, brings the box back into place and may start a short bounce; Update slides the box out
 * once removals have stopped for long enough. Bind comes first and can be repeated, since it drops
 * the previous session and its animations. The floating score texts run on their own, each with
 * its own limit in time and its own instance.
 */
#include "screens/level/PortComboScoreController.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "puzzle/model/SandGameSession.h"
#include "screens/Pulse.h"
#include "screens/level/PortAtlasDigits.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

constexpr const char* CaptionAddress =
    "Assets/Addressables/Pelora/Raw/language/uiSprites/cn/text_combo1.png";
constexpr const char* FloatingTextAddress =
    "Assets/Addressables/Pelora/Prefabs/prefabs/starFloatingText.prefab";

/// The combo's life in seconds, of which the box spends the last on leaving.
constexpr int ComboSecondsConstant = 18;
constexpr int DefaultComboSeconds = 5;
constexpr int LeaveSeconds = 1;
constexpr float LeaveDistance = 750;

constexpr float HitInterval = 0.125f;
// One way only: a bounce grows and shrinks, so it takes twice this, and a new one may cut it short
// after HitInterval.
constexpr float HitSeconds = 0.2f;
constexpr float PulseSeconds = 0.3f;
constexpr float FloatingInterval = 0.035f;
constexpr float FloatingRise = 100;

}  // namespace

void PortComboScoreController::Bind(std::shared_ptr<SandGameSession> newSession) {
    // This must precede the assignment below, while session still names the one that was
    // subscribed to.
    Unbind();
    session = std::move(newSession);
    // A time far in the past lets the first bounce and the first floating text pass their interval
    // checks.
    lastFloating = lastAnimation = LongAgo;
    lastHit = Time::Now();

    Node& root = GetNode();
    comboRoot = PortUIBinding::Node(root, "comboRoot", {"combo"});
    comboLabel = PortUIBinding::Node(root, "comboLabel");
    scoreLabel = PortUIBinding::Node(root, "scoreLabel", {"starLabel"});
    if (!IsBound()) return;

    originalX = comboRoot->transform.LocalPosition().x;
    // The digits resize this node as the count gets longer; with the pivot on its left edge it
    // grows to the right.
    comboLabel->rect.SetPivot({0, comboLabel->rect.Pivot().y});
    digits = comboLabel->GetOrAdd<PortAtlasDigits>();
    digits->SetValue("0");
    PortSpriteBinding::Set(PortUIBinding::Node(root, "comboSprite", {"combo"}), CaptionAddress);

    scorePulse = Pulse(*scoreLabel, PulseSeconds, Ease::OutQuad, Ease::InQuad).SetLink(*this);
    comboRoot->SetActive(false);
    ShowScore(0);
    // The removal's argument is not needed, as RecordHit reads the score and the count from the
    // session.
    session->Target.Removed.Subscribe(*this, [this](int) { RecordHit(); });
}

void PortComboScoreController::Unbind() {
    if (session) session->Target.Removed.Unsubscribe(*this);
    leave.Kill();
    scorePulse.Kill();
    for (const auto& [node, animation] : hitAnimations) animation.Kill();
    hitAnimations.clear();
}

void PortComboScoreController::RecordHit() {
    if (!IsBound()) return;
    lastHit = Time::Now();
    if (session->Score != lastScore) ShowScore(session->Score);
    digits->SetValue(std::to_string(session->ComboCount));

    // A hit may come while the box slides out. The slide has to stop before x is restored, or it
    // would go on moving the box.
    leave.Kill();
    const Vec3 position = comboRoot->transform.LocalPosition();
    comboRoot->transform.SetLocalPosition({originalX, position.y, position.z});
    comboRoot->SetActive(true);

    // The texts, the box and lastHit are already up to date here, so a quick series of hits skips
    // bounces but no counts.
    if (Time::Since(lastAnimation) < HitInterval) return;
    lastAnimation = Time::Now();
    AnimateHit(*comboLabel, 1.5f, -3);
    if (comboRoot->ChildCount() > 0) AnimateHit(comboRoot->Child(0), 0.95f, -2);
}

void PortComboScoreController::ShowScore(int score) {
    lastScore = score;
    if (Text* label = scoreLabel->GetInChildren<Text>()) label->SetText(std::to_string(score));
}

void PortComboScoreController::AnimateHit(Node& node, float scale, float angle) {
    Tween& animation = hitAnimations[&node];
    animation.Kill();
    // A killed bounce leaves the node part-way; starting again from scale 1 and angle 0 keeps
    // repeated hits from adding up.
    node.transform.SetLocalScale(1);
    node.transform.SetLocalEuler(Vec3(0));
    animation =
        Tweens::Sequence()
            .Append(Tweens::Scale(node, scale, HitSeconds).SetEase(Ease::OutCubic))
            .Join(Tweens::LocalRotate(node, {0, 0, angle}, HitSeconds).SetEase(Ease::OutCubic))
            .Append(Tweens::Scale(node, 1.0f, HitSeconds).SetEase(Ease::InSine))
            .Join(Tweens::LocalRotate(node, Vec3(0), HitSeconds).SetEase(Ease::InSine))
            .SetLink(*this);
}

void PortComboScoreController::Update() {
    // Without the check on leave, each frame of the slide would start another one. A hidden box
    // waits for the next hit.
    if (!IsBound() || !comboRoot->ActiveSelf() || leave.IsActive() || session->IsPaused()) return;
    const int comboSeconds = PortConfig::Constant(ComboSecondsConstant, DefaultComboSeconds, 0);
    // A combo of 5 seconds stays for 4 and leaves during the fifth. A setting of 1 or less still
    // gives one quiet second.
    const int quietSeconds = std::max(comboSeconds - LeaveSeconds, 1);
    if (Time::Since(lastHit) < static_cast<float>(quietSeconds)) return;
    leave = Tweens::LocalMoveX(*comboRoot, originalX + LeaveDistance, LeaveSeconds)
                .SetEase(Ease::InBack)
                .SetLink(*this)
                .OnComplete([this] { comboRoot->SetActive(false); });
}

Task<> PortComboScoreController::ShowFloatingText(int score, Vec3 position) {
    if (score <= 0 || Time::Since(lastFloating) < FloatingInterval) co_return;
    // Set before the wait below, so calls made while the template loads are held to the interval
    // too.
    lastFloating = Time::Now();
    if (!floatingPrefab) floatingPrefab = co_await Assets::Load<Template>(FloatingTextAddress);

    // Finished texts destroy themselves and leave empty entries, which are cleared before another
    // is added.
    std::erase_if(floating, [](const Instance& text) { return !text; });
    Node* pool = PortUIBinding::Node(GetNode(), "floatingTextPool");
    Node& text = *floating.emplace_back(floatingPrefab.Share(), pool ? pool : &GetNode());
    // The position has to be set before the sequence is built, because the rise starts from the
    // local height it results in.
    text.transform.SetPosition(position);
    text.transform.SetLocalScale(0);
    PortUIBinding::Text(text, "label", fmt::format("+{}", score));
    auto& opacity = text.GetOrAdd<CanvasGroup>();
    opacity.alpha = 1;
    // Pops up in 0.12 seconds, rises for 0.5, rests for 0.1 and fades for 0.1, so a text lives
    // about 0.82 seconds.
    Tweens::Sequence()
        .Append(Tweens::Scale(text, 1.1f, 0.08f).SetEase(Ease::OutBack))
        .Append(Tweens::Scale(text, 1.0f, 0.04f))
        .Append(Tweens::LocalMoveY(text, text.transform.LocalPosition().y + FloatingRise, 0.5f))
        .AppendInterval(0.1f)
        .Append(Tweens::Fade(opacity, 0, 0.1f))
        .SetLink(text)
        .OnComplete([&text] { text.Destroy(); });
}

}  // namespace velmoria
