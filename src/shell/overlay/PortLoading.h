// Runs every change of screen as a transition: the loading cover, or an invisible shield over a
// view that stays, hides the next view while that builds itself.
//
// The flow begins the transition. The new view calls `PrepareView` before it shows and
// `SetProgress` as it builds, and then awaits `CompleteTransition` or calls `ShowFailure`. Each of
// these does nothing unless its generation is that of the running transition.
#pragma once

#include <string>

#include "engine/async/Task.h"

namespace velmoria {

class BaseUI;
class Node;

namespace PortLoading {

/// Shows `root`, which may be null, as the opaque cover above all views.
void ShowBootstrapLoading(Node* root);

bool IsTransitioning();
/// With `keepVisible` the new view fades in over that one, which then closes; without it the cover
/// is shown and fades out. A transition that takes 30 seconds shows the failure state.
void BeginTransition(int generation, const std::string& status, BaseUI* keepVisible);
/// Makes the view invisible and untouchable until it is revealed.
void PrepareView(int generation, Node& view);
void SetProgress(int generation, float progress, const std::string& status);
/// Reveals the view. The result is false when another transition began first.
Task<bool> CompleteTransition(int generation);
/// Shows the cover with a message and a button that leads home.
void ShowFailure(int generation);

}  // namespace PortLoading
}  // namespace velmoria
