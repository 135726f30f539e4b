// The view of PanelToast: messages that rise and fade, one at a time, and never take input. It
// closes itself when none is left.
#pragma once

#include <deque>
#include <string>

#include "engine/tween/Tween.h"
#include "framework/ui/BaseUI.h"

namespace velmoria {

class CanvasGroup;
class Text;

class PortTipsUI : public BaseUI {
public:
    void Init(const Args& args) override;
    void RefreshView(UIID, UIID, const std::function<void()>&, const Args& args) override {
        Enqueue(args);
    }
    void BeforeClose() override { Stop(); }
    void ReadFields(Fields& fields) override;

protected:
    void OnDisable() override { Stop(); }

private:
    void Stop();
    void LetPointersThrough();
    void Enqueue(const Args& args);
    void ShowNext();
    void FitToText();

    Ref<Node> tip;
    Ref<Text> label;
    Ref<CanvasGroup> tipOpacity;
    float riseDistance = 100;
    float fadeSeconds = 0.5f;
    float riseSeconds = 1;
    float holdSeconds = 1;

    std::deque<std::string> messages;
    Tween animation;
    Vec2 startPosition{0};
    float minimumHeight = 0;
    bool initialized = false;
};

}  // namespace velmoria
