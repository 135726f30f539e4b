/*
 * Draws a round avatar in layers: a frame that takes the taps, a mask holding a drawn figure and a
 * photo, and a smooth ring over the mask's edge. Bind stores whom to show, falls back to the
 * figure and asks the loader for the picture. The loader answers through SetTexture, at once or
 * after a download, and that swaps figure and photo. The loader remembers the avatar until it is
 * unbound, which OnDisable does.
 */
#include "screens/social/BeachRankAvatar.h"

#include "base/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "framework/platform/AdsMgr.h"
#include "framework/platform/RankItem.h"
#include "screens/social/BeachRankAvatars.h"
#include "shell/skin/BeachBackground.h"
#include "shell/skin/BeachPanelGraphic.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {
namespace {

constexpr float FrameWidth = 4;
constexpr Color FigureBackground = Color::FromBytes(126, 206, 235);

/// A mask cuts by whole pixels. This ring, whose own edges are smooth, lies over the cut.
class Rim : public Graphic {
protected:
    // Builds the ring from 48 segments of two triangles each. It reaches 2 units to either side of
    // the rect's edge, so it hides the rough pixels of the mask on both sides.
    void PopulateMesh(UIMesh& mesh) override {
        constexpr DrawIndex Segments = 48;
        constexpr float HalfWidth = 2;
        const float radius = LocalRect().width / 2;
        for (DrawIndex i = 0; i < Segments; ++i) {
            const float angle = 2 * Pi * static_cast<float>(i) / Segments;
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            const DrawIndex inner = mesh.AddVertex(outwards * (radius - HalfWidth), GetColor());
            const DrawIndex outer = mesh.AddVertex(outwards * (radius + HalfWidth), GetColor());
            // Segment i adds vertices 2i (inner) and 2i + 1 (outer). The remainder joins segment
            // 47 to vertex 0, where 96 would not exist. The numbering relies on the mesh being
            // empty at the start.
            const DrawIndex nextInner = 2 * ((i + 1) % Segments);
            mesh.AddTriangle(inner, outer, nextInner + 1);
            mesh.AddTriangle(inner, nextInner + 1, nextInner);
        }
    }
};

Node& AddShape(Node& parent, std::string name, Vec2 size, Vec2 position, Color color,
               float radius) {
    auto& shape = BeachUI::Panel(parent, std::move(name), size, position, color, radius, 0);
    shape.border = 0;
    shape.bevel = false;
    return shape.GetNode();
}

Node& AddFigure(Node& clip, float s) {
    Node& figure = AddShape(clip, "DefaultAvatar", Vec2(s), {0, 0}, FigureBackground, s / 2);
    AddShape(figure, "Head", Vec2(0.32f * s), {0, 0.14f * s}, Color::White, s);
    // The shoulders reach from -0.67 to -0.07 of the size, while the clip ends at -0.5, so the
    // mask cuts them off along the circle.
    AddShape(figure, "Shoulders", {0.68f * s, 0.6f * s}, {0, -0.37f * s}, Color::White, 0.32f * s);
    return figure;
}

}  // namespace

BeachRankAvatar& BeachRankAvatar::Create(Node& parent, BeachRankAvatars& loader, float size,
                                         Vec2 position) {
    auto& frame = BeachUI::Panel(parent, "Avatar", Vec2(size), position, Color::White, size / 2, 2);
    frame.borderColor = Color::White;
    frame.raycastTarget = true;
    Node& node = frame.GetNode();

    auto& avatar = node.Add<BeachRankAvatar>();
    avatar.loader = loader;
    avatar.button = node.Add<Button>();
    avatar.button->transition = Button::Transition::None;
    // Taps stay off until Bind gets an entry with an open id.
    avatar.button->SetInteractable(false);
    // The id is read at the time of the tap, so an avatar bound to another player needs no new
    // subscription.
    avatar.button->onClick.Subscribe(
        [&avatar] { AdsMgr::Create().ShowUserProfile(avatar.openId); });

    // The frame shows as a band of 4 units on each side: a size of 76 leaves 68 for the picture.
    const float inside = size - 2 * FrameWidth;
    Node& clip = AddShape(node, "Clip", Vec2(inside), {0, 0}, Color::White, inside / 2);
    clip.Add<Mask>().showGraphic = false;
    avatar.placeholder = AddFigure(clip, inside);
    avatar.picture = BeachUI::Stretch(clip, "Photo").Add<RawImage>();
    avatar.picture->raycastTarget = false;
    avatar.picture->SetEnabled(false);
    BeachUI::Rect(node, "Rim", Vec2(inside), {0, 0}).Add<Rim>().raycastTarget = false;
    return avatar;
}

void BeachRankAvatar::Bind(const RankItem* entry) {
    openId = entry ? entry->openId : "";
    button->SetInteractable(!Utf8::IsBlank(openId));
    // Must come before the loader is asked. A cached picture is set during that call, and clearing
    // afterwards would wipe it.
    SetTexture(nullptr);
    loader->Bind(*this, entry ? entry->url : "");
}

void BeachRankAvatar::SetTexture(const std::shared_ptr<Texture>& texture) {
    picture->SetTexture(texture);
    picture->SetEnabled(texture != nullptr);
    placeholder->SetActive(!texture);
    BeachBackground::Cover(*picture);
}

void BeachRankAvatar::OnDisable() {
    // Unbinding first keeps a late download from reaching a disabled avatar. Once enabled again,
    // it shows the figure until the next Bind.
    if (loader) loader->Unbind(*this);
    SetTexture(nullptr);
}

}  // namespace velmoria
