#include "ui/effects/skeleton_replay.h"

#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"

#include <memory>
#include <utility>

namespace zev
{
SkeletonReplay& SkeletonReplay::For(SkeletonPlayer& player)
{
    GameObject& object = player.gameObject();
    if (auto* replay = object.GetComponent<SkeletonReplay>())
        return *replay;
    return object.AddComponent<SkeletonReplay>();
}

SkeletonPlayer* SkeletonReplay::player() const
{
    if (skeleton)
        return skeleton.Get();
    return gameObject().GetComponent<SkeletonPlayer>();
}

void SkeletonReplay::Awake()
{
    if (auto* found = gameObject().GetComponent<SkeletonPlayer>())
        skeleton = Handle<SkeletonPlayer>(*found);
}

void SkeletonReplay::playAnimation(bool loop, const std::string& animationName, std::function<void()> onFinished,
                                   int32_t trackIndex)
{
    (void)trackIndex;
    SkeletonPlayer* target = player();
    if (!target)
        return;
    target->ResetToSetupPose();
    target->ClearTracks();
    target->loop = loop;
    if (animationName.empty())
    {
        if (!target->animationName.empty())
            target->Play(0, target->animationName, loop);
    }
    else
    {
        if (animationName == target->animationName)
            target->Play(0, animationName, loop);
        target->SetAnimationName(animationName);
    }
    // No completed animation has an empty name: such a callback could never run, so none waits.
    if (!onFinished || loop || animationName.empty())
        return;
    completeAnimName = animationName;
    // Each handler compares with the name wanted at the moment of completion (a later play moves
    // it), runs its callback once and then leaves, so replays leave no handlers behind.
    auto id = std::make_shared<int32_t>(0);
    const Handle<SkeletonPlayer> owner(*target);
    *id = target->AddHandler(
        SkeletonPlayer::Event::Complete,
        WhileAlive(*this,
                   [this, owner, id, callback = std::move(onFinished)](const SkeletonTrackEntry& entry)
                   {
                       if (entry.animationName != completeAnimName)
                           return;
                       const auto run = callback;
                       if (SkeletonPlayer* p = owner.Get())
                           p->RemoveHandler(*id); // destroys this closure: run is a copy
                       run();
                   }));
}

void SkeletonReplay::reload()
{
    SkeletonPlayer* target = player();
    if (!target)
        return;
    if (target->skeletonData)
        target->ClearState();
    target->Initialize(true);
}

ZEV_REGISTER_TYPE(SkeletonReplay).Property("completeAnimName", &SkeletonReplay::completeAnimName);
} // namespace zev
