// Checked handles. Whoever keeps an object that it does not own keeps a Ref, which reads as null
// once the object has gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace velmoria {

/// Whatever a `Ref` can point at, and a coroutine, a tween or a subscription can be tied to.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    /// Makes every handle read as null now, ahead of the destructor.
    void Expire() { life_.reset(); }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<void> life_ = std::make_shared<char>();
};

[[noreturn]] void ThrowNullRef();

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* object) : object_(object) {
        if (object) life_ = static_cast<const Object*>(object)->life_;
    }
    template <std::derived_from<T> U>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return life_.expired() ? nullptr : object_; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Throws when the handle is null, which ends the step that used it and not the game.
    T& operator*() const {
        T* object = Get();
        if (!object) ThrowNullRef();
        return *object;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }
    bool operator==(std::nullptr_t) const { return !Get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

/// The object, if any, that something ends with.
class Tie {
public:
    Tie() = default;
    Tie(const Object& owner) : owner_(owner), tied_(true) {}

    bool Broken() const { return tied_ && !owner_; }
    bool To(const Object& owner) const { return owner_ == &owner; }

private:
    Ref<const Object> owner_;
    bool tied_ = false;
};

/// Wraps `callback` so that it does nothing once `owner` has gone.
template <class Callback>
auto TiedTo(const Object& owner, Callback callback) {
    return [tie = Tie(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (!tie.Broken()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace velmoria
