#include "app/Game.h"

#include "engine/assets/Template.h"
#include "framework/FrameworkRegistry.h"
#include "puzzle/view/PuzzleRegistry.h"
#include "screens/ScreensRegistry.h"
#include "screens/home/PortHomeView.h"
#include "screens/popups/PortPopupAds.h"
#include "shell/ShellRegistry.h"
#include "shell/flow/PortUIFlow.h"
#include "subgame/view/SubGameRegistry.h"

namespace velmoria {

void StartGame() {
    RegisterFramework();
    RegisterPuzzle();
    RegisterShell();
    RegisterScreens();
    RegisterSubGame();
    PortUIFlow::SetShopRoll(PortHomeView::InitializeShopSession);
    PortPopupAds::ResetSession();

    // Read here, where a failure ends the program, and held until the scene's load has taken it.
    const auto bootScene = Assets::LoadNow<Template>("@Scenes/Boot.scene");
    LoadScene("Boot");
}

}  // namespace velmoria
