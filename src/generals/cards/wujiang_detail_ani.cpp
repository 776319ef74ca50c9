/*
 * Animates a general's model: table rows give the action names, and a routine idles on the first
 * action and now and then breaks into the others. DoAni reaches the model only through
 * DetailAnimator and ends once it is no longer shown. An action's id is its place in the list, and
 * empty cells are dropped, so later actions move up.
 */
#include "generals/cards/wujiang_detail_ani.h"

#include "battle/units/animation_behaviour.h"
#include "core/anim/time_source.h"
#include "engine/game_object.h"
#include "engine/physics/collider.h"
#include "gamedata/tables/res_table_container.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "ui/picking/zev_spin_with_mouse.h"

#include <charconv>

namespace zev
{
namespace
{
// Holds handles, not pointers: once the model is destroyed the calls do nothing, and Shown and
// FirstPass turn false, which releases DoAni's waits and ends its loop.
class ModelAnimator final : public DetailAnimator
{
public:
    explicit ModelAnimator(GameObject& model) : object(model), animation(AnimationBehaviour::Decorate(model)) {}
    [[nodiscard]] bool Shown() const override
    {
        const GameObject* model = object.Get();
        return model && animation && model->activeInHierarchy();
    }
    void Bind(int32_t id, const Text& fullName) override
    {
        if (AnimationBehaviour* a = animation.Get())
            a->BindAni(id, fullName.view(), 0.1f);
    }
    void Play(int32_t id, bool randomStart, bool fade) override
    {
        if (AnimationBehaviour* a = animation.Get())
            a->Play(id, randomStart, fade);
    }
    void PlayOnce(int32_t id, std::function<void()> onFinish) override
    {
        if (AnimationBehaviour* a = animation.Get())
            a->PlayAnimationOnce(id, nullptr, nullptr, std::move(onFinish), true, 1.0f);
    }
    [[nodiscard]] bool FirstPass() const override
    {
        const AnimationBehaviour* a = animation.Get();
        return a && a->bPlaying();
    }

private:
    Handle<GameObject> object;
    Handle<AnimationBehaviour> animation;
};
} // namespace

std::shared_ptr<DetailAnimator> AnimatorOf(GameObject& model)
{
    return std::make_shared<ModelAnimator>(model);
}

StartAniRow::StartAniRow(const Text& wuJiangName)
{
    if (const Ref<IResTable> startAni = ResTableContainer::GetTable(Text("startAni")))
        row = startAni->GetRowAll(wuJiangName);
}

Text StartAniRow::Cell(std::size_t i) const
{
    return row && i < row.Count() ? row[i] : Text("");
}

int32_t StartAniRow::HandType() const
{
    int32_t handType = 0;
    const std::string hand = Cell(1).str();
    // from_chars leaves the 0 in place when no number can be read, as for "R" or an empty cell.
    // Leading digits are enough, so "2x" would read 2.
    std::from_chars(hand.data(), hand.data() + hand.size(), handType);
    return handType;
}

List<Text> StartAniRow::Actions() const
{
    List<Text> actions = List<Text>::New();
    for (std::size_t i = 4; i <= 6; ++i)
        if (!Cell(i).IsNullOrEmpty())
            actions.Add(Cell(i));
    return actions;
}

List<Text> DetailActions(const Text& wuJiangName)
{
    List<Text> actions = List<Text>::New();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("mainAni"));
    if (!table)
        return actions;
    const List<Text> row = table->GetRowAll(wuJiangName);
    // If cell 10 is empty, cell 11 becomes action 1.
    for (const std::size_t i : {std::size_t{0}, std::size_t{10}, std::size_t{11}})
        if (row && i < row.Count() && !row[i].IsNullOrEmpty())
            actions.Add(row[i]);
    return actions;
}

Routine DoAni(std::shared_ptr<DetailAnimator> animator, List<Text> actions, IdleBreaks breaks)
{
    if (!animator || !actions || actions.Count() == 0)
        co_return;
    const auto count = static_cast<int32_t>(actions.Count());
    for (int32_t i = 0; i < count; ++i)
        animator->Bind(i, ResTableFullNameWrapper::AjustActionFullName(actions[static_cast<std::size_t>(i)]));
    // Shared with the finish callback of action 1, which may run after a frame of this routine.
    auto last = std::make_shared<int32_t>(0);
    // From here last steers the loop: 0 idling, 1 action 1 running, 2 action 1 finished with
    // action 2 due.
    animator->Play(0, true, false);
    // The callback goes to the model's animation and may outlive the routine, so it must not keep
    // the animator alive.
    std::weak_ptr<DetailAnimator> weak = animator;
    auto onActionOne = [weak, last, count]
    {
        const auto a = weak.lock();
        if (!a || !a->Shown())
            return;
        if (count == 2)
        {
            *last = 0;
            a->Play(0, false, true);
        }
        else
            *last = 2;
    };
    auto firstPass = [animator] { return animator->Shown() && animator->FirstPass(); };
    while (animator->Shown())
    {
        if (*last == 0 && count > 1)
        {
            co_await (breaks.realTime ? WaitRealSeconds(3) : WaitSeconds(3));
            // The draw waits for the longer of the two: a 5 s clip on its first pass delays it to
            // 5 s.
            co_await WaitWhile(firstPass);
            // By default 0 and 1 out of 0 to 6 hit. The model may have been hidden during the
            // waits, so it is checked again.
            if (CurrentGeneralRandom().Range(0, breaks.draws) < breaks.hits && animator->Shown())
            {
                *last = 1;
                // last is set before the call, so a callback that runs at once is not overwritten.
                animator->PlayOnce(1, onActionOne);
            }
        }
        else if (*last == 2)
        {
            animator->Play(2, false, true);
            co_await NextFrame();
            co_await WaitWhile(firstPass);
            *last = 0;
            animator->Play(0, false, true);
        }
        else
            co_await NextFrame();
    }
}

void MakeTurnable(GameObject& model)
{
    if (!model.GetComponent<ZevSpinWithMouse>())
        model.AddComponent<ZevSpinWithMouse>();
    CapsuleCollider& capsule = model.GetComponent<CapsuleCollider>() ? *model.GetComponent<CapsuleCollider>()
                                                                     : model.AddComponent<CapsuleCollider>();
    // Centred at 0.9, an upright capsule of height 2 reaches from -0.1 to 1.9.
    capsule.height = 2;
    capsule.center = Vector3{0, 0.9f, 0};
}
} // namespace zev
