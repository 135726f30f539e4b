// What the level only shows or sounds for a moment: sounds, bursts over the scene, and the refresh
// prop's animation. All of it ends with this object.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "base/Math.h"
#include "engine/assets/Template.h"

namespace velmoria {

class Animation;
class WorldProjection;
struct SandBucket;
struct WorldStage;

class WorldEffects : public Object {
public:
    using SoundEvent = Event<std::string_view, float>;

    /// Bursts are UI graphics under `screen`.
    WorldEffects(const WorldStage& stage, const WorldProjection& projection, Node& screen,
                 const SoundEvent& soundRequested);

    /// Does nothing when that sound was asked for less than `interval` seconds ago.
    void PlaySound(std::string_view name, float interval = 0);
    /// Without an animation's name the effect plays its first.
    void PlayUiVfx(std::string_view key, Vec3 world, std::string_view animation = {});
    void PlayRefresh();
    void OnSandDispatched(const SandBucket& bucket, std::size_t grains);

private:
    Task<> ReleaseVfx(Instance effect, float seconds);
    Task<> HideRefreshModel(float seconds, int version);

    const WorldStage& stage_;
    const WorldProjection& projection_;
    Node& screen_;
    const SoundEvent& soundRequested_;
    Ref<Animation> refreshAnim_;
    int refreshVersion_ = 0;
    std::map<std::string, double, std::less<>> soundTimes_;
};

}  // namespace velmoria
