// The screen of the falling-sand block game. It runs one simulation, draws its board and its three
// shapes, counts the score up, and turns victory, death and the settings button into popups.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "framework/ui/BaseUI.h"
#include "shell/flow/PortPopupArgs.h"
#include "subgame/model/DrizenSimulation.h"

namespace velmoria {

class Image;
class Json;
class RawImage;
class Texture;

class PortDrizenUI : public BaseUI {
public:
    enum class State { InGame, Victory, Revive, Fail };

    /// A start that fails is logged, and leaves the view open without play.
    void Init(const Args& list) override;
    void BeforeClose() override;

    bool CanDrag() const;
    /// Shows where the held shape would fall; `x` counts from the board's left edge.
    void DragFeedback(int index, bool active, float x);
    bool Drop(int index, int column);
    /// Draws the slots whose shape has changed.
    void RenderShapes();
    /// Deals three new shapes for a rewarded video.
    void RequestShapeRefresh();
    void Settings();

    Node& BoardRect() const { return *boardRect; }
    /// In board units.
    float ShapeWidth(int index) const;

    std::unique_ptr<DrizenSimulation> Simulation;
    int TargetScore = 0;

protected:
    void Update() override;

private:
    static constexpr int ShapeCount = DrizenSimulation::ShapeCount;
    /// Grains along each side of a slot.
    static constexpr int SlotGrains = 4 * DrizenShape::BlockGrains;
    static constexpr float CountUpSeconds = 0.4f;
    static constexpr const char* VictoryRecord = "drizenPass";

    /// In play, and behind no popup or video.
    bool IsRunning() const { return ready && !paused && state == State::InGame; }
    bool HasReachedTarget() const { return Simulation->Score >= TargetScore; }
    /// The share of the target, 0 to 1.
    float Progress(float score) const;

    // PortDrizenUIStartUp.cpp
    Task<> StartUp();
    void BuildBoard();
    void BuildSimulation(const Json& row);
    void BuildSlot(int index);
    void BindControls();
    RawImage& MakeSurface(Node& node, int width, int height);

    // PortDrizenUIDisplay.cpp
    void RenderBoard();
    void RenderShape(int index);
    void CountUp(float dt);
    void RenderScore();
    void OnScore(int value, int combo, SandCell position, int color);
    void FloatScore(int value, bool cleared, SandCell position, int color);
    Node* DeathLine() const;

    // PortDrizenUIOutcome.cpp
    void Ask(UIID popup, PortPopupArgs args, std::function<void(bool)> answer);
    void Victory();
    void Revive();
    void Failure();
    void Replay();
    void Exit();

    std::vector<std::shared_ptr<Texture>> textures;
    std::array<Ref<RawImage>, ShapeCount> shapes;
    std::array<Ref<Node>, ShapeCount> shapeRects;
    std::array<std::shared_ptr<const DrizenShape>, ShapeCount> renderedShapes;
    /// The board with its falling shapes, bottom row first.
    std::array<Color32, DrizenSimulation::CellCount> display{};
    Ref<RawImage> board;
    std::shared_ptr<Texture> boardTexture;
    Ref<Node> boardRect;
    Ref<Image> dropShadow;

    bool ready = false;
    bool closing = false;
    bool paused = false;
    /// The target is reached, and the shown score has yet to catch up.
    bool victoryPending = false;
    State state = State::InGame;
    /// The victories before this level.
    int pass = 0;
    int lastVersion = -1;
    std::size_t rewardIndex = 0;
    int adRequest = 0;

    float displayScore = 0;
    float scoreFrom = 0;
    float scoreTo = 0;
    float scoreTime = 0;
};

}  // namespace velmoria
