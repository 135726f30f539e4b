// Builds the level while the loading overlay, or the home screen, hides it.
#include "base/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasCamera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/PortGMState.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/UIMgr.h"
#include "puzzle/view/SandBoardTexture.h"
#include "puzzle/view/SandWorldView.h"
#include "screens/level/LevelProp.h"
#include "screens/level/PortComboScoreController.h"
#include "screens/level/PortGameTheme.h"
#include "screens/level/PortGameUI.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/flow/Sounds.h"
#include "shell/overlay/PortLoading.h"
#include "shell/skin/BeachBackground.h"
#include "shell/skin/BeachGameHUD.h"

namespace velmoria {
namespace {

// StartUp builds the level in a fixed order: configuration, session, board, 3D world, then events,
// controls and skin. Each step uses what earlier ones stored in the members, such as session_,
// boardView and gameRoot. The generation number ties the run to one loading transition, and a run
// that has been overtaken stops before the level becomes ready. An exception on the way is logged
// and shown on the loading overlay.
constexpr const char* GameRootAddress = "Assets/Addressables/Pelora/Prefabs/level/gameRoot.prefab";
constexpr double WorldTimeout = 30;
/// As many rows of buckets as fit under the belt.
constexpr int BoardRows = 5;

constexpr int VictoryGoldConstant = 9;
constexpr int DefaultVictoryGold = 25;
constexpr int FinishByVideoConstant = 59;

}  // namespace

Task<> PortGameUI::StartUp(int requestedLevel, int generation) {
    try {
        PortLoading::SetProgress(generation, 0.1f, "正在准备关卡...");
        co_await PortConfig::Initialize();
        // A request of 0 or less means the saved level.
        levelNumber = requestedLevel >= 1 ? requestedLevel : User().GetLevel();
        const SandLevelConfig level = ReadLevelRow();
        PortGameTheme::Apply(GetNode(), level.bg, level.ui);
        const Json* collect = PortConfig::Get(PortConfig::Collects, level.reward);
        const Json picture =
            co_await PortConfig::LoadJson(PortConfig::MapAddress(PortConfig::Str(collect, "pic")));

        PortLoading::SetProgress(generation, 0.35f, "正在铺好沙画...");
        CreateSession(level, picture);
        // The board needs the session's target, and BindWorld below needs boardView, gameRoot and
        // the session.
        BindBoard();
        gameRoot = Instance(co_await Assets::Load<Template>(GameRootAddress), nullptr);

        PortLoading::SetProgress(generation, 0.55f, "正在摆放小桶...");
        BindWorld();
        // Real time keeps the limit independent of the game clock. It starts after the prefab has
        // loaded, so that wait does not count.
        const double deadline = Time::Real() + WorldTimeout;
        while (!worldView_->IsReady()) {
            // Ends the wait through the catch block below, so the player sees a failure instead of
            // an endless overlay.
            if (Time::Real() > deadline) Fail("Original 3D world could not finish loading.");
            co_await NextFrame();
        }
        // Placed once by hand, since a projection change before the subscription would go
        // unnoticed.
        UpdateSlotPosition();
        worldView_->ProjectionChanged.Subscribe(*this, [this] { UpdateSlotPosition(); });
        BindSession();
        BindControls();
        ShowLevelLabel();
        co_await ApplySkin();

        RefreshGM();
        PlayMusic("audios/bgm1.mp3");
        PortLoading::SetProgress(generation, 0.95f, "马上开始...");
        // Fills in the numbers while the overlay still hides the screen.
        Refresh();
        co_await PortLoading::CompleteTransition(generation);
        // Another transition may have begun during the wait; this screen must then neither become
        // ready nor open its guide.
        if (generation != PortUIFlow::Generation()) co_return;
        ready = true;
        // Picks up changes made while the transition was finishing.
        Refresh();
        Introduce();
    } catch (const std::exception&) {
        Log::Exception();
        PortLoading::ShowFailure(generation);
    }
}

SandLevelConfig PortGameUI::ReadLevelRow() const {
    const Json* row = nullptr;
    // The saved level has its row stored by id, and that one comes first. Other levels, or an id
    // without a row, are looked up by the number of passed levels: level 8 asks for 7.
    if (levelNumber == User().GetLevel()) {
        row = PortConfig::Get(PortConfig::Levels, User().Sand().curLevelId);
    }
    if (!row) row = PortConfig::LevelByPassNum(levelNumber - 1);
    if (!row) Fail("The level table has no row for level {}", levelNumber);
    return SandLevelConfig::Parse(*row);
}

void PortGameUI::CreateSession(const SandLevelConfig& level, const Json& picture) {
    SandSimulationConfig config;
    config.ApplyConstants(*PortConfig::Constants);
    // Set after ApplyConstants, so that the table cannot override the number of rows.
    config.PrimaryRows = BoardRows;
    session_ = std::make_shared<SandGameSession>(config, -1);
    session_->Initialize(level, PixelMapData::Parse(picture));
    // The last argument picks the entry: 0 for a normal level, 1 for a hard one.
    victoryGold =
        PortConfig::Constant(VictoryGoldConstant, DefaultVictoryGold, level.IsHard() ? 1 : 0);
}

void PortGameUI::BindBoard() {
    RawImage* surface = PortUIBinding::RawSurface(PortUIBinding::Node(GetNode(), "sandBoard"));
    if (!surface) Fail("Imported gameUI has no sandBoard node.");
    // The picture only displays the board and must not catch taps.
    surface->raycastTarget = false;
    boardView = surface->GetNode().GetOrAdd<SandBoardTexture>();
    boardView->Bind(session_->Target.Board);

    boardController = PortUIBinding::Node(GetNode(), "targetController");
    if (!boardController) return;
    // SetPropSelection needs this place to put the board back after aiming.
    boardOriginalParent = boardController->Parent();
    boardOriginalSibling = boardController->SiblingIndex();
}

void PortGameUI::BindWorld() {
    Node& root = GetNode();
    const Node* backdrop = PortUIBinding::Node(root, "ui3d");
    Node& world = root.AddChild("Original3DWorld");
    world.rect.Stretch();
    // Puts the world directly in front of the backdrop: with that at index 2, the world goes to 3.
    // Without a backdrop it takes index 1.
    world.SetSiblingIndex(backdrop ? backdrop->SiblingIndex() + 1 : 1);

    worldView_ = root.Add<SandWorldView>();
    worldView_->BoardView = boardView;
    worldView_->UICamera = UIMgr::Instance()->uicamera;
    worldView_->KeyInventoryUITransform = KeyInventory();
    // Comes after the assignments above, so the view has its board, camera and key target when it
    // is bound.
    worldView_->Bind(session_, gameRoot.Get(), &world.Add<RawImage>());
    worldView_->BucketClicked.Subscribe(*this,
                                        [this](SandBucket& bucket) { OnBucketClicked(bucket); });
}

void PortGameUI::BindSession() {
    session_->StateChanged.Subscribe(*this, [this](SandGameState state) { OnStateChanged(state); });
    session_->SelectedBucket.Subscribe(*this, [this](SandBucket&) { OnSelectedBucket(); });
    session_->BucketFilled.Subscribe(*this, [](SandBucket&) { OnBucketFilled(); });
    session_->ThreeMerged.Subscribe(*this, [](auto&...) { PlaySound("audios/hc.mp3"); });

    // A controller already in the prefab is preferred; otherwise one is added to the named node.
    // If combo stays null, Refresh writes the score itself.
    combo = GetNode().GetInChildren<PortComboScoreController>();
    if (!combo) {
        combo = PortUIBinding::GetOrAdd<PortComboScoreController>(
            PortUIBinding::Node(GetNode(), "comboScoreController"));
    }
    if (combo) combo->Bind(session_);
}

void PortGameUI::BindControls() {
    Node& root = GetNode();
    PortUIBinding::Click(root, "settingBtn", [this] { OpenSettings(); }, {"shezhi"});
    for (const LevelProp& prop : LevelProps) {
        // The reference leads to the entry in LevelProps, not to the loop's own copy. GrantProp
        // passes its address on, and aimPaidWith_ keeps it beyond the tap.
        PortUIBinding::Click(root, prop.name, [this, &prop] { RequestProp(prop); });
    }
    InitializePropHints();
    PortUIBinding::Active(root, "propsRoot", HasProps());
    PortUIBinding::Click(root, "unlockSlot", [this] { UnlockSlot(); });
    BindDeveloperControls();
    // Only a constant of exactly 1 shows the button; a missing one counts as 0.
    PortUIBinding::Active(root, "finishLevelBtn",
                          PortConfig::Constant(FinishByVideoConstant, 0, 0) == 1);
    PortUIBinding::Click(root, "finishLevelBtn", [this] { FinishByVideo(); });
}

void PortGameUI::BindDeveloperControls() {
    // Stays hidden until RefreshGM applies the switches near the end of StartUp.
    PortUIBinding::Active(GetNode(), "debug", false);
    Node* debug = PortUIBinding::Node(GetNode(), "debug");
    PortUIBinding::Click(debug, "finishBtn",
                         [this] { session_->SetState(SandGameState::Victory); });
    PortUIBinding::Click(debug, "nextBtn", [this] {
        PortGMState::ClearOverrides();
        // Skipping counts the level as passed, but with no gold and no stamina refund. It must
        // come before EnterGame, whose 0 stands for the saved level.
        User().CompleteSandLevel(Level().next, Level().reward, 0, false, PortConfig::StaminaMax());
        PortUIFlow::EnterGame(0);
    });
    PortGMState::Current().Changed.Subscribe(*this, [this] { RefreshGM(); });
}

void PortGameUI::ShowLevelLabel() {
    Node& root = GetNode();
    const bool hard = Level().IsHard();
    PortUIBinding::Text(root, "levelLabel", fmt::format("关卡 {}", levelNumber));
    if (Node* label = PortUIBinding::Node(root, "levelLabel")) {
        if (Text* text = label->GetInChildren<Text>()) {
            text->SetColor(hard ? Color::White : Color::FromBytes(20, 20, 20));
        }
        // The second child is shown on hard levels only. The count is checked because a parent
        // with a single child has no index 1.
        if (label->Parent()->ChildCount() >= 2) label->Parent()->Child(1).SetActive(hard);
    }
    PortSpriteBinding::Set(PortUIBinding::Node(root, "levelBgSprite", {"titou"}),
                           PortGameTheme::SpriteAddress("titou", hard ? "_2" : ""));
}

/// The task ends when the skin's background picture is there.
Task<> PortGameUI::ApplySkin() {
    BeachGameHUD::Apply(*this, session_, levelNumber);
    // Searched for only after the skin has been applied.
    const Node* node = GetNode().Find("BeachBackground");
    auto* background = node ? node->Get<BeachBackground>() : nullptr;
    if (!background) Fail("The level screen has no BeachBackground.");
    // Hands the background's own task to the caller, so StartUp waits for the picture before it
    // lifts the overlay.
    return background->Ready();
}

}  // namespace velmoria
