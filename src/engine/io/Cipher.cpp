/*
 * Wraps OpenSSL's EVP functions so that callers pass and receive plain strings. Both AES
 * directions share one routine, which checks the vector's size, picks the cipher by the key's size
 * and then runs init, update and final in that order. Calls share no state here but OpenSSL's
 * error queue, which is emptied when a failure is thrown.
 */
#include "engine/io/Cipher.h"

#include <algorithm>
#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

namespace velmoria::Cipher {
namespace {

constexpr std::size_t BlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Check(int result) {
    if (result == 1) return;
    // The oldest queued error gives the reason, or null where none was recorded. Clearing the
    // queue keeps it from being reported again as the reason for a later failure.
    const char* reason = ERR_reason_error_string(ERR_peek_error());
    ERR_clear_error();
    throw CipherError(reason ? reason : "cipher failure");
}

const EVP_CIPHER* AesFor(std::string_view key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CipherError("an AES key has 16, 24 or 32 bytes");
    }
}

std::string AesCbc(Direction direction, std::string_view input, std::string_view key,
                   std::string_view iv) {
    if (iv.size() != BlockSize) throw CipherError("an AES initialisation vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context) throw std::bad_alloc();
    Check(EVP_CipherInit_ex(context.get(), AesFor(key), nullptr, In(key), In(iv),
                            static_cast<int>(direction)));
    // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32; the extra block makes room
    // for that.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    Check(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Length(input)));
    // When deciphering, wrong padding or an incomplete last block shows up only here.
    Check(EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail));
    output.resize(static_cast<std::size_t>(body) + static_cast<std::size_t>(tail));
    return output;
}

}  // namespace

std::string AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return AesCbc(Direction::Encrypt, plain, key, iv);
}

std::string AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return AesCbc(Direction::Decrypt, cipher, key, iv);
}

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations,
                           std::size_t length) {
    std::string key(length, '\0');
    Check(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt),
                                 iterations, Length(key), Out(key)));
    return key;
}

std::string Base64Encode(std::string_view bytes) {
    // Each group of up to 3 bytes takes 4 characters, and OpenSSL appends a zero: 4 bytes reserve
    // 9 characters, and the returned count of 8 drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::string Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // OpenSSL reads "=" anywhere as a zero digit and ignores some trailing signs.
    const std::size_t end =
        std::min(digits.size(), digits.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                         "abcdefghijklmnopqrstuvwxyz0123456789+/"));
    // Holds everything from the first character outside the alphabet, so a stray sign in the
    // middle takes the rest with it and fails the comparison below.
    const std::string_view padding = std::string_view(digits).substr(end);
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw Base64Error("the text is not valid Base64");
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
    // OpenSSL decodes padding as zero bytes: "TWE=" fills 3 bytes, and taking off one for its sign
    // leaves 2.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace velmoria::Cipher
