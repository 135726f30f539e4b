/*
 * Holds the ciphers against published vectors, then feeds them malformed input, which has to end
 * in an exception instead of wrong bytes. Binary values are written as hex digits and turned into
 * bytes by one helper.
 */
#include <gtest/gtest.h>

#include "engine/io/Cipher.h"

namespace velmoria::Cipher {
namespace {

std::string Hex(std::string_view digits) {
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        bytes += static_cast<char>(std::stoi(std::string(digits.substr(at, 2)), nullptr, 16));
    }
    return bytes;
}

// Sixteen bytes, so it also passes for a valid AES-128 key where only the vector is meant to be
// wrong.
const std::string Iv = Hex("000102030405060708090a0b0c0d0e0f");

TEST(Cipher, AesCbcMatchesNistSp80038a) {
    const std::string plain =
        Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::pair<const char*, const char*> vectors[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"}};
    for (const auto& [key, expected] : vectors) {
        const std::string cipher = AesCbcEncrypt(plain, Hex(key), Iv);
        ASSERT_EQ(cipher.size(), 48u) << "whole blocks get a whole block of padding";
        EXPECT_EQ(cipher.substr(0, 32), Hex(expected));
        EXPECT_EQ(AesCbcDecrypt(cipher, Hex(key), Iv), plain);
        // The last block decrypts to an end of 0x51, or 81, which no padding of 1 to 16 bytes can
        // have.
        EXPECT_THROW(AesCbcDecrypt(Hex(expected), Hex(key), Iv), CipherError) << "no padding";
        // 47 bytes are no whole number of 16-byte blocks.
        EXPECT_THROW(AesCbcDecrypt(cipher.substr(1), Hex(key), Iv), CipherError);
    }
    EXPECT_THROW(AesCbcEncrypt(plain, "short", Iv), CipherError);
    EXPECT_THROW(AesCbcEncrypt(plain, Iv, "short"), CipherError);
}

TEST(Cipher, Pbkdf2MatchesRfc6070) {
    EXPECT_EQ(Pbkdf2HmacSha1("password", "salt", 4096, 20),
              Hex("4b007901b765489abead49d926f721d065a429c1"));
    // The lengths are given because a plain literal would end at its zero byte, leaving "pass" and
    // "sa".
    EXPECT_EQ(Pbkdf2HmacSha1({"pass\0word", 9}, {"sa\0lt", 5}, 4096, 16),
              Hex("56fa6aa75548099dcc37d7f03425e0c3"));
}

TEST(Cipher, Base64MatchesRfc4648AndRefusesTheRest) {
    const char* encoded[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    // The index is also the number of bytes taken from "foobar", so each remainder by three, and
    // thus each padding, occurs.
    for (std::size_t length = 0; length < std::size(encoded); ++length) {
        const std::string bytes("foobar", length);
        EXPECT_EQ(Base64Encode(bytes), encoded[length]);
        EXPECT_EQ(Base64Decode(encoded[length]), bytes);
    }
    EXPECT_EQ(Base64Decode(" Zm9v\r\nYg==\n"), "foob");
    // The last one is four bytes long in UTF-8, so its length is right and only its bytes give it
    // away.
    for (const char* bad : {"Zg", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9-", "沙a"}) {
        EXPECT_THROW(Base64Decode(bad), Base64Error) << bad;
    }
}

}  // namespace
}  // namespace velmoria::Cipher
