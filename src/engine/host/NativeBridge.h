// The way to the host application: static calls out, on the main thread, and text messages back,
// from any thread. Every call may throw a NativeError.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmoria {

/// A class or method that is missing, or an exception on the native side, with its message.
struct NativeError : std::runtime_error {
    using runtime_error::runtime_error;
};

using NativeArgument = std::variant<std::string, int>;
using NativeArguments = std::vector<NativeArgument>;

/// A handle on an object of the host application, released with this object.
class NativeObject {
public:
    virtual ~NativeObject() = default;
    virtual std::optional<std::string> CallText(const std::string& method) = 0;
};

/// A handle on a class of the host application, whose static methods are called by name.
class NativeClass {
public:
    virtual ~NativeClass() = default;
    virtual void Call(const std::string& method, const NativeArguments& arguments) = 0;
    virtual bool CallBool(const std::string& method) = 0;
    virtual std::unique_ptr<NativeObject> CallObject(const std::string& method) = 0;  ///< or null
};

struct NativeMessage {
    std::string receiver;  ///< a node's name
    std::string method;
    std::string text;
};

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    /// Takes the full name, such as "com.example.player.AdsMgr".
    virtual std::unique_ptr<NativeClass> FindClass(const std::string& name) = 0;

    void Post(NativeMessage message) {
        const std::lock_guard lock(mutex_);
        messages_.push_back(std::move(message));
    }

    /// What was posted since the last call, in order. The frame delivers it.
    std::vector<NativeMessage> TakeMessages() {
        const std::lock_guard lock(mutex_);
        return std::exchange(messages_, {});
    }

private:
    std::mutex mutex_;
    std::vector<NativeMessage> messages_;
};

/// The bridge of a game that runs on its own, as on the desktop.
class AbsentBridge final : public NativeBridge {
public:
    std::unique_ptr<NativeClass> FindClass(const std::string& name) override {
        throw NativeError("there is no host application to provide " + name);
    }
};

}  // namespace velmoria
