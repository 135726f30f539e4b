// What comes from outside the game, each kind behind a function that takes any bytes. It throws
// when the game mishandles them; a clean refusal is no fault.
#pragma once

#include <functional>
#include <string_view>

namespace velmoria {
class GameHarness;
}

namespace velmoria::fuzz {

using Feed = std::function<void(std::string_view input)>;

/// Read whole, as the cloud's text is, and as it is read at start; and a sound save with one token
/// damaged, as the input chooses, read at start.
void ReadSave(std::string_view text);
void PlayCloudSave(std::string_view text);
void ReadLeaderboard(std::string_view reply);
void DecodePicture(std::string_view file);
/// The row is the first line, and the picture the rest.
void PlayLevel(std::string_view text);
/// Keeps one engine for all its texts, because loading the font takes far longer than any of them.
Feed StartRichText();
/// The language file as it came, then with each value enciphered as the game's own files are.
Feed StartLanguage();
/// The answer to a redeem code, to the older settings view of one game kept running.
Feed StartRedeeming();
/// The first line names the message, and the rest is its text. Each answers the request that the
/// game makes for it, or none when it makes none.
void AnswerNatively(std::string_view input);

/// Wins a level, and checks that the save is whole, here and in the cloud, and the log clean.
void PlayOn(GameHarness& game);

template <auto Function>
Feed Stateless() {
    return Function;
}

struct Target {
    /// Also that of its folder in corpus/.
    std::string_view name;
    Feed (*start)();
};

inline constexpr Target Targets[] = {
    {"save", Stateless<ReadSave>},
    {"cloud", Stateless<PlayCloudSave>},
    {"leaderboard", Stateless<ReadLeaderboard>},
    {"picture", Stateless<DecodePicture>},
    {"level", Stateless<PlayLevel>},
    {"rich-text", StartRichText},
    {"language", StartLanguage},
    {"redeem", StartRedeeming},
    {"native", Stateless<AnswerNatively>},
};

}  // namespace velmoria::fuzz
