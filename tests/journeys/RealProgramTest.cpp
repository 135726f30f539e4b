// The save in the hands of the real program. The player is at level 3, into which every start
// goes straight for one point of stamina: so each start that finds the save also writes it.
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "base/Random.h"
#include "engine/io/KeyValueStore.h"
#include "journeys/GameProcess.h"
#include "support/SmallDisk.h"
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
    int StoredStamina() const { return StoredStamina(dataHome.Path()); }
    static int StoredStamina(const fs::path& home) {
        const TemporaryFolder copy;
        fs::copy(home / "velmoria", copy.Path());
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

// The driver's cache of compiled shaders is kept beside the save here, and there is none yet. A
// start pays for the level only after its first picture, for which the driver compiles shaders.
TEST_F(RealProgram, OnADiskThatIsFullFromTheFirstStartItPlaysAndKeepsItsSave) {
    const SmallDisk disk(400 * 1024);
    if (!disk.Refusal().empty()) GTEST_SKIP() << "No small disk can be mounted: " << disk.Refusal();
    RunUntilPaidAndKill();
    fs::copy(dataHome.Path() / "velmoria", disk.Path() / "velmoria");
    disk.Fill();

    GameProcess game(disk.Path());
    Await(game, [&] {
        return game.HasEnded() || game.Output().find("not be written") != std::string::npos;
    });
    ASSERT_FALSE(game.HasEnded()) << "It ended with " << game.AwaitExit() << ":\n" << game.Output();
    EXPECT_EQ(StoredStamina(disk.Path()), Stamina - 1);
    disk.Free();
    EXPECT_TRUE(game.Terminate()) << game.Output();
    EXPECT_EQ(StoredStamina(disk.Path()), Stamina - 2) << game.Output();
}

// The driver keeps its cache in a folder of its own inside the cache home, and that folder may lead
// to another disk, through a link or with the disk mounted on it, while the cache home has room.
enum class OtherDisk { Linked, Mounted };

void PrintTo(OtherDisk disk, std::ostream* out) {
    *out << (disk == OtherDisk::Linked ? "Linked" : "Mounted");
}

class RealProgramWithTheDriversFolder : public RealProgram,
                                        public testing::WithParamInterface<OtherDisk> {};

TEST_P(RealProgramWithTheDriversFolder, OnAFullDiskOfItsOwnFromTheFirstStartItPlays) {
    const bool mounted = GetParam() == OtherDisk::Mounted;
    const fs::path folder = dataHome.Path() / "mesa_shader_cache";
    if (mounted) fs::create_directory(folder);
    const SmallDisk disk(400 * 1024, mounted ? folder : fs::path());
    if (!disk.Refusal().empty()) GTEST_SKIP() << "No small disk can be mounted: " << disk.Refusal();
    if (!mounted) fs::create_directory_symlink(disk.Path(), folder);
    disk.Fill();

    GameProcess game(dataHome.Path());
    Await(game, [&] {
        game.Output();
        return game.HasEnded() || StoredStamina() == Stamina - 1;
    });
    ASSERT_FALSE(game.HasEnded()) << "It ended with " << game.AwaitExit() << ":\n" << game.Output();
    EXPECT_THAT(game.Output(), testing::HasSubstr("keeps no cache"));
    EXPECT_TRUE(game.Terminate()) << game.Output();
}

INSTANTIATE_TEST_SUITE_P(, RealProgramWithTheDriversFolder,
                         testing::Values(OtherDisk::Linked, OtherDisk::Mounted),
                         testing::PrintToStringParamName());

TEST_F(RealProgram, WithoutADisplayItSaysSoAndFails) {
    GameProcess game(dataHome.Path(), GameProcess::Disk::Free, GameProcess::Display::Missing);
    Await(game, [&] { return game.Output().find("cannot run") != std::string::npos; });
    EXPECT_EQ(game.AwaitExit(), EXIT_FAILURE);
    EXPECT_THAT(game.Output(), testing::HasSubstr("cannot run: No display was found"));
    EXPECT_EQ(StoredStamina(), Stamina) << "the save is left as it was";
}

}  // namespace
}  // namespace velmoria
