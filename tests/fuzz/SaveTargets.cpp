#include <algorithm>
#include <functional>
#include <utility>

#include <fmt/ranges.h>

#include "base/Random.h"
#include "fuzz/Targets.h"
#include "shell/flow/PortUIFlow.h"
#include "support/game/GameHarness.h"

namespace velmoria::fuzz {
namespace {

using namespace std::string_view_literals;

std::optional<UserRunData> Read(std::string_view text) {
    try {
        return UserRunData::FromJson(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Read whole, as the cloud's text is, and as it is read at start.
void ReadWholeAndAtStart(std::string_view text) {
    const std::optional<UserRunData> save = Read(text);
    if (save && UserRunData::FromJson(save->ToJson()) != save) Fail("The save changes when stored");

    // The reading at start, which refuses only a text whose structure is broken.
    std::vector<std::string> unread;
    std::optional<UserRunData> kept;
    try {
        kept = UserRunData::Salvage(text, unread);
    } catch (const JsonError& error) {
        if (save) Fail("A save that reads whole is refused at start: {}", error.what());
        return;
    }
    if (save && kept != save) Fail("A save that reads whole reads otherwise at start");
    if (!kept) return;
    if (!save && unread.empty())
        Fail("A save that does not read whole is changed unnamed at start");
    unread.clear();
    if (UserRunData::FromJson(kept->ToJson()) != kept ||
        UserRunData::Salvage(kept->ToJson(), unread) != kept || !unread.empty()) {
        Fail("What is kept of a save at start changes when stored: {}", fmt::join(unread, ", "));
    }
}

/// A save with every field away from its default, so that a field that is lost shows.
UserRunData Sound() {
    UserRunData save;
    SandUserRunData& sand = save.sand;
    sand.schema = 2;
    sand.curLevelId = 130;
    sand.gold = 40;
    sand.star = 2;
    sand.stamina = 3;
    sand.staminaRecoverStartTime = 1'750'000'000'000;
    sand.unlimitedStaminaEndTime = 1'750'000'100'000;
    sand.doubleGoldEndTime = 1'750'000'200'000;
    sand.todayLoginTime = 1'750'000'300'000;
    sand.curFontSkinId = 3;
    sand.straightWins = 4;
    sand.props = {{"remove", 2}, {"magnet", 3}};
    sand.ownCollects = {1001, 1002};
    sand.ownSkins = {5};
    sand.playedLevelIds = {101, 102};
    sand.guideRecord = {{"remove", 1}, {"newElementHint_105", 1}};
    sand.adRecord = {{"7", 2}};
    sand.localRecord = {{"dailySign.count", 3}};
    sand.shopIds = {101, 205};
    sand.shopBuyRecord = {{"101", 1}};
    sand.shopDay = "2025-06-27";
    save.sandCloudAccountId = "ann";
    save.sandSavedAtUnixMilliseconds = 1'750'000'400'000;
    save.level = 30;
    save.sfx = save.music = save.shake = false;
    save.slide = 0.25f;
    save.language = 1;
    save.guideStep = 2;
    save.theme = 2;
    save.abType = 1;
    save.ereaser = 1;
    save.magic = 2;
    save.light = 3;
    save.songIndex = 4;
    save.everyDay = 5;
    save.last_date = "2025-06-26";
    save.clickType = 1;
    save.challengeCount = 2;
    save.heartNum = 4;
    save.highestCombo = 6;
    save.version = "1.0.0";
    save.passRecord = {{"5", 1}, {"6", 1}};
    return save;
}

/// A field of the save by its path, "sand.gold" for those of the sand record, and its stored
/// text, key and value.
struct Field {
    std::string path;
    std::string text;
};

std::vector<Field> Fields(const UserRunData& save) {
    std::vector<Field> fields;
    const auto add = [&](std::string path, const Json::Member& member) {
        fields.push_back({std::move(path), Json(member.key).Dump() + ":" + member.value.Dump()});
    };
    const Json json = Json::Parse(save.ToJson());
    for (const Json::Member& member : json.Members()) {
        if (member.key != "sand") {
            add(member.key, member);
            continue;
        }
        for (const Json::Member& inSand : member.value.Members()) add("sand." + inSand.key, inSand);
    }
    return fields;
}

/// The save's text from its fields, as the save writes it.
std::string Assembled(const std::vector<Field>& fields) {
    std::string sand;
    std::string rest;
    for (const Field& field : fields) {
        std::string& part = field.path.starts_with("sand.") ? sand : rest;
        part += (part.empty() ? "" : ",") + field.text;
    }
    return fmt::format(R"({{"sand":{{{}}},{}}})", sand, rest);
}

/// Where the strings and the other values of a stored text begin and end.
std::vector<std::pair<std::size_t, std::size_t>> Tokens(std::string_view text) {
    constexpr std::string_view Structure = "{}[],:";
    std::vector<std::pair<std::size_t, std::size_t>> tokens;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '"') {
            while (text[end] != '"') end += text[end] == '\\' ? 2 : 1;
            ++end;
        } else if (Structure.find(text[at]) == std::string_view::npos) {
            end = std::min(text.find_first_of(Structure, at), text.size());
        } else {
            at = end;
            continue;
        }
        tokens.emplace_back(at, end);
        at = end;
    }
    return tokens;
}

/// The token with one byte flipped, one put in, or all of it replaced by a piece of the input,
/// but never so that the structure around it breaks: a string keeps its quotes, and another value
/// takes in no structure or blank.
std::string Damaged(std::string_view token, std::string_view input, Random& random) {
    const bool isString = token.starts_with('"');
    std::string inside(isString ? token.substr(1, token.size() - 2) : token);
    const auto anywhere = [&](std::size_t size) {
        return static_cast<std::size_t>(random.Next(static_cast<int>(size)));
    };
    const int way = random.Next(3);
    if (way == 0 && !inside.empty()) {
        inside[anywhere(inside.size())] ^= static_cast<char>(1 << random.Next(8));
    } else if (way < 2 || input.empty()) {
        inside.insert(anywhere(inside.size() + 1), 1, static_cast<char>(random.Next(256)));
    } else {
        constexpr int LongestPiece = 16;
        inside = input.substr(anywhere(input.size()), 1 + random.Next(LongestPiece));
    }
    if (!isString) {
        // A NUL byte outside a string ends the text for every reading.
        constexpr std::string_view Structure = "{}[],:\" \t\n\r\0"sv;
        std::erase_if(inside, [&](char c) { return Structure.find(c) != std::string_view::npos; });
        return inside.empty() ? "-" : inside;
    }
    std::erase(inside, '"');
    const std::size_t slashes = inside.size() - inside.find_last_not_of('\\') - 1;
    if (slashes % 2 == 1) inside.pop_back();  // or it would take in the closing quote
    return '"' + inside + '"';
}

/// Damages one token of a sound save, as the input chooses, and checks that the reading at start
/// keeps every other field as it was, and names none of them.
void DamageOneToken(std::string_view input) {
    static const std::vector<Field> sound = [] {
        std::vector<Field> fields = Fields(Sound());
        if (Assembled(fields) != Sound().ToJson())
            Fail("The fields do not make up the save:\n{}\n{}", Assembled(fields),
                 Sound().ToJson());
        return fields;
    }();
    Random random(std::hash<std::string_view>{}(input));
    std::vector<Field> fields = sound;
    Field& field = fields[random.Next(static_cast<int>(fields.size()))];
    const auto tokens = Tokens(field.text);
    const auto [begin, end] = tokens[random.Next(static_cast<int>(tokens.size()))];
    const std::string broken = Damaged(field.text.substr(begin, end - begin), input, random);
    field.text.replace(begin, end - begin, broken);
    const std::string text = Assembled(fields);
    ReadWholeAndAtStart(text);

    // A broken key may have become the name of another field of its record, which it then sets,
    // or that of the sand record itself.
    std::vector<std::string> free{field.path};
    if (begin == 0) {
        try {
            const std::size_t dot = field.path.rfind('.');
            const std::string record =
                dot == std::string::npos ? "" : field.path.substr(0, dot + 1);
            free.push_back(record + Json::Parse(broken).AsString());
        } catch (const JsonError&) {
        }
    }
    std::vector<std::string> unread;
    std::optional<UserRunData> kept;
    try {
        kept = UserRunData::Salvage(text, unread);
    } catch (const JsonError& error) {
        Fail("A save whose {} is damaged is refused at start: {}\n{}", field.path, error.what(),
             text);
    }
    if (!kept) Fail("A save whose {} is damaged holds no save at start:\n{}", field.path, text);
    const std::vector<Field> read = Fields(*kept);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        const auto covers = [&](const std::string& path) {
            return sound[i].path == path || sound[i].path.starts_with(path + ".");
        };
        if (std::ranges::none_of(free, covers) && read[i].text != sound[i].text) {
            Fail("A damaged {} costs {} too: {}\n{}", field.path, sound[i].path, read[i].text,
                 text);
        }
    }
    for (const std::string& name : unread) {
        const bool within = name == field.path || name.starts_with(field.path + ".") ||
                            name.starts_with(field.path + "[");
        if (begin > 0 && !within) Fail("A damaged {} names {}:\n{}", field.path, name, text);
    }
}

/// The screens that show the save.
void LookAround(GameHarness& game) {
    PortUIFlow::EnterHome();
    game.WaitForScreen();
    for (const char* tab : {"BeachTab_shop", "BeachTab_collect", "BeachTab_main"}) {
        game.TapNode(tab);
        game.StepSeconds(1);
    }
    game.TapNode("BeachSignButton");
    game.WaitForView(UIID::PanelDailySign);
    game.StepSeconds(1);
}

}  // namespace

void ReadSave(std::string_view text) {
    ReadWholeAndAtStart(text);
    DamageOneToken(text);
}

void PlayCloudSave(std::string_view text) {
    // Starting the game is slow, and all texts that hold no save take the same way through it.
    if (!Read(text)) return;
    GameHarness game;
    game.frameSeconds = 0.25;
    game.host.isAndroid = true;
    game.host.bridge.account = "player";
    game.host.bridge.archives["player"] = text;
    game.Boot();
    LookAround(game);
    PlayOn(game);
}

void PlayOn(GameHarness& game) {
    User().CompleteSandLevel(101, 1001, 10, true, 5);
    game.StepSeconds(4);
    ReadSave(game.host.bridge.archives["player"]);
    if (!Read(game.StoredSave().Dump())) Fail("The stored save cannot be read");
    if (const auto errors = game.log.Errors(); !errors.empty()) Fail("{}", fmt::join(errors, "\n"));
}

}  // namespace velmoria::fuzz
