#pragma once

#include "battle/units/coroutine_behaviour.h"
#include "core/ref.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class AnimationState;
class GameObject;
class ParticleSystem;

/// Plays the clips of the object's legacy animation component by small integer ids, with the effects bound beside
/// them. Every clip plays at half its authored speed (DEF_ANI_SPEED times the caller's factor), so a clip of L
/// seconds takes 2L seconds of game time. Base of the battle unit; model windows use it too. Main thread only.
class AnimationBehaviour : public CoroutineBehaviour
{
public:
    static constexpr int32_t FRAME_RATE = 30;
    static constexpr float DEF_ANI_SPEED = 0.5f;
    static constexpr float CrossFadeSeconds = 0.2f;

    AnimationBehaviour();

    struct AniInfo
    {
        int32_t id = 0;
        std::string aniName;                   ///< as bound: one clip, or a cell of several
        std::shared_ptr<AnimationState> state; ///< the clip that plays (or played last); none when none was found
        /// Rand: each start plays one clip, drawn; SeqLoop: the clips follow each other, round and round.
        ActionType type = ActionType::Single;
        std::vector<std::shared_ptr<AnimationState>> clips; ///< the found clips, in the cell's order
        float fadeLength = 0.0f;                            ///< kept; playback fades over CrossFadeSeconds
        std::string fxName;
        std::string subFxName;
    };

    using HaltTest = std::function<bool()>;
    using FinishAction = std::function<void()>;
    using StateAction = std::function<void(AnimationState&)>;
    using UpdateTest = std::function<bool(AnimationState&)>;
    using FxStartAction = std::function<void(GameObject& fx, const std::vector<ParticleSystem*>& systems)>;

    /// The object's AnimationBehaviour, added when missing.
    static AnimationBehaviour& Decorate(GameObject& obj);

    /// Nothing when the id already has this clip and effect (another fade length or second effect is not taken);
    /// otherwise a new entry, whose clip is taken from the animation component or else from the object cache. A
    /// name of several clips (see ResTableFullNameWrapper::ParseActionFullName) binds each of them.
    void BindAniAndFx(int32_t id, std::string_view aniFullName, float fadeLength, std::string_view fxFullName,
                      std::string_view subFxName);
    void BindAni(int32_t id, std::string_view aniFullName, float fadeLength)
    {
        BindAniAndFx(id, aniFullName, fadeLength, {}, {});
    }

    [[nodiscard]] bool Has(int32_t id) const { return aniDict.contains(id); }
    [[nodiscard]] bool HasAni(int32_t id) const;
    [[nodiscard]] Ref<AniInfo> GetAniInfo(int32_t id) const;
    /// Null for an unbound id.
    [[nodiscard]] const std::string* GetFxName(int32_t id) const;
    /// Logs "no fx of id " + id for an unbound id.
    [[nodiscard]] AnimationState* GetAniState(int32_t id) const;
    [[nodiscard]] bool IsPlaying(int32_t aniId) const
    {
        return playing && (playing.get() == keptFor ? keptId : playing->id) == aniId;
    }
    /// True when nothing plays or the playing clip has not reached its end.
    [[nodiscard]] bool bPlaying() const;
    [[nodiscard]] std::string GetPlayingState() const;
    void PrintAniDict() const;

