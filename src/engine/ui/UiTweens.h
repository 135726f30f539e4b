// The ready-made tweens of colour, transparency and fill. Their target is the component, not its
// node. Including this gives all of engine/tween/Tweens.h too.
#pragma once

#include "base/Color.h"
#include "engine/tween/Tweens.h"

namespace velmoria {

class CanvasGroup;
class Graphic;
class Image;

namespace Tweens {

Tween Recolor(Graphic& graphic, Color to, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);

}  // namespace Tweens
}  // namespace velmoria
