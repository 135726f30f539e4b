// What comes from outside the game, each kind behind a function that takes any bytes. It throws
// when the game mishandles them; a clean refusal is no fault.
#pragma once

#include <functional>
#include <string_view>

namespace velmoria::fuzz {

using Feed = std::function<void(std::string_view input)>;

void ReadSave(std::string_view text);
void PlayCloudSave(std::string_view text);
void ReadLeaderboard(std::string_view reply);
void DecodePicture(std::string_view file);
/// The row is the first line, and the picture the rest.
void PlayLevel(std::string_view text);
/// Keeps one engine for all its texts, because loading the font takes far longer than any of them.
Feed StartRichText();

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
};

}  // namespace velmoria::fuzz
