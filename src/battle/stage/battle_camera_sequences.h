#pragma once

#include "battle/stage/battle_camera.h"

#include <map>
#include <string>
#include <vector>

namespace zev
{
/// One step of a camera sequence: its own pose, reached after waitSec seconds of game time by a
/// blend of transFrame frames at 30 per second (0 or less: a cut) along tweenType.
class BattleCamera::CamSeq final
{
public:
    Ref<Cam> cam;
    int32_t transFrame = 0;
    TweenType tweenType = TweenType::EaseInQuad;
    float waitSec = 0;

    [[nodiscard]] CamSeq Clone() const;
};

/// The sequences of one table, by situation ("begin", "normal", "boss", the scripts' own), steps in
/// ascending id. Rows whose pose is missing from "cam_def" or whose id is not the plain decimal form
/// of a non-negative integer are dropped at load, with a log naming the table and the id; a missing
/// table gives no sequences, and a missing situation plays as empty.
class BattleCamera::CamSeqDict final
{
public:
    CamSeqDict() = default;
    explicit CamSeqDict(const std::string& camTblName);

    std::map<std::string, std::vector<CamSeq>> camTopics;
    /// While true, a play that has just started holds on its first pose.
    bool WaitFlag = false;

    /// Plays one situation on bc (a routine for bc to run; callers usually wait for it). Without a
    /// current pose it cuts to the first step; with one it blends from it into the first step.
    static Routine PlaySeqs(Ref<CamSeqDict> self, BattleCamera* bc, std::string situation);
};
} // namespace zev
