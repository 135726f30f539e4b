// The tutorial of the first two levels, opened with [PortGuideArgs]. It types a tip, puts fingers
// over the buckets to tap and holds absorption back until the player acts. Taps pass through it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/ui/BaseUI.h"
#include "screens/level/PortGuideArgs.h"

namespace velmoria {

class CanvasGroup;
class Text;
struct SandBucket;

class PortGuideUI : public BaseUI {
public:
    void Init(const Args& list) override;
    void BeforeClose() override;

protected:
    void LateUpdate() override;

private:
    /// The first level walks through three columns in turn; the second marks all three at once.
    bool IsFirstLesson() const { return args.level == 1; }

    void LetTapsThrough();
    void Selected(const SandBucket& bucket);
    void ThreeMerged();

    void ShowTips();
    void HideTips();
    void TypeNextLetter();
    void UpdateTypewriterText();

    const SandBucket* FrontBucket(int column) const;
    void ShowFinger(const SandBucket* bucket);
    void PlaceFingers();

    PortGuideArgs args;
    Ref<Node> fingerRoot;
    Ref<Node> tipsRoot;
    Ref<CanvasGroup> tipsOpacity;
    int step = 0;
    bool closing = false;
    bool tipsHiding = false;

    std::string message;
    Ref<Text> typewriter;
    float typeClock = 0;
    std::size_t visibleCharacters = 0;

    /// The marker over each bucket that is still to be tapped.
    std::map<const SandBucket*, Ref<Node>> fingers;
    /// Tapped, and still on their way to the belt.
    std::vector<const SandBucket*> movingSelections;
};

}  // namespace velmoria
