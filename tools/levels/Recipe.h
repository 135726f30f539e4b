// What a level should be like, in a line of recipes.json. The keys are the fields' names.
#pragma once

#include <string_view>
#include <vector>

namespace velmoria {

struct Recipe {
    /// The recipes of levels 1, 2, 3... Throws an error that names an unknown or bad key.
    static std::vector<Recipe> ParseAll(std::string_view text);

    int buckets = 0;  // roughly; the maker adds some to a level that is over too soon
    int columns = 4;
    int randomWins = 100;  // how often a player who taps at random should win, in percent
    int hard = 0;          // 1: announced as a hard level
    int reach = 0;         // seconds for which a bucket reaches a row deeper after boarding
    int shuffle = 0;       // 1: the rows behind the front are shuffled at every start
    int prompt = 0;        // the column whose front bucket is hinted
    int opening = 0;       // so many first buckets share a colour
    int topUp = 0;         // rows of pixels that come down from above the picture

    // How many of each special kind.
    int question = 0;
    int ice = 0;
    int box = 0;
    int fly = 0;
    int locks = 0;
    int links = 0;
    int huge = 0;  // 0 or 1
};

}  // namespace velmoria
