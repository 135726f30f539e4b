// Made-up entries for trying PanelRank without a platform.
#include <algorithm>
#include <span>

#include "base/Random.h"
#include "engine/host/Host.h"
#include "screens/legacy/PanelRank.h"

namespace velmoria::legacy {
namespace {

constexpr int HighestScore = 13200;
constexpr std::string_view Surnames[] = {"张", "李", "王", "赵", "刘", "陈", "杨", "黄",
                                         "周", "吴", "徐", "孙", "马", "朱", "胡"};
constexpr std::string_view GivenNameParts[] = {"伟", "芳", "敏", "静", "丽", "强", "磊",
                                               "洋", "勇", "艳", "杰", "娜", "军", "秀英",
                                               "明", "华", "慧", "鑫", "鹏", "欣"};

std::string_view Pick(std::span<const std::string_view> choices) {
    return choices[SharedRandom().Next(static_cast<int>(choices.size()))];
}

}  // namespace

// Makes the entries, sorts them, and only then gives out ranks, so that list[0] has rank 1. A
// count of 0 or less gives an empty list.
std::vector<RankItem> PanelRank::GenerateFakeRankData(int count) {
    std::vector<RankItem> list;
    for (int i = 0; i < count; ++i) {
        RankItem& entry = list.emplace_back();
        entry.name = Pick(Surnames);
        entry.name += Pick(GivenNameParts);
        entry.name += Pick(GivenNameParts);
        entry.score = SharedRandom().Next(1, HighestScore + 1);
        // Names may repeat, but the index keeps the id unique within one list. It is the index
        // before sorting, so "fake_0" need not come first.
        entry.openId = "fake_" + std::to_string(i);
    }
    // Highest score first. Scores of 500, 900 and 500 become 900, 500, 500 with ranks 1, 2 and 3:
    // equal scores keep their order and still get different ranks.
    std::ranges::stable_sort(list, std::greater(), &RankItem::score);
    for (int i = 0; i < count; ++i) list[i].rank = i + 1;
    return list;
}

// The values are fixed, so rank 1 has no relation to the scores in a generated list.
RankItem PanelRank::GenerateFakeMyRank() {
    RankItem me;
    me.rank = 1;
    me.name = "我自己";
    me.score = 7654;
    me.openId = "fake_me";
    return me;
}

}  // namespace velmoria::legacy
