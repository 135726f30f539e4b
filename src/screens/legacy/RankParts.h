// What the earlier leaderboard's cells and its own-entry row have in common.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/render/Sprite.h"

namespace velmoria {

class Image;
class Text;

namespace legacy {

/// For the first places, in order.
using Medals = std::vector<std::shared_ptr<const Sprite>>;

/// A place that has a medal shows it under a white number; any other has a black number.
void ShowMedal(std::int64_t rank, const Medals& medals, Image& medal, Text& number);
/// Shortened, and never read as tags.
void ShowName(const std::string& name, Text& label);
/// Gives a sprite without a texture when there is no picture. It ends with `owner`.
Task<Sprite> DownloadAvatar(Object& owner, std::string url);

}  // namespace legacy
}  // namespace velmoria
