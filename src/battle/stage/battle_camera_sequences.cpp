/*
 * Turns the rows of a step table into lists of steps grouped by situation, and plays one such list
 * on a camera as a coroutine. The constructor parses, sorts and drops rows once; PlaySeqs then
 * works on clones, so a play changes nothing in the dictionary. It sets the camera's nowCam at the
 * start only if there was none, and again after the last step.
 */
#include "battle/stage/battle_camera_sequences.h"

#include "battle/stage/battle_camera_poses.h"
#include "core/parse.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "gamedata/tables/res_table_container.h"

#include <algorithm>
#include <utility>

namespace zev
{
namespace
{
using LocalUtils::Utils;
using LocalUtils::Animations::MyTween;

// Rows may be shorter than the columns read; a missing cell then takes the same default path as a
// blank one.
Text CellAt(const List<Text>& row, size_t i)
{
    return i < row.Count() ? row[i] : Text();
}
} // namespace

BattleCamera::CamSeq BattleCamera::CamSeq::Clone() const
{
    CamSeq copy = *this;
    // Copying the step shares its pose through the Ref, so the pose needs a clone of its own.
    copy.cam = cam ? cam->Clone() : nullptr;
    return copy;
}

BattleCamera::CamSeqDict::CamSeqDict(const std::string& camTblName)
{
    const Ref<IResTable> table = ResTableContainer::GetTable(Text(camTblName));
    if (!table)
        return;
    std::vector<int32_t> ids;
    for (const Text& cell : table->GetCol(Text("id")))
    {
        int32_t id = 0;
        // Rows are found by the id's plain decimal text, so "07" or "+7" could never be found.
        if (!TryParseInt32(cell, id) || id < 0 || std::to_string(id) != cell.str())
        {
            LogError(camTblName + ": dropped the step with id \"" + cell.str() + "\"");
            continue;
        }
        ids.push_back(id);
    }
    // Sorted as numbers, 2 plays before 10; sorted as text it would come after.
    std::sort(ids.begin(), ids.end());
    for (int32_t id : ids)
    {
        const std::string key = std::to_string(id);
        const List<Text> row = table->GetRowAll(Text(key));
        const Text situation = CellAt(row, 0);
        const Text camName = CellAt(row, 1);
        CamSeq step;
        // A blank or unknown name gives a null pose, which the check below drops. Each stored step
        // therefore has a pose, and PlaySeqs uses it unchecked.
        step.cam =
            camName.IsNullOrEmpty() || !CamDict::Has(camName.str()) ? nullptr : CamDict::NewInstance(camName.str());
        if (!step.cam)
        {
            LogError(camTblName + ": dropped step " + key + ", its pose \"" + camName.str() + "\" is not in cam_def");
            continue;
        }
        step.transFrame = ParseInt32Or(CellAt(row, 2), 0);
        const Text tween = CellAt(row, 3);
        if (!tween.IsNullOrEmpty())
        {
            if (const auto type = MyTween::ParseTweenType(tween.str()))
                step.tweenType = *type;
            else
                LogError(camTblName + ": step " + key + " has no tween named \"" + tween.str() + "\"");
        }
        step.waitSec = ParseFloatOr(CellAt(row, 4), 0);
        camTopics[situation.str()].push_back(std::move(step));
    }
}

// The coroutine frame holds self and situation by value across suspensions; bc is a bare pointer
// and must outlive the play.
Routine BattleCamera::CamSeqDict::PlaySeqs(Ref<CamSeqDict> self, BattleCamera* bc, std::string situation)
{
    if (!self)
        co_return;
    const auto found = self->camTopics.find(situation);
    if (found == self->camTopics.end() || found->second.empty())
        co_return;
    std::vector<CamSeq> steps;
    steps.reserve(found->second.size() + 1);
    for (const CamSeq& s : found->second)
        steps.push_back(s.Clone());
    if (bc->nowCam)
    {
        // The current pose becomes step 0, so the loop, which starts at 1, also applies the first
        // table step's wait and blend. In the other branch those two values go unused.
        CamSeq current;
        current.cam = bc->nowCam;
        steps.insert(steps.begin(), std::move(current));
    }
    else
    {
        bc->nowCam = steps.front().cam;
        steps.front().cam->UpdateCamera(*bc);
    }
    // Read once per frame, only here: clearing it later does not pause a play in progress.
    while (self->WaitFlag)
        co_await NextFrame();
    for (size_t i = 1; i < steps.size(); ++i)
    {
        const CamSeq& p = steps[i - 1];
        const CamSeq& s = steps[i];
        if (s.waitSec > 0)
            co_await WaitSeconds(s.waitSec);
        if (s.transFrame > 0)
        {
            std::function<void(float)> blend = [from = p.cam, to = s.cam, type = s.tweenType, bc](float t)
            { Cam::TransUpdateCamera(*from, *to, MyTween::Tween(type, 0, 1, t), *bc); };
            // 15 frames make a blend of 0.5 seconds.
            co_await Utils::TimeLerp01(static_cast<float>(s.transFrame) / 30.0f, false, blend, false);
        }
        else
            s.cam->UpdateCamera(*bc);
    }
    bc->nowCam = steps.back().cam;
}
} // namespace zev
