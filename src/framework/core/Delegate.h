// A callback that can be recognised again, for lists that remove by value. Two delegates are equal
// when they bind the same method to the same object, or when one is a copy of the other. One that
// has a target does nothing once the target has gone.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

#include "base/Ref.h"

namespace velmoria {

template <class... Params>
class Delegate {
public:
    Delegate() = default;

    template <class F>
        requires(!std::same_as<F, Delegate> && std::invocable<F, Params...>)
    Delegate(F function) : binding_(std::make_shared<Binding>(Binding{std::move(function)})) {}

    template <std::invocable<Params...> F>
    Delegate(const Object& target, F function)
        : binding_(
              std::make_shared<Binding>(Binding{TiedTo(target, std::move(function)), &target})) {}

    template <std::derived_from<Object> T>
    Delegate(T& target, void (T::*method)(Params...))
        : binding_(
              std::make_shared<Binding>(Binding{TiedTo(target, std::bind_front(method, &target)),
                                                &target, method, &SameMethod<decltype(method)>})) {}

    /// For comparing only: the object may have gone.
    const Object* Target() const { return binding_ ? binding_->target : nullptr; }

    explicit operator bool() const { return binding_ != nullptr; }

    void operator()(Params... params) const {
        // The copy keeps the function alive when it unsubscribes itself.
        if (const auto binding = binding_) binding->function(params...);
    }

    bool operator==(const Delegate& other) const {
        if (binding_ == other.binding_) return true;
        return Target() && Target() == other.Target() && binding_->sameMethod &&
               binding_->sameMethod(binding_->method, other.binding_->method);
    }

private:
    struct Binding {
        std::function<void(Params...)> function;
        const Object* target = nullptr;
        std::any method;
        bool (*sameMethod)(const std::any&, const std::any&) = nullptr;
    };

    template <class Method>
    static bool SameMethod(const std::any& own, const std::any& other) {
        const Method* method = std::any_cast<Method>(&other);
        return method && *method == std::any_cast<Method>(own);
    }

    std::shared_ptr<const Binding> binding_;
};

}  // namespace velmoria
