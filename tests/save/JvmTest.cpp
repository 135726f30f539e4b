// The JNI bridge against a real virtual machine, with the stand-ins of java/ as the host.
#include <chrono>
#include <thread>

#include "engine/host/JniBridge.h"
#include "save/SaveFixture.h"

namespace velmoria {
namespace {

bool jvmStarted = false;

// The JVM never frees its own memory, so the leak sanitizer has to pass over a run that used it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is the sanitizer's
extern "C" int __lsan_is_turned_off() {
    return jvmStarted;
}

// A process can start only one, and never again. The heap is small so that a leak exhausts it.
class Jvm {
public:
    static JNIEnv& Env() {
        static const Jvm jvm;
        return *static_cast<JNIEnv*>(jvm.env_);
    }

private:
    Jvm() {
        std::string texts[] = {"-Djava.class.path=" HOST_STAND_INS, "-Xcheck:jni", "-Xmx32m",
                               "-XX:+UseSerialGC", "-XX:-UsePerfData"};
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), nullptr});
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()),
                                 options.data()};
        if (JNI_CreateJavaVM(&machine_, &env_, &arguments) != JNI_OK) Fail("No JVM");
        jvmStarted = true;
    }
    ~Jvm() { machine_->DestroyJavaVM(); }

    JavaVM* machine_ = nullptr;
    void* env_ = nullptr;
};

class JvmTest : public SaveFixture {
protected:
    JvmTest() {
        host.bridgeInUse = &java;
        Restart();
    }
    ~JvmTest() override { StopEngine(); }

    // Java's threads run on the real clock, so the stepped one stands still meanwhile.
    std::string AwaitAnswer() {
        frameSeconds = 0;
        for (int attempt = 0; attempt < 30'000; ++attempt) {
            if (const auto answers = TakeAnswers(); !answers.empty()) return answers.front();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return "no answer";
    }

    JniBridge java{Jvm::Env()};
};

std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const NativeError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(JvmTest, ASaveTravelsToTheCloudAndBackToANewDevice) {
    User().AddSandRecord("🦀");
    Ads().UploadCloudSave(Record());
    EXPECT_EQ(AwaitAnswer(), "ok saved");
    EXPECT_EQ(Ads().CloudAccountId(), "玩家🦀");

    RestartWith("");
    ASSERT_EQ(User().GetSandRecord("🦀"), 0);
    Ads().CheckLogin(RecordFlag());
    EXPECT_EQ(AwaitAnswer(), "ok");
    EXPECT_EQ(User().GetSandRecord("🦀"), 1);
}

TEST_F(JvmTest, TextsAndIntegersArriveWholeAndAnswersComeOnTheMainThread) {
    Ads().SetScore("沙🦀", -7);
    Ads().GetMyRankData([main = std::this_thread::get_id(), record = Record()](const auto& text) {
        record(std::this_thread::get_id() == main, text);
    });
    EXPECT_EQ(AwaitAnswer(), "ok 沙🦀 has 2, scored -7");
}

TEST_F(JvmTest, WhatIsMissingOrThrowsBecomesAnErrorWithItsMessage) {
    Ads().DisplayInterstitialAdWithResult({}, RecordFlag());
    EXPECT_THAT(TakeAnswers(), ElementsAre("failed"));
    EXPECT_TRUE(log.Count("Interstitial unavailable: java.lang.IllegalStateException: 没有广告"));

    EXPECT_THAT(ErrorOf([&] { java.FindClass("velmoria.Missing"); }), HasSubstr("Missing"));
    const auto ads = java.FindClass("velmoria.player.AdsMgr");
    EXPECT_THAT(ErrorOf([&] { ads->Call("InitSdk", {1}); }), HasSubstr("InitSdk"));
    EXPECT_THAT(ErrorOf([&] { ads->CallBool("isNothing"); }), HasSubstr("isNothing"));
    EXPECT_THAT(ErrorOf([&] { ads->CallObject("getNothing"); }), HasSubstr("getNothing"));
}

TEST_F(JvmTest, ReferencesAreReleased) {
    const NativeArguments megabyte{std::string(1 << 20, 'x')};
    const auto ads = java.FindClass("velmoria.player.AdsMgr");
    for (int call = 0; call < 48; ++call) {
        ads->Call("InitSdk", megabyte);
        ASSERT_TRUE(ads->CallObject("makeMegabyte"));
    }
}

}  // namespace
}  // namespace velmoria
