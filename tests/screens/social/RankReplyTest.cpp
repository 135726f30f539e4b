/*
 * Checks how a leaderboard reply is read, sorted and cleaned of broken names, without booting the
 * game. Read takes the raw text and gives a list of entries, empty when the text can't be used.
 * Summary turns that list into one string, so a case compares count, order and fields at once.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/Utf8.h"
#include "screens/social/RankReply.h"

namespace velmoria {
namespace {

// Each entry as "rank:name:score ".
std::string Summary(const std::vector<RankItem>& entries) {
    std::string summary;
    for (const RankItem& entry : entries) {
        summary += fmt::format("{}:{}:{} ", entry.rank, entry.name, entry.score);
    }
    return summary;
}

TEST(RankReplyTest, ReadsEveryShapeOfReply) {
    // A "list" is preferred to "result" or "data", but an object with a rank of its own is itself
    // the entry. Four nested "data" are unwrapped; a fifth is not, and one entry of zeros comes
    // out. Numbers may come as strings, whereas a field that can't be converted, such as the score
    // 1e30, drops its entry.
    const std::pair<std::string, const char*> cases[] = {
        {"", ""},
        {" \n", ""},
        {"<html>", ""},
        {"42", ""},
        {R"([{"rank":1)", ""},
        {std::string(100'000, '['), ""},
        {R"({"error":"busy"})", ""},
        {R"({"rank":7,"score":30})", "7::30 "},
        {R"([{"rank":2,"name":"b","extra":[1]},{"rank":1,"name":"a"}])", "2:b:0 1:a:0 "},
        {R"({"result":{"data":{"list":[{"rank":1}]}}})", "1::0 "},
        {R"({"result":[{"rank":3}],"data":[{"rank":2}],"list":[{"rank":1}]})", "1::0 "},
        {R"({"rank":5,"list":[{"rank":1}]})", "5::0 "},
        {R"({"data":{"data":{"data":{"data":[{"rank":1}]}}}})", "1::0 "},
        {R"({"data":{"data":{"data":{"data":{"data":[{"rank":1}]}}}}})", "0::0 "},
        {R"([{"rank":"3","score":4.0,"name":12},{"name":null,"url":null}])", "3:12:4 0::0 "},
        {R"([7,null,[],{"rank":"x"},{"score":1e30},{"name":{}},{"rank":9}])", "9::0 "},
        {R"([{"score":9223372036854775807}])", "0::9223372036854775807 "},
    };
    for (const auto& [reply, expected] : cases) {
        EXPECT_EQ(Summary(RankReply::Read(reply)), expected) << reply.substr(0, 100);
    }
}

TEST(RankReplyTest, SortsTheFirstHundredWithTheUnrankedLastInTheirOrder) {
    Json reply;
    for (int i = 0; i < 150; ++i) {
        // The first 40 have rank 0 or -1 and count equally as unranked; the others have falling
        // ranks. Of the hundred kept, i = 99 has the lowest rank, 101, and comes first, i = 40 is
        // 60th, and i = 0 to 39 follow in their old order.
        reply.Push(Json::Object{{"rank", i < 40 ? -(i % 2) : 200 - i}, {"score", i}});
    }
    std::vector<RankItem> entries = RankReply::Read(reply.Dump());
    RankReply::Sort(entries);
    ASSERT_EQ(entries.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(entries[i].score, i < 60 ? 99 - i : i - 60);
}

TEST(RankReplyTest, ABrokenNameCostsNobodyTheirPlace) {
    // Half a surrogate pair becomes U+FFFD, but an escaped backslash before "ud83d" is plain text.
    // MaxNameLength counts characters, not bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFF", "a\uFFFD"},
        {"a\xF0\x9F", "a\uFFFD"},
        {R"(a\ud83d)", "a\uFFFD"},
        {R"(\ude00\ud83d\ud83d\ude00)", "\uFFFD\uFFFD😀"},
        {R"(\\ud83d)", R"(\ud83d)"},
        {R"(a\nb\u0000c)", "a b c"},
        {Utf8::Encode(std::u32string(400'000, U'沙')),
         Utf8::Encode(std::u32string(RankReply::MaxNameLength, U'沙'))},
    };
    for (const auto& [name, shown] : cases) {
        // The second entry shows that a broken name doesn't cost the rest of the reply.
        const auto entries = RankReply::Read(R"([{"name":")" + name + R"("},{"rank":2}])");
        EXPECT_EQ(Summary(entries), "0:" + shown + ":0 2::0 ");
    }
}

}  // namespace
}  // namespace velmoria
