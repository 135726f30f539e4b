#include "shell/skin/BeachPanelGraphic.h"

#include <array>
#include <optional>

#include "engine/assets/Fields.h"

namespace velmoria {
namespace {

constexpr DrawIndex ArcVertices = 11;
constexpr DrawIndex RimVertices = 4 * ArcVertices;
constexpr Color ShadowColor{0.23f, 0.27f, 0.24f, 0.17f};

// Under the opaque face of a large panel, shadow and border are left hollow: the picture is the
// same, and a card costs one layer of pixels in place of three.
constexpr float LeastHollowArea = 150 * 150;
/// How far they still reach under the face, so that no seam shows through its smoothed edge.
constexpr float HollowOverlap = 3;

struct RoundedRect {
    RoundedRect Inset(float by) const {
        return {Rect::FromCorners(rect.Min() + by, rect.Max() - by), std::max(radius - by, 0.0f)};
    }

    /// Counter-clockwise, from the lower end of the top right corner.
    std::array<Vec2, RimVertices> Rim() const {
        constexpr Vec2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        const float r = std::max(std::min({radius, rect.width / 2, rect.height / 2}), 0.0f);
        std::array<Vec2, RimVertices> rim{};
        for (DrawIndex arc = 0; arc < 4; ++arc) {
            const Vec2 centre = rect.Center() + Corners[arc] * (rect.Size() / 2.0f - r);
            for (DrawIndex i = 0; i < ArcVertices; ++i) {
                const float angle = (arc + i / float{ArcVertices - 1}) * Pi / 2;
                rim[arc * ArcVertices + i] = centre + r * Vec2(std::cos(angle), std::sin(angle));
            }
        }
        return rim;
    }

    Rect rect;
    float radius = 0;
};

/// `height` runs from 0 at the bottom to 1 at the top. The dark side turns a little towards blue.
Color Bevelled(Color fill, float height) {
    constexpr float Unshaded = 0.55f;
    if (height > Unshaded)
        return Lerp(fill, Color::White.WithAlpha(fill.a), (height - Unshaded) * 0.65f);
    const float shade = Clamp01((Unshaded - height) * 0.75f);
    return fill * Color{1 - 0.28f * shade, 1 - 0.2f * shade, 1 - 0.2f * shade, 1};
}

void AddFilled(UIMesh& mesh, const RoundedRect& shape, Color fill, bool bevel) {
    const DrawIndex centre = mesh.AddVertex(shape.rect.Center(), fill);
    for (const Vec2 point : shape.Rim()) {
        const float height = InverseLerp(shape.rect.y, shape.rect.Max().y, point.y);
        mesh.AddVertex(point, bevel ? Bevelled(fill, height) : fill);
    }
    for (DrawIndex i = 1; i <= RimVertices; ++i) {
        mesh.AddTriangle(centre, centre + i, centre + i % RimVertices + 1);
    }
}

/// `shape` in one colour, without what lies deep inside `cover`.
void AddUnderlay(UIMesh& mesh, const RoundedRect& shape, Color fill,
                 const std::optional<RoundedRect>& cover) {
    if (!cover) return AddFilled(mesh, shape, fill, false);
    const RoundedRect hole =
        RoundedRect{shape.rect.Intersection(cover->rect), std::max(shape.radius, cover->radius)}
            .Inset(HollowOverlap);
    if (hole.rect.Empty()) return AddFilled(mesh, shape, fill, false);

    const auto outer = static_cast<DrawIndex>(mesh.vertices.size());
    const DrawIndex inner = outer + RimVertices;
    for (const Vec2 point : shape.Rim()) mesh.AddVertex(point, fill);
    for (const Vec2 point : hole.Rim()) mesh.AddVertex(point, fill);
    for (DrawIndex i = 0; i < RimVertices; ++i) {
        const DrawIndex next = (i + 1) % RimVertices;
        mesh.AddTriangle(inner + i, outer + i, outer + next);
        mesh.AddTriangle(inner + i, outer + next, inner + next);
    }
}

/// Its base reaches one unit into the body, so that no gap opens between them.
void AddPointer(UIMesh& mesh, const Rect& body, float length, bool up, Color color) {
    if (length <= 0) return;
    const Vec2 root = body.PointAt({0.5f, up ? 1 : 0});
    const float outwards = up ? 1 : -1;
    const DrawIndex first = mesh.AddVertex(root + Vec2(-length, -outwards), color);
    mesh.AddVertex(root + Vec2(length, -outwards), color);
    mesh.AddVertex(root + Vec2(0, outwards * length), color);
    mesh.AddTriangle(first, first + 1, first + 2);
}

}  // namespace

void BeachPanelGraphic::ReadFields(Fields& fields) {
    Graphic::ReadFields(fields);
    fields.Read("radius", radius);
    fields.Read("border", border);
    fields.Read("shadowDepth", shadowDepth);
    fields.Read("borderColor", borderColor);
    fields.Read("bevel", bevel);
    fields.Read("pointerHeight", pointerHeight);
    fields.Read("pointerUp", pointerUp);
}

void BeachPanelGraphic::PopulateMesh(UIMesh& mesh) {
    const RoundedRect body{LocalRect(), radius};
    if (body.rect.Empty()) return;
    const RoundedRect face = body.Inset(border);
    const Color color = GetColor();
    const bool hollow = color.a >= 1 && body.rect.width * body.rect.height >= LeastHollowArea;
    const auto cover = hollow ? std::optional(face) : std::nullopt;

    if (shadowDepth > 0) {
        RoundedRect shadow = body;
        shadow.rect.y -= shadowDepth;
        const Color shade = ShadowColor.WithAlpha(ShadowColor.a * color.a);
        AddPointer(mesh, shadow.rect, pointerHeight, pointerUp, shade);
        AddUnderlay(mesh, shadow, shade, cover);
    }

    // A border without width would only tinge the face's smoothed edge.
    const Color rim = borderColor.WithAlpha(border > 0 ? borderColor.a * color.a : 0);
    AddUnderlay(mesh, body, rim, cover);
    AddPointer(mesh, body.rect, pointerHeight, pointerUp, rim);

    if (face.rect.Empty()) return;
    AddFilled(mesh, face, color, bevel);
    AddPointer(mesh, face.rect, pointerHeight, pointerUp, color);
}

}  // namespace velmoria
