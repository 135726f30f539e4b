// Reads the platform's leaderboard replies. Other players write much of what is in them, so these
// functions take any bytes, never throw, and need nothing of the running game.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "framework/platform/RankItem.h"

namespace velmoria::RankReply {

inline constexpr std::size_t MaxEntries = 100;
/// In characters; far more than a label can show.
inline constexpr std::size_t MaxNameLength = 48;

/// The entries in the reply's order. It may be an array or one entry, bare or wrapped in "list",
/// "data" or "result".
std::vector<RankItem> Read(std::string_view reply);
/// By rank, with the unranked last. Equals keep their order.
void Sort(std::vector<RankItem>& entries);

/// Null when the reply is not JSON. Broken characters become U+FFFD first, so that one player's
/// name cannot empty everybody's board.
Json Parse(std::string_view reply);
/// Nothing unless `element` is an object whose values suit the fields. The name is made one line
/// of at most `MaxNameLength` characters.
std::optional<RankItem> ReadEntry(const Json& element);

}  // namespace velmoria::RankReply
