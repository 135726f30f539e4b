// A record of the view registry: where a view's template lies and in which layer the view opens.
#pragma once

#include <string>
#include <string_view>

#include "framework/assets/IGameBundle.h"
#include "framework/ui/UIID.h"

namespace velmoria {

class Fields;

/// The value is the sort order of the first view that opens in the layer.
enum class OrderLayer {
    Main = 0,
    special = 50,
    pop = 100,
    top = 200,
    pop2 = 300,
    tip = 400,
    guide = 900,
    touch = 1000,
    Log = 2000,
};

struct UIConf {
    void ReadFields(Fields& fields);

    std::string GetAddress() const;
    std::string_view GetBundleName() const { return NameOf(bundleName); }
    std::string_view GetName() const { return NameOf(uiid); }

    UIID uiid = UIID::PanelHome;
    OrderLayer zIndex = OrderLayer::Main;
    /// Opening the view while it is open makes another one instead of refreshing it.
    bool showMult = false;
    IGameBundle bundleName = IGameBundle::Interface;
    /// When not empty, it takes the place of the address made from the folder and the id.
    std::string prefabAddress;
};

}  // namespace velmoria
