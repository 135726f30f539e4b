/*
 * Builds an image's mesh by its type: nine slices, one whole quad, or a fill cut along an axis or
 * around the centre. Fills use the same fractions for positions and texture coordinates, so they
 * uncover the sprite without stretching it. Slices use one set for the rectangle and another for
 * the sprite, so the borders keep their size while the middle stretches.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/assets/Fields.h"

namespace velmoria {
namespace {

/// The four lines that cut one axis of a sliced sprite, as fractions of `length`. Margins that do
/// not fit shrink together.
std::array<float, 4> SliceLines(float before, float after, float length) {
    // Margins of 30 and 30 on a length of 100 give 0, 0.3, 0.7 and 1. On a length of 40 they are
    // divided by 60 instead, which gives 0, 0.5, 0.5 and 1 and leaves no middle.
    const float whole = std::max(length, before + after);
    return {0, before / whole, 1 - after / whole, 1};
}

}  // namespace

void Image::SetSprite(const Sprite* sprite) {
    sprite_ = sprite ? *sprite : Sprite{};
    SetMeshDirty();
}

void Image::ReadFields(Fields& fields) {
    Graphic::ReadFields(fields);
    SetSprite(fields.Get<AssetHandle<Sprite>>("sprite").Get());
    // A border makes the image sliced by default. This comes before "type" is read, so that an
    // explicit type wins.
    if (sprite_.border != Vec4(0)) type_ = Type::Sliced;
    fields.Read("type", type_,
                {{"simple", Type::Simple}, {"sliced", Type::Sliced}, {"filled", Type::Filled}});
    fields.Read("preserveAspect", preserveAspect_);
    fields.Read("fillMethod", fillMethod_,
                {{"horizontal", FillMethod::Horizontal},
                 {"vertical", FillMethod::Vertical},
                 {"radial", FillMethod::Radial}});
    SetFillAmount(fields.Get("fillAmount", fillAmount_));
    fields.Read("fillOrigin", fillOrigin_);
    fields.Read("fillClockwise", fillClockwise_);
}

void Image::PopulateMesh(UIMesh& mesh) {
    // The helpers divide by the rectangle's size or scale to it, so an empty one stops here.
    if (LocalRect().Empty()) return;
    if (type_ == Type::Sliced && GetSprite()) {
        AddSlices(mesh);
    } else if (type_ != Type::Filled || fillAmount_ >= 1) {
        mesh.AddQuad(FittedRect(), GetColor());
    } else if (fillAmount_ > 0) {
        fillMethod_ == FillMethod::Radial ? AddRadialFill(mesh) : AddStraightFill(mesh);
    }
}

Rect Image::FittedRect() const {
    const Rect& rect = LocalRect();
    if (!preserveAspect_ || !GetSprite()) return rect;
    // A 50 by 50 sprite in a 200 by 100 rectangle has room for factors 4 and 2; the smaller one
    // gives 100 by 100.
    const Vec2 room = rect.Size() / sprite_.Size();
    const Vec2 size = sprite_.Size() * std::min(room.x, room.y);
    // The pivot is the local origin, so it stays in place and decides how the spare room is shared
    // out: 0.5 centres the sprite.
    const Vec2 min = -size * GetNode().rect.Pivot();
    return Rect::FromCorners(min, min + size);
}

void Image::AddSlices(UIMesh& mesh) const {
    const Rect& rect = LocalRect();
    const Vec4& border = sprite_.border;
    const auto xs = SliceLines(border[0], border[2], rect.width);
    const auto ys = SliceLines(border[1], border[3], rect.height);
    // A border of 10 is 0.25 of a sprite 40 wide but 0.1 of a rectangle 100 wide, so it is still
    // drawn 10 wide.
    const auto us = SliceLines(border[0], border[2], sprite_.Size().x);
    const auto vs = SliceLines(border[1], border[3], sprite_.Size().y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromCorners(rect.PointAt({xs[column], ys[row]}),
                                                rect.PointAt({xs[column + 1], ys[row + 1]}));
            // Missing borders and a middle squeezed to nothing leave cells without area.
            if (cell.Empty()) continue;
            mesh.AddQuad(cell, GetColor(),
                         Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
        }
    }
}

void Image::AddStraightFill(UIMesh& mesh) const {
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    Vec2 min(0);
    Vec2 max(1);
    // An amount of 0.25 covers 0 to 0.25 from origin 0, and 0.75 to 1 from any other origin.
    if (fillOrigin_ == 0) {
        max[axis] = fillAmount_;
    } else {
        min[axis] = 1 - fillAmount_;
    }
    const Rect rect = FittedRect();
    mesh.AddQuad(Rect::FromCorners(rect.PointAt(min), rect.PointAt(max)), GetColor(),
                 Rect::FromCorners(min, max));
}

void Image::AddRadialFill(UIMesh& mesh) const {
    const Rect rect = FittedRect();
    const auto add = [&](Vec2 uv) { return mesh.AddVertex(rect.PointAt(uv), GetColor(), uv); };
    const auto addOnRim = [&](float turns) {
        // Counts quarter turns, with 0 pointing right. Origin 0 therefore starts at the bottom, 1
        // at the right, 2 at the top and 3 at the left.
        const float quarters = fillOrigin_ - 1 + 4 * (fillClockwise_ ? -turns : turns);
        const Vec2 ray(std::cos(quarters * Pi / 2), std::sin(quarters * Pi / 2));
        // Dividing by the larger component stretches the ray to the edge of the unit square: a
        // diagonal (0.71, 0.71) becomes (0.5, 0.5) from the centre, which is the corner.
        return add(0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    // A fan in eighths of a turn has a vertex in every corner that it passes.
    constexpr int Steps = 8;
    const DrawIndex centre = add(Vec2(0.5f));
    addOnRim(0);
    // An amount of 0.3 takes 3 steps, with rim points at 0.125, 0.25 and 0.3 of a turn; the
    // minimum cuts the last one short.
    for (int step = 1; step <= CeilToInt(fillAmount_ * Steps); ++step) {
        const DrawIndex rim = addOnRim(std::min(static_cast<float>(step) / Steps, fillAmount_));
        // `rim - 1` is the previous rim vertex, so no other vertex may be added between the steps.
        mesh.AddTriangle(centre, rim - 1, rim);
    }
}

}  // namespace velmoria
