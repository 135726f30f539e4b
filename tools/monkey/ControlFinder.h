// Finds what a finger can reach on the screen, with a liking for what it has touched least.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Math.h"
#include "base/Random.h"

namespace velmoria {

class Node;

struct Control {
    /// Its view's name and its own.
    std::string name;
    Vec2 point{0};
    bool isDragged = false;
};

class ControlFinder {
public:
    explicit ControlFinder(Random& random) : random_(random) {}

    std::optional<Control> Choose();
    /// Makes all controls new again.
    void Forget() { touches_.clear(); }

private:
    std::optional<Vec2> PointOn(const Node& control);

    Random& random_;
    std::map<std::string, int> touches_;
};

}  // namespace velmoria
