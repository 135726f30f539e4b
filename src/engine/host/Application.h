// Lets the game end its own run.
#pragma once

namespace velmoria::Application {

/// The run ends after this frame, as it does when the window is closed.
void Quit();
bool IsQuitting();

}  // namespace velmoria::Application
