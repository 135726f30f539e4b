/*
 * Pins how scores from 10000 up are shown in units of 万, and how names longer than eight
 * characters are cut.
 */
#include <gtest/gtest.h>

#include "framework/platform/RankItem.h"

namespace velmoria {

TEST(RankItem, ShortensLargeScoresAndLongNames) {
    EXPECT_EQ(RankItem::FormatScore(9999), "9999");
    EXPECT_EQ(RankItem::FormatScore(10000), "1.00万");
    // 123456 / 10000 is 12.3456, which is rounded and not cut off.
    EXPECT_EQ(RankItem::FormatScore(123456), "12.35万");
    EXPECT_EQ(RankItem::FormatName("一二三四五六七🦀"), "一二三四五六七🦀");
    // Nine characters are one too many; the emoji counts as one despite its four bytes.
    EXPECT_EQ(RankItem::FormatName("一二三四五六七🦀九"), "一二三四五六七🦀...");
}

}  // namespace velmoria
