#include "base/Log.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "engine/io/Cipher.h"
#include "framework/core/Constants.h"
#include "framework/text/LocalizationUtils.h"
#include "framework/text/TextCipher.h"
#include "fuzz/Targets.h"
#include "support/EngineHarness.h"

namespace velmoria::fuzz {
namespace {

/// Random changes never get past the cipher's padding, as a file made with the key would: each
/// value of "id=text,..." is enciphered as the tool that makes the language files does.
std::string Enciphered(std::string_view plain, std::string_view key) {
    std::string file;
    for (const std::string_view entry : Split(plain, ',')) {
        const std::size_t sign = entry.find('=');
        if (!file.empty()) file += ',';
        if (sign == std::string_view::npos) {
            file += entry;
            continue;
        }
        file += entry.substr(0, sign + 1);
        file += Cipher::Base64Encode(
            Cipher::AesCbcEncrypt(entry.substr(sign + 1), key, TextCipher::Iv));
    }
    return file;
}

/// Every id that the file may name must give one trimmed line of readable text.
void Read(std::string_view file, std::string_view plain) {
    const std::string language = LocalizationUtils::GetDeviceLanguage();
    LocalizationUtils::SetLocalizationContent(language, std::string(file));
    LocalizationUtils::ParseLanguageFile();
    for (const std::string_view line : Split(plain, ',')) {
        const std::optional<int> id = ParseInt(Trim(line.substr(0, line.find('='))));
        if (!id) continue;
        const std::string text = LocalizationUtils::GetTranslation(*id);
        if (text.find_first_of("\n=") != std::string::npos || Trim(text) != text ||
            Utf8::Repaired(text) != text) {
            Fail("Text {} is not one trimmed line of readable text: \"{}\"", *id, text);
        }
    }
}

}  // namespace

Feed StartLanguage() {
    const auto harness = std::make_shared<EngineHarness>();
    harness->StartEngine();
    const std::string key = LocalizationUtils::DeriveKey(Constants::salt(), TextCipher::Salt);
    return [harness, key](std::string_view input) {
        Read(input, input);
        Read(Enciphered(input, key), input);
        if (const auto errors = harness->log.Errors(); !errors.empty()) Fail("{}", errors.front());
    };
}

}  // namespace velmoria::fuzz
