// The save in the hands of the real program. The player is at level 3, into which every start
// goes straight for one point of stamina: so each start that finds the save also writes it.
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "base/Random.h"
#include "engine/io/KeyValueStore.h"
#include "journeys/GameProcess.h"
#include "support/game/GameHarness.h"

namespace velmoria {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class RealProgram : public testing::Test, public GameHarness {
protected:
    static constexpr int Level = 3;
    static constexpr int Gold = 4321;
    static constexpr int Stamina = 100;

    void SetUp() override {
        SeedSave([](UserRunData& save) {
            save.level = Level;
            save.sand.gold = Gold;
            save.sand.stamina = Stamina;
        });
        fs::rename(host.DataFolder(), dataHome.Path() / "velmoria");
    }

    /// Reads a copy, since opening the store itself would tidy up after the program.
    int StoredStamina() const {
        const TemporaryFolder copy;
        fs::copy(dataHome.Path() / "velmoria", copy.Path());
        const KeyValueStore store(copy.Path() / "store.db");
        const UserRunData save = UserRunData::FromJson(store.Text("UserData").value()).value();
        if (save.level != Level || save.sand.gold != Gold) Fail("Lost: {}", save.ToJson());
        return save.sand.stamina;
    }

    static void Await(GameProcess& game, const std::function<bool()>& condition) {
        const auto deadline = Clock::now() + 2min;
        while (!condition()) {
            if (Clock::now() > deadline) Fail("Waited in vain. The log:\n{}", game.Output());
            std::this_thread::sleep_for(20ms);
        }
    }

    /// Kills the program once it has paid for the level, and returns how long that took.
    Clock::duration RunUntilPaidAndKill() {
        const int before = StoredStamina();
        const auto start = Clock::now();
        GameProcess game(dataHome.Path());
        Await(game, [&] { return StoredStamina() == before - 1; });
        return Clock::now() - start;
    }

    /// What the program could not write while the disk was full, it writes on its way out.
    void RunOnAFullDisk() {
        const int before = StoredStamina();
        GameProcess game(dataHome.Path(), GameProcess::Disk::Full);
        Await(game, [&] { return game.Output().find("not be written") != std::string::npos; });
        EXPECT_EQ(StoredStamina(), before);
        game.FreeTheDisk();
        EXPECT_TRUE(game.Terminate()) << game.Output();
        EXPECT_EQ(StoredStamina(), before - 1) << game.Output();
    }

    TemporaryFolder dataHome;
};

TEST_F(RealProgram, KilledAtAnyMomentItStartsAgainWithItsLastSave) {
    const auto startUp = RunUntilPaidAndKill();
    Random random(1);
    for (int round = 0; round < 8; ++round) {
        const int before = StoredStamina();
        {
            const GameProcess game(dataHome.Path());
            std::this_thread::sleep_for(startUp * random.Range(0.3f, 1.2f));
        }
        ASSERT_THAT(StoredStamina(), testing::AnyOf(before, before - 1)) << "round " << round;
    }
    RunUntilPaidAndKill();
}

TEST_F(RealProgram, OnAFullDiskItFindsItsSaveWhetherItWasKilledOrClosed) {
    // After the first start of a day, the payment is all that a start writes.
    RunUntilPaidAndKill();
    RunOnAFullDisk();
    RunOnAFullDisk();
}

TEST_F(RealProgram, WithoutADisplayItSaysSoAndFails) {
    GameProcess game(dataHome.Path(), GameProcess::Disk::Free, GameProcess::Display::Missing);
    Await(game, [&] { return game.Output().find("cannot run") != std::string::npos; });
    EXPECT_EQ(game.AwaitExit(), EXIT_FAILURE);
    EXPECT_THAT(game.Output(), testing::HasSubstr("cannot run: No display was found"));
    EXPECT_EQ(StoredStamina(), Stamina) << "the save is left as it was";
}

}  // namespace
}  // namespace velmoria
