/*
 * Turns the renderer's requests into OpenGL calls and keeps the GL state in step with `state_`.
 * SetState sends only what differs from that copy, so whatever it covers must not be changed
 * behind its back. Programs are linked by the first SetProgram that needs them, and buffers are
 * made by a geometry's first Upload. A draw call uses the program, texture and state set last, so
 * those come first.
 */
#include "engine/render/Gpu.h"

#include <array>
#include <string_view>

#include <GLES3/gl3.h>

#include "base/Log.h"

namespace velmoria {
namespace {

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// Only pixels at exactly `level` pass. Raise at level 0 turns 0 into 1, and Test at 1 then draws
// just there; Lower at 1 undoes it. Where triangles of one shape overlap, the second finds 1
// instead of 0 and fails, so a pixel is raised once. Raising at 1 reaches only pixels inside the
// first mask, which is how masks nest.
void SetStencil(DrawState::Stencil stencil, int level) {
    using enum DrawState::Stencil;
    Enable(GL_STENCIL_TEST, stencil != Ignore);
    glStencilFunc(GL_EQUAL, level, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP,
                stencil == Raise   ? GL_INCR
                : stencil == Lower ? GL_DECR
                                   : GL_KEEP);
    const GLboolean paints = stencil == Ignore || stencil == Test;
    glColorMask(paints, paints, paints, paints);
}

void AttachShader(const GpuProgram& program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL accepts the version line only at the very start, so it is put before the source here.
    const std::array texts = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("The shader {} does not compile: {}", program.name, message.data());
    }
    glAttachShader(program.object.Name(), shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

// Differs from -1, which GL returns for a linked program that has no `uValues`. Such a program is
// usable.
constexpr int Unlinked = -2;

// A failed program keeps its object, so SetProgram neither links it again nor repeats the error.
void Link(const GpuProgram& program) {
    program.object = GpuObject(GpuObject::Kind::Program);
    const GLuint name = program.object.Name();
    AttachShader(program, GL_VERTEX_SHADER, program.vertex);
    AttachShader(program, GL_FRAGMENT_SHADER, program.fragment);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    program.valuesLocation = linked ? glGetUniformLocation(name, "uValues") : Unlinked;
    if (!linked) {
        std::array<char, 2048> message{};
        glGetProgramInfoLog(name, message.size(), nullptr, message.data());
        Log::Error("The shader {} does not link: {}", program.name, message.data());
    }
}

int AttributeSize(int floats) {
    return floats == VertexLayout::FourBytes ? 4 : floats * static_cast<int>(sizeof(float));
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

// The vertex array must be bound already: it records the attributes, each with the buffer bound at
// that moment. A divisor of 0 advances them per vertex, 1 per instance.
GpuObject MakeVertexBuffer(VertexLayout layout, GLuint location, GLuint divisor) {
    GpuObject buffer(GpuObject::Kind::Buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    int stride = 0;
    for (const int floats : layout.attributes) stride += AttributeSize(floats);
    std::size_t offset = 0;
    for (const int floats : layout.attributes) {
        const bool bytes = floats == VertexLayout::FourBytes;
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, bytes ? 4 : floats, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                              bytes, stride, BufferOffset(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += AttributeSize(floats);
    }
    return buffer;
}

// Gives the buffer new storage, so its size may change from one call to the next. An index buffer
// is attached to whichever vertex array is bound.
void Fill(GLenum kind, const GpuObject& buffer, std::span<const std::byte> bytes, GLenum usage) {
    glBindBuffer(kind, buffer.Name());
    glBufferData(kind, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

}  // namespace

Gpu::Gpu() {
    // Comes before any object is made for this context, so that leftovers of an earlier one count
    // as gone.
    GpuObject::ForgetAll();
    glDisable(GL_DITHER);
    // For premultiplied colours: (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearDepthf(0);
    // GL starts with depth writes on, but `state_` starts at Ignore. Without this call the two
    // would disagree until the depth mode first changes.
    glDepthMask(GL_FALSE);
    glFrontFace(GL_CW);  // The world is left-handed.
    // Rows of texels follow each other without gaps; GL would otherwise expect each to be padded
    // to four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A GPU that draws in tiles would have to write its tiles out and read them in again.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    rasterisesOnThreads_ = renderer && std::string_view(renderer).starts_with("llvmpipe");
}

Gpu::~Gpu() {
    // Objects that outlive this one then make no GL calls when they are destroyed.
    GpuObject::ForgetAll();
}

void Gpu::ClearColor(Color color) {
    // glClear heeds the scissor and the colour mask; the default state lifts both.
    SetState({});
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearDepthAndStencil() {
    // glClear leaves the depth alone while depth writes are off, so a state that writes is needed.
    SetState({.depth = DrawState::Depth::TestAndWrite});
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Gpu::ClearStencil() {
    SetState({});
    glClear(GL_STENCIL_BUFFER_BIT);
}

void Gpu::SetState(const DrawState& state) {
    if (state.blend != state_.blend) Enable(GL_BLEND, state.blend);
    if (state.depth != state_.depth) {
        // Replace needs the test switched on as well, because GL writes no depth without it;
        // GL_ALWAYS lets everything through.
        Enable(GL_DEPTH_TEST, state.depth != DrawState::Depth::Ignore);
        // Relies on the order of the enum: TestAndWrite and Replace come last.
        glDepthMask(state.depth >= DrawState::Depth::TestAndWrite);
        glDepthFunc(state.depth == DrawState::Depth::Replace ? GL_ALWAYS : GL_LEQUAL);
    }
    if (state.cull != state_.cull) {
        Enable(GL_CULL_FACE, state.cull != DrawState::Cull::None);
        glCullFace(state.cull == DrawState::Cull::Front ? GL_FRONT : GL_BACK);
    }
    if (state.stencil != state_.stencil || state.stencilLevel != state_.stencilLevel) {
        SetStencil(state.stencil, state.stencilLevel);
    }
    if (const auto& box = state.scissor; box != state_.scissor) {
        Enable(GL_SCISSOR_TEST, box.has_value());
        if (box) glScissor(box->x, box->y, box->width, box->height);
    }
    state_ = state;
}

// When this returns false the earlier program is still in use, so the caller must not draw.
// Without `values` the program keeps those it was last given.
bool Gpu::SetProgram(const GpuProgram& program, std::span<const Vec4> values) {
    // Also true for a program linked in an earlier context, which is linked afresh.
    if (!program.object) Link(program);
    if (program.valuesLocation == Unlinked) return false;
    glUseProgram(program.object.Name());
    if (!values.empty()) {
        glUniform4fv(program.valuesLocation, static_cast<GLsizei>(values.size()), &values[0].x);
    }
    return true;
}

// The layouts count only the first time; later calls must bring data of the same layout.
void Gpu::Upload(GpuGeometry& geometry, VertexLayout layout, std::span<const std::byte> vertices,
                 std::span<const std::uint32_t> indices, VertexLayout instanceLayout) {
    const bool isNew = !geometry.vertexArray;
    if (isNew) geometry.vertexArray = GpuObject(GpuObject::Kind::VertexArray);
    glBindVertexArray(geometry.vertexArray.Name());
    if (isNew) {
        geometry.vertices = MakeVertexBuffer(layout, 0, 0);
        geometry.indices = GpuObject(GpuObject::Kind::Buffer);
        if (!instanceLayout.attributes.empty()) {
            // Instance attributes follow those of the vertices: after three of them, they start at
            // location 3.
            geometry.instances = MakeVertexBuffer(instanceLayout, layout.attributes.size(), 1);
        }
    }
    // Geometry that is uploaded a second time is expected to keep changing.
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    Fill(GL_ARRAY_BUFFER, geometry.vertices, vertices, usage);
    Fill(GL_ELEMENT_ARRAY_BUFFER, geometry.indices, std::as_bytes(indices), usage);
}

void Gpu::Draw(const GpuGeometry& geometry, std::size_t firstIndex, std::size_t indexCount) {
    glBindVertexArray(geometry.vertexArray.Name());
    // GL takes the start in bytes: index 6 is at 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    ++drawCalls_;
}

// The geometry's first Upload must have had an instance layout, which is what makes the buffer
// filled here.
void Gpu::DrawInstances(const GpuGeometry& geometry, std::size_t firstIndex, std::size_t indexCount,
                        std::span<const std::byte> instances, std::size_t instanceCount) {
    glBindVertexArray(geometry.vertexArray.Name());
    Fill(GL_ARRAY_BUFFER, geometry.instances, instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(instanceCount));
    ++drawCalls_;
}

void Gpu::HandOver() {
    if (rasterisesOnThreads_) glFlush();
}

void Gpu::Finish() {
    glFinish();
}

Bitmap Gpu::ReadPixels() {
    Bitmap pixels(targetWidth_, targetHeight_);
    glReadPixels(0, 0, targetWidth_, targetHeight_, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.Pixels().data());
    // GL returns the bottom row first.
    pixels.FlipVertically();
    return pixels;
}

}  // namespace velmoria
