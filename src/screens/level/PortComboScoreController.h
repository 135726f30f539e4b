// Shows a level's score and, while grains keep leaving the picture, the combo box with their count.
// The box slides away after a quiet time.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/tween/Tween.h"

namespace velmoria {

class PortAtlasDigits;
class SandGameSession;

class PortComboScoreController : public Component {
public:
    /// The display stays inert when its box or one of its two labels is missing.
    void Bind(std::shared_ptr<SandGameSession> newSession);
    bool IsBound() const { return session && comboRoot && comboLabel && scoreLabel; }

    /// A "+score" that rises from a point of the UI's world and fades.
    Task<> ShowFloatingText(int score, Vec3 position);

protected:
    void Update() override;
    void OnDestroy() override { Unbind(); }

private:
    static constexpr double LongAgo = -100;

    void Unbind();
    void RecordHit();
    void ShowScore(int score);
    void AnimateHit(Node& node, float scale, float angle);

    std::shared_ptr<SandGameSession> session;
    Ref<Node> comboRoot;
    Ref<Node> comboLabel;
    Ref<Node> scoreLabel;
    Ref<PortAtlasDigits> digits;
    float originalX = 0;

    double lastAnimation = LongAgo;
    double lastHit = 0;
    double lastFloating = LongAgo;
    int lastScore = 0;

    Tween leave;
    Tween scorePulse;
    std::map<const Node*, Tween> hitAnimations;
    AssetHandle<Template> floatingPrefab;
    std::vector<Instance> floating;
};

}  // namespace velmoria
