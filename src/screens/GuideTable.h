// The table that says in which level each new kind of bucket is introduced.
#pragma once

#include <string>

namespace velmoria {

class Json;

namespace GuideTable {

/// A row's "type". A banner, shown inside a level, names that level by its id; a badge on the home
/// page names it by its number.
enum Type { Banner = 1, Badge = 2 };

/// The first such row, or null.
const Json* Find(Type type, int level);
std::string IconAddress(const Json* row);

}  // namespace GuideTable
}  // namespace velmoria
