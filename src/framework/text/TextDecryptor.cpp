/*
 * Derives a key from the configured cipher key and the salt on each call, deciphers the text with
 * it, and turns a standard exception into a message, so the caller gets a failure as ordinary
 * text.
 */
#include "framework/text/TextDecryptor.h"

#include "engine/io/Cipher.h"
#include "framework/core/Settings.h"
#include "framework/text/LocalizationUtils.h"
#include "framework/text/TextCipher.h"

namespace velmoria {

const std::string& TextDecryptor::password() {
    return Settings::Current().cipherKey;
}

std::string TextDecryptor::DecryptText(std::string_view encryptedText) {
    try {
        // Derived inside the try, so that a failure here is also reported as text.
        const std::string key = LocalizationUtils::DeriveKey(password(), TextCipher::Salt);
        return LocalizationUtils::AnalyzeValue(encryptedText, key);
    } catch (const Cipher::Base64Error&) {
        return "1 error";
    } catch (const Cipher::CipherError& error) {
        return std::string("2 error") + error.what();
    } catch (const std::exception& error) {
        return std::string("3 error ") + error.what();
    }
}

}  // namespace velmoria
