#pragma once

namespace zev
{
/// What the window base needs of a self tween: it collects the tweens of its window when it wakes,
/// disables the active ones, and plays them forward from ShowUI. Self tweens derive from it.
class SelfTweenPlayer
{
public:
    virtual ~SelfTweenPlayer() = default;
    virtual void Play(bool forward) = 0;
};
} // namespace zev
