/*
 * Owns one OpenGL name of any kind and deletes it on destruction. Each object remembers the number
 * of the context it was made in; ForgetAll moves on to a new number, which turns all older objects
 * false at once.
 */
#include "engine/render/GpuObject.h"

#include <utility>

#include <GLES3/gl3.h>

namespace velmoria {
namespace {

// These outlive a run on purpose: they tell the objects of an earlier context from today's.
unsigned currentContext = 1;
// Starts again at 0 with each context, whereas `createdObjects` goes on counting.
int liveObjects = 0;
int createdObjects = 0;

}  // namespace

GpuObject::GpuObject(Kind kind) : kind_(kind), context_(currentContext) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name_); break;
        case Kind::Buffer: glGenBuffers(1, &name_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
        case Kind::Program: name_ = glCreateProgram(); break;
    }
    ++liveObjects;
    ++createdObjects;
}

GpuObject::GpuObject(GpuObject&& other) noexcept
    : kind_(other.kind_),
      name_(std::exchange(other.name_, 0)),
      context_(std::exchange(other.context_, 0)) {}

// The old object ends up in `taken`, whose destructor deletes it. Assigning an object to itself
// leaves it as it was.
GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    GpuObject taken(std::move(other));
    std::swap(kind_, taken.kind_);
    std::swap(name_, taken.name_);
    std::swap(context_, taken.context_);
    return *this;
}

GpuObject::~GpuObject() {
    // A name from an earlier context may belong to another object today: deleting an old buffer 3
    // would destroy the current buffer 3.
    if (!*this) return;
    switch (kind_) {
        case Kind::Texture: glDeleteTextures(1, &name_); break;
        case Kind::Buffer: glDeleteBuffers(1, &name_); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
        case Kind::Program: glDeleteProgram(name_); break;
    }
    --liveObjects;
}

GpuObject::operator bool() const {
    // 0 marks an object that was moved from.
    return context_ != 0 && context_ == currentContext;
}

int GpuObject::Live() {
    return liveObjects;
}

int GpuObject::Created() {
    return createdObjects;
}

void GpuObject::ForgetAll() {
    ++currentContext;
    liveObjects = 0;
}

}  // namespace velmoria
