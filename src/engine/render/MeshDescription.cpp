/*
 * Turns a JSON list of parts into one mesh. ReadShape builds a part's surface once, ReadPlacements
 * gives a matrix for the part and each of its copies, and Append adds the surface at each of these
 * to vertex and quad lists that the parts share. The fields of a part are read one after another
 * from one Fields object, and its Finish comes after the last of them.
 */
#include "engine/render/MeshDescription.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "base/Log.h"
#include "engine/assets/Fields.h"
#include "engine/render/Shapes.h"

namespace velmoria {
namespace {

// A colour, or how far up the material's texture to look.
Paint ReadPaint(const Json& json) {
    // The alpha picks the source of the colour: 255 takes the texture at this uv, 0 the colour
    // itself. So 0.25 looks a quarter of the way up the texture, halfway across, and an alpha
    // written in a colour has no effect.
    if (json.IsNumber()) return {{255, 255, 255, 255}, {0.5f, json.AsFloat()}};
    const std::optional<Color> color = Color::Parse(json.AsString());
    if (!color) Fail("{} is no paint", json.Dump());
    return {color->WithAlpha(0).ToBytes()};
}

// Each is [x, y, radius, paint]; a paint holds until the next one.
std::vector<OutlineCorner> ReadCorners(const Json& list, float radius, Paint paint) {
    std::vector<OutlineCorner> corners;
    for (const Json& corner : list.Items()) {
        if (!corner[0].IsNumber() || !corner[1].IsNumber()) Fail("{} is no corner", corner.Dump());
        // Overwrites the parameter, so that the paint carries over to later corners; those before
        // the first paint get the part's own.
        if (corner.Size() > 3) paint = ReadPaint(corner[3]);
        corners.push_back(
            {{corner[0].AsFloat(), corner[1].AsFloat()}, corner[2].AsFloat(radius), paint});
    }
    return corners;
}

Surface ReadShape(Fields& fields) {
    const Json* paintJson = fields.Take("paint");
    const Paint paint = ReadPaint(paintJson ? *paintJson : Json(0.5));
    // AppendArc divides by the step, so it must stay above 0.
    const float step = std::max(fields.Get("step", 45.0f), 1.0f);
    const float round = fields.Get("round", 0.0f);
    const auto outline = [&](const Json& list, bool closed) {
        return RoundCorners(ReadCorners(list, round, paint), closed, step);
    };
    const auto segments = [&](int fallback) {
        return std::max(fields.Get("segments", fallback), 3);
    };

    if (const Json* profile = fields.Take("turn"))
        return Turn(outline(*profile, false), segments(24));
    if (const Json* path = fields.Take("tube")) {
        return Tube(outline(*path, false), fields.Get("radius", 0.1f), segments(6));
    }
    if (const Json* face = fields.Take("extrude")) {
        return Extrude(outline(*face, true), fields.Get("depth", 1.0f), fields.Get("bevel", 0.0f),
                       step);
    }
    if (Vec3 size{}; fields.Read("box", size)) {
        std::vector<OutlineCorner> corners;
        // Counter-clockwise, so that the normals point outwards and Triangulate can fill the face.
        // A size of (2, 4, 1) gives corners from (-1, -2) to (1, 2), and a depth of 1.
        for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            corners.push_back({side * Vec2(size) / 2.0f, round, paint});
        }
        return Extrude(RoundCorners(corners, true, step), size.z, fields.Get("bevel", round), step);
    }
    Fail("a part needs one of \"turn\", \"tube\", \"extrude\" and \"box\"");
}

Mat4 ReadPlacement(Fields& fields) {
    return Compose(fields.Get<Vec3>("position"), Euler(fields.Get<Vec3>("rotation")),
                   fields.Get("scale", Vec3(1)));
}

// The part itself, and its copies, each of which is one more "repeat" step away.
std::vector<Mat4> ReadPlacements(Fields& fields) {
    std::vector<Mat4> placements = {ReadPlacement(fields)};
    if (const Json* repeat = fields.Take("repeat")) {
        Fields copies(*repeat);
        const Mat4 step = ReadPlacement(copies);
        // The count includes the part itself: 3 gives P, S * P and S * S * P. With the step on the
        // left, copies move and turn about the mesh's origin, not the part's.
        for (int left = copies.Get("count", 2); left > 1; --left) {
            placements.push_back(step * placements.back());
        }
        copies.Finish();
    }
    return placements;
}

void Append(std::vector<MeshVertex>& vertices, std::vector<MeshQuad>& quads, const Surface& surface,
            const Mat4& placement) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to a surface that is scaled unevenly. It
    // needs a scale without zeros.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (MeshVertex vertex : surface.vertices) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normals * vertex.normal);
        vertices.push_back(vertex);
    }
    for (MeshQuad quad : surface.quads) {
        for (std::uint32_t& corner : quad) corner += first;
        const auto at = [&](int corner) { return vertices[quad[corner]]; };
        // The cross product of the diagonals also holds for a triangle, whose last two corners are
        // one. Quads that face against their normals are reversed, so shapes may list corners in
        // either direction, and a mirroring scale still comes out right.
        const Vec3 facing =
            glm::cross(at(2).position - at(0).position, at(3).position - at(1).position);
        if (glm::dot(facing, at(0).normal + at(2).normal) < 0) std::ranges::reverse(quad);
        quads.push_back(quad);
    }
}

}  // namespace

Mesh BuildMesh(const Json& description) {
    if (description.Items().empty()) Fail("a mesh is a list of parts");
    std::vector<MeshVertex> vertices;
    std::vector<MeshQuad> quads;
    std::vector<MeshQuad> plainQuads;
    for (const Json& part : description.Items()) {
        Fields fields(part);
        Surface surface = ReadShape(fields);
        const float gloss = fields.Get("gloss", 1.0f);
        for (MeshVertex& vertex : surface.vertices) vertex.gloss = gloss;
        const bool inked = fields.Get("ink", true);
        for (const Mat4& placement : ReadPlacements(fields)) {
            Append(vertices, inked ? quads : plainQuads, surface, placement);
        }
        fields.Finish();
    }
    const std::size_t inkedQuads = quads.size();
    // Inked quads come first: 10 inked and 4 plain ones give 14, with inkedQuads at 10. Both lists
    // index the same vertices, so joining them needs no renumbering.
    quads.insert(quads.end(), plainQuads.begin(), plainQuads.end());
    return {std::move(vertices), std::move(quads), inkedQuads};
}

}  // namespace velmoria
