/*
 * Active buffs on one body position share one place to show, and this code hands that place from
 * one buff to the next. The buff table is read at first use into a shared sample, which each
 * player copies as its own state. Play and Stop change that state directly; the running effect's
 * halt test reads it later and, when its turn is over, starts the next active buff through DoPlay.
 * A new run takes over by writing its id into the list, and the older run ends when its test finds
 * a different id there.
 */
#include "battle/stage/buff_fx_player.h"

#include "battle/stage/fx_manager.h"
#include "battle/stage/stage_unit.h"
#include "core/static_reset.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "gamedata/tables/res_table_container.h"

#include <limits>
#include <string>

namespace zev
{
namespace
{
struct Samples
{
    bool built = false;
    int32_t nextId = 0; ///< the run-id counter of every unit's player
    BuffFxPlayer::Lists lists;
    std::array<BuffFxPlayer::BuffIndex, BuffFxPlayer::BuffCnt> index;
};

Samples& TheBuffFxSamples()
{
    // Built at the first call, so it exists whenever it is asked for, whatever order the statics
    // of other source files start in.
    static Samples samples;
    return samples;
}

// The fresh Samples has built = false and nextId = 0, so the next use reads the table again and
// run ids restart.
StaticReset statics{+[] { TheBuffFxSamples() = Samples(); }};

struct Placement
{
    Vector3 localPos;
    bool headRotation;
};

constexpr Placement Placements[BuffFxPlayer::POS_CNT] = {
    {{-0.5f, -0.2f, 0}, true}, // head
    {{0, 0, 0}, true},         // chest
    {{0, 0, 0}, false},        // feet
    {{0, 0, 0}, false},        // left hand, and a second instance at the right hand
};

void Build(Samples& samples)
{
    // Set before the lookup: with no table the index keeps its -1 entries, Play does nothing, and
    // the lookup is not repeated on each call.
    samples.built = true;
    statics.Arm();
    const Ref<IResTable> table = ResTableContainer::GetTable(Text("skill_buff_res"));
    if (!table)
        return;
    // Downwards, so each position's list is ordered by falling buff id.
    for (int32_t id = BuffFxPlayer::BuffCnt - 1; id >= 0; --id)
    {
        const List<Text> row = table->GetRowAll(Text(std::to_string(id)));
        if (row.IsNull())
            continue;
        const Text fxName = row.Count() > 0 ? row[0] : Text();
        const int32_t posId = row.Count() > 1 ? LocalUtils::Utils::TryParse(row[1], -1) : -1;
        // A row with fewer than two cells also ends up here as -1 and is skipped without a log
        // line; a position of 4 or more is logged.
        if (posId < 0)
            continue;
        if (posId >= BuffFxPlayer::POS_CNT)
        {
            LogError("skill_buff_res: buff " + std::to_string(id) + " has position " + std::to_string(posId) +
                     ", which must be 0 to 3");
            continue;
        }
        auto& list = samples.lists[static_cast<size_t>(posId)];
        // The size before the push is the new record's index, so this must stay ahead of
        // push_back. The first buff found for a position gets 0, the next 1.
        samples.index[static_cast<size_t>(id)] = {posId, static_cast<int32_t>(list.items.size())};
        list.items.push_back({posId, fxName.str(), false});
    }
}

Samples& Built()
{
    Samples& samples = TheBuffFxSamples();
    if (!samples.built)
        Build(samples);
    return samples;
}

Transform* Anchor(const StageUnit& unit, int32_t posId)
{
    switch (posId)
    {
    case BuffFxPlayer::POS_HEAD:
        return unit.Top();
    case BuffFxPlayer::POS_CHEST:
        return unit.Chest();
    case BuffFxPlayer::POS_FOOT:
        return unit.Foot();
    default:
        return unit.LeftHand();
    }
}
} // namespace

float BuffFxPlayer::PlayList::TimeSlice() const
{
    // With an infinite slice the elapsed-time test in DoPlay cannot run out, so a lone buff is not
    // restarted every 1.5 s.
    return activeCnt < 2 ? std::numeric_limits<float>::infinity() : TOTAL_SEC;
}

void BuffFxPlayer::PlayList::StopAll()
{
    // Run ids count up from 0, so -1 matches no run: each halt test then ends its effect without
    // starting a successor.
    activeCnt = 0;
    playing = -1;
    routineId = -1;
}

// The copy gives each unit its own flags and counters. The shared index still fits it, because the
// records keep their order and number after the copy.
BuffFxPlayer::BuffFxPlayer(StageUnit* unit)
    : lists(std::make_shared<Lists>(Built().lists)), owner(StageUnit::ComponentOf(unit))
{
}

BuffFxPlayer::BuffIndex BuffFxPlayer::IndexOf(int32_t buffId)
{
    if (buffId < 0 || buffId >= BuffCnt)
        return {};
    return Built().index[static_cast<size_t>(buffId)];
}

Quaternion BuffFxPlayer::RotationHead()
{
    return Quaternion::Euler(270, 90, 0);
}

void BuffFxPlayer::Play(int32_t buffId)
{
    const BuffIndex at = IndexOf(buffId);
    if (at.posId >= 0)
        DoPlay(lists, owner, at.posId, at.listId);
}

void BuffFxPlayer::Stop(int32_t buffId)
{
    const BuffIndex at = IndexOf(buffId);
    if (at.posId < 0)
        return;
    // The routineId stays as it is, so the running effect still knows itself as the current run,
    // finds its record inactive and passes the turn on.
    PlayList& list = (*lists)[static_cast<size_t>(at.posId)];
    PlayRec& rec = list.items[static_cast<size_t>(at.listId)];
    if (!rec.isActive)
        return;
    rec.isActive = false;
    --list.activeCnt;
    // Without this, a Play of the same buff before the next check would return early as already
    // showing.
    if (list.playing == at.listId)
        list.playing = -1;
}

void BuffFxPlayer::StopAll()
{
    for (PlayList& list : *lists)
        list.StopAll();
}

void BuffFxPlayer::DoPlay(const std::shared_ptr<Lists>& lists, const Handle<Component>& owner, int32_t posId,
                          int32_t index)
{
    PlayList& list = (*lists)[static_cast<size_t>(posId)];
    // Returns before a new run id is drawn, so playing the showing buff again neither restarts its
    // effect nor renews its 1.5 s.
    if (list.playing == index)
        return;
    PlayRec& rec = list.items[static_cast<size_t>(index)];
    // Counts a record only when its flag changes, so a buff that gets its next turn does not raise
    // activeCnt again.
    if (!rec.isActive)
    {
        ++list.activeCnt;
        rec.isActive = true;
    }
    list.playing = index;
    Samples& samples = TheBuffFxSamples();
    const int32_t runId = samples.nextId++;
    list.routineId = runId;
    const float startTime = Time::time();

    FXManager* player = FXManager::instance();
    const StageUnit* unit = StageUnit::Of(owner);
    if (!player)
        LogError("BuffFxPlayer: no FXManager, the effect of the buff does not show");
    if (!player || !unit)
        return; // the list still records the turn
    // Shared by the callbacks of both hand effects, which outlive this call; the right hand reads
    // it to learn that the left one has ended.
    auto firstPlaying = std::make_shared<bool>(true);
    FXManager::HaltTest turnOver = [lists, owner, posId, index, runId, startTime]
    {
        PlayList& own = (*lists)[static_cast<size_t>(posId)];
        // Must come first: a run that has been replaced may not start a successor, or two effects
        // would show in one position.
        if (own.routineId != runId)
            return true; // another run or StopAll took over
        if (own.items[static_cast<size_t>(index)].isActive && Time::time() - startTime <= own.TimeSlice())
            return false;
        if (own.activeCnt <= 0)
            return true;
        // Searches onwards from the current record and wraps round. With three records and index
        // 2, k = 1 gives (2 + 1) % 3 = 0, the highest buff id again.
        const auto count = static_cast<int32_t>(own.items.size());
        for (int32_t k = 1; k < count; ++k)
        {
            const int32_t next = (index + k) % count;
            if (own.items[static_cast<size_t>(next)].isActive)
            {
                DoPlay(lists, owner, posId, next);
                break;
            }
        }
        return true;
    };
    const Placement& place = Placements[posId];
    const Quaternion rotation = place.headRotation ? RotationHead() : Quaternion::identity();
    GameObject* first = player->PlayLocal(rec.fxFullName, Anchor(*unit, posId), place.localPos, rotation, nullptr,
                                          std::move(turnOver), [firstPlaying] { *firstPlaying = false; });
    // With no first instance its end callback cannot be relied on, so the flag is cleared here and
    // the right hand's test ends that effect too.
    if (!first)
        *firstPlaying = false;
    if (posId != POS_DOUBLE_HAND)
        return;
    // The right hand has no turn logic of its own; it follows the left instance by flag or by an
    // emptied handle, so the turn is passed on just once.
    const Handle<GameObject> firstFx(first);
    auto firstEnded = [firstPlaying, firstFx] { return !*firstPlaying || !firstFx.Get(); };
    player->PlayLocal(rec.fxFullName, unit->RightHand(), Vector3::zero(), Quaternion::identity(), nullptr,
                      std::move(firstEnded), nullptr);
}
} // namespace zev
