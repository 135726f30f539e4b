/*
 * Holds the current language, the enciphered contents by language code and the deciphered table in
 * one shared state. SetLocalizationContent stores a content, ParseLanguageFile deciphers the one
 * for the current language into the table, and GetTranslation reads from there. Content must
 * therefore be stored before it is parsed. A change of language runs the whole chain: reload,
 * parse, then the optional event.
 */
#include "framework/text/LocalizationUtils.h"

#include <map>

#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/io/Cipher.h"
#include "framework/core/Constants.h"
#include "framework/core/DataMgr.h"
#include "framework/core/EventMgr.h"
#include "framework/data/ICacheUtils.h"
#include "framework/text/TextCipher.h"

namespace velmoria {
namespace {

struct Localization {
    std::string currentLan = LanguageType::Simplified_Chinese;
    std::map<std::string, std::string> localizationContentDic;  // the enciphered files
    std::map<int, std::string> translations;
    // The key of the files and the password it was derived from, because deriving it takes
    // thousands of rounds.
    std::string keyPassword;
    std::string key;
};

Localization& State() {
    return PerRun<Localization>();
}

// Derives the key again only when there is none yet or the password has changed. The password is
// stored last, so if the derivation throws, the old pair stays together and the next call tries
// again.
const std::string& FileKey() {
    Localization& state = State();
    if (state.key.empty() || state.keyPassword != Constants::salt()) {
        state.key = LocalizationUtils::DeriveKey(Constants::salt(), TextCipher::Salt);
        state.keyPassword = Constants::salt();
    }
    return state.key;
}

template <class Key>
std::string ValueOr(const std::map<Key, std::string>& map, const Key& key, const char* fallback) {
    const auto entry = map.find(key);
    return entry == map.end() ? fallback : entry->second;
}

}  // namespace

// Resets only the language; stored contents and the table stay as they are.
void LocalizationUtils::Init() {
    State().currentLan = LanguageType::Simplified_Chinese;
}

void LocalizationUtils::SetDeviceLanguage(const std::string& languageType, bool refresh) {
    // Choosing the current language again does nothing: no reload, and no event even when
    // `refresh` is true.
    if (languageType == State().currentLan) return;
    // Must be set before the reload, because ParseLanguageFile picks the content by the current
    // language.
    State().currentLan = languageType;
    ICacheUtils::SetData(LocalizationCache, languageType);
    // Parsing and the event wait in the callback, so listeners that fetch their texts on
    // REFRESHLANGUAGE read the table after it was parsed.
    DataMgr::Create().ReloadJsons([refresh] {
        ParseLanguageFile();
        if (refresh) EventMgr::Create().DispatchEvent(EventName::REFRESHLANGUAGE);
    });
}

std::string LocalizationUtils::GetDeviceLanguage() {
    return State().currentLan;
}

// These texts are fixed in the code, so they can be shown before any table is loaded. A language
// without its own line, such as "th", gets the English one.
std::string LocalizationUtils::GetLoadingText() {
    const std::string& language = State().currentLan;
    if (language == LanguageType::Simplified_Chinese) return "加载中...";
    if (language == LanguageType::Traditional_Chinese) return "載入中...";
    if (language == LanguageType::Japanese) return "読み込み中...";
    if (language == LanguageType::Korean) return "로딩 중...";
    return "Loading...";
}

std::string LocalizationUtils::GetLangName() {
    return ValueOr(Constants::Current().LanguageDictionary, State().currentLan, "English");
}

std::string LocalizationUtils::GetTranslation(int id) {
    return ValueOr(State().translations, id, "");
}

// Replaces earlier content for the same key. The table doesn't change until the next
// ParseLanguageFile.
void LocalizationUtils::SetLocalizationContent(const std::string& key, std::string content) {
    State().localizationContentDic[key] = std::move(content);
}

void LocalizationUtils::ParseLanguageFile() {
    Localization& state = State();
    const auto content = state.localizationContentDic.find(state.currentLan);
    // Without content for this language the previous table stays in use. Content that can't be
    // deciphered, in contrast, leaves the table empty.
    if (content == state.localizationContentDic.end()) return;
    const std::string text = GetTranslationText(content->second);
    state.translations.clear();
    // Still enciphered: an entry without Base64 padding would otherwise pass for a translation.
    if (text == content->second) return;
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> parts = Split(line, '=');
        // A line must hold exactly one '='. "12=Hello" is taken, while "12=a=b" has three parts
        // and is skipped, so a translation can't contain that sign.
        if (parts.size() != 2) continue;
        // A line whose id isn't a number is skipped, and when an id occurs twice the later line
        // wins.
        if (const auto id = ParseInt(parts[0])) state.translations[*id] = Trim(parts[1]);
    }
}

// One entry that throws discards all lines built so far and returns the input unchanged.
// ParseLanguageFile recognises the failure by that equality.
std::string LocalizationUtils::GetTranslationText(const std::string& encryptedText) {
    try {
        // Fetched inside the try, so a failed key derivation also ends in the unchanged input.
        const std::string& key = FileKey();
        std::string lines;
        for (const std::string_view entry : Split(encryptedText, ',')) {
            // Only the first '=' separates id and value. Later ones are Base64 padding and must
            // stay with the value.
            const std::size_t sign = entry.find('=');
            if (sign == std::string_view::npos) {
                lines += entry;
            } else {
                lines += entry.substr(0, sign + 1);
                lines += AnalyzeValue(entry.substr(sign + 1), key);
            }
            lines += '\n';
        }
        lines.pop_back();
        return lines;
    } catch (const std::exception& error) {
        Log::Info("The language file cannot be deciphered: {}", error.what());
        return encryptedText;
    }
}

// Costly because of its many rounds; FileKey keeps the result for repeated use.
std::string LocalizationUtils::DeriveKey(std::string_view password, std::string_view salt) {
    return Cipher::Pbkdf2HmacSha1(password, salt, TextCipher::Iterations, TextCipher::KeySize);
}

std::string LocalizationUtils::AnalyzeValue(std::string_view encryptedValue, std::string_view key) {
    // Deciphered bytes are read as UTF-8: a broken character becomes U+FFFD, not a text that every
    // later reader has to mistrust.
    return Utf8::Repaired(
        Cipher::AesCbcDecrypt(Cipher::Base64Decode(encryptedValue), key, TextCipher::Iv));
}

}  // namespace velmoria
