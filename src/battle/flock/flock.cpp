/*
 * Turns a group's data into units standing in rows on the road, first as an opening wave and later
 * as reinforcements. The entries wait in rec with the next one at the back, and placing pops them
 * one by one, reading row codes to set up a row and warrior indexes to fill its columns.
 * PlaceSoldier is meant to be called repeatedly: the first call places the opening wave, later
 * calls watch the camp's live list and a timer. Row, column and depth are kept in members, so a
 * wave may stop in the middle of a row and the next one carries on there.
 */
#include "battle/flock/flock.h"

#include "battle/ai/soldier_states.h"
#include "battle/stage/battle_camera.h"
#include "battle/units/battle_field.h"
#include "battle/units/soldier_life.h"
#include "core/debuger.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "protocol/messages/battle_units.h"

#include <algorithm>

namespace zev
{
namespace
{
BattleField* FlockLevel()
{
    return BattleField::Current();
}

// The pointer leads into the level's own list, so units added or removed elsewhere count at once.
// It is null only when there is no current level.
std::vector<Handle<Soldier>>* LiveList(CampType camp)
{
    BattleField* level = FlockLevel();
    if (!level)
        return nullptr;
    return camp == CampType::Red ? &level->player : &level->activeEnemy;
}

// Counts the groups that have left the enemy list: with three groups in total and two still listed
// the id is 1.
int32_t CurrentFlockId()
{
    const BattleField* level = FlockLevel();
    return level ? level->totalEnemyFlockCnt - static_cast<int32_t>(level->enemyFlock.size()) : 0;
}
} // namespace

std::string FlockBase::Rec::ToString() const
{
    return "warriorId " + std::to_string(warriorId) + ", posId " + std::to_string(posId);
}

void FlockBase::InitFrom(const FlockData& data, CampType flockCamp)
{
    typeId = data.typeId;
    pos = {data.posX, data.posY};
    forward = Vector2{data.dirX, data.dirY}.normalized();
    // A quarter turn of forward. A group facing (0, -1) has its right at (-1, 0), so its first
    // column, which has a negative local x, stands at the larger world x.
    right = {forward.y, -forward.x};
    fightMode = static_cast<Soldier::FightMode>(data.fightMode);
    camp = flockCamp;
}

FlockBase::FlockBase(const FlockData& data, int32_t, CampType flockCamp)
{
    InitFrom(data, flockCamp);
    const List<int32_t>& raw = data.warriorId;
    for (std::size_t i = 0; i < raw.Count(); ++i)
        rec.push_back({raw[i], static_cast<int32_t>(i)});
    isRowData = raw.Count() > 0 && raw[0] < 0;
    // Descending positions put position 0 at the back, where entries can be taken off cheaply.
    std::stable_sort(rec.begin(), rec.end(), [](const Rec& a, const Rec& b) { return a.posId > b.posId; });
}

Vector2 FlockBase::PosToWorld(Vector2 localPos) const
{
    return pos + right * localPos.x + forward * localPos.y;
}

float FlockBase::GetIntervalZ(int32_t type)
{
    switch (type)
    {
    case FlockData::INTERVALZ_TYPE_RANGE:
        return 3.5f;
    case FlockData::INTERVALZ_TYPE_SIEGE:
        return 5.0f;
    case FlockData::INTERVALZ_TYPE_PVP:
        return 4.0f;
    default:
        return 2.5f;
    }
}

// Row codes and empty slots are negative, so only real warriors are counted.
int32_t FlockBase::Uncreated() const
{
    return static_cast<int32_t>(std::count_if(rec.begin(), rec.end(), [](const Rec& r) { return r.warriorId >= 0; }));
}

Soldier* FlockBase::ProduceSoldierAt(const Rec& entry, Vector2 worldPos, Vector2 dir, bool createStart,
                                     const AfterStart& afterStart)
{
    BattleField* level = FlockLevel();
    if (!level)
        return nullptr;
    const List<Ref<WarriorData>>& data = camp == CampType::Black ? level->enemyData : level->playerData;
    // The sign is tested before the cast, because a negative index cast to size_t would become a
    // huge number.
    if (entry.warriorId < 0 || static_cast<std::size_t>(entry.warriorId) >= data.Count())
    {
        Debuger::Log("no warrior for flock entry " + entry.ToString(), LogLevel::Error);
        return nullptr;
    }
    Soldier* unit = CreateSoldier(camp, *data[static_cast<std::size_t>(entry.warriorId)], fightMode);
    if (!unit)
        return nullptr;
    DoActiveSoldier(*unit, *LiveList(camp), worldPos, dir, createStart, afterStart);
    return unit;
}

Soldier* FlockBase::CreateSoldier(CampType camp, const WarriorData& wd, Soldier::FightMode fightMode)
{
    BattleField* level = FlockLevel();
    if (!level)
        return nullptr;
    Soldier* unit = level->CreateSoldier(camp, wd);
    if (!unit)
        return nullptr;
    unit->mode = fightMode;
    // An enemy counts as a boss by its flag alone, while a player unit must also pass IsWujiang.
    if (WarriorData::IsBoss(wd.flag))
    {
        if (camp == CampType::Black)
            ++level->activeEnemyBossCnt;
        else if (unit->IsWujiang())
            ++level->playerBossCnt;
    }
    const LevelMode mode = level->GameMode();
    unit->autoReleaseMainSkill =
        camp == CampType::Black || mode == LevelMode::PVP || mode == LevelMode::PVE_SHOWSKILL || unit->IsTherion();
    return unit;
}

void FlockBase::DoActiveSoldier(Soldier& soldier, std::vector<Handle<Soldier>>& active, Vector2 startPos, Vector2 dir,
                                bool createStart, const AfterStart& afterStart)
{
    soldier.gameObject().SetActive(true);
    active.emplace_back(soldier);
    // The shift is made before placing and before DefendAt, so the unit also defends the shifted
    // spot and not the original one.
    if (soldier.IsWujiang() && soldier.IsTanker())
        startPos = startPos + dir * soldier.StartOffsetZ();
    life::Place(soldier, startPos.x, startPos.y, dir);
    if (soldier.mode == Soldier::FightMode::Passive || soldier.mode == Soldier::FightMode::PVZ)
        soldier.DefendAt(startPos);
    BattleField* level = FlockLevel();
    if (level && (level->GameMode() == LevelMode::PVE_DEF || level->GameMode() == LevelMode::PVE_SIEGE) &&
        soldier.IsDoor())
        level->defTarget = Handle<Soldier>(soldier);
    // A unit is either started at once, as reinforcements are, or left in its prepare pose until
    // something else starts it. The callback runs after the start, so the orders it gives come
    // last; it may be empty, as it is for the first wave.
    if (createStart)
    {
        if (level)
            level->StartSoldier(soldier);
        if (afterStart)
            afterStart(soldier);
    }
    else
        soldier.Play(Soldier::Ani_prepare, false, true);
}

ContiFlock::ContiFlock(const FlockData& data, int32_t, CampType flockCamp)
{
    supDt = data.supplementDt;
    InitFrom(data, flockCamp);
    const List<int32_t> unfolded = data.UnfoldWarriorId();
    for (std::size_t i = 0; i < unfolded.Count(); ++i)
        rec.push_back({unfolded[i], static_cast<int32_t>(i)});
    // Reversed so that the first entry of the unfolded list is at the back and is placed first.
    std::reverse(rec.begin(), rec.end());
    createCnt = std::min(data.createCnt, static_cast<int32_t>(rec.size()));
    created = false;
    // The threshold stays between 1 and createCnt: 8 and 6 give 6, while 2 and 0 give 1. At 0 no
    // live count could fall below it and no reinforcement would come.
    supCnt = std::max(1, std::min(data.createCnt, data.supplementCnt));
    ithRow = -1;
    const BattleField* level = FlockLevel();
    rowIntervalX = level && level->GameMode() == LevelMode::PVE_SHOWSKILL ? 1.5f : 2.5f;
}

// Returns true while entries remain, so a caller can tell a used-up group from one that still has
// waves. The next-wave message goes out for the first wave only.
bool ContiFlock::PlaceSoldier(bool createStart)
{
    if (!created)
    {
        DoPlaceSoldier(createStart, createCnt, pos.y, {}, false);
        created = true;
        if (auto* bus = MsgCenterT<int32_t>::instance())
            bus->Broadcast(MsgDef::Notify_NextWave, Variant());
        return !rec.empty();
    }
    BattleField* level = FlockLevel();
    std::vector<Handle<Soldier>>* live = LiveList(camp);
    if (!level || !live)
        return !rec.empty();
    const int32_t liveCnt = static_cast<int32_t>(live->size());
    if (liveCnt < supCnt)
    {
        accDt += Time::deltaTime();
        // The timer is not cleared when a wave is placed, but by a later call that finds enough
        // live units. If no front position is available, the wave stays due and is tried again on
        // the next call.
        if (accDt > supDt)
        {
            // With createCnt 8 and 5 units alive, 3 are placed, or fewer if fewer entries remain.
            const int32_t toCreate = std::min(static_cast<int32_t>(rec.size()), createCnt - liveCnt);
            const AfterStart after = [this](Soldier& s) { ForwardAfterStart(s); };
            if (typeId == FlockData::TYPE_CONTI_ORIGIN)
                DoPlaceSoldier(createStart, toCreate, pos.y, after, true);
            else if (float frontZ = 0; level->GetFrontZPosOfLiveBossPlayer(frontZ))
            {
                float startZ = frontZ + 12;
                // Takes the nearer of two places: 12 ahead of the front boss, or 1.2 beyond the
                // camera's far edge. With the front at 30, the focus at 32 and a half length of 6,
                // the unit starts at 39.2 and not at 42.
                if (BattleCamera* cam = BattleCamera::instance())
                    startZ = std::min(cam->FocusPos().z + cam->CamHalfLenZ() + 1.2f, frontZ + 12);
                DoPlaceSoldier(createStart, toCreate, startZ, after, true);
            }
        }
    }
    else
        accDt = 0;
    return !rec.empty();
}

void ContiFlock::DoPlaceSoldier(bool createStart, int32_t toCreate, float startZ, const AfterStart& afterStart,
                                bool isDynamicZ)
{
    if (toCreate < 1)
        return;
    while (!rec.empty() && toCreate > 0)
    {
        const Rec entry = rec.back();
        // An entry is read as a row code only when the previous row is full. It uses up nothing of
        // toCreate, since it places no unit.
        if (rowRemainCnt < 1)
        {
            ++ithRow;
            FlockData::DecodeRowInfo(entry.warriorId, zIntervalType, rowType);
            intervalZ = GetIntervalZ(zIntervalType);
            rowRemainCnt = rowCnt = GetRowCnt(rowType);
            // Moves each new row back against the facing: with forward.y at -1 and an interval of
            // 2.5, a start at 30 becomes 32.5.
            if (isDynamicZ)
                startZ -= intervalZ * forward.y;
        }
        else
        {
            if (entry.warriorId >= 0)
            {
                const int32_t col = rowCnt - rowRemainCnt;
                const Vector2 world = ToWorldPos({GetLocalPosX(rowType, col), localZ}, startZ, isDynamicZ);
                if (Soldier* unit = ProduceSoldierAt(entry, world, forward, createStart, afterStart))
                {
                    unit->FlockId = CurrentFlockId();
                    unit->RowId = ithRow;
                    unit->ColId = col;
                }
                // Counts down even when no unit could be produced, as the entry is used up either
                // way. An empty slot skips this but still takes its column.
                --toCreate;
            }
            if (--rowRemainCnt == 0)
                localZ -= intervalZ;
        }
        rec.pop_back();
    }
}

Vector2 ContiFlock::ToWorldPos(Vector2 local, float startZ, bool dynamicZ) const
{
    const Vector2 base{pos.x, startZ};
    // The depth is left out here because startZ has already been moved for the row; adding it
    // would space the rows twice.
    if (dynamicZ)
        return base + right * local.x;
    return base + right * local.x + forward * local.y;
}

float ContiFlock::GetLocalPosX(int32_t type, int32_t rowId) const
{
    // Centres the row on the anchor: three columns 2.5 apart stand at -2.5, 0 and 2.5.
    return rowIntervalX * (static_cast<float>(rowId) - static_cast<float>(type - 1) * 0.5f);
}

void ContiFlock::ForwardAfterStart(Soldier& s) const
{
    if (fightMode == Soldier::FightMode::Positive || fightMode == Soldier::FightMode::Alarm)
    {
        s.mode = Soldier::FightMode::Positive;
        ai::Forward(s);
    }
    else
        Debuger::Log("Not implemented yet", LogLevel::Error);
}

void ContiFlock::ExtractInactiveTo(std::vector<EnemyInfoOnBattleEnd>& infoList)
{
    if (camp == CampType::Red)
        return;
    const BattleField* level = FlockLevel();
    while (!rec.empty())
    {
        const Rec entry = rec.back();
        rec.pop_back();
        // Reads rows the same way as placing does and continues from its counters, so a
        // half-placed row reports its remaining warriors under their true row and column.
        if (rowRemainCnt < 1)
        {
            ++ithRow;
            FlockData::DecodeRowInfo(entry.warriorId, zIntervalType, rowType);
            rowRemainCnt = rowCnt = rowType;
            continue;
        }
        if (entry.warriorId >= 0 && level && static_cast<std::size_t>(entry.warriorId) < level->enemyData.Count())
        {
            const WarriorData& wd = *level->enemyData[static_cast<std::size_t>(entry.warriorId)];
            EnemyInfoOnBattleEnd info;
            info.name = wd.warriorName.str();
            info.bloodLoss = wd.data ? wd.data->totalLife - wd.data->life : 0;
            info.flockId = CurrentFlockId();
            info.rowId = ithRow;
            info.colId = rowCnt - rowRemainCnt;
            infoList.push_back(std::move(info));
        }
        --rowRemainCnt;
    }
}

std::shared_ptr<FlockBase> FlockFactory::CreateFlock(const FlockData& data, int32_t roadWidth, CampType flockCamp)
{
    if (data.typeId == FlockData::TYPE_CONTI_ORIGIN || data.typeId == FlockData::TYPE_CONTI_SIMPLE)
        return std::make_shared<ContiFlock>(data, roadWidth, flockCamp);
    return nullptr;
}
} // namespace zev
