/*
 * Plays the short-lived feedback of a level: sounds, UI effects placed over a point of the 3D
 * scene, and the refresh model's animation. Sounds are held back by name and then go either to the
 * sound event or to the AudioMgr. Effects and the refresh model are handed to coroutines that wait
 * for the length of the animation, then release or hide them.
 */
#include "puzzle/view/WorldEffects.h"

#include <fmt/format.h>

#include "engine/animation/Animation.h"
#include "engine/animation/SkeletonHolder.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/audio/AudioMgr.h"
#include "puzzle/model/SandBucket.h"
#include "puzzle/view/WorldAssets.h"
#include "puzzle/view/WorldNodes.h"
#include "puzzle/view/WorldProjection.h"
#include "puzzle/view/WorldStage.h"

namespace velmoria {
namespace {

/// For an effect or a refresh model without an animation.
constexpr float DefaultSeconds = 1;
constexpr std::string_view RefreshClip = "Take 001";
constexpr float RefreshSpeed = 1.1f;

/// The sand rustles when a stream begins: more than one grain for a bucket that was all but idle.
constexpr int IdleFlights = 2;
constexpr float RustleInterval = 0.5f;

}  // namespace

WorldEffects::WorldEffects(const WorldStage& stage, const WorldProjection& projection, Node& screen,
                           const SoundEvent& soundRequested)
    : stage_(stage),
      projection_(projection),
      screen_(screen),
      soundRequested_(soundRequested),
      refreshAnim_(WorldNodes::FieldComponent<Animation>(*stage.root, "refreshAnim")) {}

void WorldEffects::PlaySound(std::string_view name, float interval) {
    // The time is noted just for sounds that pass, so refused requests do not prolong the silence.
    // With an interval of 0.5, requests at 0, 0.3 and 0.6 seconds sound at 0 and 0.6.
    const auto last = soundTimes_.find(name);
    if (last != soundTimes_.end() && Time::Now() - last->second < interval) return;
    soundTimes_.insert_or_assign(std::string(name), Time::Now());

    if (!soundRequested_.Empty()) {
        soundRequested_.Raise(name, interval);
    } else if (AudioMgr* audio = AudioMgr::Instance()) {
        audio->PlayAddress(fmt::format("Assets/Addressables/Pelora/Raw/audios/{}.mp3", name),
                           /*music=*/false, /*loop=*/false);
    }
}

void WorldEffects::PlayUiVfx(std::string_view key, Vec3 world, std::string_view animation) {
    Instance effect = stage_.assets.Make(key, screen_);
    if (!effect) return;
    effect->transform.SetPosition(ScreenToWorld(screen_, projection_.WorldToUIScreen(world)));

    float seconds = DefaultSeconds;
    if (auto* skeleton = effect->GetInChildren<SkeletonHolder>()) {
        SkeletonPlayer& player = skeleton->Player();
        // If nothing can be played, the default time stands, so the effect still goes away.
        if (player.Play(animation.empty() ? player.FirstAnimation() : animation, /*loop=*/false)) {
            seconds = player.Duration();
        }
    }
    ReleaseVfx(std::move(effect), seconds);
}

void WorldEffects::PlayRefresh() {
    if (!refreshAnim_) return;
    refreshAnim_->GetNode().SetActive(true);
    refreshAnim_->SetSpeed(RefreshClip, RefreshSpeed);
    refreshAnim_->Play(RefreshClip);
    const AnimationClip* clip = refreshAnim_->Clip(RefreshClip);
    // The wait is divided by the speed: a clip of 2.2 seconds at 1.1 is over after 2. Each start
    // takes a new version, so the wait of an earlier start cannot hide a model that has been
    // started again.
    HideRefreshModel(clip ? clip->length / RefreshSpeed : DefaultSeconds, ++refreshVersion_);
}

void WorldEffects::OnSandDispatched(const SandBucket& bucket, std::size_t grains) {
    // The interval is counted per sound name, so buckets that start within the same half second
    // share one rustle.
    if (bucket.InFlightSandCount <= IdleFlights && grains > 1) PlaySound("xisha", RustleInterval);
}

/// The routine owns the effect, which so goes when the wait ends or is cut short.
Task<> WorldEffects::ReleaseVfx([[maybe_unused]] Instance effect, float seconds) {
    co_await Seconds(seconds);
}

Task<> WorldEffects::HideRefreshModel(float seconds, int version) {
    co_await Seconds(seconds);
    if (refreshAnim_ && version == refreshVersion_) refreshAnim_->GetNode().SetActive(false);
}

}  // namespace velmoria
