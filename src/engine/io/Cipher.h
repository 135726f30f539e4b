// AES-CBC, PBKDF2 and Base64. Keys, cipher texts and other raw bytes travel in strings.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmoria::Cipher {

/// A key or vector of the wrong size, or a cipher text that does not decipher.
struct CipherError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Base64Error : std::runtime_error {
    using runtime_error::runtime_error;
};

/// PKCS#7 padding. The key has 16, 24 or 32 bytes, the initialisation vector 16.
std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length);

/// The standard alphabet, with padding. Decoding skips white space.
std::string Base64Encode(std::string_view bytes);
std::string Base64Decode(std::string_view text);

}  // namespace velmoria::Cipher
