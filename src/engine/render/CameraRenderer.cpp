#include "engine/render/CameraRenderer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <span>

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/FlatRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Newcomers.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"

namespace velmoria {
namespace {

// Ties go by the order in which the renderers were made. It holds for as long as they last, so
// that neighbouring tiles agree whenever each of them was drawn, and unlike the looks, which hash
// addresses, it is the same in every run, so that one scene draws the same pixels in each.
template <class Visible>
std::pair<float, std::uint64_t> DrawingOrder(const Visible& one) {
    return {one.depth, one.renderer->Sequence()};
}

template <class Visible, class Order>
void KeepTouching(std::vector<Visible>& visible, const Damage& damage, Order order) {
    std::erase_if(visible,
                  [&](const Visible& one) { return !damage.Touches(one.footprint.bounds); });
    std::ranges::sort(visible, order, DrawingOrder<Visible>);
}

// Before any are left out, so that the batches of those drawn again go in the order that a
// drawing of all of them gives. There are far fewer kinds than meshes.
void FindFirstsOfKinds(std::vector<VisibleMesh>& opaque) {
    struct Kind {
        const Mesh* mesh;
        const Shader* shader;
        const Texture* texture;
        std::pair<float, std::uint64_t> first;
    };
    std::vector<Kind> kinds;
    std::vector<std::size_t> kindOf;
    kindOf.reserve(opaque.size());
    for (const VisibleMesh& mesh : opaque) {
        const Kind kind{mesh.renderer->mesh.get(), mesh.renderer->material->shader.get(),
                        mesh.texture, DrawingOrder(mesh)};
        const auto alike = std::ranges::find_if(kinds, [&](const Kind& other) {
            return other.mesh == kind.mesh && other.shader == kind.shader &&
                   other.texture == kind.texture;
        });
        kindOf.push_back(static_cast<std::size_t>(alike - kinds.begin()));
        if (alike == kinds.end()) {
            kinds.push_back(kind);
        } else {
            alike->first = std::min(alike->first, kind.first);
        }
    }
    for (std::size_t i = 0; i < opaque.size(); ++i) opaque[i].firstOfKind = kinds[kindOf[i]].first;
}

CameraView ViewOf(const Camera& camera) {
    const auto lights = DirectionalLight::AllEnabled();
    const Vec2 pixels(camera.targetTexture->Width(), camera.targetTexture->Height());
    return {.worldToClip = camera.WorldToClip(),
            .pixels = pixels,
            .pixelsPerUnit = pixels.y / (2 * camera.orthographicSize),
            .toCamera = -camera.GetNode().transform.Forward(),
            .toLight = lights.empty() ? Vec3(0, 1, 0) : lights[0]->ToLight()};
}

}  // namespace

CameraRenderer::CameraRenderer(Gpu& gpu)
    : gpu_(gpu), white_(Bitmap(1, 1, Color::White.ToBytes())) {}

void CameraRenderer::CollectAll() {
    UploadNewcomers();
    count_ = 0;
    for (const Camera* camera : Camera::AllEnabled()) {
        if (!camera->targetTexture) continue;
        if (count_ == frames_.size()) frames_.emplace_back();
        Frame& frame = frames_[count_++];
        Collect(*camera, frame);
        KeepStill(frame);
    }
}

void CameraRenderer::DrawAll() {
    for (Frame& frame : std::span(frames_.data(), count_)) Draw(frame);
    count_ = 0;
}

void CameraRenderer::WarmUp() {
    constexpr int Side = 4;
    constexpr std::array Whole{Rect{0, 0, Side, Side}};
    RenderTexture still(Side, Side);
    gpu_.SetTarget(&still);
    eraser_.Erase(gpu_, Vec2(Side), Whole, Color::Clear);
    RenderTexture target(Side, Side);
    gpu_.SetTarget(&target);
    gpu_.CopyDepthFrom(still, Whole);
    eraser_.Restore(gpu_, still, Whole);
    ink_.WarmUp(gpu_, white_);
}

void CameraRenderer::UploadNewcomers() {
    Newcomers<Mesh>::Take([&](const Mesh& mesh) {
        MeshBatcher::Upload(gpu_, mesh);
        ink_.ForgetContours();
        ++uploads_;
    });
    Newcomers<Material>::Take([&](const Material& material) {
        for (const Shader::Pass& pass : material.shader->Passes()) gpu_.SetProgram(pass.program);
        const Texture* texture = material.properties.FindTexture(PropertyBlock::MainTexture);
        gpu_.SetTexture(texture ? *texture : white_, Sampling::Linear);
        ++uploads_;
    });
}

void CameraRenderer::Collect(const Camera& camera, Frame& frame) {
    RenderTexture& target = *camera.targetTexture;
    Damage& damage = target.damage_;
    frame.camera = &camera;
    frame.view = ViewOf(camera);
    const CameraView& view = frame.view;
    frame.addedPasses.clear();
    for (const RenderPassFeature* feature : RenderPassFeature::AllEnabled()) {
        feature->AddPasses(camera, frame.addedPasses);
    }
    // Looks know meshes and materials by their addresses, which a newcomer may have inherited.
    Footprint whole{{Vec2(0), view.pixels}};
    whole.Mix(view, camera.clearColor, uploads_);
    whole.MixBytes(std::as_bytes(std::span(frame.addedPasses)));
    damage.BeginFrame(whole);

    frame.opaque.clear();
    frame.transparent.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        if (!renderer->mesh || !renderer->material || !camera.Sees(renderer->GetNode().layer))
            continue;
        const VisibleMesh mesh(*renderer, view, white_);
        if (!mesh.footprint.bounds.Overlaps(whole.bounds) || std::isnan(mesh.depth)) continue;
        frame.Queue(renderer->material->queue).push_back(mesh);
        damage.Add(mesh.footprint);
    }

