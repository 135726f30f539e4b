// Shows pixel maps on raw images. It decodes one picture at a time, in slices short enough not to
// disturb a scroll, and keeps the pictures used last.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/async/Task.h"
#include "screens/TextureCache.h"

namespace velmoria {

class RawImage;
class Texture;

class PortCollectThumbnails : public Object {
public:
    /// Tells whether a picture is still wanted.
    using Wanted = std::function<bool()>;

    /// Exceeded only by pictures that are bound.
    static constexpr int Capacity = 64;

    /// The target stays disabled until its picture is there. A failure is logged.
    void Bind(const Ref<RawImage>& target, std::string address, Wanted current);
    void Clear(const Ref<RawImage>& target);
    /// Drops every picture, and ignores all later requests.
    void Dispose();
    /// The pictures in the cache.
    int Count() const { return static_cast<int>(cache.Count()); }

    /// Null for an empty picture and for one that is no longer wanted. `text` must outlive the
    /// task.
    Task<std::shared_ptr<Texture>> Decode(std::string_view text, Wanted current);

private:
    struct Binding {
        Ref<RawImage> target;
        std::string address;
    };
    struct Request : Binding {
        Wanted current;
    };

    Task<> Run();
    Task<> Load(Request request);
    bool Current(const Request& request) const;
    /// False when the picture is not in the cache.
    bool ShowCached(const Binding& binding);
    void Forget(const Ref<RawImage>& target);

    TextureCache cache;
    /// These two hold at most one element for each surface, and surfaces are few.
    std::vector<Binding> bindings;
    std::vector<Request> pending;
    bool running = false;
    bool disposed = false;
};

}  // namespace velmoria
