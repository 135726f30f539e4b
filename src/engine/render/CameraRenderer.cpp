#include "engine/render/CameraRenderer.h"

#include <algorithm>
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

// In world units: how far beyond a mesh its outline or its shadow may reach.
constexpr float CullingMargin = 0.5f;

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

void CameraRenderer::UploadNewcomers() {
    Newcomers<Mesh>::Take([&](const Mesh& mesh) { MeshBatcher::Upload(gpu_, mesh); });
    Newcomers<Material>::Take([&](const Material& material) {
        for (const Shader::Pass& pass : material.shader->Passes()) gpu_.SetProgram(pass.program);
        const Texture* texture = material.properties.FindTexture(PropertyBlock::MainTexture);
        gpu_.SetTexture(texture ? *texture : white_, Sampling::Linear);
    });
}

void CameraRenderer::Draw(const Camera& camera) {
    UploadNewcomers();
    view_ = ViewOf(camera);
    Collect(camera);

    gpu_.SetTarget(camera.targetTexture.get());
    gpu_.ClearColor(camera.clearColor);
    gpu_.ClearDepthAndStencil();
    batcher_.Draw(gpu_, view_, opaque_, RenderQueue::Opaque, Shader::ForwardTag);
    DrawAddedPasses(RenderPass::Moment::AfterOpaque);
    DrawInk(RenderQueue::Opaque);
    DrawAddedPasses(RenderPass::Moment::BeforeTransparent);
    batcher_.Draw(gpu_, view_, transparent_, RenderQueue::Transparent, Shader::ForwardTag);
    DrawInk(RenderQueue::Transparent);
    DrawFlat(camera);
}

void CameraRenderer::Collect(const Camera& camera) {
    opaque_.clear();
    transparent_.clear();
    const Vec2 limit = 1.0f + CullingMargin * view_.pixelsPerUnit * 2 / view_.pixels;
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        const Node& node = renderer->GetNode();
        if (!renderer->mesh || !renderer->material || !camera.Sees(node.layer)) continue;
        const Mat4& toWorld = node.transform.WorldMatrix();
        const Mat4 toClip = view_.worldToClip * toWorld;
        const Vec3 center = toClip * Vec4(renderer->mesh->Center(), 1);
        Vec2 gap = glm::abs(Vec2(center)) - limit;
        for (int axis = 0; axis < 3; ++axis) {
            gap -= glm::abs(Vec2(toClip[axis])) * renderer->mesh->Extents()[axis];
        }
        if (gap.x > 0 || gap.y > 0 || std::isnan(center.z)) continue;
        const Texture* texture = renderer->MainTexture();
        Queue(renderer->material->queue)
            .push_back({renderer, &toWorld, texture ? texture : &white_, center.z});
    }
    std::ranges::sort(opaque_, std::less(), &VisibleMesh::depth);
    std::ranges::sort(transparent_, std::greater(), &VisibleMesh::depth);

    addedPasses_.clear();
    for (const RenderPassFeature* feature : RenderPassFeature::AllEnabled()) {
        feature->AddPasses(camera, addedPasses_);
    }
}

void CameraRenderer::DrawAddedPasses(RenderPass::Moment moment) {
    for (const RenderPass* pass : addedPasses_) {
        if (pass->moment == moment)
            batcher_.Draw(gpu_, view_, Queue(pass->queue), pass->queue, pass->tag);
    }
}

void CameraRenderer::DrawInk(RenderQueue queue) {
    ink_.Draw(gpu_, view_, Queue(queue), &Material::halo);
    ink_.Draw(gpu_, view_, Queue(queue), &Material::ink);
}

void CameraRenderer::DrawFlat(const Camera& camera) {
    flat_.clear();
    for (FlatRenderer* renderer : FlatRenderer::AllEnabled()) {
        const Node& node = renderer->GetNode();
        const float nearness = glm::dot(node.transform.Position(), view_.toCamera);
        if (camera.Sees(node.layer) && !std::isnan(nearness))
            flat_.emplace_back(nearness, renderer);
    }
    std::ranges::sort(flat_, {}, [](const auto& entry) { return entry.first; });
    flatList_.Begin(view_.pixels, view_.worldToClip);
    for (const auto& [nearness, renderer] : flat_) {
        Guarded([&] { renderer->Draw(flatList_, renderer->GetNode().transform.WorldMatrix()); });
    }
    flatList_.Draw(gpu_);
}

}  // namespace velmoria