    FindFirstsOfKinds(frame.opaque);
    target.still_.Sort(frame.opaque, whole);

    frame.flat.clear();
    for (FlatRenderer* renderer : FlatRenderer::AllEnabled()) {
        const Node& node = renderer->GetNode();
        const float depth = -glm::dot(node.transform.Position(), view.toCamera);
        if (camera.Sees(node.layer) && !std::isnan(depth)) frame.flat.push_back({renderer, depth});
    }
    ListFlat(frame);
    for (const VisibleFlat& flat : frame.flat) damage.Add(flat.footprint);
    damage.EndFrame();

    target.SetUsedPixels(camera.clearColor.a > 0 ? PixelBounds{Vec2(0), view.pixels}
                                                 : damage.Contents());
    if (!damage.IsEmpty()) ++target.drawnFrames_;
}

// Done as the frame begins, as the copy of the depth waits for all drawing handed over before it.
void CameraRenderer::KeepStill(const Frame& frame) {
    RenderTexture& target = *frame.camera->targetTexture;
    StillLayer& still = target.still_;
    if (!still.InUse()) return;
    if (!still.Damaged().IsEmpty()) DrawStill(frame, still);
    if (target.damage_.IsEmpty()) return;
    gpu_.SetTarget(&target);
    // Locked since the end of the last frame's drawing, the damaged tiles are opened by the copy.
    gpu_.CopyDepthFrom(still.Texture(), target.damage_.Rectangles());
}

void CameraRenderer::Draw(Frame& frame) {
    const Camera& camera = *frame.camera;
    RenderTexture& target = *camera.targetTexture;
    const Damage& damage = target.damage_;
    StillLayer& still = target.still_;
    if (damage.IsEmpty()) return;
    KeepDamaged(frame, damage);

    gpu_.SetTarget(&target);
    if (still.InUse()) {
        eraser_.Restore(gpu_, still.Texture(), damage.Rectangles());
    } else {
        eraser_.Erase(gpu_, frame.view.pixels, damage.Rectangles(), camera.clearColor);
    }
    batcher_.Draw(gpu_, frame.view, frame.opaque, RenderQueue::Opaque, Shader::ForwardTag);
    // The opaque meshes are most of what there is to rasterise: that goes on while this thread
    // sets up the rest.
    gpu_.HandOver();
    DrawAddedPasses(frame, RenderPass::Moment::AfterOpaque);
    DrawAddedPasses(frame, RenderPass::Moment::BeforeTransparent);
    // Ink leaves no depth, so an added pass would paint over it even from behind.
    DrawInk(frame, damage, RenderQueue::Opaque);
    batcher_.Draw(gpu_, frame.view, frame.transparent, RenderQueue::Transparent,
                  Shader::ForwardTag);
    DrawInk(frame, damage, RenderQueue::Transparent);
    ListFlat(frame);
    flatList_.Draw(gpu_);
    // Locked for the next frame's copy from the still layer, which would have to wait for the
    // clearing if it were done then.
    gpu_.ClearDepthAndStencil();
}

