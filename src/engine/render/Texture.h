// A picture for drawing, shared by std::shared_ptr. Texture coordinate (0, 0) is the bottom left,
// rows count from the bottom, and the edges are clamped. The texels reach the GPU only when the
// texture is drawn, and later changes also as the next frame begins, so it may be made on any
// thread and changed often at little cost.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"

namespace velmoria {

enum class TextureFilter : std::uint8_t { Point, Smooth };
enum class TextureFormat : std::uint8_t { Rgba, Distance };

class Texture {
public:
    /// A fixed picture.
    explicit Texture(Bitmap bitmap);
    /// An empty picture, to be filled by SetPixels (Rgba) or SetDistances (Distance).
    Texture(int width, int height, TextureFilter filter,
            TextureFormat format = TextureFormat::Rgba);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return width_; }
    int Height() const { return height_; }
    TextureFilter Filter() const { return filter_; }
    /// Whether no texel lets anything show through.
    bool IsOpaque() const { return opaque_; }
    /// Whether it was made from a bitmap, and so never changes.
    bool IsFixed() const { return isFixed_; }
    /// In texture coordinates. Outside it, every texel is fully transparent.
    const Rect& UsedPart() const { return used_; }
    /// Unlike its address, never that of another texture.
    std::uint64_t Id() const { return id_; }
    /// Counts the calls of SetPixels and SetDistances.
    int Revision() const { return revision_; }

    /// Replaces every texel: bottom row first, alpha not premultiplied.
    void SetPixels(std::span<const Color32> pixels);
    /// Replaces a block of one-byte texels whose first row is row `y` of the texture.
    void SetDistances(int x, int y, int width, int height, std::span<const std::uint8_t> texels);

    std::string name;

protected:
    friend class Gpu;

    /// A texture without texels of its own, for the GPU to draw into.
    Texture(int width, int height) : width_(width), height_(height) {}
    void MarkChanged(int firstRow, int rows);

    static std::uint64_t NewId();

    /// Those changed since they were last uploaded; guarded by its mutex, as are their
    /// `listedAsChanged_`.
    struct ChangedList {
        std::mutex mutex;
        std::vector<Texture*> textures;
    };
    static ChangedList& Changed();

    std::uint64_t id_ = NewId();
    int width_;
    int height_;
    TextureFilter filter_ = TextureFilter::Smooth;
    TextureFormat format_ = TextureFormat::Rgba;
    bool opaque_ = false;
    bool isFixed_ = false;
    int revision_ = 0;
    Rect used_{0, 0, 1, 1};

    /// Drawing a texture brings the GPU's copy up to date, which is no change to the picture.
    mutable Bitmap fixed_;  ///< Premultiplied and bottom row first; dropped once uploaded.
    /// The mipmaps of `fixed_`, from level 1 to 1 x 1; dropped once it is drawn shrunk.
    mutable std::vector<Bitmap> mipmaps_;
    std::vector<std::uint8_t> texels_;
    mutable int changedBegin_ = 0;
    mutable int changedEnd_ = 0;
    mutable bool hasMipmaps_ = false;
    /// Whether it is among the changed textures, for Gpu::UploadChanged.
    bool listedAsChanged_ = false;
    mutable GpuObject object_;
};

}  // namespace velmoria
