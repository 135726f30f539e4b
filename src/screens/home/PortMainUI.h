// The home screen: a strip of three pages that slides to the chosen tab. It is opened with
// [generation], and loads each page when that is first asked for.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "framework/ui/BaseUI.h"

namespace velmoria {

class PortMainUI : public BaseUI {
public:
    void PrepareToOpen(const Args& list) override;
    void Init(const Args& list) override;
    void BeforeClose() override;

    /// Switches to "collect", "main" or "shop". A later request overtakes one that still waits.
    Task<> ShowView(std::string type);

protected:
    void OnRectChanged() override;

private:
    Task<Ref<Node>> LoadView(std::string type, int index);
    /// The one load of a page, also when that has failed.
    Task<Ref<Node>> PageLoad(const std::string& type);
    void Reveal(Node& page, int from, int to);
    void Slide(const std::string& previous);
    void HideOtherPages(const std::string& previous);
    float PageWidth() const;
    void JumpToCurrent();

    void BindTags();
    void SelectTag(const std::string& type);
    int IndexOfTag(std::string_view type) const;
    void AnimateTag(Node& tag, bool selected, float duration);

    std::map<std::string, Instance> views;
    std::map<std::string, Task<Ref<Node>>> loadingViews;
    /// The resting height of each tab's icon.
    std::map<const Node*, float> iconY;
    Ref<Node> viewRoot;
    Ref<Node> locator;
    Ref<Node> tags;
    std::string current;
    bool closing = false;
    int viewRequest = 0;
    int generation = 0;
};

}  // namespace velmoria
