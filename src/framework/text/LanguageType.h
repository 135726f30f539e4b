// Language codes.
#pragma once

namespace velmoria {

// LocalizationUtils compares these codes by value and looks up file contents by them, so content
// must be stored under exactly the same code to be found.
struct LanguageType {
    static constexpr const char* Simplified_Chinese = "zh-Hans";
    static constexpr const char* Traditional_Chinese = "zh-Hant";
    static constexpr const char* Japanese = "ja";
    static constexpr const char* English = "en";
    static constexpr const char* Korean = "ko";
    static constexpr const char* Hindi = "hi";
    static constexpr const char* Thai = "th";
    static constexpr const char* Vietnamese = "vi";
    static constexpr const char* Indonesian = "id";
};

}  // namespace velmoria
