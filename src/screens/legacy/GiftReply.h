// Reads the platform's answer to a redeem code. It comes over the network, so this takes any
// bytes, never throws, and needs nothing of the running game.
#pragma once

#include <string_view>
#include <vector>

#include "screens/legacy/Records.h"

namespace velmoria::legacy::GiftReply {

/// The gifts in the answer's order; none unless the answer is an array of objects. A gift's number
/// is its amount when that is a whole number from 1 to the largest int, and otherwise 0, which
/// gives nothing: a server's mistake must never take away what the player has.
std::vector<GiftItem> Read(std::string_view answer);

}  // namespace velmoria::legacy::GiftReply
