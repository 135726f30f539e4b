/*
 * Shows a clamped progress on a bar image, either through its fill amount or by resizing its rect.
 * The sprite's geometry is recorded when the fields are read, and stretching always computes from
 * that record, not from the current rect, so repeated calls do not add up.
 */
#include "framework/ui/PeloraProgressBar.h"

#include "engine/assets/Fields.h"

namespace velmoria {

void PeloraProgressBar::SetProgress(float value) {
    progress = value > 0 ? std::min(value, 1.0f) : 0;  // Written so that NaN gives 0.
    if (!barSprite) return;
    const float length = totalLength * progress;
    mode == Mode::Filled ? Fill(std::abs(length)) : Stretch(length);
}

void PeloraProgressBar::Fill(float amount) const {
    barSprite->SetFillAmount(amount);
    barSprite->SetFillClockwise(!reverse);
    if (barSprite->GetFillMethod() == Image::FillMethod::Radial) return;
    // A start of 0.2 gives origin 0; reversed it counts as 0.8 and gives 1.
    barSprite->SetFillOrigin((reverse ? 1 - fillStart : fillStart) >= 0.5f ? 1 : 0);
}

void PeloraProgressBar::Stretch(float length) const {
    Vec2 pivot(0.5f);
    pivot[Axis()] = reverse ? 1 : 0;
    Vec2 size = originalSize;
    size[Axis()] = totalLength;

    RectTransform& rect = barSprite->GetNode().rect;
    rect.SetPivot(pivot);
    // Uses the full length, so the end the bar grows from stays in place when the pivot changes.
    // With a length of 200 and a pivot going from 0.5 to 0, the position shifts by -100.
    rect.SetAnchoredPosition(originalPosition + size * (pivot - originalPivot));
    size[Axis()] = length;
    rect.SetSizeDelta(size);
}

void PeloraProgressBar::ReadFields(Fields& fields) {
    fields.Read(
        "mode", mode,
        {{"horizontal", Mode::Horizontal}, {"vertical", Mode::Vertical}, {"filled", Mode::Filled}});
    fields.Read("barSprite", barSprite);
    // The sprite's own geometry comes first, so that the explicit fields read below can override
    // it.
    if (barSprite) {
        const RectTransform& rect = barSprite->GetNode().rect;
        originalPosition = rect.AnchoredPosition();
        originalPivot = rect.Pivot();
        originalSize = rect.SizeDelta();
        if (mode != Mode::Filled) totalLength = originalSize[Axis()];
    }
    fields.Read("reverse", reverse);
    fields.Read("totalLength", totalLength);
    fields.Read("progress", progress);
    fields.Read("originalPosition", originalPosition);
    fields.Read("originalPivot", originalPivot);
    fields.Read("originalSize", originalSize);
    fields.Read("fillStart", fillStart);
}

}  // namespace velmoria
