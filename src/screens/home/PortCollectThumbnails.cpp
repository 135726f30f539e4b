/*
 * Decodes JSON pixel maps into textures and shows them on raw images, with one queue for the work.
 * Bind records which address a surface wants, shows a cached picture at once, or else queues a
 * request and starts Run if it is not running. Run takes the requests in order; Load fetches the
 * map, has Decode build the texture and caches it. The list of bindings decides what is still
 * valid: requests are checked against it after waits, so rebinding, clearing or disposing makes a
 * load in flight drop its result.
 */
#include "screens/home/PortCollectThumbnails.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/JsonCursor.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/host/Host.h"
#include "engine/ui/RawImage.h"
#include "puzzle/data/PixelMapData.h"
#include "puzzle/data/SandPalette.h"

namespace velmoria {
namespace {

/// Fixed, so that a picture always gets the same grains.
constexpr std::uint64_t ShadeSeed = 17;
// Measured only after a whole column, so a slice can run over by the time one column takes.
constexpr double SliceSeconds = 0.002;

/// From the top down.
using Column = std::vector<Color32>;

// The generator is shared by all columns of a picture, so shades depend on the order in which
// points are read. An exception thrown here ends the whole picture and is caught in Run.
Column Shade(const Json& points, Random& random) {
    if (!points.IsArray()) throw std::invalid_argument("Collectible map column is not an array.");
    Column column;
    column.reserve(points.Size());
    for (const Json& point : points.Items()) {
        if (point.IsNull()) throw std::invalid_argument("Collectible map has a null point.");
        column.push_back(SandPalette::RandomShade(PixelMapData::ConvertPoint(point).color, random));
    }
    return column;
}

std::shared_ptr<Texture> ToTexture(const std::vector<Column>& columns) {
    const std::size_t width = columns.size();
    std::size_t height = 0;
    for (const Column& column : columns) height = std::max(height, column.size());
    // Covers a map without columns as well as one whose columns are all empty.
    if (height == 0) return nullptr;

    std::vector<Color32> pixels(width * height, Color32{0, 0, 0, 0});
    for (std::size_t x = 0; x < width; ++x) {
        for (std::size_t k = 0; k < columns[x].size(); ++k) {
            // Point 0 of a column is its top and goes into the last row. With columns of 3 and 1
            // points, the second column's only point lands at (3 - 1 - 0) * 2 + 1 = 5, and its
            // pixels 3 and 1 stay transparent.
            pixels[(height - 1 - k) * width + x] = columns[x][k];
        }
    }
    auto texture = std::make_shared<Texture>(static_cast<int>(width), static_cast<int>(height),
                                             TextureFilter::Point);
    texture->name = "CollectThumbnail";
    texture->SetPixels(pixels);
    return texture;
}

void Blank(RawImage& image) {
    image.SetTexture(nullptr);
    image.SetEnabled(false);
}

}  // namespace

void PortCollectThumbnails::Bind(const Ref<RawImage>& target, std::string address, Wanted current) {
    if (disposed || !target) return;
    // Removes the surface's older binding and waiting request first, which keeps both lists at one
    // element for each surface.
    Forget(target);
    bindings.push_back({target, std::move(address)});
    if (ShowCached(bindings.back())) return;

    Blank(*target);
    pending.push_back({bindings.back(), std::move(current)});
    if (!running) Run();
}

void PortCollectThumbnails::Clear(const Ref<RawImage>& target) {
    if (!target) return;
    Forget(target);
    Blank(*target);
}

void PortCollectThumbnails::Dispose() {
    disposed = true;
    pending.clear();
    // The list is emptied before the loop, so a load that resumes later finds no binding and
    // stops.
    for (const Binding& binding : std::exchange(bindings, {})) {
        if (binding.target) Blank(*binding.target);
    }
    cache.Clear();
}

Task<> PortCollectThumbnails::Run() {
    running = true;
    while (!pending.empty()) {
        // Moved out before the wait, because Bind and Forget may change the queue while the
        // picture loads.
        Request request = std::move(pending.front());
        pending.erase(pending.begin());
        // Since it was queued, the surface may have been rebound, or an earlier request may have
        // cached the same address. Neither case costs a frame.
        if (!Current(request) || ShowCached(request)) continue;
        // One broken map must not end the loop: the requests behind it would wait and running
        // would stay true. Its surface stays blank.
        try {
            co_await Load(std::move(request));
        } catch (const std::exception&) {
            if (!disposed) Log::Exception();
        }
        co_await NextFrame();
    }
    running = false;
}

Task<> PortCollectThumbnails::Load(Request request) {
    const AssetHandle<TextAsset> map = co_await Assets::Load<TextAsset>(request.address);
    if (!Current(request)) co_return;
    // Both the map and the request live in this coroutine until Decode ends, which keeps the text
    // view and the captured reference valid.
    auto texture = co_await Decode(map->text, [this, &request] { return Current(request); });
    if (!texture) co_return;
    cache.Add(request.address, std::move(texture));
    ShowCached(request);
    // Runs after the new picture is added. The test tells the cache which addresses a surface is
    // still bound to.
    cache.Trim(Capacity, [this](const std::string& address) {
        return std::ranges::count(bindings, address, &Binding::address) > 0;
    });
}

Task<std::shared_ptr<Texture>> PortCollectThumbnails::Decode(std::string_view text,
                                                             Wanted current) {
    JsonCursor cursor(text);
    if (!cursor.EnterArray("points")) {
        throw std::invalid_argument("Collectible map has no points array.");
    }
    Random random(ShadeSeed);
    std::vector<Column> columns;
    double sliceStart = Host::Current().SteadySeconds();
    // Asked before each column, and so also right after each pause.
    while (current()) {
        const std::optional<Json> points = cursor.Next();
        if (!points) co_return ToTexture(columns);
        columns.push_back(Shade(*points, random));
        if (Host::Current().SteadySeconds() - sliceStart < SliceSeconds) continue;
        co_await NextFrame();
        // Restarted after the pause, so that the time spent waiting does not count against the
        // next slice.
        sliceStart = Host::Current().SteadySeconds();
    }
    co_return nullptr;
}

bool PortCollectThumbnails::Current(const Request& request) const {
    const auto binding = std::ranges::find(bindings, request.target, &Binding::target);
    // A surface bound to A and then to B while A loads has B in its binding, so the request for A
    // fails here. The caller's own test runs last, only for a binding that still matches.
    return request.target && binding != bindings.end() && binding->address == request.address &&
           request.current();
}

bool PortCollectThumbnails::ShowCached(const Binding& binding) {
    const auto texture = cache.Use(binding.address);
    if (!texture) return false;
    // The target must be alive: Bind tests it, and Run asks Current first.
    binding.target->SetTexture(texture);
    binding.target->SetEnabled(true);
    return true;
}

// Surfaces that have been destroyed go too, or their pictures would count as bound for ever.
void PortCollectThumbnails::Forget(const Ref<RawImage>& target) {
    const auto stale = [&](const Binding& other) {
        return !other.target || other.target == target;
    };
    std::erase_if(bindings, stale);
    // A request is a binding too, so the same test serves both lists.
    std::erase_if(pending, stale);
}

}  // namespace velmoria
