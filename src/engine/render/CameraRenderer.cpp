#include "engine/render/CameraRenderer.h"

#include <algorithm>
#include <array>
#include <functional>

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

void CameraRenderer::DrawAll() {
    for (const Camera* camera : Camera::AllEnabled()) {
        if (camera->targetTexture) Draw(*camera);
    }
}

void CameraRenderer::WarmUp() {
    constexpr int Side = 4;
    RenderTexture target(Side, Side);
    gpu_.SetTarget(&target);
    eraser_.Erase(gpu_, Vec2(Side), std::array{Rect{0, 0, Side, Side}}, Color::Clear);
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

void CameraRenderer::Draw(const Camera& camera) {
    UploadNewcomers();
    RenderTexture& target = *camera.targetTexture;
    Damage& damage = target.damage_;
    Collect(camera, damage);
    target.SetUsedPixels(camera.clearColor.a > 0 ? PixelBounds{Vec2(0), view_.pixels}
                                                 : damage.Contents());
    if (damage.IsEmpty()) return;
    ++target.drawnFrames_;
    KeepDamaged(damage);

    gpu_.SetTarget(&target);
    eraser_.Erase(gpu_, view_.pixels, damage.Rectangles(), camera.clearColor);
    batcher_.Draw(gpu_, view_, opaque_, RenderQueue::Opaque, Shader::ForwardTag);
    // The opaque meshes are most of what there is to rasterise: that goes on while this thread
    // sets up the rest.
    gpu_.HandOver();
    DrawAddedPasses(RenderPass::Moment::AfterOpaque);
    DrawAddedPasses(RenderPass::Moment::BeforeTransparent);
    // Ink leaves no depth, so an added pass would paint over it even from behind.
    DrawInk(damage, RenderQueue::Opaque);
    batcher_.Draw(gpu_, view_, transparent_, RenderQueue::Transparent, Shader::ForwardTag);
    DrawInk(damage, RenderQueue::Transparent);
    ListFlat();
    flatList_.Draw(gpu_);
}

void CameraRenderer::Collect(const Camera& camera, Damage& damage) {
    view_ = ViewOf(camera);
    addedPasses_.clear();
    for (const RenderPassFeature* feature : RenderPassFeature::AllEnabled()) {
        feature->AddPasses(camera, addedPasses_);
    }
    // Looks know meshes and materials by their addresses, which a newcomer may have inherited.
    Footprint whole{{Vec2(0), view_.pixels}};
    whole.Mix(view_, camera.clearColor, uploads_);
    whole.MixBytes(std::as_bytes(std::span(addedPasses_)));
    damage.BeginFrame(whole);

    opaque_.clear();
    transparent_.clear();
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        if (!renderer->mesh || !renderer->material || !camera.Sees(renderer->GetNode().layer))
            continue;
        const VisibleMesh mesh(*renderer, view_, white_);
        if (!mesh.footprint.bounds.Overlaps(whole.bounds) || std::isnan(mesh.depth)) continue;
        Queue(renderer->material->queue).push_back(mesh);
        damage.Add(mesh.footprint);
    }

    flat_.clear();
    for (FlatRenderer* renderer : FlatRenderer::AllEnabled()) {
        const Node& node = renderer->GetNode();
        const float depth = -glm::dot(node.transform.Position(), view_.toCamera);
        if (camera.Sees(node.layer) && !std::isnan(depth)) flat_.push_back({renderer, depth});
    }
    ListFlat();
    for (const VisibleFlat& flat : flat_) damage.Add(flat.footprint);
    damage.EndFrame();
}

// Ties go by the look, so that neighbouring tiles agree whenever each of them was drawn.
void CameraRenderer::KeepDamaged(const Damage& damage) {
    const auto keep = [&](auto& visible, auto order) {
        std::erase_if(visible,
                      [&](const auto& one) { return !damage.Touches(one.footprint.bounds); });
        std::ranges::sort(visible, order,
                          [](const auto& one) { return std::pair(one.depth, one.footprint.look); });
    };
    keep(opaque_, std::less());
    keep(transparent_, std::greater());
    keep(flat_, std::greater());
    for (auto* queue : {&opaque_, &transparent_}) {
        for (VisibleMesh& mesh : *queue) mesh.KeepTo(damage, view_);
    }
}

void CameraRenderer::DrawAddedPasses(RenderPass::Moment moment) {
    for (const RenderPass* pass : addedPasses_) {
        if (pass->moment != moment) continue;
        batcher_.Draw(gpu_, view_, Queue(pass->queue), pass->queue, pass->tag);
    }
}

void CameraRenderer::DrawInk(const Damage& damage, RenderQueue queue) {
    ink_.Draw(gpu_, view_, damage, Queue(queue), &Material::halo);
    ink_.Draw(gpu_, view_, damage, Queue(queue), &Material::ink);
}

void CameraRenderer::ListFlat() {
    flatList_.Begin(view_.pixels, view_.worldToClip);
    for (VisibleFlat& flat : flat_) {
        FlatRenderer& renderer = *flat.renderer;
        Guarded([&] { renderer.Draw(flatList_, renderer.GetNode().transform.WorldMatrix()); });
        flat.footprint = flatList_.TakeFootprint();
    }
}

}  // namespace velmoria
