// The table of texts of the game's earlier versions, which the language files have replaced.
#pragma once

#include <string>
#include <vector>

namespace velmoria::legacy {

/// One text in every language.
struct TextCfg {
    int textId = 0;
    std::string en, zh, ja, tw, ko, th, vi, id, hi;
};

struct TextData {
    std::vector<legacy::TextCfg> TextCfg;
};

}  // namespace velmoria::legacy
