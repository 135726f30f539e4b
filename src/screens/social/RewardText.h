// The text in which tables and popups list rewards: "4001_2;5001_100" is two of item 4001 and a
// hundred of item 5001. The item ids are those of `SandItemId`.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmoria {

struct RewardEntry {
    /// Whether the item is a boost, whose amount is in seconds.
    bool IsTimed() const;
    int Minutes() const { return amount / 60; }
    std::string Text() const;

    int itemId = 0;
    int amount = 0;
};

/// One element for every piece between the semicolons, empty ones too: nothing for a piece that is
/// not two integers.
std::vector<std::optional<RewardEntry>> ReadRewardText(std::string_view text);

}  // namespace velmoria
