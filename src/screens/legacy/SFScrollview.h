// A vertical list that makes only the cells it needs to fill its viewport, and reuses them. Its
// node also carries the ScrollView, whose content is anchored and pivoted at the top.
// Template fields: "cell" (a template), "cellSize", "paddingHead", "paddingTail" and "spacing".
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "framework/platform/ListItemData.h"

namespace velmoria {

class ScrollView;
class Template;

namespace legacy {

enum class Alignment { Upper = 0, Middle = 1, Lower = 2 };

/// What the list shares with its cells.
struct Context {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};

/// The component on the root of a cell's template.
class ListCell : public Component {
public:
    virtual void UpdateContent(const ListItemData& item, const Context& context) = 0;
};

class SFScrollview : public Component {
public:
    using Items = std::vector<std::shared_ptr<const ListItemData>>;

    void UpdateData(Items items);
    void OnCellClicked(std::function<void(int)> callback);
    void UpdateSelection(int index);
    const Context& GetContext() const { return context_; }

    /// These select the item, and scroll to it as far as the list's ends allow.
    void ScrollTo(int index, float duration, Ease ease, Alignment alignment);
    void JumpTo(int index, Alignment alignment);

    void SetPaddingHead(float padding) { Change(paddingHead_, padding); }
    void SetPaddingTail(float padding) { Change(paddingTail_, padding); }
    void SetSpacing(float spacing) { Change(spacing_, spacing); }

    void ReadFields(Fields& fields) override;

protected:
    void Awake() override;
    void OnRectChanged() override { Relayout(); }

private:
    struct Slot {
        Ref<ListCell> cell;
        int index = -1;
    };

    ScrollView& Scroller() const;
    int Count() const { return static_cast<int>(items_.size()); }
    float Pitch() const;
    /// The distance from the content's top down to the item's.
    float TopOf(int index) const { return paddingHead_ + static_cast<float>(index) * Pitch(); }
    float ClampedOffset(float offset) const;
    /// Selects the item and stops all scrolling; returns the offset that aligns the item.
    float AimAt(int index, Alignment alignment);
    void Change(float& measure, float value);
    void Relayout();
    void BindVisible();

    float cellSize = 100;
    float paddingHead_ = 0;
    float paddingTail_ = 0;
    float spacing_ = 0;
    std::shared_ptr<const Template> cellTemplate_;
    Items items_;
    Context context_;
    std::vector<Slot> slots_;
};

}  // namespace legacy
}  // namespace velmoria
