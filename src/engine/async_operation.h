#pragma once

namespace zev
{
/// Work that finishes in a later frame (an HTTP exchange, an asset, pack or scene load). Routines
/// await it; an Engine that tracks it polls it in the async-completions phase until it is done.
class AsyncOperation
{
public:
    virtual ~AsyncOperation() = default;

    [[nodiscard]] bool isDone() const { return done; }
    /// 0..1; 1 once done.
    [[nodiscard]] float progress() const { return done ? 1.0f : progressValue; }
    void SetProgress(float value) { progressValue = value < 0 ? 0 : (value > 1 ? 1 : value); }
    void Complete() { done = true; }

    /// Called once per frame, in the async-completions phase, while tracked and not done.
    virtual void Poll() {}

private:
    bool done = false;
    float progressValue = 0;
};
} // namespace zev
