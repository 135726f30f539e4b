// Deciphers a single text that was enciphered like a value of a language file.
#pragma once

#include <string>
#include <string_view>

namespace velmoria {

class TextDecryptor {
public:
    static const std::string& password();  ///< from the settings

    /// A failure gives "1 error" (not Base64), "2 error..." (the cipher's) or "3 error ...".
    static std::string DecryptText(std::string_view encryptedText);
};

}  // namespace velmoria
