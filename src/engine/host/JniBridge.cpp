/*
 * Lets the game call Java by name and takes text messages back. FindClass wraps a class in a
 * JniClass, whose CallObject yields JniObjects; both hold global references, while the local
 * references of a call end with its LocalFrame. These calls share the JNIEnv given to the
 * constructor, which is valid on one thread only, so they must stay on that thread. Messages
 * arrive in Send on a Java thread with an env of its own, and go into the current bridge's queue.
 */
#include "engine/host/JniBridge.h"

#include <algorithm>

#include "base/Utf8.h"

namespace velmoria {
namespace {

// The game's thread never returns to Java, so nobody else would free its local references.
class LocalFrame {
public:
    // A failed push leaves an OutOfMemoryError pending, which is cleared because the game goes on
    // using this env. Throwing from the constructor also keeps the destructor from popping a frame
    // that was never pushed.
    explicit LocalFrame(JNIEnv& env) : env_(env) {
        if (env.PushLocalFrame(Capacity) == 0) return;
        env.ExceptionClear();
        throw NativeError("the Java heap is exhausted");
    }
    // Frees every local reference made since the push. What is to outlive the frame must by then
    // be a global reference or a C++ string.
    ~LocalFrame() { env_.PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    // The number of references the VM guarantees room for, not a count to be used up exactly.
    static constexpr jint Capacity = 16;
    JNIEnv& env_;
};

template <class T>
class GlobalReference {
public:
    GlobalReference(JNIEnv& env, T local)
        : env_(env), reference_(static_cast<T>(env.NewGlobalRef(local))) {}
    // Uses the stored env, so the owner has to be destroyed on that env's thread while the VM
    // still runs.
    ~GlobalReference() { env_.DeleteGlobalRef(reference_); }
    GlobalReference(const GlobalReference&) = delete;
    GlobalReference& operator=(const GlobalReference&) = delete;

