// Reads the level's row, and builds the board and the slots on the template.
#include <stdexcept>

#include <fmt/format.h>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/core/PortGMState.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/ui/UIMgr.h"
#include "puzzle/data/SandJson.h"
#include "shell/binding/PortUIBinding.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/Sounds.h"
#include "shell/skin/BeachSafeAreaOffset.h"
#include "subgame/view/PortDrizenDrag.h"
#include "subgame/view/PortDrizenUI.h"

namespace velmoria {
namespace {

constexpr const char* LevelTable = "game_drizen_enter/bundles/configs/levelDRIZENCfg.json";
constexpr int EvenRowId = 101;
constexpr int OddRowId = 102;
constexpr int DefaultTargetScore = 5000;

const Json& RowAfter(int victories, const Json& table) {
    // The two rows alternate: 0 victories give row 101, 1 gives 102, and 2 give 101 again.
    const int id = victories % 2 == 0 ? EvenRowId : OddRowId;
    const Json* row = PortConfig::Get(table, id);
    if (!row) throw std::runtime_error(fmt::format("The Drizen level {} is missing.", id));
    // The reference points into the table, which must outlive it.
    return *row;
}

std::vector<int> ColorIds(const Json& row) {
    std::vector<int> ids;
    for (const Json& element : row["color_type"].Items()) {
        const std::string text = SandJson::Text(element);
        const std::optional<int> id = ParseInt(text);
        // One bad id stops the whole start, so a level does not run with part of its colours.
        if (!id) throw std::runtime_error("A Drizen colour id is no integer: " + text);
        ids.push_back(*id);
    }
    return ids;
}

double DeathHeight(const Json& row) {
    // The default stands in for a missing height only; text that is there but is no number throws.
    const std::string text = PortConfig::Str(row, "high", "0.85");
    const std::optional<double> high = ParseDouble(text);
    if (!high) throw std::runtime_error("A Drizen level's height is no number: " + text);
    return *high;
}

}  // namespace

// Init does not wait for this task, so errors are caught and logged here. A throw before ready is
// set leaves the view idle, since Update, drags and buttons all check it through IsRunning.
Task<> PortDrizenUI::StartUp() {
    try {
        co_await PortConfig::Initialize();
        const Json table = co_await PortConfig::LoadJson(PortConfig::Raw + LevelTable);
        // The view may have closed during the loads. Building now would fill the textures that
        // BeforeClose has already released.
        if (closing) co_return;

        pass = User().GetSandRecord(VictoryRecord);
        const Json& row = RowAfter(pass, table);
        TargetScore = PortConfig::Int(row, "score", DefaultTargetScore);
        // The order matters: the simulation takes its grid size from the board, and the controls
        // need the simulation's death height and the target score.
        BuildBoard();
        BuildSimulation(row);
        for (int index = 0; index < ShapeCount; ++index) BuildSlot(index);
        BindControls();

        state = State::InGame;
        // Set once all parts exist, because from here on Update may tick the simulation.
        ready = true;
        RenderShapes();
        RenderBoard();
        RenderScore();
        PlayMusic("audios/bgm1.mp3");
        if (const Ref<Node> loading = UIMgr::Instance()->GetUILoading()) loading->SetActive(false);
    } catch (const std::exception&) {
        Log::Exception();
    }
}

void PortDrizenUI::BuildBoard() {
    boardRect = PortUIBinding::Node(GetNode(), "tetris");
    if (!boardRect) throw std::runtime_error("Original Drizen tetris node is missing.");
    board = MakeSurface(*boardRect, DrizenSimulation::Width, DrizenSimulation::Height);
    // The board takes no presses; the slots do, and BuildSlot turns theirs on.
    board->raycastTarget = false;
    boardTexture = board->GetTexture();
}

void PortDrizenUI::BuildSimulation(const Json& row) {
    Simulation = std::make_unique<DrizenSimulation>();
    // The width of one grain in board units: a board 400 wide with 80 columns gives 5. Drags,
    // drops and the shadow all convert through it.
    Simulation->GridSize = boardRect->rect.Width() / DrizenSimulation::Width;
    Simulation->Reset(ColorIds(row), DeathHeight(row));
    // The handlers can hold a plain this, because the view owns the simulation that calls them.
    Simulation->Died.Subscribe([this] { Revive(); });
    Simulation->Scored.Subscribe(std::bind_front(&PortDrizenUI::OnScore, this));
    Simulation->Landed.Subscribe([](int) { PlaySound("audios/xisha.mp3"); });
}

void PortDrizenUI::BuildSlot(int index) {
    Node* slot = PortUIBinding::Find(GetNode(), fmt::format("shape{}", index));
    if (!slot) {
        throw std::runtime_error(fmt::format("Original Drizen shape node is missing: {}", index));
    }
    // RenderShapes reads every slot's node and its drag component, so all slots must be built
    // before it runs.
    shapeRects[index] = slot;
    PortUIBinding::Active(slot->Parent(), "selectHint", false);
    shapes[index] = MakeSurface(*slot, SlotGrains, SlotGrains);
    shapes[index]->raycastTarget = true;
    slot->GetOrAdd<PortDrizenDrag>().Setup(*this, index);
}

void PortDrizenUI::BindControls() {
    Node& root = GetNode();
    PortUIBinding::Click(root, "refreshBtn", [this] { RequestShapeRefresh(); }, {"btNext"});
    PortUIBinding::Click(root, "settingBtn", [this] { Settings(); }, {"shez"});
    // Widened before adding one, so even the largest record cannot overflow. No victories yet
    // shows level 1.
    PortUIBinding::Text(root, "levelLabel", fmt::format("第{}关", std::int64_t{pass} + 1));
    PortUIBinding::Text(root, "targetScoreLabel", fmt::format("/{}", TargetScore));
    const PortGMState& switches = PortGMState::Current();
    PortUIBinding::Active(root, "gmPath", switches.Open && switches.Path);
    if (Node* header = root.Find("header")) BeachSafeAreaOffset::Add(*header, true);

    if (Node* line = DeathLine()) {
        Vec3 position = line->transform.LocalPosition();
        // Measured from the board's centre: at 0.85 on a board 600 high, the line sits 600 * 0.35
        // = 210 above it.
        position.y = boardRect->rect.Height() * (Simulation->DeathHeightPercent - 0.5f);
        line->transform.SetLocalPosition(position);
    }
    dropShadow =
        PortUIBinding::GetOrChild<Image>(PortUIBinding::Node(root, "dropShadow", {"drop_shadow"}));
    // Hidden until DragFeedback shows it for a held shape.
    if (dropShadow) dropShadow->SetEnabled(false);
    if (Node* rewards = PortUIBinding::Node(root, "rewards")) {
        // The labels stay off until FloatScore needs one, and each goes off again when its flight
        // ends.
        for (Text* label : rewards->GetAllInChildren<Text>()) label->SetEnabled(false);
    }
}

RawImage& PortDrizenUI::MakeSurface(Node& node, int width, int height) {
    RawImage& surface = *PortUIBinding::RawSurface(node);
    // Point filtering keeps the edges of the grains sharp when the small texture is stretched. The
    // list holds the textures until BeforeClose clears it.
    textures.push_back(std::make_shared<Texture>(width, height, TextureFilter::Point));
    surface.SetTexture(textures.back());
    // A surface's colour tints its texture, so white shows the grains in their true colours.
    surface.SetColor(Color::White);
    return surface;
}

}  // namespace velmoria
