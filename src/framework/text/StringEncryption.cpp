/*
 * Encrypt and Decrypt mirror each other step by step and share the key from the settings and one
 * Iv. A text can be read back only while that key stays the same.
 */
#include "framework/text/StringEncryption.h"

#include <algorithm>

#include "engine/io/Cipher.h"
#include "framework/core/Settings.h"
#include "framework/text/TextCipher.h"

namespace velmoria {

const std::string& StringEncryption::EncryptionKey() {
    return Settings::Current().cipherKey;
}

std::string StringEncryption::Encrypt(std::string_view plainText) {
    if (plainText.empty()) return {};
    std::string text =
        Cipher::Base64Encode(Cipher::AesCbcEncrypt(plainText, EncryptionKey(), TextCipher::Iv));
    // '=', '/' and '+' have special meanings in URLs, so the padding goes and the other two are
    // replaced.
    std::erase(text, '=');
    std::ranges::replace(text, '/', '_');
    std::ranges::replace(text, '+', '-');
    return text;
}

// Undoes the replacements and restores the padding that Base64 needs: 22 characters get two '=' to
// reach 24. An empty result can mean an empty text or a failure.
std::string StringEncryption::Decrypt(std::string_view cipherText) {
    std::string text(cipherText);
    std::ranges::replace(text, '_', '/');
    std::ranges::replace(text, '-', '+');
    while (text.size() % 4 != 0) text += '=';
    try {
        return Cipher::AesCbcDecrypt(Cipher::Base64Decode(text), EncryptionKey(), TextCipher::Iv);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace velmoria
