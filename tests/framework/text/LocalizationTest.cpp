/*
 * Checks how enciphered language files become a table of texts by id, and how single texts are
 * enciphered and deciphered. The fixture starts an engine for each test and counts the refresh
 * events. Tests either choose a language and step the engine while its file loads, or hand over a
 * file of their own whose values are enciphered with the same derived key.
 */
#include <gmock/gmock.h>

#include "engine/io/Cipher.h"
#include "framework/core/Constants.h"
#include "framework/core/EventMgr.h"
#include "framework/data/ICacheUtils.h"
#include "framework/platform/SandPlatformConfig.h"
#include "framework/text/LocalizationUtils.h"
#include "framework/text/StringEncryption.h"
#include "framework/text/TextCipher.h"
#include "framework/text/TextDecryptor.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

class LocalizationTest : public testing::Test, public EngineHarness {
protected:
    LocalizationTest() { Start(); }

    // Separate from the constructor so that a test can change the settings and start the engine
    // again.
    void Start() {
        StartEngine();
        EventMgr::Create().AddEventListener(EventName::REFRESHLANGUAGE,
                                            [this](const UEvent&) { ++refreshes; });
    }

    // The steps come before the caller's checks, so a text that arrives some frames after the
    // request is still seen.
    void Choose(const std::string& language, bool refresh = true) {
        LocalizationUtils::SetDeviceLanguage(language, refresh);
        Step(5);
    }

    // Gives the value of one "id=value" entry. Base64 may end in "=" itself: "old" fills one
    // 16-byte block, whose 24 characters end in "==". A reader must therefore split an entry at
    // its first sign.
    static std::string Encipher(std::string_view text) {
        const std::string key = LocalizationUtils::DeriveKey(Constants::salt(), TextCipher::Salt);
        return Cipher::Base64Encode(Cipher::AesCbcEncrypt(text, key, TextCipher::Iv));
    }

    int refreshes = 0;
};

// The bake step enciphers these files with the openssl command.
TEST_F(LocalizationTest, EveryLanguageFileDeciphers) {
    Choose("zh-Hans");
    EXPECT_EQ(refreshes, 0) << "the language that a run begins in";

    const std::pair<const char*, const char*> languages[] = {{"en", "Well done, level complete!"},
                                                             {"zh-Hant", "做得好，過關啦！"},
                                                             {"ja", "お見事、クリア！"},
                                                             {"ko", "잘했어요, 클리어!"},
                                                             {"zh-Hans", "干得好，过关啦！"}};
    for (const auto& [language, text] : languages) {
        Choose(language);
        EXPECT_EQ(LocalizationUtils::GetTranslation(15), text);
        EXPECT_NE(LocalizationUtils::GetTranslation(20), "");
        EXPECT_EQ(ICacheUtils::GetData("LocalizationCache"), language);
    }
    // The five choices in the loop were announced once each, the return to zh-Hans included; this
    // one is silent and leaves the count at 5.
    Choose("en", false);
    EXPECT_EQ(refreshes, 5);
}

TEST_F(LocalizationTest, AMissingFileKeepsTheTableAndIsStillAnnounced) {
    Choose("ja");
    // No file exists for "hi", so the Japanese texts stay, yet listeners are told of the change as
    // they were for "ja".
    Choose("hi");
    EXPECT_EQ(LocalizationUtils::GetTranslation(2), "設定");
    // The name falls back to English although the texts in the table are still Japanese.
    EXPECT_EQ(LocalizationUtils::GetLangName(), "English");
    EXPECT_EQ(refreshes, 2);
    log.TakeErrors("Localization.txt");
}

