#include <algorithm>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/host/Screen.h"
#include "engine/render/Gpu.h"
#include "engine/render/RenderTexture.h"

namespace velmoria {
namespace {

// Bound, and ending at its edges.
GpuObject NewTexture() {
    GpuObject texture(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GpuObject MakeTexture(int width, int height, TextureFormat format, const void* texels) {
    GpuObject texture = NewTexture();
    const bool rgba = format == TextureFormat::Rgba;
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, width, height, 0,
                 rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, texels);
    return texture;
}

// A level of the bound texture from a fixed picture: into storage made for all levels at once,
// or into storage of its own.
void UploadLevel(GLint level, const Bitmap& bitmap, bool intoStorage) {
    const void* texels = bitmap.Pixels().data();
    if (intoStorage) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, texels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.Width(), bitmap.Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texels);
    }
}

void UploadMipmaps(const std::vector<Bitmap>& mipmaps, bool intoStorage) {
    for (GLint level = 1; const Bitmap& mipmap : mipmaps) UploadLevel(level++, mipmap, intoStorage);
}

}  // namespace

void Gpu::SetTarget(RenderTexture* target) {
    if (target && !target->framebuffer_) SetTargetStorage(*target);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer_.Name() : 0);
    targetWidth_ = target ? target->Width() : Screen::Width();
    targetHeight_ = target ? target->Height() : Screen::Height();
    glViewport(0, 0, targetWidth_, targetHeight_);
}

void Gpu::CopyFrom(const RenderTexture& source) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer_.Name());
    glBlitFramebuffer(0, 0, source.width_, source.height_, 0, 0, source.width_, source.height_,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
}

void Gpu::CopyDepthFrom(const RenderTexture& source, std::span<const Rect> rectangles) {
    // A scissor would narrow the copy.
    SetState({});
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.framebuffer_.Name());
    for (const Rect& rectangle : rectangles) {
        const int left = std::max(FloorToInt(rectangle.x), 0);
        const int bottom = std::max(FloorToInt(rectangle.y), 0);
        const int right = std::min(CeilToInt(rectangle.x + rectangle.width), source.width_);
        const int top = std::min(CeilToInt(rectangle.y + rectangle.height), source.height_);
        if (left >= right || bottom >= top) continue;
        // Depth and stencil together, which the software renderer copies as they are.
        glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top,
                          GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
}

void Gpu::SetTargetStorage(RenderTexture& target) {
    target.object_ = MakeTexture(target.width_, target.height_, TextureFormat::Rgba, nullptr);
    target.framebuffer_ = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer_.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           target.object_.Name(), 0);
    if (!target.hasDepth_) return;
    target.depth_ = GpuObject(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth_.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width_, target.height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              target.depth_.Name());
}

void Gpu::SetTexture(const Texture& texture, Sampling sampling) {
    if (!texture.object_ && texture.IsFixed() && sampling == Sampling::Mipmapped) {
        UploadWithMipmaps(texture);
    } else {
        UploadTexels(texture);
    }
    if (sampling == Sampling::Mipmapped && !texture.hasMipmaps_) {
        // A fixed picture brings its mipmaps, so that the renderer need not make them by drawing.
        // They are handed over only now: a texture with mipmaps is drawn by other code than one
        // without, which the renderer would compile, in that frame, for pictures never shrunk.
        if (texture.IsFixed()) {
            UploadMipmaps(texture.mipmaps_, false);
            texture.mipmaps_ = {};
        } else {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        texture.hasMipmaps_ = true;
    }
    const GLint magnify = sampling == Sampling::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    sampling == Sampling::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
}

void Gpu::UploadChanged() {
    Texture::ChangedList& changed = Texture::Changed();
    // Held throughout, so that none of them is destroyed meanwhile.
    const std::scoped_lock lock(changed.mutex);
    for (Texture* texture : std::exchange(changed.textures, {})) {
        texture->listedAsChanged_ = false;
        if (texture->object_) UploadTexels(*texture);
    }
}

// A picture that is shrunk the first time it is drawn gets all its levels in one go: given its
// first level alone, the renderer would make room for that, and again for all levels once the
// others came, copying the first across.
void Gpu::UploadWithMipmaps(const Texture& texture) {
    const auto levels = static_cast<GLsizei>(texture.mipmaps_.size() + 1);
    texture.object_ = NewTexture();
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture.width_, texture.height_);
    UploadLevel(0, texture.fixed_, true);
    UploadMipmaps(texture.mipmaps_, true);
    texture.fixed_ = {};
    texture.mipmaps_ = {};
    texture.hasMipmaps_ = true;
    texture.changedBegin_ = texture.changedEnd_ = 0;
}

void Gpu::UploadTexels(const Texture& texture) {
    const int width = texture.width_;
    const int changedRows = texture.changedEnd_ - texture.changedBegin_;
    if (!texture.object_) {
        const void* texels = texture.IsFixed()
                                 ? static_cast<const void*>(texture.fixed_.Pixels().data())
                                 : texture.texels_.data();
        texture.object_ = MakeTexture(width, texture.height_, texture.format_, texels);
        texture.fixed_ = {};
        texture.hasMipmaps_ = false;
    } else {
        glBindTexture(GL_TEXTURE_2D, texture.object_.Name());
        if (changedRows <= 0) return;
        const std::size_t rowSize = texture.texels_.size() / texture.height_;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.changedBegin_, width, changedRows,
                        texture.format_ == TextureFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                        &texture.texels_[rowSize * texture.changedBegin_]);
    }
    texture.changedBegin_ = texture.changedEnd_ = 0;
}

}  // namespace velmoria
