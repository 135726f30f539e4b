// Plays the whole game at random: it taps, drags, resizes, pauses, jumps the clock and restarts,
// and in between plays well enough to get somewhere. The same seed gives the same run.
//
// It throws at the first error in the log, at a level that stands still, at a count that keeps
// growing, and when it finds no way on from where it is.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>

#include "monkey/ControlFinder.h"
#include "monkey/UnreliablePhone.h"
#include "support/game/GameHarness.h"

namespace velmoria {

class PortGameUI;

class Monkey : public GameHarness {
public:
    Monkey(std::uint64_t seed, bool android);

    /// Plays at least that many frames, and quits the game.
    void Run(std::int64_t frames);

    struct Tally {
        std::int64_t frames = 0;
        int launches = 0;
        int victories = 0;
        std::set<UIID> views;
    } tally;

private:
    // Monkey.cpp
    void Restart();
    void Romp();
    void PlayALevel();
    void FindTheWayOn();
    void Wait(int frames);
    void Note(std::string_view deed);

    // MonkeyDeeds.cpp
    void TouchAControl();
    void TapAnyBucket();
    void MakeACarefulMove();
    void TapAt(Vec2 point);
    void DragFrom(Vec2 point);
    void Fumble();
    void LetGo();
    void Resize();
    void LeaveForAWhile();
    void JumpTheClock();
    void Stutter();
    void OpenTheSubGame();
    Vec2 AnyPoint();
    void Send(PointerInput::Phase phase, int pointer, Vec2 point);

    // MonkeyChecks.cpp
    void CheckFrame();
    void CheckQuit();
    void CheckLog();
    void CheckThatTheLevelRuns();
    void TakeCensus();
    /// Null unless a level has been revealed.
    PortGameUI* Level() const;
    bool IsAnyPopupOpen() const;
    bool IsAtHome() const;
    [[noreturn]] void Complain(std::string_view fault) const;

    /// The highest that a count has been at home in this launch, and how often it was outdone.
    struct Record {
        std::size_t highest = 0;
        int timesBroken = 0;
    };

    Random random_;
    ControlFinder controls_{random_};
    UnreliablePhone phone_{host, random_};
    bool phoneBehaves_ = false;
    std::map<int, Vec2> heldPointers_;
    std::deque<std::string> lastDeeds_;
    std::map<std::string, Record> records_;
    double levelLastRan_ = 0;
    bool victoryShown_ = false;
};

}  // namespace velmoria
