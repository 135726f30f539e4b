// What greets the player once the level shows: the warning, the tutorial and the new element.
#include <fmt/core.h>

#include "engine/animation/SkeletonGraphic.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/UIMgr.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/SandWorldView.h"
#include "screens/GuideTable.h"
#include "screens/level/PortGameUI.h"
#include "screens/level/PortGuideArgs.h"
#include "shell/flow/PortPopupArgs.h"
#include "shell/flow/Sounds.h"

namespace velmoria {
namespace {

// StartUp calls Introduce once the level is ready. Hard levels get a warning banner, level 1 opens
// the guide, and level TutorialLevels asks a popup first. The new element notice is tried on each
// level, after these.
constexpr const char* DifficultyAddress =
    "Assets/Addressables/Pelora/Prefabs/prefabs/uis/increasedDifficulty.prefab";

}  // namespace

void PortGameUI::Introduce() {
    // The task is kept but not awaited, so the guide need not wait for the banner to load.
    if (Level().IsHard()) difficultyLoad_ = ShowDifficulty();
    if (levelNumber == 1) {
        OpenGuide();
    } else if (levelNumber == TutorialLevels) {
        // The answer is ignored: the guide opens either way.
        PauseAndAsk(UIID::PanelThreeInOneGuide, {}, [this](bool) { OpenGuide(); });
    }
    AnnounceNewElement();
}

Task<> PortGameUI::ShowDifficulty() {
    difficulty = co_await Instantiate(DifficultyAddress, GetNode());
    // The banner lies over the screen and must not catch taps meant for what is below.
    for (Graphic* graphic : difficulty->GetAllInChildren<Graphic>()) graphic->raycastTarget = false;
    auto* skeleton = difficulty->GetInChildren<SkeletonGraphic>();
    if (skeleton && skeleton->Player().Play("nandu", false)) {
        skeleton->Player().Completed.Subscribe(*this, [this] {
            if (difficulty) difficulty->SetActive(false);
        });
    }
    PlaySound("audios/increasedDifficulty.mp3");
}

void PortGameUI::OpenGuide() {
    UIMgr::Instance()->OpenView(UIID::PanelGuide, UIID::PanelGame,
                                {PortGuideArgs{session_, worldView_, levelNumber}});
}

void PortGameUI::AnnounceNewElement() {
    const Json* row = GuideTable::Find(GuideTable::Banner, Level().id);
    const std::string record = fmt::format("newElementHint_{}", Level().id);
    // The record is kept by level id, so id 12 is stored as "newElementHint_12" and replaying that
    // level stays quiet.
    if (!row || User().GetSandRecord(record) != 0) return;
    User().AddSandRecord(record);
    UIMgr::Instance()->OpenView(UIID::PanelNewElementHint, UIID::PanelGame, {std::any(*row)});
}

}  // namespace velmoria
