/*
 * Exercises the value code below the engine: JSON, events, random numbers, angles, colours and
 * text. The cases share no state, so they can run in any order. The JSON cases take a text through
 * a strict or a lenient reading and look at the value or at its written form. The two readings
 * have to agree on well-formed text and differ only in what becomes of a broken value.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/Color.h"
#include "base/Event.h"
#include "base/Json.h"
#include "base/Math.h"
#include "base/Random.h"
#include "base/Text.h"
#include "base/Utf8.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, KeepsKeyOrderAndTypesThroughText) {
    // The last number is 2^53 + 1, which a double cannot hold, so the text comes back unchanged
    // only if whole numbers stay integers. "z" before "a" would show up a sorting of the keys.
    const std::string text = R"({"z":1,"a":[true,null,2.5,"沙\n"],"m":{"big":9007199254740993}})";
    EXPECT_EQ(Json::Parse(text).Dump(), text);
}

TEST(Json, TheLastOfEqualKeysHoldsInSmallAndLargeObjects) {
    for (const int keys : {3, 100}) {
        std::string text = "{";
        for (int i = 0; i < keys; ++i) text += "\"" + std::to_string(i) + "\":0,";
        // The key "1" is already among the 3 or 100 from the loop, so the size must not grow and
        // its 0 must give way to 7.
        const Json value = Json::Parse(text + R"("1":7})");
        EXPECT_EQ(value.Size(), keys);
        EXPECT_EQ(value["1"].AsInt(), 7);
    }
}

TEST(Json, CanBeReplacedByAPartOfItself) {
    Json value = Json::Parse(R"({"outer": [{"inner": "a text too long to be stored in place"}]})");
    // Both assignments read from inside the value they overwrite, so the part has to be taken out
    // before the old contents are freed.
    value = value["outer"];
    value = std::move(value.EditItems().front());
    EXPECT_EQ(value["inner"].AsString(), "a text too long to be stored in place");
}

TEST(Json, RefusesBrokenAndBottomlessTexts) {
    EXPECT_THAT([] { Json::Parse("{\n\"a\": }"); }, ThrowsMessage<JsonError>(HasSubstr("line 2")));
    // This many open brackets must end in an error and not in a stack used up by recursion.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
    EXPECT_THROW(Json::Parse(""), JsonError);
    // 1e30 is valid JSON but fits no int, so AsInt returns the fallback it was given.
    EXPECT_EQ(Json::Parse("[1e30]")[0].AsInt(-1), -1);
}

TEST(Json, ALenientReadingPutsWhatItCannotReadInItsPlaceAndKeepsTheRest) {
    const auto nested = [](std::size_t depth, std::string_view inside) {
        return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
    };
    // The fourth item is MaxDepth arrays inside the outer one, a level too many, so its innermost
    // array becomes null with MaxDepth - 1 brackets around it. A key with broken UTF-8 is repaired
    // but costs its member the value, even a readable [1].
    const Json value =
        Json::ParseLenient("[1e400,\"a\xff\",\"\\ud800\"," + nested(Json::MaxDepth, "") +
                           ",{\"b\xff\":[1],\"c\":-1e400,\"\xff\":\"\xff\"},\"é\",3]");
    EXPECT_EQ(value.Dump(), "[null,null,null," + nested(Json::MaxDepth - 1, "null") +
                                ",{\"b\uFFFD\":null,\"c\":null,\"\uFFFD\":null},\"é\",3]");
    const Json* bottom = &value[3];
    while (bottom->IsArray()) bottom = &(*bottom)[0];
    for (const Json* unreadable :
         {&value[0], &value[1], &value[2], bottom, &value[4].Members()[0].value, &value[4]["c"]}) {
        EXPECT_TRUE(unreadable->IsUnreadable()) << unreadable->Dump();
    }
    ASSERT_NE(value[1].Repaired(), nullptr);
    EXPECT_EQ(*value[1].Repaired(), "a\uFFFD");
    EXPECT_EQ(value[0].Repaired(), nullptr);
    EXPECT_EQ(value[2].Repaired(), nullptr) << "an escape that no text holds is not repaired";
    // A fault in the structure itself, such as a missing comma or bracket, leaves no single value
    // to put null for, so the lenient reading throws too.
    for (const char* broken : {"[1e400", "[1]\xff", "{\"a\xff\" 1}", "[\"\\ud800]", "[1 2]", "[1,]",
                               "{tru:1}", "[\"a\"1]", "[0n5"}) {
        EXPECT_THROW(Json::ParseLenient(broken), JsonError) << broken;
    }
    EXPECT_THROW(Json::Parse("[1e400]"), JsonError);
}

TEST(Json, ALenientReadingTakesAnyBrokenValueWithinAWholeStructureAsUnreadable) {
    // What one flipped byte makes of a number or a word, and what the strict reading refuses.
    for (const char* broken : {"01", "tru", "True", "0n5", "1.", "-", "1.e400", "0\x0e5", "\xff"}) {
        // The 2 after the broken item shows that reading resumes at the right comma.
        const Json value = Json::ParseLenient(fmt::format(R"([{},2,{{"a":{}}}])", broken, broken));
        EXPECT_TRUE(value[0].IsUnreadable()) << broken;
        EXPECT_TRUE(value[2]["a"].IsUnreadable()) << broken;
        EXPECT_EQ(value[1].AsInt(), 2) << broken;
        EXPECT_THROW(Json::Parse(fmt::format("[{}]", broken)), JsonError) << broken;
    }
    // Both readings take a NUL byte outside a string for the end of the text.
    const std::string_view ended("[1]\0tru", 8);
    // The view is given its length because one made from the bare literal would end at the first
    // NUL; the 8 bytes take in "tru" and the literal's own NUL.
    EXPECT_EQ(Json::ParseLenient(ended), Json::Parse(ended));
    EXPECT_EQ(Json::ParseLenient("[-0,1E2,true,null,-1.5e-3]"),
              Json::Parse("[-0,1E2,true,null,-1.5e-3]"));
}

TEST(Json, ALenientReadingKeepsAnUnreadableValueBesideTheReadableOneOfAnEqualKey) {
    // A broken key may be repaired into another's, and an unreadable value may come first or last.
    for (const char* text : {R"({"\ud800":5,"":4})", R"({"":4,"\ud800":5})", R"({"":1e400,"":4})",
                             R"({"":4,"":[1e400]})"}) {
        const Json value = Json::ParseLenient(text);
        // Both members stay: the lookup finds the readable 4, and the unreadable one stands second
        // whichever came first in the text.
        ASSERT_EQ(value.Size(), 2) << text;
        EXPECT_EQ(value[""].AsInt(), 4) << text;
        EXPECT_EQ(value.Members()[1].key, "") << text;
        EXPECT_FALSE(value.Members()[1].value.IsInteger()) << text;
    }
    // Readable ones are read as strictly: the last holds where the first stood.
    const char* readable = R"({"a":1,"b":2,"a":3})";
    EXPECT_EQ(Json::ParseLenient(readable), Json::Parse(readable));
    EXPECT_EQ(Json::ParseLenient(readable).Dump(), R"({"a":3,"b":2})");
}

TEST(Json, ALenientReadingKeepsTheRepairOfATextOnlyWhenItsOwnUTF8WasBroken) {
    const Json value = Json::ParseLenient("{\"\xff\":\"abc\",\"\xff\xfe\":\"ab\xff\"}");
    EXPECT_TRUE(value.Members()[0].value.IsUnreadable());
    EXPECT_EQ(value.Members()[0].value.Repaired(), nullptr) << "only its key was broken";
    ASSERT_NE(value.Members()[1].value.Repaired(), nullptr);
    EXPECT_EQ(*value.Members()[1].value.Repaired(), "ab\uFFFD");
}

// The first handler removes the second, adds a new one and destroys the owner of the third, so 2
// and 3 are not heard and the newcomer's -1 is left out of this raise. The fourth destroys the
// event, which drops 5.
TEST(Event, SurvivesChangesDuringDelivery) {
    auto event = std::make_unique<Event<>>();
    auto owner = std::make_unique<Object>();
    std::vector<int> calls;
    Subscription second{};
    event->Subscribe([&] {
        calls.push_back(1);
        event->Unsubscribe(second);
        event->Subscribe([&] { calls.push_back(-1); });
        owner.reset();
    });
    second = event->Subscribe([&] { calls.push_back(2); });
    event->Subscribe(*owner, [&] { calls.push_back(3); });
    event->Subscribe([&] {
        event.reset();
        // The captured calls is still used after the event is gone, so destroying the event must
        // not free the handler that is running.
        calls.push_back(4);
    });
    event->Subscribe([&] { calls.push_back(5); });
    event->Raise();
    EXPECT_THAT(calls, ElementsAre(1, 4));
}

TEST(Random, IsSplitMix64) {
    Random random(1234567);
    // These are the known first outputs of SplitMix64 for this seed, so any change to the
    // algorithm shows here.
    EXPECT_EQ(random.NextBits(), 6457827717110365317U);
    EXPECT_EQ(random.NextBits(), 3203168211198807973U);
}

TEST(Math, EulerAnglesUndoEuler) {
    const Vec3 angles(40, -70, 15);
    EXPECT_LT(glm::distance(EulerAngles(Euler(angles)), angles), 1e-3f);
}

TEST(Text, NumbersMustBeWholeTextsWithinRange) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text));
    EXPECT_FALSE(ParseDouble("nan"));
    // Each digit of the short form is doubled, so 8 becomes 0x88, which is 136, and the alpha left
    // out becomes 255.
    EXPECT_EQ(Color::Parse("#f80")->ToBytes(), (Color32{255, 136, 0, 255}));
    EXPECT_FALSE(Color::Parse("#12345g"));
}

TEST(Utf8, CountsCharactersAndRepairsBadInput) {
    EXPECT_EQ(Utf8::Substring("a沙🦀b", 1, 2), "沙🦀");
    // The cut-off pair E6 B2 yields one replacement character, not one for each byte.
    EXPECT_EQ(Utf8::Decode("a\xFF沙\xE6\xB2"), U"a\uFFFD沙\uFFFD");
    EXPECT_EQ(Utf8::FromUtf16(Utf8::ToUtf16("沙🦀") + char16_t{0xD800}), "沙🦀\uFFFD");
}

}  // namespace
}  // namespace velmoria
