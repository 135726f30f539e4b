// One row of the level table. The fields carry the names of their JSON keys.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace velmoria {

class Json;

struct SandLevelConfig {
    /// Never fails: unreadable values take their defaults, and Validate reports the rest.
    static SandLevelConfig Parse(const Json& row);
    static SandLevelConfig ParseText(std::string_view text);

    /// Throws std::invalid_argument when the row's layout is not a list of rows.
    void Validate() const;

    /// Grains along each side of a picture pixel, and flow passes per tick.
    int CheckTimes() const { return std::max(1, times); }
    bool IsHard() const { return level_prompt == 1; }

    int id = 0;
    int next = 0;
    int reward = 0;         ///< the collection row whose picture this level paints
    int init = 6;           ///< belt slots at the start
    int max = 8;            ///< belt slots that can be unlocked in all
    int corresponding = 1;  ///< grains per unit of a bucket's count, before CheckTimes
    int times = 1;
    int line = 1;          ///< depth of the absorb band, in picture rows
    int list = 3;          ///< reach of the absorb window to the left, in picture columns
    int prompt = 0;        ///< 1-based column whose front bucket is hinted; 0 for none
    int level_prompt = 0;  ///< 1 marks a hard level
    int hezi_random = 0;   ///< not 0: the plain buckets behind the front row are shuffled
    std::string bg = "1";
    std::string ui = "1";
    std::vector<std::vector<std::string>> hezi;  ///< cell texts by row, then column; "" for none
    std::vector<int> sz_left;                    ///< colours of the top-up sand
    std::vector<float> random;                   ///< timed absorb override: seconds, rows, columns

    int malformedRow = -1;  ///< the first element of "hezi" that was not an array
};

}  // namespace velmoria
