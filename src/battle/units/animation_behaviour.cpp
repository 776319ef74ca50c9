/*
 * Plays an object's animation clips by id. Binding stores entries in aniDict; a start makes one of
 * them the playing entry, picks its clip and sets fade, speed and time. The core Play counts its
 * calls in playingId, which the play-once coroutines compare to notice that another request took
 * over. LateUpdate moves a SeqLoop entry from clip to clip without counting. The kept fields cache
 * the answer for a loop asked for again, so KeepPlaying has to follow each change of the playing
 * entry or its clip.
 */
#include "battle/units/animation_behaviour.h"

#include "battle/stage/fx_manager.h"
#include "battle/stage/stage_assets.h"
#include "battle/units/battle_events.h"
#include "battle/units/battle_field.h"
#include "core/format.h"
#include "engine/anim/animation.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/game_object.h"
#include "engine/render/renderer.h"
#include "engine/transform.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace zev
{
namespace
{
FXManager* Effects()
{
    FXManager* fx = FXManager::instance();
    if (!fx)
        LogError("AnimationBehaviour: no FXManager, the effect does not play");
    return fx;
}

void SetIntensityOn(Transform& node, float value)
{
    if (Renderer* renderer = node.gameObject().GetComponent<Renderer>())
        renderer->material().floats["_LocalIntensity"] = value;
    // Walks a copy of the child list, so a change to the children during the recursion cannot
    // invalidate the loop.
    for (Transform* child : std::vector<Transform*>(node.children()))
        SetIntensityOn(*child, value);
}
} // namespace

AnimationBehaviour& AnimationBehaviour::Decorate(GameObject& obj)
{
    if (auto* existing = obj.GetComponent<AnimationBehaviour>())
        return *existing;
    return DecorateBehaviour::Decorate<AnimationBehaviour>(obj);
}

void AnimationBehaviour::BindAniAndFx(int32_t id, std::string_view aniFullName, float fadeLength,
                                      std::string_view fxFullName, std::string_view subFxName)
{
    if (auto found = aniDict.find(id); found != aniDict.end())
    {
        if (found->second->aniName == aniFullName && found->second->fxName == fxFullName)
            return;
        // Drops the map's reference alone. An entry that is playing lives on through playing until
        // another start or OnDisable lets go of it.
        aniDict.erase(found);
    }
    auto info = MakeRef<AniInfo>();
    if (!aniFullName.empty())
    {
        List<Text> names;
        info->type = ResTableFullNameWrapper::ParseActionFullName(Text(aniFullName), names);
        // Names without a clip are left out, so clips can be shorter than the cell, or empty. In
        // that case state stays null and a play request for the id starts nothing.
        for (const Text& name : names)
            if (auto state = ClipState(name.view()))
                info->clips.push_back(std::move(state));
    }
    info->id = id;
    info->aniName = std::string(aniFullName);
    info->state = info->clips.empty() ? nullptr : info->clips.front();
    info->fadeLength = fadeLength;
    info->fxName = std::string(fxFullName);
    info->subFxName = std::string(subFxName);
    aniDict[id] = std::move(info);
}

std::shared_ptr<AnimationState> AnimationBehaviour::ClipState(std::string_view clipName)
{
    Animation* anim = animation();
    if (!anim)
    {
        LogError("AnimationBehaviour of " + gameObject().name + ": no animation component for " +
                 std::string(clipName));
        return nullptr;
    }
    // The component is asked first, so a clip is fetched and added just once; entries that name
    // the same clip get the component's state for it.
    if (auto state = anim->SharedState(clipName))
        return state;
    auto clip = StageAssets::SharedAnimationClip(clipName);
    if (!clip)
        return nullptr;
    anim->AddClip(std::move(clip), clipName);
    return anim->SharedState(clipName);
}

bool AnimationBehaviour::HasAni(int32_t id) const
{
    auto found = aniDict.find(id);
    // Tests the bound name, not the clip: an entry whose clip was not found still answers true,
    // although its state is null.
    return found != aniDict.end() && !found->second->aniName.empty();
}

Ref<AnimationBehaviour::AniInfo> AnimationBehaviour::GetAniInfo(int32_t id) const
{
    auto found = aniDict.find(id);
    return found == aniDict.end() ? nullptr : found->second;
}

const std::string* AnimationBehaviour::GetFxName(int32_t id) const
{
    auto found = aniDict.find(id);
    // The pointer reaches into the entry. Binding the id to another clip or effect replaces that
    // entry, so do not hold the pointer across a bind.
    return found == aniDict.end() ? nullptr : &found->second->fxName;
}

AnimationState* AnimationBehaviour::GetAniState(int32_t id) const
{
    auto found = aniDict.find(id);
    if (found == aniDict.end())
    {
        LogWarning("no fx of id " + std::to_string(id));
        return nullptr;
    }
    return found->second->state.get();
}

bool AnimationBehaviour::bPlaying() const
{
    return !playing || !playing->state || playing->state->normalizedTime() < 1.0f;
}

std::string AnimationBehaviour::GetPlayingState() const
{
    if (!playing || !playing->state)
        return "Nothing Playing";
    const AnimationState& s = *playing->state;
    return Format(
        "aniName {0}, wrapMode {1}, nowTime {2}, nowNormalizedTime {3}, length {4}, speed {5}",
        {playing->aniName, std::string(WrapModeName(s.wrapMode())), s.time(), s.normalizedTime(), s.length(), s.speed()});
}

void AnimationBehaviour::PrintAniDict() const
{
    LogInfo("----------PrintAniDict----------");
    for (const auto& [id, info] : aniDict)
        LogInfo(
            Format("({0}, {1}, {2})", {id, info->aniName, info->state ? info->state->name() : std::string("null")}));
    LogInfo("----------EndAniDict----------");
}

AnimationBehaviour::AnimationBehaviour()
{
    // Nothing plays yet; Play signs up for the late step when a SeqLoop entry starts.
    WantLateUpdate(false);
}

// The kept answer holds while the id, the playing entry and the count of wrap mode changes are the
// same. Comparing the entry matters because playing is public and can be set without KeepPlaying.
// Returning here leaves playingId alone, so a play-once run waiting on this loop goes on.
void AnimationBehaviour::Play(int32_t id, bool randomStart, bool fade)
{
    // Most calls ask again for the loop that plays: that answer saves no registers and builds no reference.
    if (keptLoops && keptId == id && keptFor == playing.get() && keptFor &&
        keptModes == AnimationState::ModeChanges())
        return;
    PlayNotKept(id, randomStart, fade);
}

void AnimationBehaviour::PlayNotKept(int32_t id, bool randomStart, bool fade)
{
    if (playing && playing->id == id && playing->state)
    {
        if (playing->state->wrapMode() == WrapMode::Loop)
        {
            KeepPlaying(); // a mode set elsewhere made the kept answer stale
            return;
        }
        // Goes on to the core Play on purpose of the count: that call rewinds the clip again and
        // returns, but has raised playingId first, which ends a play-once run waiting on the clip.
        if (playing->state->wrapMode() == WrapMode::ClampForever)
            playing->state->SetTime(0.0f);
    }
    auto info = GetAniInfo(id);
    if (!info || !info->state)
        return;
    Play(info, randomStart, fade, 1.0f);
}

void AnimationBehaviour::Play(const Ref<AniInfo>& info, bool randomStart, bool fade, float speedFactor)
{
    // Counted before any check, so a request that reaches this point ends a running play-once even
    // if it starts nothing new.
    ++playingId;
    if (!info || !info->state)
        return;
    // The same id again: a clamped clip is rewound and a loop is left running, both with the speed
    // they have, so fade, randomStart and speedFactor go unused. Other wrap modes fall through and
    // start afresh.
    if (playing && playing->id == info->id && playing->state)
    {
        if (playing->state->wrapMode() == WrapMode::ClampForever)
        {
            playing->state->SetTime(0.0f);
            return;
        }
        if (playing->state->wrapMode() == WrapMode::Loop)
            return;
    }
    playing = info;
    // Only a sequence hands over to its next clip; every other entry leaves the late step alone.
    WantLateUpdate(info->type == ActionType::SeqLoop);
    // Comes before KeepPlaying and before state is read below, because it may put another clip,
    // with another wrap mode, into the entry.
    ChooseClip(*info);
    KeepPlaying();
    if (info->type == ActionType::SeqLoop)
        fadeSeqLoop = fade;
    AnimationState& state = *info->state;
    if (Animation* anim = animation())
    {
        if (fade)
            anim->CrossFade(state.name(), CrossFadeSeconds);
        else
            anim->Play(state.name());
    }
    // With a factor of 1.5 the speed is 0.75, so a clip of 1.2 seconds takes 1.6. During a pause
    // the clip is started but stands still.
    state.SetSpeed(paused ? 0.0f : speedFactor * DEF_ANI_SPEED);
    // Looks only: the engine's own generator, never the battle's.
    const float start = randomStart ? Random::Global().value() * state.length() : 0.0f;
    // For a length of 2, a draw of 0.25 starts at 0.5. A draw of 1 would give 2, the very end, and
    // starts at 0 instead; so does a clip of length 0.
    state.SetTime(start < state.length() ? start : 0.0f);
}

void AnimationBehaviour::ChooseClip(AniInfo& info)
{
    const auto count = info.clips.size();
    if (count < 2)
        return;
    if (info.type == ActionType::SeqLoop)
    {
        // LateUpdate leaves state at whichever clip came last, so a new start has to go back to
        // the first.
        info.state = info.clips.front();
        return;
    }
    if (info.type != ActionType::Rand)
        return;
    const auto picked = static_cast<std::size_t>(clipDraw() * static_cast<float>(count));
    // With three clips a draw of 0.5 gives 1.5 and picks index 1; a draw of exactly 1 gives 3 and
    // is held at index 2.
    info.state = info.clips[std::min(picked, count - 1)];
}

float AnimationBehaviour::GlobalClipDraw()
{
    // Model windows only: what they show decides nothing.
    return Random::Global().value();
}

void AnimationBehaviour::PlayWithFx(int32_t id, bool randomStart, bool fade, float speedFactor)
{
    auto info = GetAniInfo(id);
    if (!info || !info->state)
    {
        LogError("no animation of id " + std::to_string(id));
        return;
    }
    Play(info, randomStart, fade, speedFactor);
    // The effect may ask its halt test after this object has gone, so the lambda holds a handle
    // instead of this; a dead handle halts the effect.
    Handle<AnimationBehaviour> self(*this);
    PlayFx(
        info,
        [self, id]
        {
            const AnimationBehaviour* owner = self.Get();
            // Compares ids, not playingId, so playing the same id again does not halt the effect.
            return !owner || !owner->playing || owner->playing->id != id;
        },
        nullptr);
}

void AnimationBehaviour::PlayFx(const Ref<AniInfo>& info, HaltTest halt, FinishAction onFinish)
{
    // Without an effect name, and likewise without a manager, onFinish is dropped and not called.
    if (!info || info->fxName.empty())
        return;
    if (FXManager* fx = Effects())
        fx->PlayLocal(info->fxName, &transform(), std::move(halt), std::move(onFinish));
}

GameObject* AnimationBehaviour::PlayFxWorld(int32_t id, Vector3 position, FxStartAction onStart, HaltTest halt,
                                            FinishAction onFinish)
{
    auto info = GetAniInfo(id);
    if (!info)
    {
        LogError("no fx of id " + std::to_string(id));
        return nullptr;
    }
    if (info->fxName.empty())
        return nullptr;
    FXManager* fx = Effects();
    return fx ? fx->PlayWorld(info->fxName, position, std::move(onStart), std::move(halt), std::move(onFinish))
              : nullptr;
}

void AnimationBehaviour::PlayAnimationOnce(int32_t aniId, StateAction afterStart, UpdateTest onUpdate,
                                           FinishAction onFinish, bool fade, float speedFactor)
{
    if (IsDestroyed())
        return;
    StartCoroutine("PlayAniOnce", PlayAniOnce(aniId, std::move(afterStart), std::move(onUpdate), std::move(onFinish),
                                              fade, speedFactor));
}

void AnimationBehaviour::PlayAniOnceWithFx(int32_t aniId, bool controlFx, UpdateTest everyUpdate,
                                           FinishAction onAniFinish, bool fade, float speedFactor)
{
    StartCoroutine("PlayOnceWithFx",
                   PlayOnceWithFx(aniId, controlFx, std::move(everyUpdate), std::move(onAniFinish), fade, speedFactor));
}

// A clip that stops by itself (played once) has played through as well; its time then reads 0 again.
bool AnimationBehaviour::StillPlaying(int32_t counter, float length, const UpdateTest& onUpdate)
{
    // Ends the run when a later request was counted or when playing was cleared, as OnDisable
    // does.
    if (playingId != counter || !playing || !playing->state)
        return false;
    AnimationState& state = *playing->state;
    // The time of a looping clip runs on past its length, so a loop ends the run after one round.
    if (!state.enabled() || state.time() >= length)
        return false;
    // Asked last, so the caller's test does not run for a clip that has already ended.
    return !onUpdate || onUpdate(state);
}

Routine AnimationBehaviour::PlayAniOnce(int32_t aniId, StateAction afterStart, UpdateTest onUpdate,
                                        FinishAction onFinish, bool fade, float speedFactor)
{
    auto info = GetAniInfo(aniId);
    if (!info)
    {
        LogError("no animation of id " + std::to_string(aniId) + "," + gameObject().name);
        co_return;
    }
    if (!info->state)
    {
        LogError(Format("id {0}, aniName {1} fxName {2}. info.state == null", {aniId, info->aniName, info->fxName}));
        co_return;
    }
    Play(info, false, fade, speedFactor);
    if (afterStart)
        afterStart(*info->state);
    // Read after Play, which has just counted this very request; an earlier value would end the
    // wait at once.
    const int32_t counter = playingId;
    // Read after Play as well, since a Rand entry may have drawn a clip of another length.
    const float length = info->state->length();
    while (StillPlaying(counter, length, onUpdate))
        co_await NextFrame();
    if (onFinish)
        onFinish();
}

Routine AnimationBehaviour::PlayOnceWithFx(int32_t aniId, bool controlFx, UpdateTest everyUpdate,
                                           FinishAction onAniFinish, bool fade, float speedFactor)
{
    auto info = GetAniInfo(aniId);
    if (!info || !info->state)
    {
        LogError("no animation of id " + std::to_string(aniId));
        co_return;
    }
    // Shared with the receiver of the event when controlFx is set: it reads a const view, and this
    // coroutine sets the flag to false when the clip's run is over. Without controlFx the event
    // carries null.
    auto updating = std::make_shared<bool>(true);
    if (!info->fxName.empty())
        if (BattleField* level = BattleField::Current())
            level->events.Emit(ClipFxShown{Handle<AnimationBehaviour>(*this), aniId, speedFactor,
                                           controlFx ? std::shared_ptr<const bool>(updating) : nullptr});
    Play(info, false, fade, speedFactor);
    const int32_t counter = playingId;
    const float length = info->state->length();
    while (StillPlaying(counter, length, everyUpdate))
        co_await NextFrame();
    *updating = false;
    if (onAniFinish)
        onAniFinish();
}

void AnimationBehaviour::PauseAni()
{
    if (paused)
        return;
    // Play reads this flag too, so a clip started during the pause stands at its start time until
    // ResumeAni sets its speed.
    paused = true;
    if (playing && playing->state)
        playing->state->SetSpeed(0.0f);
}

void AnimationBehaviour::ResumeAni()
{
    if (!paused)
        return;
    paused = false;
    if (playing && playing->state)
        playing->state->SetSpeed(DEF_ANI_SPEED);
}

void AnimationBehaviour::SetIntensity(float localIntensity)
{
    SetIntensityOn(transform(), localIntensity);
}

bool AnimationBehaviour::LateUpdateIdle() const
{
    // The same conditions as at the top of LateUpdate; keep the two in step, or a due hand-over
    // could be reported as idle.
    if (!playing || playing->type != ActionType::SeqLoop || playing->clips.size() < 2 || !playing->state)
        return true;
    // The animation systems advance the clip in the same frame, before this step: only a clip that stands still
    // cannot reach its end.
    const AnimationState& current = *playing->state;
    // A clip of length 1 paused at 0.4 is idle. Paused at 1 or beyond it is not, because the
    // hand-over is still due.
    return current.enabled() && current.speed() == 0.0f && current.time() < current.length();
}

void AnimationBehaviour::LateUpdate()
{
    if (!playing || playing->type != ActionType::SeqLoop || playing->clips.size() < 2 || !playing->state)
        return;
    AnimationState& current = *playing->state;
    const float length = current.length();
    // A looping clip runs past its length; one played once has stopped by itself.
    if (current.enabled() && current.time() < length)
        return;
    const auto at = std::find(playing->clips.begin(), playing->clips.end(), playing->state) - playing->clips.begin();
    // Wraps around: of three clips, index 2 is followed by (2 + 1) % 3 = 0.
    const auto& next = playing->clips[(static_cast<std::size_t>(at) + 1) % playing->clips.size()];
    // The overshoot goes to the next clip so that the sequence keeps its timing: a clip of length
    // 1 found at 1.03 starts its successor at about 0.03. A clip that stopped by itself has no
    // overshoot to read and carries 0.
    const float carried = current.enabled() && length > 0 ? current.time() - length : 0.0f;
    // Passed on to the next clip, so the caller's speed factor, or the 0 of a pause, survives the
    // change.
    const float speed = current.speed();
    playing->state = next;
    // The next clip may have another wrap mode, which would make the kept answer wrong.
    KeepPlaying();
    if (Animation* anim = animation())
    {
        if (fadeSeqLoop)
            anim->CrossFade(next->name(), CrossFadeSeconds);
        else
            anim->Play(next->name());
    }
    next->SetSpeed(speed);
    // An overshoot as long as the next clip or longer is dropped, so no clip is skipped.
    next->SetTime(carried < next->length() ? carried : 0.0f);
}

void AnimationBehaviour::KeepPlaying()
{
    // A plain pointer that owns nothing: it is compared with playing and not dereferenced.
    keptFor = playing.get();
    // The 0 for no entry cannot be mistaken for a playing id 0, since keptLoops is false then.
    keptId = playing ? playing->id : 0;
    keptLoops = playing && playing->state && playing->state->wrapMode() == WrapMode::Loop;
    // Taken together with the wrap mode above; any mode set later changes the count and sends the
    // next Play to PlayNotKept.
    keptModes = AnimationState::ModeChanges();
}

void AnimationBehaviour::OnDisable()
{
    // Forgotten so that the first Play after enabling really starts its clip, instead of taking
    // the id for a loop that still runs. KeepPlaying follows at once so that the kept fields do
    // not refer to the released entry.
    playing = nullptr;
    KeepPlaying();
    WantLateUpdate(false);
    CoroutineBehaviour::OnDisable();
}
} // namespace zev
