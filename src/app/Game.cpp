#include "app/Game.h"

#include "engine/assets/Template.h"
#include "framework/FrameworkRegistry.h"
#include "puzzle/view/PuzzleRegistry.h"
#include "screens/ScreensRegistry.h"
#include "shell/ShellRegistry.h"
#include "subgame/view/SubGameRegistry.h"

namespace velmoria {

void StartGame() {
    RegisterFramework();
    RegisterPuzzle();
    RegisterShell();
    RegisterScreens();
    RegisterSubGame();

    const auto bootScene = Assets::LoadNow<Template>("@Scenes/Boot.scene");
    LoadScene("Boot");
}

}  // namespace velmoria
