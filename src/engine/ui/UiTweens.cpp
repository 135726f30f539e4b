/*
 * Each function pairs a getter with a setter for one property and hands both to To, with the
 * component as target, the end value and the duration.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace velmoria::Tweens {

Tween Recolor(Graphic& graphic, Color to, float seconds) {
    // The getter and the setter hold the component by reference, so they may run only while it
    // lives.
    const auto get = [&graphic] { return graphic.GetColor(); };
    return To(graphic, get, [&graphic](Color color) { graphic.SetColor(color); }, to, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    const auto get = [&graphic] { return graphic.GetColor().a; };
    // Sets alpha alone, so the graphic's other colour channels are not overwritten by the fade.
    return To(graphic, get, [&graphic](float value) { graphic.SetAlpha(value); }, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    const auto get = [&group] { return group.alpha; };
    return To(group, get, [&group](float value) { group.alpha = value; }, alpha, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    const auto get = [&image] { return image.FillAmount(); };
    return To(image, get, [&image](float value) { image.SetFillAmount(value); }, amount, seconds);
}

}  // namespace velmoria::Tweens