void CameraRenderer::KeepDamaged(Frame& frame, const Damage& damage) {
    KeepTouching(frame.opaque, damage, std::less());
    KeepTouching(frame.transparent, damage, std::greater());
    KeepTouching(frame.flat, damage, std::greater());
    for (auto* queue : {&frame.opaque, &frame.transparent}) {
        for (VisibleMesh& mesh : *queue) mesh.KeepTo(damage, frame.view);
    }
    // The still layer is copied in their place.
    for (VisibleMesh& mesh : frame.opaque) {
        if (mesh.still) mesh.parts = 0;
    }
}

// The layer's depth is copied wherever the camera is damaged, and so is not locked: a scissor
// keeps each damaged rectangle's meshes in it instead.
void CameraRenderer::DrawStill(const Frame& frame, StillLayer& still) {
    const Damage& damage = still.Damaged();
    still_.clear();
    std::ranges::copy_if(frame.opaque, std::back_inserter(still_),
                         [](const VisibleMesh& mesh) { return mesh.still; });
    KeepTouching(still_, damage, std::less());
    for (VisibleMesh& mesh : still_) mesh.KeepTo(damage, frame.view);

    gpu_.SetTarget(&still.Texture());
    // Copied with the depth, and never drawn into here.
    gpu_.ClearStencil();
    const std::vector<Rect> rectangles = damage.Rectangles();
    eraser_.Clear(gpu_, frame.view.pixels, rectangles, frame.camera->clearColor);
    std::vector<VisibleMesh> inside;
    for (const Rect& rectangle : rectangles) {
        const PixelBounds bounds{rectangle.Min(), rectangle.Max()};
        inside.clear();
        std::ranges::copy_if(still_, std::back_inserter(inside), [&](const VisibleMesh& mesh) {
            return mesh.footprint.bounds.Overlaps(bounds);
        });
        const PixelRect scissor{FloorToInt(rectangle.x), FloorToInt(rectangle.y),
                                CeilToInt(rectangle.width), CeilToInt(rectangle.height)};
        batcher_.Draw(gpu_, frame.view, inside, RenderQueue::Opaque, Shader::ForwardTag, scissor);
    }
}

void CameraRenderer::DrawAddedPasses(Frame& frame, RenderPass::Moment moment) {
    for (const RenderPass* pass : frame.addedPasses) {
        if (pass->moment != moment) continue;
        batcher_.Draw(gpu_, frame.view, frame.Queue(pass->queue), pass->queue, pass->tag);
    }
}

void CameraRenderer::DrawInk(Frame& frame, const Damage& damage, RenderQueue queue) {
    ink_.Draw(gpu_, frame.view, damage, frame.Queue(queue), &Material::halo);
    ink_.Draw(gpu_, frame.view, damage, frame.Queue(queue), &Material::ink);
}

void CameraRenderer::ListFlat(Frame& frame) {
    flatList_.Begin(frame.view.pixels, frame.view.worldToClip);
    for (VisibleFlat& flat : frame.flat) {
        FlatRenderer& renderer = *flat.renderer;
        Guarded([&] { renderer.Draw(flatList_, renderer.GetNode().transform.WorldMatrix()); });
        flat.footprint = flatList_.TakeFootprint();
    }
}

}  // namespace velmoria
