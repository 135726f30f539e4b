// What the views that build their whole card in code have in common.
#pragma once

#include <functional>
#include <string>

#include "framework/ui/UIID.h"

namespace velmoria {

class Node;

namespace BeachDialog {

/// Points the view's registry record at the template. A missing record is added, above the popups.
void Route(UIID id, std::string address);
/// Begins the open animation over a blue backdrop, and returns the node that takes the card.
Node& Present(Node& view, std::function<void()> shown = {});

}  // namespace BeachDialog
}  // namespace velmoria
