// Plays one of its clips at a time on its node and the nodes below, or poses them without playing.
// A clip that ends, or is stopped, leaves the nodes as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace velmoria {

class Animation : public Component {
public:
    /// "clips" by name, and "play": the clip that starts whenever the component is enabled.
    void ReadFields(Fields& fields) override;
    /// Throws when a track names a node that is not there.
    void AddClip(AnimationClip clip);

    /// Null when there is none. The calls below do nothing for such a name.
    const AnimationClip* Clip(std::string_view name) const;

    /// Starts from the beginning, and returns whether there is such a clip.
    bool Play(std::string_view name);
    void Stop() { playing_ = NotPlaying; }
    bool IsPlaying(std::string_view name) const;
    /// Stops, and poses the nodes at a fraction of the clip's length.
    void Sample(std::string_view name, float normalizedTime);

    void SetSpeed(std::string_view name, float speed);
    /// Changes the speed of every clip.
    void AddSpeed(float offset);

protected:
    void OnEnable() override;
    void Update() override;

private:
    static constexpr int NotPlaying = -1;

    struct State {
        AnimationClip clip;
        std::vector<Ref<Node>> targets;  ///< By track.
        float speed = 1;
    };

    int IndexOf(std::string_view name) const;
    static void Pose(const State& state, float time);

    std::vector<State> states_;
    std::string automatic_;
    int playing_ = NotPlaying;
    float time_ = 0;
};

}  // namespace velmoria
