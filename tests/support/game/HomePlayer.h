// Moves about the home screen as a player does.
#pragma once

#include <string>
#include <string_view>

#include "support/game/GameHarness.h"

namespace velmoria {

class HomePlayer {
public:
    explicit HomePlayer(GameHarness& game) : game_(game) {}

    /// Taps the tab "collect", "main" or "shop", and waits until that page stands still and filled.
    Node& OpenPage(const std::string& name);
    /// Null until the page has loaded; a hidden one is found too.
    Node* Page(const std::string& name) const;
    /// Waits until the shop has as many tiles as the save has offers.
    void WaitForOffer();
    /// The shop's tile with that caption. Throws when none is shown.
    Node& Tile(std::string_view caption) const;

private:
    GameHarness& game_;
};

}  // namespace velmoria
