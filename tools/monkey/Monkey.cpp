// The monkey's moods: it romps, plays a level in earnest, or looks for the way on.
#include "monkey/Monkey.h"

#include "engine/host/Application.h"
#include "engine/scene/Time.h"
#include "monkey/Chance.h"
#include "puzzle/model/SandGameSession.h"
#include "screens/level/PortGameUI.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/overlay/PortLoading.h"

namespace velmoria {
namespace {

constexpr int LevelsToStartAt = 64;  // a few more than there are
constexpr int FramesPerDrawing = 1000;
constexpr std::size_t DeedsRemembered = 25;
/// In seconds of game time. Both leave room for a slow belt and for every time-out of the game.
constexpr double PatienceInPlay = 120;
constexpr double PatienceForAWayOn = 300;

}  // namespace

Monkey::Monkey(std::uint64_t seed, bool android) : random_(seed) {
    host.isAndroid = android;
    host.seed = random_.NextBits();
}

void Monkey::Run(std::int64_t frames) {
    Restart();
    while (tally.frames < frames) {
        Romp();
        if (OneIn(random_, 3)) PlayALevel();
        if (OneIn(random_, 3)) FindTheWayOn();
        if (OneIn(random_, 12)) Restart();
    }
    FindTheWayOn();
    Quit();
    CheckQuit();
}

void Monkey::Restart() {
    Quit();
    CheckQuit();
    if (tally.launches == 0 || OneIn(random_, 2)) {
        SeedSave([this](UserRunData& save) {
            save.level = OneIn(random_, 6) ? random_.Next(1, 4) : 1 + random_.Next(LevelsToStartAt);
            save.sand.gold = random_.Next(2000);
            save.sand.stamina = random_.Next(6);
            Note(fmt::format("go to level {}", save.level));
        });
    }
    Note("launch");
    ++tally.launches;
    records_.clear();
    levelLastRan_ = 0;
    Launch();
}

void Monkey::Romp() {
    struct Deed {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr Deed Deeds[] = {
        {45, &Monkey::TouchAControl}, {25, &Monkey::TapAnyBucket},  {15, &Monkey::Fumble},
        {3, &Monkey::Resize},         {3, &Monkey::LeaveForAWhile}, {3, &Monkey::JumpTheClock},
        {3, &Monkey::Stutter},        {3, &Monkey::OpenTheSubGame},
    };
    // A hasty monkey gets between an animation and its end; a slow one lets things happen.
    const int longestPause = Pick(random_, std::array{2, 12, 40});
    for (int deeds = random_.Next(20, 150); deeds > 0; --deeds) {
        int roll = random_.Next(100);
        const Deed* deed = Deeds;
        while ((roll -= deed->weight) >= 0) ++deed;
        (this->*deed->act)();
        Wait(random_.Next(longestPause));
    }
}

void Monkey::PlayALevel() {
    Note("play in earnest");
    const Ref<PortGameUI> level = Level();
    const bool careful = !OneIn(random_, 3);
    int grainsTaken = -1;
    double lastProgress = Time::Now();
    while (level && level == Level() && !victoryShown_) {
        const int taken = level->Session()->Target.RemovedCount;
        if (std::exchange(grainsTaken, taken) != taken) lastProgress = Time::Now();
        const float idle = Time::Since(lastProgress);
        if (idle > PatienceInPlay) Complain("The level neither goes on nor ends");

        if (IsAnyPopupOpen() || (idle > 10 && OneIn(random_, 4))) {
            TouchAControl();
        } else if (careful && idle < 5) {
            MakeACarefulMove();
        } else {
            TapAnyBucket();
        }
        Wait(15);
    }
}

// With a phone that answers again, touches alone must lead home or into another level.
void Monkey::FindTheWayOn() {
    Note("look for the way on");
    phoneBehaves_ = true;
    phone_.Behave();
    LetGo();
    controls_.Forget();
    const int launch = tally.launches;
    const int generation = PortUIFlow::Generation();
    const double start = Time::Now();
    while (tally.launches == launch && !IsAtHome()) {
        if (Level() && PortUIFlow::Generation() != generation) break;
        if (Time::Since(start) > PatienceForAWayOn) Complain("There is no way on");
        // The tutorial and an aimed prop let nothing through but a tap on a bucket.
        OneIn(random_, 3) ? TapAnyBucket() : TouchAControl();
        Wait(30);
    }
    if (IsAtHome()) TakeCensus();
    phoneBehaves_ = false;
}

void Monkey::Wait(int frames) {
    for (; frames > 0; --frames) {
        if (host.isAndroid && !phoneBehaves_) phone_.Misbehave();
        RunFrame(OneIn(random_, FramesPerDrawing));
        ++tally.frames;
        CheckFrame();
        if (Application::IsQuitting()) Restart();
    }
}

void Monkey::Note(std::string_view deed) {
    lastDeeds_.push_back(fmt::format("{}: {}", tally.frames, deed));
    if (lastDeeds_.size() > DeedsRemembered) lastDeeds_.pop_front();
}

}  // namespace velmoria
