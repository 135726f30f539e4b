// Starts the game from the boot scene: creates the managers, reads the save, passes the login on
// Android, starts the asset system, preloads, and moves on to the scene "Main".
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Node.h"

namespace velmoria {

class BaseButton;
class BeachLoadingView;

class Load : public Component {
public:
    /// The least real time from the start of the asset system to the scene "Main".
    static constexpr double EnterDelaySeconds = 2;

    void ReadFields(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowLoading(std::string message);
    void ShowLoginButton(std::string caption);

    /// The button's action: logs in, or tries a failed start again.
    void Login();
    void OnLoginResult(bool loggedIn);
    void StartLoad();
    Task<> RunLoading();
    Task<> Preload();

    Ref<Node> uiRoot;
    Ref<Node> eventSystem;
    Ref<Node> UILoading;
    Ref<BaseButton> btnload;
    Ref<Node> loadNode;
    Ref<BeachLoadingView> loadingView;

    bool loginInProgress = false;
    bool accountReady = false;
    /// Stays set while, and after, the scene "Main" is entered.
    bool loadingStarted = false;
};

}  // namespace velmoria
