/*
 * Builds one JSON object that maps each leaderboard id to its score, for example {"total":120}.
 */
#include "framework/platform/BasePlatform.h"

#include "base/Json.h"

namespace velmoria {

std::string BasePlatform::ScoresAsJson(const ScoreList& scores) {
    Json::Object members;
    for (const auto& [board, score] : scores) members.push_back({board, score});
    return Json(std::move(members)).Dump();
}

}  // namespace velmoria
