/*
 * Checks text splitting, number parsing and time formatting against fixed results. The text and
 * duration checks call static functions without an engine. The check on the current day starts one
 * and then sets the host's clock, so its results do not depend on the real time.
 */
#include <gmock/gmock.h>

#include "framework/core/IUtils.h"
#include "framework/core/TimeUtils.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::ElementsAre;

TEST(IUtilsTest, LinesAreCountedInCharactersAndKeepTheEndOfTheText) {
    // Seven characters give lines of 3, 3 and 1. Each Chinese character takes three bytes in
    // UTF-8, so a count in bytes would put one on a line.
    EXPECT_THAT(IUtils::AddNewlineCharacter("沙滩上的小桶a", 3),
                ElementsAre("沙滩上", "的小桶", "a"));
    EXPECT_THAT(IUtils::AddNewlineCharacter("沙滩上的", 2), ElementsAre("沙滩", "上的"));
    EXPECT_THAT(IUtils::AddNewlineCharacter("", 2), ElementsAre(""));
    EXPECT_ANY_THROW(IUtils::AddNewlineCharacter("a", 0));
}

TEST(IUtilsTest, NumbersAreReadFromTexts) {
    EXPECT_THAT(IUtils::strToNumArr("1.5||-2", "||"), ElementsAre(1.5f, -2.0f));
    EXPECT_THAT(IUtils::strToNumArrInt("3_4", "_"), ElementsAre(3, 4));
    // The empty piece between the two signs is refused, neither skipped nor read as 0.
    EXPECT_ANY_THROW(IUtils::strToNumArrInt("3__4", "_"));
    // The first "gold" has no digits right after it, and "gem12" stands before "gold3", so the
    // place in the text decides and not the order of the keys.
    EXPECT_EQ(IUtils::ExtractKeyAndNumberByRegex("gold, gem12 gold3", {"gold", "gem"}),
              (IUtils::KeyAndNumber{"gem", "12"}));
    EXPECT_EQ(IUtils::ExtractKeyAndNumberByRegex("gem", {"gem"}), std::nullopt);
}

struct TimeUtilsTest : testing::Test, EngineHarness {};

TEST_F(TimeUtilsTest, TodayIsTheLocalDay) {
    constexpr std::int64_t LocalMidnight = 1'750'953'600;  // 2025-06-27 at UTC+8, the 26th in UTC
    StartEngine();
    // 3660 seconds are one hour and one minute past midnight, hence "01:01" below.
    host.SetUtcMilliseconds((LocalMidnight + 3660) * 1000);
    EXPECT_EQ(TimeUtils::nowTime(), "2025-06-27 ");
    EXPECT_EQ(TimeUtils::SecondToHourStr2(), "01:01");
    EXPECT_TRUE(TimeUtils::IsToday(LocalMidnight));
    EXPECT_FALSE(TimeUtils::IsToday(LocalMidnight - 1));
    EXPECT_FALSE(TimeUtils::IsToday(LocalMidnight + 86'400));

    host.SetUtcMilliseconds(0);
    // At a host clock of 0 the result is this offset, so despite its name it does not count from
    // the host's zero.
    EXPECT_EQ(TimeUtils::getCurrentTimeMs(), 116'444'736'000'000'000);
}

TEST_F(TimeUtilsTest, DurationsAndLoginDays) {
    EXPECT_EQ(TimeUtils::SecondToHourStr(3665), "01:01:05");
    // 3665 seconds are 61 minutes and 5 seconds; this form drops the full hour, while
    // SecondToHours keeps counting minutes past 59.
    EXPECT_EQ(TimeUtils::SecondToMinuteStr(3665), "01:05");
    EXPECT_EQ(TimeUtils::SecondToHours(3600), "60:00");
    EXPECT_EQ(TimeUtils::CalculateLoginDays({2024, 2, 28}, {2024, 2, 28}), 1);
    // Both ends count, and 2024 is a leap year: 28 and 29 February and 1 March make three days.
    EXPECT_EQ(TimeUtils::CalculateLoginDays({2024, 2, 28}, {2024, 3, 1}), 3);
    EXPECT_THROW(TimeUtils::CalculateLoginDays({2024, 3, 1}, {2024, 2, 28}), std::invalid_argument);
}

}  // namespace
}  // namespace velmoria
