#pragma once

#include "core/list.h"
#include "core/text.h"
#include "engine/routine.h"

#include <functional>
#include <memory>

namespace zev
{
class GameObject;

/// What the detail window's idle routine needs of a model's animations; the model's own animation
/// behaviour answers it, tests give a stand-in.
class DetailAnimator
{
public:
    virtual ~DetailAnimator() = default;
    /// Whether the model is still there and shown in the hierarchy.
    [[nodiscard]] virtual bool Shown() const = 0;
    virtual void Bind(int32_t id, const Text& fullName) = 0;
    virtual void Play(int32_t id, bool randomStart, bool fade) = 0;
    /// Plays once, with fade, at speed 1; onFinish when it has played through.
    virtual void PlayOnce(int32_t id, std::function<void()> onFinish) = 0;
    /// The current clip is still in its first pass (no clip, or a normalised time below 1).
    [[nodiscard]] virtual bool FirstPass() const = 0;
};

/// The animator of a loaded model (its animation behaviour, added when missing).
[[nodiscard]] std::shared_ptr<DetailAnimator> AnimatorOf(GameObject& model);

/// The non-empty cells 0, 10 and 11 of the general's "mainAni" row (a short row gives those it has).
[[nodiscard]] List<Text> DetailActions(const Text& wuJiangName);

/// The model's idle and show animations: idles on action 0 and, after each 3 s of idling, plays action 1
/// (and then 2, with three actions) with a 2 in 7 chance, drawn from the platform's generator. Ends when
/// the model is gone or hidden. Real time.
Routine DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions);

/// Makes the model turn with drags and gives it the capsule the window's camera hits.
void MakeTurnable(GameObject& model);
} // namespace zev
