// Enciphers single texts with AES-128 into URL-safe Base64 without padding. Empty stays empty.
#pragma once

#include <string>
#include <string_view>

namespace velmoria {

class StringEncryption {
public:
    static const std::string& EncryptionKey();  ///< from the settings

    static std::string Encrypt(std::string_view plainText);
    /// Empty on any failure.
    static std::string Decrypt(std::string_view cipherText);
};

}  // namespace velmoria