    T Get() const { return reference_; }

private:
    JNIEnv& env_;
    T reference_;
};

// Texts cross as UTF-16: JNI's "UTF" calls use a modified encoding that mangles emoji.
std::string FromJava(JNIEnv& env, jstring text) {
    // A null Java string reads as empty text; callers that must tell the two apart check before
    // calling.
    if (!text) return {};
    // The length counts UTF-16 units, so an emoji outside the basic plane takes two. The region
    // call copies them, which leaves no buffer to release.
    std::u16string units(static_cast<std::size_t>(env.GetStringLength(text)), u'\0');
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                        reinterpret_cast<jchar*>(units.data()));
    return Utf8::FromUtf16(units);
}

// Turns a pending Java exception into a NativeError that carries its toString(). It is cleared
// first because JNI forbids ordinary calls, toString() among them, while one is pending. The
// references made here are left to the caller's LocalFrame.
void ThrowIfPending(JNIEnv& env) {
    jthrowable thrown = env.ExceptionOccurred();
    if (!thrown) return;
    env.ExceptionClear();
    jmethodID describe =
        env.GetMethodID(env.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    auto* description = static_cast<jstring>(env.CallObjectMethod(thrown, describe));
    // toString() may throw as well; that second exception must not stay pending either.
    if (env.ExceptionCheck()) {
        env.ExceptionClear();
        throw NativeError("a Java exception that cannot describe itself");
    }
    throw NativeError(FromJava(env, description));
}

// The JNI call runs as the argument, before the check, so wrapping a call is enough to keep a
// failed result from being used.
template <class T>
T Checked(JNIEnv& env, T result) {
    ThrowIfPending(env);
    return result;
}

// The result is a local reference, so the caller needs an open LocalFrame.
jstring ToJava(JNIEnv& env, const std::string& text) {
    const std::u16string units = Utf8::ToUtf16(text);
    return Checked(env, env.NewString(reinterpret_cast<const jchar*>(units.data()),
                                      static_cast<jsize>(units.size())));
}

// JNI wants slashes: "velmoria.NativeMessages" is looked up as "velmoria/NativeMessages".
jclass LoadClass(JNIEnv& env, std::string name) {
    std::ranges::replace(name, '.', '/');
    return Checked(env, env.FindClass(name.c_str()));
}

class JniObject final : public NativeObject {
public:
    JniObject(JNIEnv& env, jobject object) : env_(env), object_(env, object) {}

    std::optional<std::string> CallText(const std::string& method) override {
        const LocalFrame frame(env_);
        jclass type = env_.GetObjectClass(object_.Get());
        jmethodID id =
            Checked(env_, env_.GetMethodID(type, method.c_str(), "()Ljava/lang/String;"));
        jobject text = Checked(env_, env_.CallObjectMethod(object_.Get(), id));
        // A Java null comes back as nullopt, distinct from an empty string.
        if (!text) return std::nullopt;
        return FromJava(env_, static_cast<jstring>(text));
    }

private:
    JNIEnv& env_;
    GlobalReference<jobject> object_;
};

class JniClass final : public NativeClass {
public:
    JniClass(JNIEnv& env, jclass type) : env_(env), class_(env, type) {}

    // The argument types alone decide which overload is called: a text followed by a number looks
    // for "(Ljava/lang/String;I)V", a static void method taking exactly a String and an int.
    void Call(const std::string& method, const NativeArguments& arguments) override {
        const LocalFrame frame(env_);
        std::string signature = "(";
        std::vector<jvalue> values;
        for (const NativeArgument& argument : arguments) {
            if (const auto* text = std::get_if<std::string>(&argument)) {
                signature += "Ljava/lang/String;";
                values.push_back({.l = ToJava(env_, *text)});
            } else {
                signature += "I";
                values.push_back({.i = std::get<int>(argument)});
            }
        }
        // The A form takes its arguments as an array, as their number is known only at run time.
        env_.CallStaticVoidMethodA(class_.Get(), Method(method, signature + ")V"), values.data());
        ThrowIfPending(env_);
    }

    bool CallBool(const std::string& method) override {
        const LocalFrame frame(env_);
        return Checked(env_, env_.CallStaticBooleanMethod(class_.Get(), Method(method, "()Z")));
    }

    std::unique_ptr<NativeObject> CallObject(const std::string& method) override {
        const LocalFrame frame(env_);
        // For a result of class com.example.Foo this gives "()Lcom/example/Foo;".
        jmethodID id = Method(method, "()L" + ReturnType(method) + ";");
        jobject result = Checked(env_, env_.CallStaticObjectMethod(class_.Get(), id));
        // The JniObject takes its global reference before the frame closes and frees `result`.
        return result ? std::make_unique<JniObject>(env_, result) : nullptr;
    }

private:
    jmethodID Method(const std::string& name, const std::string& signature) {
        return Checked(env_, env_.GetStaticMethodID(class_.Get(), name.c_str(), signature.c_str()));
    }

    // JNI finds a method only by its exact signature, so reflection has to tell the result's class.
    std::string ReturnType(const std::string& name) {
        // A jclass is itself a java.lang.Class object, so getMethod can be called on it. The null
        // array stands for no parameters, and getMethod sees public methods only.
        jobject method = Invoke(class_.Get(), "getMethod",
                                "(Ljava/lang/String;[Ljava/lang/Class;)Ljava/lang/reflect/Method;",
                                ToJava(env_, name), jobject{});
        jobject type = Invoke(method, "getReturnType", "()Ljava/lang/Class;");
        std::string typeName =
            FromJava(env_, static_cast<jstring>(Invoke(type, "getName", "()Ljava/lang/String;")));
        std::ranges::replace(typeName, '.', '/');
        return typeName;
    }

    // The values pass through C varargs, where nothing checks them against the signature; they
    // must match it in number and type.
    template <class... Arguments>
    jobject Invoke(jobject object, const char* name, const char* signature, Arguments... values) {
        jmethodID id =
            Checked(env_, env_.GetMethodID(env_.GetObjectClass(object), name, signature));
        return Checked(env_, env_.CallObjectMethod(object, id, values...));
    }

    JNIEnv& env_;
    GlobalReference<jclass> class_;
};

// Java's threads may outlive the bridge, so they find it under a lock.
std::mutex currentMutex;
// Set by the constructor, cleared by the destructor and read by Send, each time under
// currentMutex.
JniBridge* current = nullptr;

// The texts are converted before the lock is taken, which keeps it short. Holding it during Post
// makes a bridge that is being destroyed wait until the message is stored.
void JNICALL Send(JNIEnv* env, jclass, jstring receiver, jstring method, jstring text) {
    NativeMessage message{FromJava(*env, receiver), FromJava(*env, method), FromJava(*env, text)};
    const std::lock_guard lock(currentMutex);
    if (current) current->Post(std::move(message));
}

}  // namespace

JniBridge::JniBridge(JNIEnv& env) : env_(env) {
    const LocalFrame frame(env);
    std::string name = "send";
    std::string signature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    const JNINativeMethod send{name.data(), signature.data(), reinterpret_cast<void*>(&Send)};
    // Comes before `current` is set, so a missing class or a failed registration throws without
    // leaving a pointer to a half-built bridge.
    env.RegisterNatives(LoadClass(env, MessengerClass), &send, 1);
    ThrowIfPending(env);
    const std::lock_guard lock(currentMutex);
    current = this;
}

JniBridge::~JniBridge() {
    const std::lock_guard lock(currentMutex);
    // Send stays registered and drops messages once this is null. The comparison spares a newer
    // bridge that has already taken over.
    if (current == this) current = nullptr;
}

std::unique_ptr<NativeClass> JniBridge::FindClass(const std::string& name) {
    const LocalFrame frame(env_);
    return std::make_unique<JniClass>(env_, LoadClass(env_, name));
}

}  // namespace velmoria
