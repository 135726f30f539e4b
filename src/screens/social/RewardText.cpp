/*
 * Converts between reward text and number pairs: the text is split at semicolons, then each piece
 * at its underscore. Only the form is judged here, so callers must check ids and amounts
 * themselves.
 */
#include "screens/social/RewardText.h"

#include "base/Text.h"
#include "framework/data/UserData.h"

namespace velmoria {
namespace {

std::optional<RewardEntry> ReadEntry(std::string_view piece) {
    const auto numbers = Split(piece, '_');
    // "4001" and "4001_2_3" both give nothing, as neither has exactly two parts.
    if (numbers.size() != 2) return std::nullopt;
    const auto itemId = ParseInt(numbers[0]);
    const auto amount = ParseInt(numbers[1]);
    if (!itemId || !amount) return std::nullopt;
    return RewardEntry{*itemId, *amount};
}

}  // namespace

bool RewardEntry::IsTimed() const {
    return itemId == SandItemId::UnlimitedStamina || itemId == SandItemId::DoubleGold;
}

std::string RewardEntry::Text() const {
    return std::to_string(itemId) + '_' + std::to_string(amount);
}

// Unreadable pieces keep their place as empty elements, so a caller can refuse the whole text or
// skip them.
std::vector<std::optional<RewardEntry>> ReadRewardText(std::string_view text) {
    std::vector<std::optional<RewardEntry>> entries;
    for (const std::string_view piece : Split(text, ';')) entries.push_back(ReadEntry(piece));
    return entries;
}

}  // namespace velmoria
