// Presents a popup: wraps its children in "PopupContent", puts the backdrop "PopupBackground"
// behind them, and opens and closes it as the component data on the popup's root says.
#pragma once

#include <functional>

#include "base/Color.h"
#include "engine/scene/Node.h"

namespace velmoria {

class Image;

class PortPopupVisual : public Component {
public:
    /// Opens the popup. `shown` is called at the animation's end, or at once when there is none.
    void Prepare(std::function<void()> shown = {});
    /// Likewise for closing.
    void Hide(std::function<void()> done);

    static void Stretch(Node& rect) { rect.rect.Stretch(); }

    /// Both are made by the first `Prepare`.
    Ref<Node> content;
    Ref<Image> backdrop;

private:
    /// Any other number opens without an animation, and closes by shrinking.
    enum class Animation { None = 0, Bounce = 1, Fade = 2, Spring = 4 };

    static constexpr int DefaultAlpha = 200;
    static constexpr float DefaultCloseTime = 0.1f;

    struct Backdrop {
        Color color = Color::FromBytes(0, 0, 0, DefaultAlpha);
        bool blocksInput = true;
    };

    Backdrop ReadSettings();
    void Wrap();
    void StopTweens();
    void Open(std::function<void()> shown);

    Animation animationType = Animation::Spring;
    bool hideAnimation = true;
    float closeTime = DefaultCloseTime;
};

}  // namespace velmoria
