// The art of the loading cover: the beach, the bobbing mascot over its shadow, and either the
// status of what is loading or the button that logs in or tries again.
#pragma once

#include <string>

#include "base/Color.h"
#include "engine/scene/Node.h"

namespace velmoria {

class BaseButton;
class RawImage;
class Text;

class BeachLoadingView : public Component {
public:
    /// The cover's backdrop.
    static constexpr Color SandColor = Color::FromRgb(0xFFE17B);

    /// Shows the loading indicator, or else the button.
    void SetLoadingState(bool loading, std::string message);
    /// Only the message is shown.
    void SetProgress(float /*progress*/, std::string message) {
        SetLoadingState(true, std::move(message));
    }
    /// The screen's bottom inset, in the view's own units.
    float SafeBottom() const;

    void ReadFields(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnRectChanged() override { Layout(); }
    void Update() override;

private:
    void Layout();

    Ref<RawImage> background;
    Ref<Node> mascot;
    Ref<Node> shadow;
    Ref<Node> footer;
    Ref<BaseButton> btnload;
    Ref<Node> loadNode;
    Ref<Text> status;

    double started = 0;
    float mascotY = 0;
};

}  // namespace velmoria