TEST_F(LocalizationTest, OnlyWellFormedLinesCountAndADamagedFileEmptiesTheTable) {
    const auto parse = [](const std::string& file) {
        LocalizationUtils::SetLocalizationContent("zh-Hans", file);
        LocalizationUtils::ParseLanguageFile();
    };
    // Id 12 comes twice and the later entry wins, with the space around its id and its text
    // trimmed. The others are dropped: "#13" and "x" are not numbers, the text of 14 holds a sign
    // once deciphered, and the last entry has no sign.
    parse("12=" + Encipher("old") + ",\r\n 12 =" + Encipher(" new ") + ",#13=" + Encipher("no") +
          ",14=" + Encipher("a=b") + ",x=" + Encipher("no") + ",no sign,");
    EXPECT_EQ(LocalizationUtils::GetTranslation(12), "new");
    // Id 0 is checked too, since an id that is not a number must not end up there.
    for (const int id : {0, 13, 14}) EXPECT_EQ(LocalizationUtils::GetTranslation(id), "");

    // The text ends after two bytes of a three-byte character; the cut character becomes one
    // replacement character and the rest of the text survives.
    parse("15=" + Encipher("cut \xe6\xb2"));
    EXPECT_EQ(LocalizationUtils::GetTranslation(15), "cut \uFFFD");

    // "AAAA" is valid Base64 for three bytes, but AES-CBC needs whole blocks of 16, so the
    // deciphering fails and not the decoding.
    parse("12=AAAA");
    EXPECT_EQ(LocalizationUtils::GetTranslation(12), "");
    EXPECT_EQ(log.Count("cannot be deciphered"), 1);
}

// The cipher texts come from `openssl enc`.
TEST_F(LocalizationTest, SingleTextsMatchOpenssl) {
    const std::string plain = "沙滩上的螃蟹 🦀 and its bucket";
    // This form of Base64 has "-" and "_" where the standard alphabet has "+" and "/".
    const std::string cipher = "I-Da_SkTtsczORkToOKd2yglNOwVi4VNySC_u8gp-sTCgaWbz1rtX5pi23L-k2Wl";
    EXPECT_EQ(StringEncryption::Encrypt(plain), cipher);
    EXPECT_EQ(StringEncryption::Decrypt(cipher), plain);
    EXPECT_EQ(StringEncryption::Decrypt(StringEncryption::Encrypt("padded")), "padded");
    EXPECT_EQ(StringEncryption::Encrypt(""), "");
    // Bad input gives an empty text instead of an exception, so a caller cannot tell it from an
    // enciphered empty text.
    for (const char* bad : {"", "!!", "AAAA"}) EXPECT_EQ(StringEncryption::Decrypt(bad), "");

    EXPECT_EQ(TextDecryptor::DecryptText("tGa2Iba57p9m7x2MLxbo5Q=="), "沙滩");
    // TextDecryptor reports a failure within the text it returns: 1 when the Base64 is bad, 2 when
    // it decodes but cannot be deciphered.
    EXPECT_EQ(TextDecryptor::DecryptText("not*base64!!"), "1 error");
    EXPECT_THAT(TextDecryptor::DecryptText("AAAA"), testing::StartsWith("2 error"));
}

TEST_F(LocalizationTest, TheKeyAndTheLeaderboardComeFromTheSettings) {
    EXPECT_TRUE(SandPlatformConfig::HasLeaderboard());
    // Made before the restart, so that it holds the result under the first key.
    const std::string cipher = StringEncryption::Encrypt("text");
    // The new key has 16 characters, the length of an AES-128 key, and the blank leaderboard id
    // must count as none. Both take effect with the Start below.
    host.WriteAsset("@Settings.json",
                    R"({"cipherKey": "0000abcdefghijkl", "totalLeaderboardId": " "})");
    Start();
    EXPECT_FALSE(SandPlatformConfig::HasLeaderboard());
    EXPECT_NE(StringEncryption::Encrypt("text"), cipher);
    EXPECT_NE(TextDecryptor::DecryptText("tGa2Iba57p9m7x2MLxbo5Q=="), "沙滩");
}

}  // namespace
}  // namespace velmoria
