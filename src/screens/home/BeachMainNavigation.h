// The blue dock with the home screen's three tabs. It takes the place of the template's tab bar.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace velmoria {

class BeachPanelGraphic;
class PortMainUI;

class BeachMainNavigation : public Component {
public:
    /// Builds the dock once, with the icons of the tabs under `tags`, which may be null.
    void Build(PortMainUI& owner, const Ref<Node>& tags);
    /// Highlights the tab of that page.
    void Select(std::string_view id);

private:
    std::map<std::string, Ref<BeachPanelGraphic>> tabs;
};

}  // namespace velmoria
