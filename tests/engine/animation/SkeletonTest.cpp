/*
 * Draws a skeleton on a canvas and judges it by the pixels of a screenshot. The fixture builds the
 * graphic, gives its player the Arm skeleton and counts the Completed events. The cases then play
 * the "swing" animation or change the skin and look for the red and blue dots around the middle of
 * the screen. Parsing is also checked alone, with skeletons whose parts do not fit together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/host/Screen.h"
#include "support/EngineHarness.h"
#include "support/PlainColors.h"

namespace velmoria {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Opaque black is what a screenshot holds where no picture is drawn.
constexpr Color32 Nothing{0, 0, 0, 255};

/// Two dots on opposite sides of an arm's hub, which "swing" turns by a quarter in a second.
constexpr std::string_view Arm = R"({
    "bones": {"hub": {}, "dot": {"parent": "hub", "position": [40, 0]}},
    "slots": {"dot": {"image": "@Pelora/Raw/skeletons/vfx/glow.png", "size": 60, "ring": 2,
                      "color": ["#ff0000", "#0000ff"]}},
    "skins": {"bare": {"dot": null}},
    "animations": {"swing": {"tracks": {"hub": {"rotation": [[0, 0], [1, 90]]}}}}})";

class SkeletonTest : public testing::Test, public EngineHarness {
protected:
    void SetUp() override {
        StartEngine();
        Screen::SetSize(200, 200);
        graphic = Make(R"({"components": {"Canvas": {}},
                           "children": [{"components": {"SkeletonGraphic": {}}}]})")
                      .GetInChildren<SkeletonGraphic>();
        Player().SetSkeleton(std::make_shared<SkeletonData>(SkeletonData::Parse(Json::Parse(Arm))));
        Player().Completed.Subscribe([this] { ++completed; });
    }

    SkeletonPlayer& Player() { return graphic->Player(); }
    bool Shows(Vec2 offset, Color32 color) {
        // Offsets count from the middle of the 200 by 200 screen set in SetUp.
        return IsNear(PixelAt(Screenshot(), Vec2(100) + offset), color);
    }

    Ref<SkeletonGraphic> graphic;
    int completed = 0;
};

TEST_F(SkeletonTest, PicturesFollowTheirBonesAndTheirSkin) {
    EXPECT_TRUE(Shows({40, 0}, Red));
    EXPECT_TRUE(Shows({-40, 0}, Blue));

    Player().Play("swing", false);
    StepSeconds(1.1);
    // The quarter turn takes red from (40, 0) to (0, 40) and blue from (-40, 0) to (0, -40). The
    // clip ended at 1 s, and its last pose stays.
    EXPECT_TRUE(Shows({0, 40}, Red));
    EXPECT_TRUE(Shows({40, 0}, Nothing));

    // An unknown skin is refused and leaves the present look alone, while "bare" hides the dot by
    // mapping it to null.
    EXPECT_FALSE(Player().SetSkin("missing"));
    EXPECT_TRUE(Shows({0, -40}, Blue));
    EXPECT_TRUE(Player().SetSkin("bare"));
    EXPECT_TRUE(Shows({0, -40}, Nothing));
}

TEST_F(SkeletonTest, CompletesOnceOrEveryRoundAtItsTimeScale) {
    Player().timeScale = 0;
    Player().Play("swing", false);
    StepSeconds(2);
    EXPECT_EQ(completed, 0);

    Player().timeScale = 2;
    StepSeconds(2);
    // Two seconds at double speed would cover the animation four times, but without a loop it
    // completes once.
    EXPECT_EQ(completed, 1);

    Player().Play("swing", true);
    StepSeconds(1.7);
    // 1.7 s at double speed is 3.4 rounds, so three completions join the earlier one.
    EXPECT_EQ(completed, 4);
}

TEST_F(SkeletonTest, AFaultySkeletonIsRefusedWithItsFault) {
    // A bone's parent must stand before it, a slot needs a bone of its own name, a track needs a
    // known target, and an image must exist when the skeleton is parsed.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"bones": {"arm": {"parent": "later"}, "later": {}}})", "later"},
        {R"({"slots": {"boneless": {"size": 1}}})", "boneless"},
        {R"({"animations": {"a": {"tracks": {"ghost": {"alpha": []}}}}})", "ghost"},
        {R"({"bones": {"b": {}}, "slots": {"b": {"size": 1, "image": "@no.png"}}})", "no.png"},
    };
    for (const auto& [json, fault] : cases) {
        EXPECT_THAT([&] { SkeletonData::Parse(Json::Parse(json)); },
                    ThrowsMessage<std::exception>(HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace velmoria
