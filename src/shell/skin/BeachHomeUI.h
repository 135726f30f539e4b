// The beach skin of the home pages: the main page's status bar, entries and start button, and the
// header card of the collection and the shop.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "shell/skin/BeachUI.h"

namespace velmoria {

class Image;

class BeachHomeUI : public Component {
public:
    /// Re-dresses the page "main", "collect" or "shop", once. Its buttons must be bound already.
    static void Apply(Node& root, std::string_view type);

    /// A picture that keeps its aspect and takes no pointer hits. It shows once it has loaded.
    static Image& Icon(Node& parent, std::string name, std::string address, Vec2 size, Vec2 pos);

protected:
    void Update() override;

private:
    void BuildMain(const BeachUI::FontPtr& font);
    void BuildStatusBar(Node& home, const BeachUI::FontPtr& font);
    void BuildLibrary(std::string_view type, const BeachUI::FontPtr& font);
    void Refresh();

    Ref<Text> stamina;
    Ref<Text> gold;
    Ref<Text> clock;
    double nextUpdate = 0;
    bool main = false;
};

}  // namespace velmoria
