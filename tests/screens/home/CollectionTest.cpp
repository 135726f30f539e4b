/*
 * Checks the collection page at two levels. CollectGridTest drives the recycling grid alone, with
 * bare nodes as cards, and records in `bound` which items it binds. CollectionTest boots the game
 * and looks at the page itself, where the pictures shown must follow the save and a small pool of
 * cards has to serve sixty entries.
 */
#include <gmock/gmock.h>

#include "engine/host/Screen.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "screens/home/PortCollectCard.h"
#include "screens/home/PortCollectGrid.h"
#include "support/game/HomePlayer.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CollectGridTest : testing::Test, EngineHarness {
    /// With a viewport of 950.
    PortCollectGrid& MakeGrid(int items, int initialIndex) {
        StartEngine();
        Node& view = Make(R"({"name": "view", "size": [750, 950],
            "components": {"ScrollView": {"content": "content", "viewport": "view"}},
            "children": [{"name": "content", "components": {"GridLayout": {}, "SizeFitter": {}}}]})");
        content = view.Child(0);
        std::vector<Ref<Node>> cards;
        // The grid tells how many cards it needs for this viewport. The pool has to be complete
        // before Initialize, which is handed the cards.
        while (std::ssize(cards) < PortCollectGrid::PoolCount(view.Get<ScrollView>())) {
            cards.emplace_back(content->AddChild("card"));
        }
        auto& grid = content->Add<PortCollectGrid>();
        grid.Initialize(
            view.Get<ScrollView>(), content, items, cards,
            [this](Node&, int index) { bound.push_back(index); }, initialIndex);
        return grid;
    }
    std::vector<int> BoundByScrollingTo(float y) {
        // Forgets the earlier binds, so that the result holds just those caused by this scroll.
        // The content is moved directly, and the grid reacts within the next frame.
        bound.clear();
        content->rect.SetAnchoredPosition({0, y});
        Step();
        return bound;
    }
    float Position() const { return content->rect.AnchoredPosition().y; }

    Ref<Node> content;
    std::vector<int> bound;
};

TEST_F(CollectGridTest, StartsWithTheInitialItemInTheMiddleAsFarAsTheEndsAllow) {
    // Thirty items fill ten rows of 312, which with 20 more make a content of 3140. Less the
    // viewport of 950, the furthest position is 2190, where the index 500 is held. The indices -1
    // and 2 stay at 0.
    for (const auto& [index, position] : {std::pair{-1, 0}, {2, 0}, {9, 466}, {500, 2190}}) {
        MakeGrid(30, index);
        Step(5);
        EXPECT_EQ(Position(), position) << index;
    }
}

TEST_F(CollectGridTest, AScrollRebindsOnlyTheRowThatLeftTheView) {
    MakeGrid(1000, 0);
    EXPECT_EQ(bound.size(), 18u);
    // Two rows are 624 high. At 623 nothing is bound; at 624 the three cards of row 0 move below
    // the pool's six rows and become items 18 to 20. Scrolling back to 600 gives them items 0 to 2
    // again.
    EXPECT_THAT(BoundByScrollingTo(623), IsEmpty());
    EXPECT_THAT(BoundByScrollingTo(624), ElementsAre(18, 19, 20));
    // Card 1 now shows item 19, in the middle column of row 6, so its centre lies six rows below
    // the 156 of row 0.
    EXPECT_EQ(content->Child(1).rect.AnchoredPosition(), Vec2(376.5f, -156 - 6 * 312));
    EXPECT_THAT(BoundByScrollingTo(600), ElementsAre(0, 1, 2));
}

TEST_F(CollectGridTest, ScrollsToTheEndAndHidesTheCardsBeyondIt) {
    MakeGrid(31, 0).ScrollToIndex(30, 0.5f, true);
    StepSeconds(0.6);
    // 31 items need eleven rows, the last with a single item: 3432 + 20 - 950 = 2502.
    EXPECT_EQ(Position(), 11 * 312 + 20 - 950);
    EXPECT_EQ(bound.back(), 30);
    // An item sits on the card of its index modulo 18. Item 30 uses card 12, and card 13 would
    // need item 31, which does not exist.
    EXPECT_TRUE(content->Child(30 % 18).ActiveSelf());
    EXPECT_FALSE(content->Child(31 % 18).ActiveSelf());
}

struct CollectionTest : testing::Test, GameHarness {
    /// The ids of the pictures that can be seen on the pool's cards.
    std::vector<int> Pictures() const {
        std::vector<int> ids;
        for (const auto* card : player.Page("collect")->GetAllInChildren<PortCollectCard>()) {
            const auto* picture = card->GetNode().GetInChildren<RawImage>();
            // A locked card may still own a RawImage, so a picture counts only while that is
            // active and enabled.
            if (picture && picture->IsActiveAndEnabled()) ids.push_back(card->CollectId);
        }
        return ids;
    }

    HomePlayer player{*this};
};

TEST_F(CollectionTest, ShowsWhatIsOwnedAndFollowsTheSave) {
    SeedLevel(5);
    Boot();
    player.OpenPage("collect");
    WaitUntil("four pictures", [this] { return Pictures().size() == 4; });
    EXPECT_TRUE(HasLabel("收藏进度:4/60"));
    EXPECT_TRUE(HasLabel("小黄鸭"));
    EXPECT_TRUE(HasLabel("No.5"));
    EXPECT_FALSE(HasLabel("甜草莓"));

    // The page stays open, so the new picture has to appear without the page being shown again.
    User().AddCollect(1005);
    WaitUntil("five pictures", [this] { return Pictures().size() == 5; });
    EXPECT_TRUE(HasLabel("收藏进度:5/60"));
    EXPECT_TRUE(HasLabel("甜草莓"));
}

TEST_F(CollectionTest, CardsFlungOnToLockedPicturesKeepNoneOfTheOld) {
    SeedLevel(5);
    Boot();
    const Node& page = player.OpenPage("collect");
    // Dragging upwards moves on to later entries, until the cards that held the owned pictures
    // have been rebound to locked ones.
    for (int fling = 0; fling < 10; ++fling) Drag({375, 300}, {375, 1000}, 5);
    WaitForLabel("No.60");
    StepSeconds(1);
    EXPECT_THAT(Pictures(), IsEmpty());
    // The pool still has its fifteen cards, so the flings have recycled them and added none.
    EXPECT_EQ(page.GetInChildren<ScrollView>()->content->ChildCount(), 15);
}

TEST_F(CollectionTest, AWindowThatGrowsTallerIsStillFilledWithCards) {
    SeedLevel(5);
    Boot();
    player.OpenPage("collect");
    WaitForLabel("No.9");
    Screen::SetSize(750, 2400);
    // Entry 18 lies beyond the fifteen cards that suffice for the usual window, so the taller one
    // needs a larger pool.
    WaitForLabel("No.18");
}

}  // namespace
}  // namespace velmoria
