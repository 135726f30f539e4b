// The beach skin of the home pages.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace velmoria {

class Image;

class BeachHomeUI : public Component {
public:
    /// A picture that keeps its aspect and takes no pointer hits. It shows once it has loaded.
    static Image& Icon(Node& parent, std::string name, std::string address, Vec2 size, Vec2 pos);
};

}  // namespace velmoria
