/*
 * Switches between the pages of the home screen and waits until they can be used. `OpenPage` taps
 * a tab, waits for the page to slide to the middle, and then for the content that the shop and the
 * cards fill in later.
 */
#include "support/game/HomePlayer.h"

#include <cmath>

#include "engine/host/Screen.h"

namespace velmoria {

Node& HomePlayer::OpenPage(const std::string& name) {
    game_.TapNode("BeachTab_" + name);
    game_.WaitUntil("the page " + name, [&] {
        const Node* page = Page(name);
        // The page must stand less than one pixel off the middle: on a screen 750 wide, between
        // 374 and 376.
        return page && std::abs(page->rect.World().Center().x - Screen::Size().x / 2) < 1;
    });
    game_.StepSeconds(0.2);
    if (name == "shop") WaitForOffer();
    if (name == "collect") {
        game_.WaitUntil("the cards", [this] { return game_.FindNode("orderLabel") != nullptr; });
    }
    return *Page(name);
}

Node* HomePlayer::Page(const std::string& name) const {
    const BaseUI* home = game_.View(UIID::PanelHome);
    return home ? home->GetNode().Find("viewRoot/" + name + "View") : nullptr;
}

void HomePlayer::WaitForOffer() {
    game_.WaitUntil("the whole offer", [this] {
        // Needs the shop page to be loaded, as it is after the slide in `OpenPage`.
        return Page("shop")->FindDeep("content")->ChildCount() == std::ssize(User().Sand().shopIds);
    });
}

// The caption must sit directly below the tile's node, because the label's parent is what is
// returned.
Node& HomePlayer::Tile(std::string_view caption) const {
    const Node* label = game_.FindLabel(caption);
    if (!label) Fail("No tile is called {}", caption);
    return *label->Parent();
}

}  // namespace velmoria