    /// A loop already playing under the id goes on untouched; a clamped one is rewound; anything else (re)starts.
    void Play(int32_t id, bool randomStart = false, bool fade = false);
    /// The core step: counts the request in playingId, then plays info's clip at speedFactor × 0.5 (0 while
    /// paused), from 0 or, with randomStart, from a time drawn from the engine's global generator. A Rand entry
    /// draws its clip (clipDraw) at each start; a SeqLoop entry starts at its first clip.
    void Play(const Ref<AniInfo>& info, bool randomStart, bool fade, float speedFactor);
    /// Plays the entry and its effect, which halts once another id plays or nothing does.
    void PlayWithFx(int32_t id, bool randomStart = false, bool fade = false, float speedFactor = 1.0f);
    /// The entry's effect attached to this object, until it ends or halt answers true.
    void PlayFx(const Ref<AniInfo>& info, HaltTest halt, FinishAction onFinish);
    /// The entry's effect at a world position; none for an unbound id (logged) or an entry without effect.
    GameObject* PlayFxWorld(int32_t id, Vector3 position, FxStartAction onStart, HaltTest halt, FinishAction onFinish);
    /// Plays the clip once; onFinish runs when it has played through, when onUpdate answers false or when any
    /// later play request takes over. A missing id or clip is logged and onFinish never runs.
    void PlayAnimationOnce(int32_t aniId, StateAction afterStart, UpdateTest onUpdate, FinishAction onFinish,
                           bool fade = false, float speedFactor = 1.0f);
    /// The same, telling the screen to show the entry's effect (`ClipFxShown`); with controlFx the effect ends with
    /// the clip.
    void PlayAniOnceWithFx(int32_t aniId, bool controlFx, UpdateTest everyUpdate, FinishAction onAniFinish,
                           bool fade = false, float speedFactor = 1.0f);
    void PauseAni();
    /// Speed 0.5 again, whatever factor the play asked for.
    void ResumeAni();
    /// Sets "_LocalIntensity" on the own material of every renderer of this object's tree.
    void SetIntensity(float localIntensity);

    /// Hands a SeqLoop entry on to its next clip once the current one has played through (after the animation
    /// systems advanced this frame). The hand-over is no new play request: playingId stays. It is wanted only while
    /// a SeqLoop entry plays: a type built on this one that needs its own late step signs up for it.
    void LateUpdate() override;
    /// Nothing to hand over: no SeqLoop of clips plays, or its clip stands still short of its end.
    [[nodiscard]] bool LateUpdateIdle() const override;
    void OnDisable() override;

    std::map<int32_t, Ref<AniInfo>> aniDict;
    Ref<AniInfo> playing; ///< the entry last started, or none
    bool paused = false;
    int32_t playingId = 0; ///< counts play requests: a play-once run sees a later request take over

protected:
    /// A uniform draw from 0 to 1 that picks a Rand entry's clip: the engine's global generator, for model windows;
    /// the battle unit sets its battle's seeded draw (clips::Draw).
    float (*clipDraw)() = &GlobalClipDraw;

private:
    static float GlobalClipDraw();
    Routine PlayAniOnce(int32_t aniId, StateAction afterStart, UpdateTest onUpdate, FinishAction onFinish, bool fade,
                        float speedFactor);
    Routine PlayOnceWithFx(int32_t aniId, bool controlFx, UpdateTest everyUpdate, FinishAction onAniFinish, bool fade,
                           float speedFactor);
    [[nodiscard]] bool StillPlaying(int32_t counter, float length, const UpdateTest& onUpdate);
    void ChooseClip(AniInfo& info);
    /// Play(id) for all but the kept loop asked again.
    void PlayNotKept(int32_t id, bool randomStart, bool fade);
    /// The clip's state in the animation component, added from the object cache when missing; none when neither
    /// has it.
    [[nodiscard]] std::shared_ptr<AnimationState> ClipState(std::string_view clipName);

    /// Notes the playing entry's id and whether its clip loops beside `playing`.
    void KeepPlaying();

    bool fadeSeqLoop = false; ///< the fade the SeqLoop entry that plays was asked with, for its hand-overs
    // A unit asks for its loop again every frame: these answer it without reading the entry or its clip, which lie
    // elsewhere in memory. Good while keptFor is what plays and no clip's wrap mode was set since keptModes.
    const AniInfo* keptFor = nullptr;
    int32_t keptId = 0;
    bool keptLoops = false;
    uint32_t keptModes = 0;
};
} // namespace zev
