// The screens that velmoria-tour photographs. Each source file here adds a group of them:
//
//     const TourStops Stops{{"settings", ShowSettings}, {"shop", ShowShop}};
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "support/game/GameHarness.h"

namespace velmoria {

struct TourStops {
    /// Gets a game that has not been launched, and leaves it showing the screen.
    using Route = std::function<void(GameHarness& game)>;
    using Routes = std::map<std::string, Route>;

    TourStops(std::initializer_list<Routes::value_type> stops) { All().insert(stops); }

    static Routes& All() {
        static Routes routes;
        return routes;
    }
};

}  // namespace velmoria
