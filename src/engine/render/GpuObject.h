// Owns one object on the GPU. It may outlive the context that made it, and is then empty.
#pragma once

#include <cstdint>

namespace velmoria {

class GpuObject {
public:
    enum class Kind : std::uint8_t {
        Texture,
        Buffer,
        VertexArray,
        Framebuffer,
        Renderbuffer,
        Program
    };

    GpuObject() = default;
    explicit GpuObject(Kind kind);
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    explicit operator bool() const;
    unsigned Name() const { return name_; }

    /// How many objects the current context holds.
    static int Live();
    /// How many have ever been made, which also tells of those that were gone again at once.
    static int Created();

private:
    friend class Gpu;

    /// Called as a context comes or goes, which takes all earlier objects with it.
    static void ForgetAll();

    Kind kind_ = Kind::Texture;
    unsigned name_ = 0;
    unsigned context_ = 0;
};

}  // namespace velmoria
