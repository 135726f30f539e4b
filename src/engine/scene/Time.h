// The game's clocks, in seconds. Game time is scaled; unscaled time is not. Both stand still within
// a frame, and neither counts more than a third of a second for one. Real time runs on,
// except in the background: a wait must not run out while the game can do nothing about it.
#pragma once

#include <cstdint>

namespace velmoria::Time {

double Now();
/// The game time that has passed since an earlier `Now`.
float Since(double moment);
double UnscaledNow();
/// Since the application started, less its time in the background.
double Real();

float Delta();
float UnscaledDelta();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// The window shows no more frames a second than this, and goes on when it loses the focus.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// For the engine, when the application goes to the background or comes back.
void SetPaused(bool paused);
/// For the engine, at the start of a frame.
void BeginFrame();

}  // namespace velmoria::Time
