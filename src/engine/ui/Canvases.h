// The enabled canvases and layouts of the run, and the steps of the frame that go over them all.
#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Math.h"

namespace velmoria {

class Canvas;
class DrawList;
class Graphic;
class Layout;

class Canvases {
public:
    static Canvases& Current();

    void FitToScreen();
    /// Fits the canvases and runs the layouts. The engine does so before it draws; call it to read
    /// the results sooner.
    void UpdateLayout();

    /// Adds every visible graphic to `list`, back to front.
    void Draw(DrawList& list) const;
    /// The colour behind all graphics: that of the first canvas with a camera.
    Color BackgroundColor() const;
    /// The topmost graphic that takes a pointer at that screen point, or null.
    Graphic* HitTest(Vec2 screenPoint) const;

private:
    friend class Canvas;
    friend class Layout;

    void Add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    std::vector<Canvas*> BackToFront() const;

    std::vector<Canvas*> canvases_;
    std::vector<Layout*> layouts_;
};

}  // namespace velmoria
