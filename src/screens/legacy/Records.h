// Plain records from the game's earlier versions.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmoria {

class Texture;

namespace legacy {

enum class TrackId { btnClick = 0 };
enum class BtnType { SFX = 0, MUSIC = 1, SHAKE = 2 };

struct AudioSetting {
    std::string CanPlaySound;
    std::string CanPlayMusic;
};

/// One entry of the answer to a redeem code.
struct GiftItem {
    std::string name;
    int number = 0;
};

/// The setting of one analytics event.
struct TrackEventConf {
    std::string eventKey;
    std::string eventValue;
    bool onlyOne = false;
    int maxNum = 0;
    std::string info;
    std::string condition;
    bool saveKey = false;
    std::string preEvent;
    std::string afterEvent;
};

struct EventCF {
    std::map<TrackId, TrackEventConf> cfg{
        {TrackId::btnClick, {.eventKey = "Audio", .eventValue = "btnClick", .onlyOne = false}}};
};

struct Readme {
    struct Section {
        std::string heading;
        std::string text;
        std::string linkText;
        std::string url;
    };

    std::shared_ptr<Texture> icon;
    std::string title;
    std::vector<Section> sections;
    bool loadedLayout = false;
};

}  // namespace legacy
}  // namespace velmoria
