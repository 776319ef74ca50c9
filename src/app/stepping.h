#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace zev
{
class Engine;

/// Steps frames until done holds, at most maxFrames; the frames stepped. done is asked before the first frame.
/// Frames in which nothing is due are passed without running (Engine::SkipIdleFrames) and counted as stepped.
/// Before each frame it blocks, up to the reply bound of real time, while an exchange with a real peer that the
/// game waits on (an HTTP request, a chat bridge connect or request) has no answer to hand the frame, so that
/// the frames a step takes do not hang on how fast the machine runs. Past the bound it stops stepping and keeps
/// what it waited for (TakeStalledExchange).
int32_t StepUntil(Engine& engine, const std::function<bool()>& done, int32_t maxFrames);

/// What a StepUntil since the last call stopped on past the reply bound ("" when none), forgotten once read.
[[nodiscard]] std::string TakeStalledExchange();
/// The longest real wait for one answer, in milliseconds (10 s unless a test sets it); returns the former bound.
int32_t SetReplyBound(int32_t milliseconds);
} // namespace zev
