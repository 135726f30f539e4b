#include "engine/async/Task.h"

#include "engine/scene/Time.h"

namespace velmoria {
namespace {

/// Sixty frames of a sixtieth add up to a second only give or take a rounding error.
constexpr double Tolerance = 1e-6;

}  // namespace

Wait NextFrame() {
    return {[] { return true; }};
}

Wait Seconds(double seconds) {
    return {[end = Time::Now() + seconds - Tolerance] { return Time::Now() >= end; }};
}

Wait RealSeconds(double seconds) {
    return {[end = Time::Real() + seconds - Tolerance] { return Time::Real() >= end; }};
}

Wait Until(std::function<bool()> condition) {
    const bool over = condition();
    return {std::move(condition), over};
}

}  // namespace velmoria
