// Every asset that ships can be used, and every asset that can be asked for ships.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/animation/SkeletonPlayer.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "framework/core/DataMgr.h"
#include "framework/text/LocalizationUtils.h"
#include "puzzle/data/PixelMapData.h"
#include "puzzle/data/SandLevelConfig.h"
#include "puzzle/view/WorldAssets.h"
#include "screens/GuideTable.h"
#include "screens/level/PortGameTheme.h"
#include "screens/social/PortDailySign.h"
#include "shell/config/PortConfig.h"
#include "support/game/GameHarness.h"

namespace velmoria {
namespace {

namespace fs = std::filesystem;

// Drops the asset after loading. Its signature fits the loader table, and a failure shows as an
// exception to the caller.
template <class T>
void Load(const std::string& address) {
    Assets::LoadNow<T>(address);
}

Json LoadJson(const std::string& address) {
    return Json::Parse(Assets::LoadNow<TextAsset>(address)->text);
}

/// A scene stays inactive, or it would start a second game.
void LoadTemplate(const std::string& address) {
    // The instance is put under the live UI root, so the game has to be booted first.
    const Instance made(Assets::LoadNow<Template>(address), UIMgr::Instance()->uiRoot.Get(),
                        !address.ends_with(".scene"));
}

void LoadTable(const std::string& address) {
    const Json json = LoadJson(address);
    // Other tables need only be valid JSON, while pixel maps must also pass their own parser.
    if (address.find("/pixelMap/") != std::string::npos) PixelMapData::Parse(json);
}

/// Slice borders are read with their picture.
void LoadBorders(const std::string& address) {
    // Only the last extension is cut: "hero.png.sprite" loads "hero.png".
    Load<Sprite>(fs::path(address).replace_extension());
}

// Maps a file extension to the function that proves the asset usable. The scan of the sources uses
// the same keys to tell which texts are addresses, so a new entry widens both tests.
const std::map<std::string, void (*)(const std::string&)> Loaders{
    {".png", Load<Sprite>},    {".jpg", Load<Sprite>},
    {".asset", Load<Sprite>},  {".sprite", LoadBorders},
    {".mp3", Load<AudioClip>}, {".txt", Load<TextAsset>},
    {".json", LoadTable},      {".prefab", LoadTemplate},
    {".scene", LoadTemplate},  {".skeleton", Load<SkeletonData>},
    {".mesh", Load<Mesh>},     {".mat", Load<Material>},
    {".shader", Load<Shader>}, {".ttc", [](const std::string& address) { Font::At(address); }},
};

/// The ends of addresses that a line of code names: its texts that end in the extension of an
/// asset, and the sounds that the level's world asks for by their bare names.
std::vector<std::string> NamedIn(std::string_view line) {
    std::vector<std::string> names;
    // After a split at the quotes, the pieces with odd indexes are the texts between them. A
    // comment is cut off first, recognised by its slashes and the blank after them.
    const std::vector<std::string_view> pieces = Split(line.substr(0, line.find("// ")), '"');
    for (std::size_t i = 1; i < pieces.size(); i += 2) {
        const std::string text(pieces[i]);
        if (Loaders.contains(fs::path(text).extension())) {
            // Code may use a short address, so it is expanded before it is compared.
            names.push_back(Assets::FullAddress(text));
        } else if (pieces[0].find("effects") != std::string::npos &&
                   pieces[0].find("PlaySound(") != std::string::npos) {
            // A line that calls PlaySound on the effects with "unlock" yields
            // "/audios/unlock.mp3".
            names.push_back("/audios/" + text + ".mp3");
        }
    }
    return names;
}

/// Each "{}" in `name` stands for any text.
bool EndsLike(std::string_view address, std::string_view name) {
    // Works from the last hole backwards. For "icons/{}.png" and "@ui/icons/7.png" the tail ".png"
    // matches and is removed. The loop then drops "7" from "@ui/icons/7", and the rest ends with
    // "icons/". Several holes are handled by the recursion.
    const std::size_t hole = name.rfind("{}");
    if (hole == std::string::npos) return address.ends_with(name);
    if (!address.ends_with(name.substr(hole + 2))) return false;
    address.remove_suffix(name.size() - hole - 2);
    for (; !address.empty(); address.remove_suffix(1)) {
        if (EndsLike(address, name.substr(0, hole))) return true;
    }
    return false;
}

// Boots a whole game for each test, as templates, views and tables are reached through its running
// services.
struct ShippedAssetsTest : testing::Test, GameHarness {
    ShippedAssetsTest() {
        // The level has to be seeded before the boot, which loads the save.
        SeedLevel(5);
        Boot();
    }
    static void ExpectShipped(const std::string& address) {
        EXPECT_TRUE(Assets::Exists(address)) << address;
    }
};

TEST_F(ShippedAssetsTest, EveryAssetLoadsAndEveryTemplateInstantiates) {
    const std::vector<std::string> shipped = Assets::Locate("all");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(shipped.empty());
    for (const std::string& address : shipped) {
        const auto loader = Loaders.find(fs::path(address).extension());
        // Stops the test here, because the next line uses the loader that was found. A shipped
        // file with an unknown extension therefore fails.
        ASSERT_NE(loader, Loaders.end()) << "nothing loads " << address;
        EXPECT_NO_THROW(loader->second(address)) << address;
    }
    Step();
}

TEST_F(ShippedAssetsTest, EveryAddressInTheSourcesIsShipped) {
    const std::vector<std::string> shipped = Assets::Locate("all");
    std::set<std::string> seen;
    for (const auto& file : fs::recursive_directory_iterator(VELMORIA_SOURCE_FOLDER)) {
        if (!file.is_regular_file()) continue;
        const std::string code = ReadFile(file);
        for (const std::string_view line : Split(code, '\n')) {
            for (const std::string& name : NamedIn(line)) {
                seen.insert(name);
                // The names are only the ends of addresses, so one shipped address with a matching
                // end is enough.
                EXPECT_TRUE(std::ranges::any_of(
                    shipped, [&name](const auto& address) { return EndsLike(address, name); }))
                    << file.path().string() << " asks for " << name;
            }
        }
    }
    // Guards the scan itself: if it found nothing, the loop would pass. One name is a text with an
    // extension and the other a sound asked for by its bare name.
    EXPECT_TRUE(seen.contains("audios/bgm1.mp3") && seen.contains("/audios/unlock.mp3"))
        << "the scan no longer finds the addresses in the code";
}

TEST_F(ShippedAssetsTest, EveryLevelHasItsPictureItsThemeAndItsModels) {
    const auto screen = Assets::LoadNow<Template>("@Interface/PanelGame.prefab");
    std::set<std::pair<std::string, std::string>> themes;
    // Shared by all levels of the loop, so each load also runs after those of other levels.
    WorldAssets models;
    for (const Json* row : PortConfig::Rows(PortConfig::Levels)) {
        const SandLevelConfig level = SandLevelConfig::Parse(*row);
        EXPECT_TRUE(PortConfig::Get(PortConfig::Collects, level.reward)) << level.id;
        // Levels that share a background and a theme add one pair to the set, so each combination
        // is shown once below.
        themes.emplace(level.bg, level.ui);
        const Task<> load = models.Load(level);
        // Loading spreads over frames, so the task has to finish before its result is asked for,
        // which is where a failure would come out.
        WaitUntil("the models", [&load] { return !load.IsRunning(); });
        EXPECT_NO_THROW(load.Result()) << level.id;
    }
    for (const auto& [bg, ui] : themes) {
        // A sprite that is missing is logged, which fails the test.
        const Instance view(screen.Share(), nullptr, false);
        PortGameTheme::Apply(*view, bg, ui);
        // Gives the pictures time to arrive while the view still exists.
        StepSeconds(1);
    }
}

TEST_F(ShippedAssetsTest, EveryPictureAndViewThatATableNamesIsShipped) {
    using namespace PortConfig;
    // Follows each table by the same address functions that the game uses, so a changed rule for
    // addresses is checked along with the files.
    for (const Json* row : Rows(Collects)) ExpectShipped(MapAddress(Str(row, "pic")));
    for (const Json* row : Rows(Guides)) ExpectShipped(GuideTable::IconAddress(row));
    for (const Json* row : Rows(MoreGames)) {
        ExpectShipped(Raw + "uiSprites/subGames/" + Str(row, "pic") + ".png");
    }
    const Json signIn = LoadJson(Raw + "configs/signQPCfg.json");
    // Days count from 1, and the last one is included.
    for (int day = 1; day <= PortDailySign::Days; ++day) {
        ExpectShipped(PortDailySign::Icon(PortDailySign::RewardOf(signIn, day)));
    }
    SkeletonPlayer item;
    item.SetSkeleton(Assets::LoadNow<SkeletonData>(Raw + "skeletons/item/item.skeleton").Shared());
    // An item is a skin of one shared skeleton and not a file, so its name is tried on the player.
    for (const Json* row : Rows(Items)) EXPECT_TRUE(item.SetSkin(Str(row, "res"))) << row->Dump();
    // A shop row without an item is looked up as 0 and has to exist in the item table as well.
    for (const Json* row : Rows(Shop)) EXPECT_TRUE(Get(Items, Int(row, "item", 0))) << row->Dump();

    for (const UIConf& view : UIMgr::Instance()->uiConfigs) ExpectShipped(view.GetAddress());
    for (const std::string_view language : LocalizationUtils::validLanguages) {
        ExpectShipped("@" + DataMgr::GetLanPath(language) + "/Localization.txt");
    }
    for (const char* clip : {"@SFX/Click.mp3", "@SFX/Bgm.mp3"}) ExpectShipped(clip);
}

}  // namespace
}  // namespace velmoria
