#include "engine/ui/ScrollView.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScreenSpace.h"

namespace velmoria {
namespace {

/// The share of its speed that a fling keeps after a second.
constexpr float Friction = 0.135f;
/// Below this speed, in units per second, the content rests.
constexpr float RestingSpeed = 4;
constexpr float RestingDistance = 0.1f;
/// Per second, of the critically damped spring at the ends.
constexpr float SpringRate = 18;
/// The share of a pull beyond an end that the content follows at first.
constexpr float Give = 0.55f;
/// Per second: a fling's speed is that of about the last twentieth of a second.
constexpr float SpeedTracking = 20;

/// How far the content follows a pull beyond its end: ever less, and never a whole view.
Vec2 RubberBand(Vec2 pull, Vec2 viewSize) {
    return pull * Give / (glm::abs(pull) * Give / glm::max(viewSize, 1.0f) + 1.0f);
}

/// The pull that stretches the band so far.
Vec2 PullFor(Vec2 stretch, Vec2 viewSize) {
    constexpr float LeastSlack = 0.05f;
    const Vec2 slack = 1.0f - glm::abs(stretch) / glm::max(viewSize, 1.0f);
    return stretch / (Give * glm::max(slack, LeastSlack));
}

}  // namespace

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content || draggedBy_) return;
    draggedBy_ = event.pointerId;
    const Vec2 position = content->rect.AnchoredPosition();
    const Vec2 inside = Clamped(position);
    dragPosition_ = inside + PullFor(position - inside, View().rect.Size());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content || draggedBy_ != event.pointerId) return;
    const Vec2 from = ScreenToLocal(View(), event.position - event.delta);
    dragPosition_ += (ScreenToLocal(View(), event.position) - from) * Axes();
    const Vec2 inside = Clamped(dragPosition_);
    if (movement == Movement::Clamped) dragPosition_ = inside;
    content->rect.SetAnchoredPosition(inside +
                                      RubberBand(dragPosition_ - inside, View().rect.Size()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggedBy_ == event.pointerId) draggedBy_.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!content || draggedBy_) return;
    StopMovement();
    const Vec2 move = vertical ? -notches : Vec2(notches.y - notches.x, 0);
    content->rect.SetAnchoredPosition(
        Clamped(content->rect.AnchoredPosition() + move * Axes() * scrollSensitivity));
}

void ScrollView::ReadFields(Fields& fields) {
    fields.Read("content", content);
    if (content) viewport = content->Parent();
    fields.Read("viewport", viewport);
    fields.Read("horizontal", horizontal);
    fields.Read("vertical", vertical);
    fields.Read("movement", movement,
                {{"elastic", Movement::Elastic}, {"clamped", Movement::Clamped}});
    fields.Read("scrollSensitivity", scrollSensitivity);
}

void ScrollView::OnDisable() {
    draggedBy_.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (draggedBy_) {
        const Vec2 speed = (content->rect.AnchoredPosition() - lastPosition_) / seconds;
        velocity_ = Lerp(velocity_, speed * Axes(), seconds * SpeedTracking);
    } else {
        Glide(seconds);
    }

    const Vec2 position = content->rect.AnchoredPosition();
    if (position == lastPosition_) return;
    lastPosition_ = position;
    onValueChanged.Raise(position);
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect& view = View().rect.Local();
    const RectTransform& rect = content->rect;
    // Content smaller than the view counts as filling it, and so rests where its pivot says.
    const Vec2 size = glm::max(rect.Size() * Vec2(content->transform.LocalScale()), view.Size());
    const Vec2 anchor = Vec2(content->transform.LocalPosition()) - rect.AnchoredPosition();
    const Vec2 highest = view.Min() - anchor + size * rect.Pivot();
    const Vec2 inside = glm::clamp(position, highest - (size - view.Size()), highest);
    return {horizontal ? inside.x : position.x, vertical ? inside.y : position.y};
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->rect.AnchoredPosition();
    const Vec2 end = Clamped(position);
    for (const int axis : {0, 1}) {
        float& speed = velocity_[axis];
        float beyond = position[axis] - end[axis];
        if (beyond == 0) {
            speed *= std::pow(Friction, seconds);
            if (std::abs(speed) < RestingSpeed) speed = 0;
            position[axis] += speed * seconds;
            continue;
        }
        // The spring's exact solution, which stays calm over a long frame too.
        const float decay = std::exp(-SpringRate * seconds);
        const float drift = (speed + SpringRate * beyond) * seconds;
        beyond = (beyond + drift) * decay;
        speed = (speed - SpringRate * drift) * decay;
        if (std::abs(beyond) < RestingDistance) beyond = speed = 0;
        position[axis] = end[axis] + beyond;
    }

    if (const Vec2 inside = Clamped(position);
        movement == Movement::Clamped && inside != position) {
        position = inside;
        StopMovement();
    }
    content->rect.SetAnchoredPosition(position);
}

}  // namespace velmoria
