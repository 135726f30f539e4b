// The bridge into a Java virtual machine, Android's or a desktop's. The host application sends
// its messages through `static native void send(String receiver, String method, String text)` of
// the messenger class; those sent while no bridge exists are dropped.
#pragma once

#include <jni.h>

#include "engine/host/NativeBridge.h"

namespace velmoria {

class JniBridge final : public NativeBridge {
public:
    static constexpr const char* MessengerClass = "velmoria.NativeMessages";

    /// `env` is the main thread's. Throws a NativeError when the messenger class is missing.
    explicit JniBridge(JNIEnv& env);
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    std::unique_ptr<NativeClass> FindClass(const std::string& name) override;

private:
    JNIEnv& env_;
};

}  // namespace velmoria
