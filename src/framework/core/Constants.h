// Values that several parts of the game share. They last for one run.
#pragma once

#include <map>
#include <string>

namespace velmoria {

struct Constants {
    static Constants& Current();

    /// The password of the language files, from the settings.
    static const std::string& salt();

    int heartNum = 5;
    std::map<std::string, std::string> LanguageDictionary{{"en", "English"},
                                                          {"zh-Hans", "简体中文"},
                                                          {"zh-Hant", "繁体中文"},
                                                          {"ja", "日本語"},
                                                          {"ko", "한국어"}};
    float levelStartTime = 0;
    std::string gameVersion = "1.0.0";
    bool IsDayChallenge = false;
    int ChallengeLevel = 1;
    bool GuessSong = true;
    int defeatAdCount = 0;    ///< 1 once the first failure's interstitial has been asked for
    bool lauderMusic = true;  ///< music at full volume
    int useSkillCount = 0;
    bool isNewuser = false;
    bool canShowHint = false;
    bool newVictory = false;
};

struct Appcfg {
    static constexpr const char* BundlePath = "Assets/Addressables/";
};

}  // namespace velmoria
