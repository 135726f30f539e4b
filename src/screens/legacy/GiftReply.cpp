/*
 * Turns a JSON array of objects into gift records, with Amount checking each number.
 */
#include "screens/legacy/GiftReply.h"

#include <cmath>
#include <limits>

#include "base/Json.h"
#include "screens/social/RankReply.h"

namespace velmoria::legacy::GiftReply {
namespace {

int Amount(const Json& number) {
    // Through a double, which holds every int exactly; 2.0 is as whole as 2.
    const double amount = number.AsDouble(0);
    // 3.0 gives 3, while 2.5, -1 and 3e9 give 0. The range has to hold before the cast, which is
    // undefined for values outside int.
    const bool whole =
        amount >= 1 && amount <= std::numeric_limits<int>::max() && std::floor(amount) == amount;
    return whole ? static_cast<int>(amount) : 0;
}

}  // namespace

std::vector<GiftItem> Read(std::string_view answer) {
    const Json json = RankReply::Parse(answer);
    std::vector<GiftItem> gifts;
    for (const Json& item : json.Items()) {
        // One element that is not an object voids the whole answer, even the gifts already read.
        if (!item.IsObject()) return {};
        gifts.push_back({item["name"].AsString(), Amount(item["number"])});
    }
    return gifts;
}

}  // namespace velmoria::legacy::GiftReply
