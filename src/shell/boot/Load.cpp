/*
 * Carries the boot scene along one path: `Awake` puts up the cover and creates the managers,
 * `Start` opens the save and settles the account, and `StartLoad` launches the coroutine that
 * preloads and changes the scene. Three flags steer it. `loginInProgress` and `loadingStarted`
 * keep taps and login answers from starting work twice, and `accountReady` lets a retry skip the
 * login.
 */
#include "shell/boot/Load.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/host/Host.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "framework/assets/AddressableLoader.h"
#include "framework/core/DataMgr.h"
#include "framework/core/EventMgr.h"
#include "framework/core/IScheduler.h"
#include "framework/core/QueueUtils.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdsMgr.h"
#include "framework/text/LocalizationUtils.h"
#include "framework/ui/IButton.h"
#include "framework/ui/UIMgr.h"
#include "shell/overlay/PortLoading.h"
#include "shell/skin/BeachLoadingView.h"

namespace velmoria {
namespace {

constexpr int FramesPerSecond = 60;

// Climbs to the topmost ancestor and marks that one instead of the node itself. A null node is
// passed over.
void KeepAcrossScenes(Node* node) {
    while (node && node->Parent()) node = node->Parent();
    if (node) node->survivesSceneLoad = true;
}

}  // namespace

void Load::ReadFields(Fields& fields) {
    fields.Read("uiRoot", uiRoot);
    fields.Read("eventSystem", eventSystem);
    fields.Read("UILoading", UILoading);
    fields.Read("btnload", btnload);
    fields.Read("loadNode", loadNode);
}

void Load::Awake() {
    // Hands over the scene's own node, because the cover otherwise looks its root up through the
    // UI manager.
    PortLoading::ShowBootstrapLoading(UILoading.Get());
    Time::SetTargetFrameRate(FramesPerSecond);
    LocalizationUtils::Init();

    IScheduler::Create();
    EventMgr::Create();
    DataMgr::Create();
    AdsMgr& ads = AdsMgr::Create();
    UserCacheMgr::Create();
    ads.InitSdk();
    AddressableLoader::Create();

    for (Node* node : {&GetNode(), uiRoot.Get(), eventSystem.Get()}) KeepAcrossScenes(node);
}

void Load::Start() {
    loadingView = UILoading->GetInChildren<BeachLoadingView>();
    UserCacheMgr::Create().InitSaveLocalData();
    btnload->AddEvent({*this, [this](Node&) { Login(); }});
    ShowLoading("正在读取存档...");

    if (!Host::Current().IsAndroid()) {
        // Set here too, so that after a failed start a tap on the button goes through `Login`
        // straight to `StartLoad`.
        accountReady = true;
        return StartLoad();
    }
    loginInProgress = true;
    ShowLoading("正在检查账号并加载云存档...");
    AdsMgr::Create().CheckLogin(TiedTo(*this, [this](bool ok) { OnLoginResult(ok); }));
}

void Load::ShowLoading(std::string message) {
    btnload->SetEnabled(false);
    btnload->GetNode().SetActive(false);
    loadNode->SetActive(true);
    if (loadingView) loadingView->SetLoadingState(true, std::move(message));
}

void Load::ShowLoginButton(std::string caption) {
    loadNode->SetActive(false);
    btnload->SetEnabled(true);
    btnload->GetNode().SetActive(true);
    if (Text* label = btnload->GetNode().GetInChildren<Text>()) label->SetText(std::move(caption));
}

void Load::Login() {
    if (loginInProgress || loadingStarted) return;
    if (accountReady) return StartLoad();
    loginInProgress = true;
    ShowLoading("正在登录并加载云存档...");
    AdsMgr::Create().Login(TiedTo(*this, [this](bool ok) { OnLoginResult(ok); }));
}

void Load::OnLoginResult(bool loggedIn) {
    // A late answer must not bring the button back over a load that is already running.
    if (loadingStarted) return;
    loginInProgress = false;
    accountReady = loggedIn;
    loggedIn ? StartLoad() : ShowLoginButton("登录并开始");
}

void Load::StartLoad() {
    // Tests and sets the flag in one step, so a second call returns before it can launch another
    // `RunLoading`.
    if (std::exchange(loadingStarted, true)) return;
    ShowLoading("正在准备沙滩...");
    RunLoading();
}

Task<> Load::RunLoading() {
    // Taken before the first wait, so the work itself counts towards the delay: after 1.5 s of
    // loading about 0.5 s is left to wait, after 3 s nothing.
    const double enterAt = Time::Real() + EnterDelaySeconds;
    try {
        co_await Assets::Start();
    } catch (const std::exception& error) {
        Log::Error("Velmoria Addressables initialization failed: {}", error.what());
        // While this flag is set, `Login` ignores taps, so it has to be cleared for the button to
        // work. `accountReady` is still true here, so the tap repeats the load without a new
        // login.
        loadingStarted = false;
        ShowLoginButton("重新加载");
        co_return;
    }
    ShowLoading("正在准备沙画...");
    co_await Preload();
    co_await Until([enterAt] { return Time::Real() >= enterAt; });
    co_await LoadScene("Main");
}

Task<> Load::Preload() {
    bool startupReady = false;
    QueueUtils queue("Loading");
    queue.Eenqueue([](QueueUtils::Done done) { DataMgr::Create().preload(std::move(done)); });
    queue.Eenqueue([views = Ref(GetNode().Get<UIMgr>())](QueueUtils::Done done) {
        views->Preload(UIID::PanelHome, std::move(done));
    });
    queue.callback = [&startupReady] { startupReady = true; };
    queue.asynRun(true);
    // Keeps the coroutine's frame alive until the callback has run. The queue and the flag that
    // the callback writes to both live in that frame.
    co_await Until([&startupReady] { return startupReady; });
}

}  // namespace velmoria
