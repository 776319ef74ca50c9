#pragma once

#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zev
{
class SkeletonData;

/// One animation playing (or queued) on a track of a SkeletonPlayer.
struct SkeletonTrackEntry
{
    int32_t trackIndex = 0;
    std::string animationName;
    bool loop = false;
    float duration = 0;  ///< of the animation, seconds
    float trackTime = 0; ///< seconds played, on the player's time scale
    float delay = 0;     ///< for a queued entry: the previous entry's time at which it starts
    int32_t completions = 0;
    bool started = false;
    uint64_t serial = 0; ///< unique per player, never reused
};

/// The 2D skeletal stand-in: a skeleton's animations (from its SkeletonData) played on numbered
/// tracks, nothing drawn. Tracks advance in the engine-systems phase by dt × timeScale (scaled
/// time). Complete fires on every full duration of an entry; a non-looping entry then holds. Start
/// fires on an entry's first advance, End when it is replaced or cleared. Handlers are removed only
/// by their owner. The data is given in code, or by name (`skeletonDataName`, looked up among the
/// data added with AddData) when the player initialises. Main thread only.
class SkeletonPlayer final : public Behaviour
{
public:
    enum class Event : uint8_t
    {
        Start,
        End,
        Complete,
    };
    using Handler = std::function<void(const SkeletonTrackEntry&)>;

    std::shared_ptr<const SkeletonData> skeletonData;
    std::string skeletonDataName;
    float timeScale = 1;
    /// The animation set on track 0 when the player initialises.
    std::string animationName;
    bool loop = false;

    /// Builds the skeleton and its state from the data; a valid player does nothing unless
    /// `overwrite`. Without data it stays invalid.
    void Initialize(bool overwrite);
    /// Drops the skeleton and its state: invalid until the next Initialize.
    void ClearState();
    [[nodiscard]] bool valid() const { return isValid; }
    /// The data's atlases this skeleton was built with.
    [[nodiscard]] const std::vector<std::string>& loadedAtlases() const { return atlases; }

    /// Bones and slots back to the setup pose; it stays there until a track next advances.
    void ResetToSetupPose();
    [[nodiscard]] bool atSetupPose() const { return setupPose; }
    [[nodiscard]] int32_t setupPoseResets() const { return poseResets; }

    /// Replaces the track's entries with the animation from its first frame; null (and a warning)
    /// for an invalid player or an unknown animation.
    SkeletonTrackEntry* Play(int32_t track, std::string_view name, bool loop);
    /// Appends an entry that starts when the one before it reaches `delay` seconds (≤ 0: its
    /// duration plus delay); on an empty track it plays at once.
    SkeletonTrackEntry* Queue(int32_t track, std::string_view name, bool loop, float delay);
    void ClearTracks();
    void ClearTrack(int32_t track);
    /// The entry playing on the track; null when none.
    [[nodiscard]] const SkeletonTrackEntry* Current(int32_t track) const;

    /// The current animation: a different name plays it on track 0 with `loop` (an invalid player
    /// only warns); an empty one clears track 0; the same name changes nothing.
    void SetAnimationName(const std::string& name);

    int32_t AddHandler(Event event, Handler handler);
    void RemoveHandler(int32_t id);
    [[nodiscard]] size_t HandlerCount() const { return handlers.size(); }

    void Awake() override;
    void OnDestroy() override;

    /// Makes data findable by its name for players that give `skeletonDataName`; per Engine.
    static void AddData(std::shared_ptr<const SkeletonData> data);
    [[nodiscard]] static std::shared_ptr<const SkeletonData> FindData(std::string_view name);
    /// Advances every player of the current Engine by one frame (the engine-systems phase).
    static void AdvanceAll(double scaledDelta);

private:
    struct Track
    {
        std::vector<std::unique_ptr<SkeletonTrackEntry>> entries; // [0] plays, the rest are queued
    };
    struct HandlerSlot
    {
        int32_t id;
        Event event;
        Handler handler;
    };

    void Advance(float dt);
    void Raise(Event event, const SkeletonTrackEntry& entry);
    std::unique_ptr<SkeletonTrackEntry> MakeEntry(int32_t track, std::string_view name, bool loop);
    void EndAll(Track& track);
    /// The entry playing on the track, if it is still the one with that serial.
    SkeletonTrackEntry* Playing(int32_t track, uint64_t serial);

    bool isValid = false;
    bool setupPose = true;
    int32_t poseResets = 0;
    std::map<std::string, float> durations; // the skeleton built from the data: animation → seconds
    std::vector<std::string> atlases;
    std::map<int32_t, Track> tracks;
    std::vector<HandlerSlot> handlers;
    int32_t nextHandlerId = 1;
    uint64_t nextSerial = 1;
};
} // namespace zev
