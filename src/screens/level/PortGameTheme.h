// Dresses the level screen in a level's two skins. The template's "GameUI" record lists the nodes
// of each, and every one of them shows the sprite of its own name with the skin's number appended.
#pragma once

#include <string>
#include <string_view>

namespace velmoria {

class Node;

namespace PortGameTheme {

void Apply(Node& root, std::string_view bg, std::string_view ui);
std::string SpriteAddress(std::string_view nodeName, std::string_view skin);

}  // namespace PortGameTheme
}  // namespace velmoria
