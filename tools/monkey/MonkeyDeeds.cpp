// What the monkey does. Any frame may end in a restart, so a deed keeps nothing of the scene.
#include "engine/host/Screen.h"
#include "levels/players/CarefulPlayer.h"
#include "monkey/Chance.h"
#include "monkey/Monkey.h"
#include "shell/flow/PortUIFlow.h"
#include "support/game/LevelPlayer.h"

namespace velmoria {
namespace {

using Phase = PointerInput::Phase;

constexpr IVec2 Screens[] = {{750, 1334},  {405, 720},  {1080, 2400},
                             {1536, 2048}, {1280, 720}, {200, 900}};
constexpr int NotchHeight = 90;
// The 64-bit type matters: 400 days are 34,560,000,000 ms, more than 32 bits can hold.
constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t Day = 24 * 60 * Minute;
constexpr std::int64_t ClockJumps[] = {Minute, 31 * Minute, Day, 8 * Day, 400 * Day};

}  // namespace

void Monkey::TouchAControl() {
    const std::optional<Control> control = controls_.Choose();
    if (!control) return;
    // Noted before the touch, because the frames played during it may already end in a complaint,
    // whose list of deeds should include this one. The control carries a copied name and point,
    // not a node, so it outlives a restart.
    Note(fmt::format("touch {}", control->name));
    control->isDragged ? DragFrom(control->point) : TapAt(control->point);
}

void Monkey::TapAnyBucket() {
    if (!Level() || IsAnyPopupOpen()) return TouchAControl();
    const LevelPlayer player(*this);
    SandGameSession::BucketList buckets = player.Session().AllBuckets();
    // Two times in three only the buckets in row 0 stay in the draw; otherwise those further back
    // may be picked too.
    if (!OneIn(random_, 3)) std::erase_if(buckets, [](auto* bucket) { return bucket->Row > 0; });
    // Pick needs at least one item.
    if (buckets.empty()) return;
    const Vec2 point = player.PointOf(*Pick(random_, buckets));
    Note(fmt::format("tap the bucket at {:.0f}, {:.0f}", point.x, point.y));
    TapAt(point);
}

void Monkey::MakeACarefulMove() {
    const LevelPlayer player(*this);
    // Null means that waiting is better. Nothing is tapped then, and PlayALevel asks again after
    // its next wait.
    if (const SandBucket* bucket = ChooseCarefulTap(player.Session())) {
        TapAt(player.PointOf(*bucket));
    }
}

// Some taps are over within one frame, and some come twice.
void Monkey::TapAt(Vec2 point) {
    for (int taps = OneIn(random_, 8) ? 2 : 1; taps > 0; --taps) {
        Send(Phase::Down, 0, point);
        Wait(random_.Next(3));
        Send(Phase::Up, 0, point);
        Wait(random_.Next(2));
    }
}

// The moves are spread evenly and the last one lands on the end point: with 4 steps they fall at
// 1/4, 1/2, 3/4 and 1 of the way. One drag in ten is cancelled rather than released.
void Monkey::DragFrom(Vec2 point) {
    const Vec2 end = AnyPoint();
    const int steps = random_.Next(1, 12);
    Send(Phase::Down, 0, point);
    for (int step = 1; step <= steps; ++step) {
        Wait(1);
        Send(Phase::Move, 0,
             Lerp(point, end, static_cast<float>(step) / static_cast<float>(steps)));
    }
    Send(OneIn(random_, 10) ? Phase::Cancel : Phase::Up, 0, end);
}

// The mouse and a second finger stay down while other deeds go on.
void Monkey::Fumble() {
    // Pointer 0 is left to TapAt and DragFrom, so a finger held here does not get mixed up with
    // their touches.
    const int pointer = OneIn(random_, 2) ? PointerInput::Mouse : 1;
    Note(fmt::format("fumble with pointer {}", pointer));
    switch (random_.Next(6)) {
        case 0: return TapAt(AnyPoint());
        case 1: return DragFrom(AnyPoint());
        case 2: return engine->Send(WheelInput{AnyPoint(), {0, random_.Range(-9, 9)}});
        case 3: return Send(Phase::Move, pointer, AnyPoint());
        default: break;
    }
    // Rolls 4 and 5 arrive here and toggle the pointer. If it is held, it is taken out of the map
    // and released where it went down; otherwise it is pressed on a control and that point is
    // remembered for the release.
    if (const auto held = heldPointers_.extract(pointer)) {
        Send(Phase::Up, pointer, held.mapped());
    } else if (const std::optional<Control> control = controls_.Choose()) {
        Note(fmt::format("hold {}", control->name));
        Send(Phase::Down, pointer, heldPointers_[pointer] = control->point);
    }
}

void Monkey::LetGo() {
    // The map is emptied by the same step that hands over its pointers, so a second call sends
    // nothing.
    for (const auto& [pointer, point] : std::exchange(heldPointers_, {})) {
        Send(Phase::Up, pointer, point);
    }
}

void Monkey::Resize() {
    screenSize = Pick(random_, Screens);
    topInset = OneIn(random_, 3) ? NotchHeight : 0;
    bottomInset = topInset / 2;
    Note(fmt::format("resize to {} x {}, notch {}", screenSize.x, screenSize.y, topInset));
    // A window that is being dragged into shape can be next to nothing for a moment.
    if (OneIn(random_, 4)) {
        // The tiny size lasts for two frames, after which the size chosen above is set.
        Screen::SetSize(random_.Next(1, 40), random_.Next(1, 40));
        Wait(2);
    }
    Screen::SetSize(screenSize.x, screenSize.y);
    Screen::SetInsets(topInset, bottomInset);
}

void Monkey::LeaveForAWhile() {
    const int seconds = Pick(random_, std::array{1, 20, 4000});
    Note(fmt::format("leave for {} s", seconds));
    engine->SetPaused(true);
    // The host's time moves on while the engine is paused and no frame is run, so the game meets
    // the whole gap at once on its return.
    host.Advance(seconds);
    engine->SetPaused(false);
}

void Monkey::JumpTheClock() {
    // One jump in three goes backwards, so 31 minutes may become -31.
    const std::int64_t jump = Pick(random_, ClockJumps) * (OneIn(random_, 3) ? -1 : 1);
    Note(fmt::format("move the clock by {} min", jump / Minute));
    host.SetUtcMilliseconds(host.UtcMilliseconds() + jump);
    if (OneIn(random_, 4)) host.utcOffsetSeconds = random_.Next(-12, 15) * 3600;
}

void Monkey::Stutter() {
    // Frames of 0 s let the game run without its time moving, and those of 0.5 s make it leap. The
    // usual length is put back afterwards.
    const double usual = std::exchange(frameSeconds, Pick(random_, std::array{0.0, 0.1, 0.5}));
    Note(fmt::format("frames of {} s", frameSeconds));
    Wait(random_.Next(1, 8));
    frameSeconds = usual;
}

// No button leads there.
void Monkey::OpenTheSubGame() {
    if (!IsAtHome()) return;
    Note("open the sub-game's entry");
    PortUIFlow::ShowPopup(UIID::PanelSubGameEntry);
}

Vec2 Monkey::AnyPoint() {
    // Scaled by the current screen size, so the point fits whatever Resize has set.
    return Screen::Size() * Vec2{random_.NextFloat(), random_.NextFloat()};
}

void Monkey::Send(Phase phase, int pointer, Vec2 point) {
    engine->Send(PointerInput{phase, pointer, point});
}

}  // namespace velmoria
