/*
 * Reads the input as a leaderboard reply, sorts it, and fails if the board is too long or a name
 * could not be shown on one line.
 */
#include "base/Log.h"
#include "base/Utf8.h"
#include "fuzz/Targets.h"
#include "screens/social/RankReply.h"

namespace velmoria::fuzz {

void ReadLeaderboard(std::string_view reply) {
    std::vector<RankItem> entries = RankReply::Read(reply);
    RankReply::Sort(entries);
    if (entries.size() > RankReply::MaxEntries) Fail("The board has {} entries", entries.size());
    for (const RankItem& entry : entries) {
        const std::string& name = entry.name;
        // A name that repair leaves unchanged is valid UTF-8; its length is counted in characters.
        if (Utf8::Repaired(name) != name || Utf8::Length(name) > RankReply::MaxNameLength ||
            name.find('\n') != std::string::npos) {
            Fail("The name \"{}\" is not one short line", name);
        }
    }
}

}  // namespace velmoria::fuzz
