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

/// A general's "startAni" row, its cells counted after the name (the table's row without its key): 0 the job,
/// 1 the hand type, 2 and 3 the model's parts, 4 to 6 the show actions.
class StartAniRow
{
public:
    explicit StartAniRow(const Text& wuJiangName);
    /// Empty past the row's end, or without a row.
    [[nodiscard]] Text Cell(std::size_t i) const;
    /// Cell 1 as a number; 0 when it is not one.
    [[nodiscard]] int32_t HandType() const;
    /// The non-empty cells 4 to 6, in order.
    [[nodiscard]] List<Text> Actions() const;

private:
    List<Text> row;
};

/// The non-empty cells 0, 10 and 11 of the general's "mainAni" row (a short row gives those it has).
[[nodiscard]] List<Text> DetailActions(const Text& wuJiangName);

/// How often a model's idle is broken by its show actions: after each 3 s of idling, a draw of
/// Range(0, draws) from the platform's generator below hits plays them.
struct IdleBreaks
{
    bool realTime = true; ///< the 3 s in real time, else in game time
    int32_t draws = 7;
    int32_t hits = 2;
};

/// The model's idle and show animations: binds action i to id i, idles on action 0 and, once the clip has
/// run through, on a hit of breaks plays action 1 once (and then 2, with three actions) before idling
/// again. Ends when the model is gone or hidden. The detail window's rhythm (2 in 7, real time) by default.
Routine DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions, IdleBreaks breaks = {});

/// Makes the model turn with drags and gives it the capsule the window's camera hits.
void MakeTurnable(GameObject& model);
} // namespace zev
