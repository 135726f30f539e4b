// The current language and its table of texts by id, read from a file of enciphered values.
// Every run begins in Simplified Chinese, with an empty table.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/text/LanguageType.h"

namespace velmoria {

class LocalizationUtils {
public:
    static constexpr const char* LocalizationCache = "LocalizationCache";
    static constexpr std::array<std::string_view, 5> validLanguages{
        LanguageType::Simplified_Chinese, LanguageType::Traditional_Chinese, LanguageType::Japanese,
        LanguageType::English, LanguageType::Korean};

    static void Init();
    /// Reloads the table and then, when `refresh`, dispatches REFRESHLANGUAGE.
    static void SetDeviceLanguage(const std::string& languageType, bool refresh);
    static std::string GetDeviceLanguage();
    static std::string GetLoadingText();
    static std::string GetLangName();
    /// Empty when the id is absent.
    static std::string GetTranslation(int id);

    static void SetLocalizationContent(const std::string& key, std::string content);
    static void ParseLanguageFile();
    /// Turns "id=Base64,..." into lines of "id=text". A file that does not decipher comes back as
    /// it is.
    static std::string GetTranslationText(const std::string& encryptedText);
    static std::string DeriveKey(std::string_view password, std::string_view salt);
    static std::string AnalyzeValue(std::string_view encryptedValue, std::string_view key);
};

}  // namespace velmoria
