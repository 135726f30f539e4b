/*
 * Checks how the player's save is written, read, mended and changed. The first tests turn
 * UserRunData into JSON and back without an engine. The others start the game through the fixture,
 * often with a prepared or damaged text as the stored save, then compare the save in memory with
 * the one on disk. Many also take the expected errors out of the log or compare times with a clock
 * that the test itself steps.
 */
#include <climits>

#include "base/Json.h"
#include "base/Text.h"
#include "engine/io/Store.h"
#include "framework/core/Constants.h"
#include "save/SaveFixture.h"

namespace velmoria {
namespace {

using UserDataTest = SaveFixture;

// The harness clock has to stand on this day, because the tests expect a freshly loaded save to be
// stamped with it.
constexpr const char* Today = "2025-06-27";

// The whole text is compared, so a key that is renamed, moved, added or dropped fails here, as
// does a changed default.
TEST(UserRunData, IsWrittenWithExactlyTheStoredKeysInTheirOrder) {
    EXPECT_EQ(UserRunData().ToJson(),
              R"({"sand":{"schema":1,"curLevelId":101,"gold":0,"star":0,"stamina":5,)"
              R"("staminaRecoverStartTime":0,"unlimitedStaminaEndTime":0,"doubleGoldEndTime":0,)"
              R"("todayLoginTime":0,"curFontSkinId":0,"straightWins":0,)"
              R"("props":{"remove":1,"refresh":1,"magnet":1},"ownCollects":[],"ownSkins":[],)"
              R"("playedLevelIds":[],"guideRecord":{},"adRecord":{},"localRecord":{},)"
              R"("shopIds":[],"shopBuyRecord":{},"shopDay":""},"sandCloudAccountId":"",)"
              R"("sandSavedAtUnixMilliseconds":0,"level":1,"sfx":true,"music":true,"shake":true,)"
              R"("slide":0.5,"language":0,"guideStep":1,"theme":1,"abType":0,"ereaser":0,)"
              R"("magic":0,"light":0,"songIndex":-2,"everyDay":0,"last_date":"","clickType":0,)"
              R"("challengeCount":0,"heartNum":5,"highestCombo":0,"version":"1.2.6",)"
              R"("passRecord":{}})");
    // A float is written in its short form, 0.3 and not the longer digits of its double. A whole
    // number keeps a decimal point, and NaN, which JSON cannot express, becomes 0.0.
    for (const auto& [slide, text] : {std::pair{0.3f, "0.3,"}, {1, "1.0,"}, {NAN, "0.0,"}}) {
        EXPECT_THAT(UserRunData{.slide = slide}.ToJson(),
                    HasSubstr(std::string("slide\":") + text));
    }
}

// Fills the default save with values that differ from key to key and expects the same text after
// reading and writing. Two keys that share a field, or a key that is read but not written, would
// change the text.
TEST(UserRunData, EveryKeyIsReadIntoAFieldOfItsOwn) {
    Json json = Json::Parse(UserRunData().ToJson());
    int next = 10;
    // The root record comes first and the nested sand record second, as the inner loop does not
    // descend by itself.
    for (Json* record : {&json, json.Find("sand")}) {
        for (auto& [key, value] : record->EditMembers()) {
            // The counter rises before each use, so the first integer becomes 11 and no number is
            // given twice.
            if (value.IsInteger()) value = ++next;
            // Music alone stays true, so a mix-up with another switch shows.
            if (value.IsBool()) value = key == "music";
            if (value.IsString()) value = key + "🦀";
            if (value.IsArray()) value.Push(++next);
            // The sand record is left out here because it gets its values in the second round, and
            // an extra member would not survive the reading.
            if (value.IsObject() && key != "sand") value.Set(key, ++next);
        }
    }
    EXPECT_EQ(UserRunData::FromJson(json.Dump())->ToJson(), json.Dump());
}

TEST(UserRunData, MissingKeysKeepTheirDefaultsAndNullsAreEmpty) {
    // A null record counts as one without keys, so its fields keep their defaults, and the unknown
    // key is ignored.
    EXPECT_EQ(UserRunData::FromJson(R"({"sand":null,"future":[{}]})"), UserRunData());
    const auto data = UserRunData::FromJson(R"({"sand":{"props":null,"shopIds":null},"level":4})");
    // A null map is an empty map. It does not fall back to the default of one prop of each kind,
    // unlike a map whose key is absent.
    EXPECT_EQ(data->sand.props, CountMap());
    EXPECT_EQ(data->level, 4);
    EXPECT_EQ(UserRunData::FromJson(data->ToJson()), data) << "the free props must not come back";
}

TEST(UserRunData, CountsAreReadNoLowerThanTheirSettersAllow) {
    const auto data = UserRunData::FromJson(
        R"({"sand":{"gold":-1,"star":-2,"stamina":-3,"props":{"magnet":-4,"remove":2}}})");
    // Negative counts rise to 0 and not to the default: stamina -3 becomes 0 although a new save
    // has 5. The props hold just the two names given, since a map that is present replaces the
    // default one.
    const UserRunData floors{.sand = {.stamina = 0, .props = {{"magnet", 0}, {"remove", 2}}}};
    EXPECT_EQ(data->ToJson(), floors.ToJson());
}

TEST_F(UserDataTest, AFreshInstallIsStoredAtOnceWithoutACloudStamp) {
    // A new player's save is not simply the default record: it has 3 hearts where the default is
    // 5, and its own version text.
    const UserRunData stored = Stored();
    EXPECT_EQ(stored.heartNum, 3);
    EXPECT_EQ(stored.version, "1.0.0");
    EXPECT_EQ(stored.last_date, Today);
    EXPECT_EQ(stored.sandSavedAtUnixMilliseconds, 0);
    EXPECT_TRUE(Constants::Current().isNewuser);

    // Switching the music leaves the cloud stamp at 0, while a change of gold sets it to the
    // current time.
    User().SetMusic(false);
    EXPECT_EQ(Stored().sandSavedAtUnixMilliseconds, 0);
    User().SetGold(40);
    // Taken as a copy before the restart, to be compared with what the new run loads.
    const UserRunData before = User().GetRawData();
    EXPECT_EQ(before.sandSavedAtUnixMilliseconds, UserData::SandNow());
    Restart();
    EXPECT_EQ(User().GetRawData(), before);
    EXPECT_FALSE(Constants::Current().isNewuser);
}

TEST_F(UserDataTest, TheDailyStampResetsTheChallengesOnAnotherDay) {
    // The count of 7 survives when the last date is today or empty. With another date, or a text
    // that is no date, it drops to 0. The stamp ends as today in each case.
    const std::pair<std::string, int> cases[] = {
        {Today, 7}, {"", 7}, {"2001-01-01", 0}, {"no date", 0}};
    for (const auto& [lastDate, challenges] : cases) {
        RestartWith(UserRunData{.last_date = lastDate, .challengeCount = 7}.ToJson());
        EXPECT_EQ(Stored().challengeCount, challenges) << lastDate;
        EXPECT_EQ(Stored().last_date, Today);
    }
}

TEST_F(UserDataTest, ATextThatHoldsNoSaveIsKeptAndTheCloudCopyWins) {
    // Whatever the values, a text whose structure is broken holds nothing to read.
    const char* texts[] = {
        R"({"level":31,"sa)", "[1]", "null", R"({"level":31,"slide":1e400)", R"({"level":31]})",
        "{\"level\":31}\xff"};
    // The counter runs on across the restarts because the earlier copies stay in the store: the
    // first text is kept under number 1, the sixth under number 6.
    int number = 0;
    for (const char* damaged : texts) {
        RestartWith(damaged);
        // Level 31 stands in several of the texts but is not picked out of them; the player starts
        // at level 1.
        EXPECT_EQ(User().GetLevel(), 1);
        EXPECT_EQ(Store().Text("UserData.unreadable." + std::to_string(++number)), damaged);
    }
    // With no readable save on the device, signing in takes over the archive and its 5 gold.
    bridge.archives["ann"] = UserRunData{.sand = {.gold = 5}}.ToJson();
    LogIn("ann");
    EXPECT_EQ(User().Gold(), 5);
    EXPECT_EQ(log.TakeErrors("cannot be read"), std::ssize(texts));
}

// A save with its fields away from their defaults, so that a field that is lost shows.
UserRunData Played() {
    // The last date is today, so that loading has no daily stamp to renew and the stored save can
    // be compared with this one text for text.
    return {.sand = {.curLevelId = 130,
                     .gold = 40,
                     .star = 2,
                     .stamina = 2,
                     .props = {{"remove", 2}, {"magnet", 3}},
                     .ownCollects = {1001, 1002},
                     .guideRecord = {{"remove", 1}},
                     .shopIds = {7, 8},
                     .shopDay = Today},
            .sandSavedAtUnixMilliseconds = 99,
            .level = 30,
            .slide = 0.25f,
            .last_date = Today,
            .passRecord = {{"5", 1}}};
}

// Arrays inside arrays, `depth` of them.
std::string Nested(std::size_t depth) {
    // A depth of 2 gives "[[]]".
    return std::string(depth, '[') + std::string(depth, ']');
}

// The played save with the text `value` under `key`, which is in the sand record when it begins
// with "sand.".
std::string PlayedWith(std::string_view key, std::string_view value) {
    // Texts such as 1e400 or tru cannot be set as JSON values. A marker string is set instead, and
    // its dumped form, quotes included, is then swapped for the raw text. For "sand.gold" and
    // 2147483648 the result holds "gold":2147483648. A key that the save lacks, such as "future",
    // is added.
    constexpr const char* Placeholder = "value of the case";
    Json json = Json::Parse(Played().ToJson());
    const bool inSand = key.starts_with("sand.");
    (inSand ? *json.Find("sand") : json).Set(inSand ? key.substr(5) : key, Placeholder);
    return ReplaceAll(json.Dump(), Json(Placeholder).Dump(), value);
}

// Damages one value at a time in an otherwise good save and checks the save in memory, the one on
// disk, the copy of the damaged text and the log.
TEST_F(UserDataTest, AFieldThatCannotBeReadTakesItsDefaultAndTheRestIsKept) {
    // The unread text is the path that the log must name, and the function turns the played save
    // into the expected one. It does nothing where the loss is not visible in the result.
    struct Case {
        const char* key;
        std::string value;
        const char* unread;
        std::function<void(UserRunData&)> expect;
    };
    // The numbers lie just beyond their types: 2147483648 is one more than an int holds, 1e39 is
    // too large for a float and 1e30 for 64 bits. In a list or map only the bad entry is lost, so
    // [1001,true,1002] still gives 1001 and 1002, which is what the played save has.
    const Case cases[] = {
        {"sand.gold", "2147483648", "sand.gold", [](auto& d) { d.sand.gold = 0; }},
        {"slide", "1e39", "slide", [](auto& d) { d.slide = 0.5f; }},
        {"level", R"("many")", "level", [](auto& d) { d.level = 1; }},
        {"sandSavedAtUnixMilliseconds", "1e30", "sandSavedAtUnixMilliseconds",
         [](auto& d) { d.sandSavedAtUnixMilliseconds = 0; }},
        {"sand", "7", "sand", [](auto& d) { d.sand = {}; }},
        {"sand.props", R"({"remove":2,"magnet":"many"})", "sand.props.magnet",
         [](auto& d) { d.sand.props = {{"remove", 2}}; }},
        {"sand.ownCollects", "[1001,true,1002]", "sand.ownCollects[1]", [](auto&) {}},
        {"sand.shopIds", R"({"7":8})", "sand.shopIds", [](auto& d) { d.sand.shopIds = {}; }},
        {"passRecord", R"({"5":1.5})", "passRecord.5", [](auto& d) { d.passRecord = {}; }},
        {"sand.gold", "-40", "sand.gold", [](auto& d) { d.sand.gold = 0; }},
        {"sand.stamina", "-2", "sand.stamina", [](auto& d) { d.sand.stamina = 0; }},
        {"sand.props", R"({"remove":2,"magnet":-3})", "sand.props.magnet",
         [](auto& d) { d.sand.props = {{"remove", 2}, {"magnet", 0}}; }},
        // Values that the text can hold but a reader cannot: no double holds them, their UTF-8
        // is broken, or they lie deeper than any reading goes.
        {"slide", "1e400", "slide", [](auto& d) { d.slide = 0.5f; }},
        {"sand.ownCollects", "[1001,-1e400,1002]", "sand.ownCollects[1]", [](auto&) {}},
        {"sand.shopDay", "\"2025-06-2\xff\"", "sand.shopDay",
         [](auto& d) { d.sand.shopDay = "2025-06-2\uFFFD"; }},
        {"sand.guideRecord", "{\"remove\":1,\"new\xc3(\":1}", "sand.guideRecord.new\uFFFD(",
         [](auto&) {}},
        {"sand.ownCollects", "[1001," + Nested(Json::MaxDepth) + ",1002]", "sand.ownCollects[1]",
         [](auto&) {}},
        // Words and numbers that one flipped byte breaks, which the structure around holds.
        {"level", "01", "level", [](auto& d) { d.level = 1; }},
        {"slide", "0n5", "slide", [](auto& d) { d.slide = 0.5f; }},
        {"slide", "1.e400", "slide", [](auto& d) { d.slide = 0.5f; }},
        {"sfx", "tru", "sfx", [](auto&) {}},
        {"sand.ownCollects", "[1001,1.,1002]", "sand.ownCollects[1]", [](auto&) {}},
        {"sand.ownCollects", "[-,1001,1002]", "sand.ownCollects[0]", [](auto&) {}},
        // Keys that come again: an unreadable value is named and costs no readable one.
        {"level", R"(1e400,"level":30)", "level", [](auto&) {}},
        {"level", R"(30,"level":1e400)", "level", [](auto&) {}},
        {"passRecord", R"({"\ud800":5,"":4,"5":1})", "passRecord.",
         [](auto& d) { d.passRecord = {{"", 4}, {"5", 1}}; }},
        {"passRecord", R"({"5":1,"":4,"\ud800":5})", "passRecord.",
         [](auto& d) { d.passRecord = {{"5", 1}, {"", 4}}; }},
        {"future", "1e400", "future", [](auto&) {}},
        {"sand.future", "{\"\xff\":[1]}", "sand.future", [](auto&) {}},
        {"future", Nested(Json::MaxDepth), "future", [](auto&) {}},
    };
    int number = 0;
    for (const auto& [key, value, unread, expect] : cases) {
        SCOPED_TRACE(key);
        const std::string text = PlayedWith(key, value);
        RestartWith(text);

        UserRunData expected = Played();
        expect(expected);
        EXPECT_EQ(User().GetRawData().ToJson(), expected.ToJson());
        EXPECT_EQ(Stored().ToJson(), expected.ToJson()) << "stored mended";
        // The damaged text is kept byte for byte before the mended save takes its place, under a
        // number that grows with each case.
        EXPECT_EQ(Store().Text("UserData.unreadable." + std::to_string(++number)), text);
        EXPECT_EQ(log.TakeErrors(fmt::format("take their defaults or floors: {}", unread)), 1);
        EXPECT_FALSE(Constants::Current().isNewuser);
        // The second start reads the mended save, so it must not set aside another copy under the
        // next number.
        Restart();
        EXPECT_FALSE(Store().Has("UserData.unreadable." + std::to_string(number + 1)));
    }
}

TEST_F(UserDataTest, AFieldWhoseKeyIsBrokenIsNamedAndTheTextKept) {
    // The broken byte sits inside the key, so nothing is found for gold and it takes its default
    // of 0. The log shows the byte as the replacement character.
    const std::string text = ReplaceAll(Played().ToJson(), R"("gold":40)", "\"go\xffld\":40");
    RestartWith(text);
    UserRunData expected = Played();
    expected.sand.gold = 0;
    EXPECT_EQ(User().GetRawData().ToJson(), expected.ToJson());
    EXPECT_EQ(Store().Text("UserData.unreadable.1"), text);
    EXPECT_EQ(log.TakeErrors("take their defaults or floors: sand.go\uFFFDld"), 1);
}

TEST_F(UserDataTest, TheLogNamesTheFirstFewOfManyFieldsThatCannotBeRead) {
    std::string collects;
    for (int i = 0; i < 200'000; ++i) collects += i == 0 ? "[1e400" : ",1e400";
    RestartWith(PlayedWith("sand.ownCollects", collects + "]"));
    EXPECT_EQ(User().GetLevel(), 30);
    // The log names the first ten entries, 0 to 9, and counts the rest: 200000 - 10 = 199990. All
    // of them share one error.
    EXPECT_EQ(log.TakeErrors("sand.ownCollects[8], sand.ownCollects[9] and 199990 more"), 1);
}

TEST_F(UserDataTest, AMendedSaveIsWeighedAtLoginAsAnyOther) {
    // Both archives stand at level 20, between the played save's 30 and the default of 1, so the
    // two logins go opposite ways.
    bridge.archives = {{"ann", UserRunData{.level = 20}.ToJson()},
                       {"bob", UserRunData{.level = 20}.ToJson()}};
    Json json = Json::Parse(Played().ToJson());
    json.Find("sand")->Set("gold", "many");
    RestartWith(json.Dump());
    LogIn("ann");
    EXPECT_EQ(User().GetLevel(), 30);
    // Local level 30 beats 20, so the mended save also replaces the archive.
    EXPECT_EQ(Archive("ann").level, 30);

    // The gold is still unreadable in this text too. The level now falls to 1, and the archive
    // wins.
    json.Set("level", "many");
    RestartWith(json.Dump());
    LogIn("bob");
    EXPECT_EQ(User().GetLevel(), 20) << "the archive's level is higher than the default";
    EXPECT_EQ(log.TakeErrors("take their defaults"), 2);
}

TEST_F(UserDataTest, StaminaRegeneratesByWholeIntervals) {
    struct Case {
        int secondsAgo, stamina;
        std::optional<int> clockSecondsAgo;
    };
    // Each case starts at 3 of 5 with 900 seconds to a point. After 2000 seconds two points are
    // due, the stamina is full and the clock stops at 0. After 1000 seconds one point is due and
    // the remaining 100 seconds stay on the clock. With 899 seconds, or a start in the future,
    // nothing changes.
    for (const auto [secondsAgo, stamina, clockSecondsAgo] : {Case{2000, 5, {}},
                                                              {1'000'000, 5, {}},
                                                              {1000, 4, 100},
                                                              {899, 3, 899},
                                                              {-5000, 3, -5000}}) {
        const std::int64_t now = UserData::SandNow();
        User().Sand().stamina = 3;
        User().Sand().staminaRecoverStartTime = now - secondsAgo * 1000LL;
        User().RefreshStamina(5, 900);
        EXPECT_EQ(User().Sand().stamina, stamina) << secondsAgo;
        EXPECT_EQ(User().Sand().staminaRecoverStartTime,
                  clockSecondsAgo ? now - *clockSecondsAgo * 1000LL : 0);
    }
}

TEST_F(UserDataTest, SpendingStaminaStartsTheClockOnlyFromFull) {
    const std::int64_t start = UserData::SandNow();
    // Leaving the full 5 starts the clock. The second spending, two seconds later, must keep that
    // start or the player would lose the time already waited. The -1 is stored as 0.
    User().SetStamina(4, 5);
    StepSeconds(2);
    User().SetStamina(-1, 5);
    EXPECT_EQ(Stored().sand.stamina, 0);
    EXPECT_EQ(Stored().sand.staminaRecoverStartTime, start);
}

TEST_F(UserDataTest, AWonLevelAndItsGrantsAreStored) {
    int changes = 0;
    User().SandChanged.Subscribe([&] { ++changes; });
    User().SetStamina(2, 5);
    User().CompleteSandLevel(101, 1001, 20, true, 5);
    User().CompleteSandLevel(102, 1001, 20, false, 5);
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(User().PassLevelNum(), 2);

    const std::int64_t now = UserData::SandNow();
    // An end time that still lies ahead is extended, so 100000 plus 2000 milliseconds gives
    // 102000. The double gold has no end yet and counts from now.
    User().Sand().unlimitedStaminaEndTime = now + 100'000;
    for (const int id : {2001, 3001, 4001, 4002, 4003, 5001, 6001, 7777}) {
        // The amount comes from the last digit plus one: 4002 gives 3 and 4003 gives 4, which with
        // the one of each at the start makes 4 refresh and 5 magnet.
        User().AddSandItem(id, id % 10 + 1, 5);
    }
    // Taking 9 from the 3 that are left stops at 0. A collect of 0 is not stored, just as 7777
    // grants nothing and the reward 1001, won twice, is listed once.
    User().AddProps("remove", -9);
    User().AddCollect(0);
    const SandUserRunData expected{.curLevelId = 102,
                                   .gold = 42,
                                   .stamina = 5,
                                   .unlimitedStaminaEndTime = now + 102'000,
                                   .doubleGoldEndTime = now + 2000,
                                   .straightWins = 2,
                                   .props = {{"remove", 0}, {"refresh", 4}, {"magnet", 5}},
                                   .ownCollects = {1001},
                                   .playedLevelIds = {101}};
    // Only the sand record is compared; the outer fields are defaults on both sides.
    EXPECT_EQ(UserRunData{Stored().sand}.ToJson(), UserRunData{expected}.ToJson());
}

TEST_F(UserDataTest, TheFirstWriteOfAWinHoldsAllOfIt) {
    std::vector<int> storedLevels;
    // The subscriber reads the disk while the win is being announced. Level 2 at both
    // announcements shows that the new level was written before the first of them.
    User().SandChanged.Subscribe([&] { storedLevels.push_back(Stored().level); });
    User().CompleteSandLevel(102, 1001, 20, true, 5);
    EXPECT_THAT(storedLevels, ElementsAre(2, 2));
}

// Starts values at the ends of their types and adds more, so that an unchecked sum would overflow.
// The start time of INT64_MIN does the same to the difference from now.
TEST_F(UserDataTest, SumsSaturate) {
    const UserRunData rich{.sand = {.gold = INT_MAX,
                                    .staminaRecoverStartTime = INT64_MIN,
                                    .unlimitedStaminaEndTime = INT64_MAX,
                                    .props = {{"magnet", INT_MAX}}},
                           .level = INT_MAX};
    RestartWith(rich.ToJson());
    // Set directly, because a negative stamina in the text would be read as 0.
    User().Sand().stamina = INT_MIN;
    User().RefreshStamina(5, 900);
    User().CompleteSandLevel(102, 0, 20, false, 5);
    for (const int id : {3001, 4003, 5001}) User().AddSandItem(id, INT_MAX, 5);
    EXPECT_EQ(User().Sand().stamina, 5);
    EXPECT_EQ(User().Gold(), INT_MAX);
    EXPECT_EQ(User().AddLevel(1), INT_MAX);
    EXPECT_EQ(User().GetProps("magnet"), INT_MAX);
    EXPECT_TRUE(User().IsUnlimitedStamina());
}

}  // namespace
}  // namespace velmoria
