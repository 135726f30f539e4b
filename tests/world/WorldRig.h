// The level's 3D world with the shipped assets, laid out as the level screen does it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/SandWorldView.h"
#include "support/EngineHarness.h"

namespace velmoria {

/// A small desktop window, the design size, a tall phone and a tablet.
inline constexpr IVec2 WindowSizes[] = {{405, 720}, {750, 1334}, {1080, 2400}, {1536, 2048}};

class WorldRig : public testing::Test, public EngineHarness {
protected:
    using Layout = std::vector<std::vector<std::string>>;

    /// The picture is upright stripes of the colours from 0 to `Stripes` - 1, so a bucket of any
    /// other colour stays on the belt for good.
    static constexpr int Stripes = 4;
    static constexpr IVec2 DesignSize{750, 1334};

    WorldRig();
    void SetUp() override { BuildScreen(DesignSize); }
    void TearDown() override;

    /// Starts a run with an unbound view in a window of that size.
    void BuildScreen(IVec2 window);
    /// Binds the view to a new session of `level`, whose cells `layout` gives row by row.
    void Bind(Layout layout);
    /// Binds, and waits until the world is ready and its buckets have come to rest.
    void Play(Layout layout);

    SandBucket& At(int column, int row = 0) const { return *session->Columns.at(column).at(row); }
    Node& ObjectOf(const SandBucket& bucket) const {
        return *Ref(view->GetBucketTransform(bucket));
    }
    Node& Part(const SandBucket& bucket, std::string_view name) const {
        return *Ref(ObjectOf(bucket).FindDeep(name));
    }
    Vec3 PositionOf(const SandBucket& bucket) const { return view->GetWorldPosition(bucket); }
    void TapBucket(const SandBucket& bucket);
    int TimesHeard(std::string_view sound) const;

    SandLevelConfig level;
    SandSimulationConfig config;
    std::shared_ptr<SandGameSession> session;
    Ref<Node> screen;
    Ref<Node> gameRoot;
    Ref<SandWorldView> view;

private:
    std::vector<std::string> sounds_;
    AssetHandle<Template> rootTemplate_;
};

testing::AssertionResult IsAt(Vec3 actual, Vec3 expected, float tolerance = 0.02f);

}  // namespace velmoria
