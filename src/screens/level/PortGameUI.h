// The view of one level, opened with [level number or 0 for the current one, generation]. It builds
// the level behind the loading overlay, is the only one to advance its session, and turns the
// player's buttons and the session's end states into props and popups.
#pragma once

#include <functional>
#include <memory>

#include "engine/assets/Template.h"
#include "framework/ui/BaseUI.h"
#include "puzzle/view/PropAim.h"

namespace velmoria {

class PortComboScoreController;
class SandBoardTexture;
class SandGameSession;
class SandWorldView;
enum class SandGameState;
struct LevelProp;
struct PortPopupArgs;
struct SandBucket;
struct SandLevelConfig;

class PortGameUI : public BaseUI {
public:
    void PrepareToOpen(const Args& list) override;
    void Init(const Args& list) override;
    void BeforeClose() override;

    /// Both are null until the start-up has made them.
    SandGameSession* Session() const { return session_.get(); }
    SandWorldView* WorldView() const { return worldView_.Get(); }
    /// Whether the level has been revealed and is running.
    bool IsReady() const { return ready; }

protected:
    void Update() override;

private:
    /// The first levels teach the game and have no props.
    static constexpr int TutorialLevels = 2;

    // PortGameUI.cpp
    /// Wraps an answer that comes later, so that it is dropped once the screen is closing or gone.
    template <class Callback>
    auto WhileOpen(Callback callback) {
        return TiedTo(*this, [this, callback = std::move(callback)](auto... answer) {
            if (!closing) callback(answer...);
        });
    }
    void Ask(UIID popup, PortPopupArgs args, std::function<void(bool)> answer);
    /// The level stands still until the popup has answered.
    void PauseAndAsk(UIID popup, PortPopupArgs args, std::function<void(bool)> answer);
    const SandLevelConfig& Level() const;
    /// In play, and behind no popup.
    bool IsRunning() const;
    bool HasProps() const { return levelNumber > TutorialLevels; }

    // PortGameUIStartUp.cpp
    Task<> StartUp(int requestedLevel, int generation);
    SandLevelConfig ReadLevelRow() const;
    void CreateSession(const SandLevelConfig& level, const Json& picture);
    void BindBoard();
    void BindWorld();
    void BindSession();
    void BindControls();
    void BindDeveloperControls();
    void ShowLevelLabel();
    Task<> ApplySkin();

    // PortGameUIIntro.cpp
    void Introduce();
    Task<> ShowDifficulty();
    void OpenGuide();
    void AnnounceNewElement();

    // PortGameUIDisplay.cpp
    void Refresh();
    void RefreshProgress();
    void RefreshKeys();
    void RefreshSlots();
    void RefreshStock(const LevelProp& prop);
    void UpdateSlotPosition();
    void RefreshGM();
    Node* KeyInventory() const;

    // PortGameUIHints.cpp
    void InitializePropHints();
    void HidePropHints();
    void TickPropHint();
    const LevelProp* PickHintedProp() const;
    void ShowPropHint(const LevelProp* hinted);
    Node* HintNode(const LevelProp& prop) const;

    // PortGameUIProps.cpp
    void RequestProp(const LevelProp& prop);
    void GrantProp(const LevelProp& prop, bool granted);
    static void ReturnProp(const LevelProp& prop);
    void BeginAiming(PropAim aim, const LevelProp* paidWith);
    void StopAimingWithoutTarget();
    bool HasAimTarget() const;
    void OnBucketClicked(SandBucket& bucket);
    Task<> ResumeAfterPropMove(const SandBucket* bucket);
    void SetPropSelection(PropAim aim);
    void RaiseTargetsAboveMask();
    void ShowAimingPrompt();

    // PortGameUIOutcome.cpp
    void UnlockSlot();
    void OpenSettings();
    void ConfirmLeaving();
    void FinishByVideo();
    void OnSelectedBucket();
    static void OnBucketFilled();
    void OnStateChanged(SandGameState state);
    void OfferRevive();
    void ShowVictory();
    void ShowFailure();
    void AskWhereNext(UIID popup, PortPopupArgs args, int levelIfAccepted);

    std::shared_ptr<SandGameSession> session_;
    Ref<SandWorldView> worldView_;
    Instance gameRoot;
    Instance difficulty;
    Ref<SandBoardTexture> boardView;
    Ref<PortComboScoreController> combo;
    /// The picture's frame, and where it returns to after a prop was aimed.
    Ref<Node> boardController;
    Ref<Node> boardOriginalParent;
    int boardOriginalSibling = 0;
    /// Closing cancels these, so none of their steps runs on a screen that is going.
    Task<> startUp_;
    Task<> difficultyLoad_;

    bool ready = false;
    bool closing = false;
    bool resultShown = false;
    /// A prop is being offered, or the bucket it took is still on its way.
    bool pendingProp = false;
    PropAim selectingProp = PropAim::None;
    /// What goes back to the stock if the aim finds no target. Null for a revive's free remove.
    const LevelProp* aimPaidWith_ = nullptr;

    int levelNumber = 0;
    int victoryGold = 0;
    double nextRefresh = 0;
    float hintClock = 0;
    float shownProgress = -1;
};

}  // namespace velmoria
