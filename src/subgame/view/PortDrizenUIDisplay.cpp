// Draws the board, the shapes, the shadow of a held shape and the score.
#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "framework/ui/PeloraProgressBar.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/flow/Sounds.h"
#include "subgame/view/PortDrizenDrag.h"
#include "subgame/view/PortDrizenUI.h"

namespace velmoria {
namespace {

constexpr int Columns = DrizenSimulation::Width;
constexpr int Rows = DrizenSimulation::Height;

// Shared by both flights: a landing label rises and fades together in 0.6 seconds, while a clear
// label waits 0.1, rises for 0.5 and then fades, 1.2 seconds in all.
constexpr float FadeSeconds = 0.6f;
constexpr float LandingRise = 120;
constexpr float ClearScale = 1.5f;
constexpr float ClearDelay = 0.1f;
constexpr float ClearRiseSeconds = 0.5f;
constexpr float ClearAboveDeathLine = 50;

/// `texels` has its bottom row first, and `corner` counts from the top left.
void Paint(const DrizenShape& shape, SandCell corner, std::span<Color32> texels, int width) {
    const int height = static_cast<int>(texels.size()) / width;
    // Rows below the texture's bottom edge are cut off. The top and the sides are not checked, so
    // the corner and the shape's width must fit.
    for (int row = 0; row < std::min(shape.Height, height - corner.y); ++row) {
        // Flips the row. In a texture 40 wide and 10 high, row 0 of a shape at corner (3, 2)
        // starts at (10 - 1 - 2 - 0) * 40 + 3 = 283, in the eighth row from the bottom.
        const int start = (height - 1 - corner.y - row) * width + corner.x;
        for (int column = 0; column < shape.Width; ++column) {
            // Gaps in the shape leave the texel as it was, so the sand behind shows through.
            if (!shape.HasGrain(column, row)) continue;
            texels[start + column] = shape.Colors[row * shape.Width + column];
        }
    }
}

Tween LandingFlight(Text& label) {
    Node& node = label.GetNode();
    // Read when the flight is made, so the label must already be in its place.
    const float top = node.transform.LocalPosition().y + LandingRise;
    return Tweens::Sequence()
        .Append(Tweens::LocalMoveY(node, top, FadeSeconds).SetEase(Ease::OutCubic))
        .Join(Tweens::Fade(label, 0, FadeSeconds));
}

Tween ClearFlight(Text& label, const Node* deathLine) {
    Node& node = label.GetNode();
    // Without a death line the label stays at its own height, and the move only takes up time.
    const float top = deathLine ? deathLine->transform.LocalPosition().y + ClearAboveDeathLine
                                : node.transform.LocalPosition().y;
    return Tweens::Sequence()
        .AppendInterval(ClearDelay)
        .Append(Tweens::LocalMoveY(node, top, ClearRiseSeconds).SetEase(Ease::OutQuart))
        .Append(Tweens::Fade(label, 0, FadeSeconds));
}

}  // namespace

void PortDrizenUI::RenderBoard() {
    for (int row = 0; row < Rows; ++row) {
        // The simulation counts rows from the top and the texture from the bottom: of 100 rows,
        // row 0 goes to row 99. The copy covers the whole display, which also wipes the falling
        // shapes of the last frame.
        std::copy_n(&Simulation->Colors[DrizenSimulation::Cell(0, row)], Columns,
                    &display[DrizenSimulation::Cell(0, Rows - 1 - row)]);
    }
    for (const DrizenDrop& drop : Simulation->Drops) {
        // Painted into the copy alone; the simulation's own colours hold just the settled sand.
        Paint(*drop.Shape, {drop.X, Simulation->TopRow(drop)}, display, Columns);
    }
    boardTexture->SetPixels(display);
    lastVersion = Simulation->Version;
}

void PortDrizenUI::RenderShapes() {
    for (int index = 0; index < ShapeCount; ++index) {
        // A held slot is away from its place; it is drawn when it comes back.
        if (shapeRects[index]->Get<PortDrizenDrag>()->IsDragging()) continue;
        // Comparing pointers is enough: renderedShapes keeps the old shape alive, so a new one
        // cannot turn up at the same address.
        if (renderedShapes[index] != Simulation->Shapes[index]) RenderShape(index);
    }
}

void PortDrizenUI::RenderShape(int index) {
    renderedShapes[index] = Simulation->Shapes[index];
    const DrizenShape& shape = *renderedShapes[index];
    // Starts blank, so nothing of the previous shape remains where the new one has no grain.
    std::array<Color32, std::size_t{SlotGrains} * SlotGrains> texels{};
    Paint(shape, {0, 0}, texels, SlotGrains);
    shapes[index]->GetTexture()->SetPixels(texels);

    // The shape fills the texture's top left corner, so the slot moves to centre it.
    Node& slot = *shapeRects[index];
    // The share of the slot left empty on each axis. A shape half as wide as a slot of 200 units
    // at scale 1 leaves 0.5, and moves right by 200 * 0.5 / 2 = 50.
    const Vec2 unused = 1.0f - Vec2(shape.Width, shape.Height) / float{SlotGrains};
    const Vec2 shift = Vec2(slot.transform.LocalScale()) * slot.rect.Size() * unused / 2.0f;
    slot.transform.SetLocalPosition({shift.x, -shift.y, 0});
}

void PortDrizenUI::DragFeedback(int index, bool active, float x) {
    PortUIBinding::Active(shapeRects.at(index)->Parent(), "selectHint", active,
                          {"select_hint", "selectHint"});
    // The shadow is optional in the template; the hint above works without it.
    if (!dropShadow) return;
    dropShadow->SetEnabled(active);
    if (!active) return;

    Node& shadow = dropShadow->GetNode();
    shadow.rect.SetWidth(ShapeWidth(index));
    shadow.transform.SetPosition(
        boardRect->transform.TransformPoint({x - boardRect->rect.Width() / 2, 0, 0}));
    const Color32 base = Simulation->GetBaseColor(Simulation->Shapes[index]->Color);
    dropShadow->SetColor(Lerp(Color::FromBytes(base), Color::White, 0.5f));
}

void PortDrizenUI::CountUp(float dt) {
    // Held at the limit, so once the count is over the shown score equals its goal and the labels
    // are left alone. Going from 100 to 300, it shows 150 after 0.1 seconds.
    scoreTime = std::min(CountUpSeconds, scoreTime + dt);
    // The end is taken as it is: rounded down, it could stay just short of the target for ever.
    const float counted =
        scoreTime < CountUpSeconds ? Lerp(scoreFrom, scoreTo, scoreTime / CountUpSeconds) : scoreTo;
    if (counted == displayScore) return;
    displayScore = counted;
    RenderScore();
}

void PortDrizenUI::RenderScore() {
    Node& root = GetNode();
    // Rounded up while the shown score is rounded down, so the two still add up to the target: at
    // 4999.5 of 5000 the labels say 4999 and 1 to go.
    const int remaining = std::max(0, CeilToInt(static_cast<float>(TargetScore) - displayScore));
    const float ratio = Progress(displayScore);
    PortUIBinding::Text(root, "curScoreLabel", std::to_string(FloorToInt(displayScore)));
    PortUIBinding::Text(root, "remainingScoreLabel",
                        fmt::format("<b><color=#ffffff>还差</color><color=#ffe536>{}分</color>"
                                    "<color=#ffffff>即可过关</color></b>",
                                    remaining),
                        {"remaingRichText"});
    PortUIBinding::Text(root, "progressLabel", fmt::format("{}%", FloorToInt(ratio * 100)));
    if (auto* bar = PortUIBinding::GetOrChild<PeloraProgressBar>(
            PortUIBinding::Node(root, "progressBar"))) {
        bar->SetProgress(ratio);
    }
}

void PortDrizenUI::OnScore(int value, int combo, SandCell position, int color) {
    // Counts on from what is shown, so a score that comes in during a count neither jumps nor
    // falls back.
    scoreFrom = displayScore;
    // Takes the running total, not the value. StartClear adds to Score before it raises the event,
    // so the total is already up to date.
    scoreTo = static_cast<float>(Simulation->Score);
    scoreTime = 0;
    // StartClear counts its combo up before raising it, so a clear is told from other scores by a
    // combo above zero.
    const bool cleared = combo > 0;
    if (cleared) PlaySound("game_drizen_enter/bundles/audios/fufinsh.mp3");
    FloatScore(value, cleared, position, color);
}

void PortDrizenUI::FloatScore(int value, bool cleared, SandCell position, int color) {
    Node* rewards = PortUIBinding::Node(GetNode(), "rewards");
    if (!rewards) return;
    const std::vector<Text*> labels = rewards->GetAllInChildren<Text>();
    if (labels.empty()) return;

    // The labels take turns. With three of them, the fourth score takes the first label again,
    // perhaps in mid-flight, so its old tween is stopped before it is set up anew.
    Text& label = *labels[rewardIndex++ % labels.size()];
    Tweens::Kill(label);
    label.SetEnabled(true);
    label.SetText(std::to_string(value));
    label.SetColor(Color::FromBytes(Simulation->GetBaseColor(color)).WithAlpha(1));
    const Vec2 share = Vec2(position.x, position.y) / Vec2(Columns, Rows);
    // Turns a cell into an offset from the board's centre, with y pointing up. On a board of 400
    // by 600, a cell a quarter in from the left and from the top lands at (-100, 150).
    const Vec2 place = boardRect->rect.Size() * Vec2(share.x - 0.5f, 0.5f - share.y);
    label.GetNode().transform.SetLocalPosition({place, 0});
    label.GetNode().transform.SetLocalScale(cleared ? ClearScale : 1);

    // Made after the label is placed, since both flights read its position.
    Tween flight = cleared ? ClearFlight(label, DeathLine()) : LandingFlight(label);
    flight.SetTarget(label).SetLink(label).OnComplete([&label] { label.SetEnabled(false); });
}

// Null when the template has no such node; ClearFlight and BindControls both allow for that.
Node* PortDrizenUI::DeathLine() const {
    return PortUIBinding::Node(GetNode(), "deathLine", {"death_line"});
}

}  // namespace velmoria
