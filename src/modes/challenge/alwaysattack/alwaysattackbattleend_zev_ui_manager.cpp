#include "modes/challenge/alwaysattack/alwaysattackbattleend_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/tower_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_alwaysattack_wu_jiang_list.h"
#include "battle/view/end/zev_battle_end_item_list.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/grid.h"
#include "generals/cards/zev_destiny_helper.h"
#include "modes/challenge/alwaysattack/alwaysattack_zev_ui_manager.h"
#include "modes/challenge/alwaysattack/alwaysattacksaodang_zev_ui_manager.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/mode_kit.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "resources/audio_manager.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace zev
{
using namespace challenge;

namespace
{
Ref<ZevAlwaysAttackBattleEndResp> LocalLoss()
{
    return MakeRef<ZevAlwaysAttackBattleEndResp>();
}

// Null records are skipped, so the result can be shorter than the input; a null list gives an
// empty list, never a null one.
List<Text> NamesOf(const List<Ref<ZevAlwaysAttackWuJiang>>& records)
{
    auto names = List<Text>::New();
    if (records)
        for (const auto& record : records)
            if (record)
                names.Add(record->name);
    return names;
}

/// Yields every frame for `seconds` of real time while the window's component stays enabled.
Routine WhileEnabled(Handle<alwaysattackbattleendZevUIManager> self, float seconds)
{
    const float start = Time::realTime();
    while (self && self->enabled() && Time::realTime() - start < seconds)
        co_await NextFrame();
}
} // namespace

// 3,000,000,000 becomes 2,147,483,647 and -3,000,000,000 becomes -2,147,483,648; a plain cast
// would turn the first into a negative loss.
int32_t alwaysattackbattleendZevUIManager::BloodLossOf(int64_t loss)
{
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp<int64_t>(loss, std::numeric_limits<int32_t>::min(), most));
}

// Walks the names the battle was started with, not the units, so a general without a unit in the
// record is still reported. Empty names are formation gaps and give no entry; a name listed twice
// gives two entries, both read from the same first matching unit.
void alwaysattackbattleendZevUIManager::ZevAddResultWuJiang(const List<Text>& names,
                                                            const std::vector<PlayerInfoOnBattleEnd>& units,
                                                            List<Ref<ZevAlwaysAttackResultWuJiang>>& out)
{
    if (!names)
        return;
    for (const Text& name : names)
    {
        if (name.view().empty())
            continue;
        auto fate = MakeRef<ZevAlwaysAttackResultWuJiang>();
        fate->name = name;
        const auto unit = std::find_if(units.begin(), units.end(),
                                       [&name](const PlayerInfoOnBattleEnd& u) { return u.name == name.view(); });
        // A missing unit counts as dead, like one that is found but not alive. Dead entries keep
        // the default blood loss and anger, since only the survivor branch fills them.
        if (unit != units.end() && unit->alive)
        {
            fate->isDead = false;
            fate->bloodLoss = BloodLossOf(unit->bloodLoss);
            fate->anger = unit->lq;
        }
        else
            fate->isDead = true;
        out.Add(fate);
    }
}

void alwaysattackbattleendZevUIManager::ZevGetWuJiangInfos(const BattleEndInfo& record,
                                                           List<Ref<ZevAlwaysAttackResultWuJiang>>& out)
{
    // The record carries the request that started the battle, and the line-up is taken from it. If
    // the payload has another type, `out` stays as it was and no general is reported.
    const auto start = record.info.AsShared<ZevAlwaysAttackBattleReq>();
    if (start)
        ZevAddResultWuJiang(start->wuJiangs, record.playerInfo, out);
}

void alwaysattackbattleendZevUIManager::ZevGetEnemies(const BattleEndInfo& record,
                                                      List<Ref<ZevAlwaysAttackResultEnemy>>& out)
{
    // The first entry sets the limit: with flock ids 2, 1, 3, 2 the entries of 2, 1 and 2 are
    // reported and that of 3 is left out. With no enemies the 0 is never compared, as the loop
    // does not run.
    const int32_t group = record.enemyInfo.empty() ? 0 : record.enemyInfo.front().flockId;
    for (const EnemyInfoOnBattleEnd& enemy : record.enemyInfo)
    {
        if (enemy.flockId > group)
            continue;
        auto entry = MakeRef<ZevAlwaysAttackResultEnemy>();
        entry->armyFormatID = enemy.flockId;
        entry->rowID = enemy.rowId;
        entry->posID = enemy.colId;
        entry->isDead = false;
        entry->bloodLoss = BloodLossOf(enemy.bloodLoss);
        out.Add(entry);
    }
}

Vector3 alwaysattackbattleendZevUIManager::RowPosition(float cellWidth, size_t count)
{
    // The row spans count - 1 cell widths between its first and last cell, and half of that is the
    // shift: 3 cells of width 100 start at x = -100, so they lie at -100, 0 and 100. The test for
    // 0 keeps the unsigned subtraction from wrapping to a huge number.
    const float cells = count > 0 ? static_cast<float>(count - 1) : 0.0f;
    return Vector3{cellWidth * -0.5f * cells, -28, 0};
}

List<Text> alwaysattackbattleendZevUIManager::NewWuJiangs(const Ref<ZevAlwaysAttackBattleEndResp>& resp,
                                                          const List<Text>& owned)
{
    return alwaysattacksaodangZevUIManager::NewWuJiangs(resp ? resp->rewardItems : List<Ref<BattleDropItem>>(), owned);
}

void alwaysattackbattleendZevUIManager::ZevInitOther()
{
    // The base class sets up first. The numbers below are slots in the window's own containers, so
    // they have to follow the order in which the prefab fills them.
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    wujiangList = Ensure<ZevBattleEndAlwaysattackWuJiangList>(At(root, &ObjectListContainer::pars, 1));
    itemList = Ensure<ZevBattleEndItemList>(At(root, &ObjectListContainer::pars, 2));
    silver = At(root, &UILabelContainer::labels, 0);
    killFx = At(root, &UI3DFxContainer::ui3dFx, 2);
    smokeFx = At(root, &UI3DFxContainer::ui3dFx, 3);
    winSure = At(root, &ObjectListContainer::pars, 4);
}

void alwaysattackbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = RecordOf(pars);
    hurtRecords = RecordsOf(pars);
    // Hidden until ShowKillFx has run to its end, so the player cannot leave a win by it while the
    // effects are still playing.
    SetActive(winSure, false);
    auto req = MakeRef<ZevAlwaysAttackBattleEndReq>();
    req->isWin = info->isWin;
    ZevGetWuJiangInfos(*info, req->wuJiangs);
    if (!info->isWin)
        ZevGetEnemies(*info, req->enemies);
    // Kills are reported for every own unit, dead ones included, and after a win as well as a
    // loss.
    for (const PlayerInfoOnBattleEnd& unit : info->playerInfo)
    {
        auto kills = MakeRef<KillWuJiangItem>();
        kills->wuJiang = Text(unit.name.c_str());
        kills->killCount = unit.killCnt;
        req->killItems.Add(kills);
    }
    ZevHttpWrapper* facade = Facade();
    // Taken before the report is sent: generals won by this battle must not be in the list yet, or
    // NewWuJiangs would no longer find them new.
    allWuJiangNames = facade ? GetAllWuJiangNames(*facade) : List<Text>::New();
    // Nothing is sent on this path. For a skipped battle only the cached run changes, from status
    // 0 to 1; any other status is left alone.
    if (info->bSkip || !facade)
    {
        if (facade)
            if (const Ref<ZevAlwaysAttackInfo> run = ZevGetAlwaysAttackInfo(*facade); run && run->status == 0)
                run->status = 1;
        ZevLoadValue(LocalLoss(), std::move(onFinished));
        return;
    }
    // Both handlers share this one holder of onFinished. Whichever comes first takes it, and the
    // other then finds nothing pending and leaves the window as it is.
    const Once once(std::move(onFinished));
    ZevAlwaysAttackBattleEnd(*facade, req,
                             WhileAlive(*this,
                                        [this, once](const Ref<ZevAlwaysAttackBattleEndResp>& resp)
                                        {
                                            if (!once.Pending())
                                                return;
                                            battleResp = resp;
                                            ZevLoadValue(resp ? resp : LocalLoss(), once.Take());
                                        }),
                             WhileAlive(*this,
                                        [this, once]
                                        {
                                            // Not settled: the facade has told the player;
                                            // the lose panel's sure button still leads back.
                                            if (once.Pending())
                                                ZevLoadValue(LocalLoss(), once.Take());
                                        }));
}

// A null answer is replaced first, so the code below can read battleResp without a test. The win
// content is filled in the callback given to LoadBattleEndValue, which reads the member rather
// than the parameter.
void alwaysattackbattleendZevUIManager::ZevLoadValue(const Ref<ZevAlwaysAttackBattleEndResp>& resp, Action onFinished)
{
    battleResp = resp ? resp : LocalLoss();
    const bool won = battleResp->isWin;
    battleEndRespInfo = GetBattleEndResp(won, NamesOf(battleResp->wuJiangs));
    LoadBattleEndValue(
        battleEndRespInfo, std::move(onFinished),
        WhileAlive(*this,
                   [this, won]
                   {
                       if (!won)
                           return;
                       const Ref<ZevAlwaysAttackBattleEndResp>& r = battleResp;
                       if (ZevBattleEndItemList* items = itemList.Get())
                       {
                           items->UpdateList(r->rewardItems, 0, false);
                           items->Reposition();
                       }
                       SetText(silver, "x" + std::to_string(r->silver));
                       if (ZevBattleEndAlwaysattackWuJiangList* row = wujiangList.Get())
                       {
                           row->UpdateList(r->wuJiangs, 0, false);
                           row->Reposition();
                           const ui::Grid* grid = row->grid.Get();
                           const size_t count = r->wuJiangs ? r->wuJiangs.Count() : 0;
                           // Placed after the fill because the shift depends on how many generals
                           // the answer holds; without a grid the width is 0 and the row stays
                           // centred on x = 0.
                           row->transform().SetLocalPosition(RowPosition(grid ? grid->cellWidth : 0, count));
                       }
                       StartRoutine("ShowKillFx", ShowKillFx(Handle<alwaysattackbattleendZevUIManager>(*this)));
                   }));
}

// Static and driven by a handle, because the window can be destroyed during any wait; hence the
// test after the waits and before `self` is used again. With the window enabled throughout, the
// smoke comes at 0.2 s, the kill effect and its sound at 0.7 s, the generals' effects at 1.0 s and
// the button at 2.0 s.
Routine alwaysattackbattleendZevUIManager::ShowKillFx(Handle<alwaysattackbattleendZevUIManager> self)
{
    co_await WhileEnabled(self, 0.2f);
    if (!self)
        co_return;
    Play(self->smokeFx);
    co_await WaitSeconds(0.5f);
    if (!self)
        co_return;
    Play(self->killFx);
    if (AudioManager* audio = AudioManager::instance())
        audio->PlayUI("sound_zhan");
    co_await WhileEnabled(self, 0.15f);
    co_await WhileEnabled(self, 0.15f);
    if (!self)
        co_return;
    if (ZevBattleEndAlwaysattackWuJiangList* row = self->wujiangList.Get())
        row->ZevplayFx();
    co_await WaitSeconds(1);
    if (!self)
        co_return;
    if (self->battleResp && self->battleResp->isWin)
        self->PlayYanHuaFx();
    SetActive(self->winSure, true);
    ZevDestinyHelper::ZevShowUnlockedDestines(NewWuJiangs(self->battleResp, self->allWuJiangNames));
}

void alwaysattackbattleendZevUIManager::OnFightZevClick(const Variant&)
{
    // The callback holds this window weakly, so the formation window can keep it without keeping
    // this one alive.
    auto fight = std::make_shared<alwaysattackZevUIManager::FightCallback>(
        Weak(*this, &alwaysattackbattleendZevUIManager::ZevDoFormationFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_alwaysAttackformation"),
                  Pars{Variant::Shared(fight), Variant(1)}, false, nullptr);
}

// Reads the general names from slot 0 and the skill ids from slot 2. Slot 1, the number of windows
// to go back, is not used, as the count is fixed at 4 here. The lambda copies `pars` and does not
// touch this window, which is among those being closed.
void alwaysattackbattleendZevUIManager::ZevDoFormationFight(const VariantList& pars)
{
    // The formation, this window, the battle screen and the launcher's record lie above the main window,
    // which starts the chapter as it starts any: a launcher record re-created without parameters would
    // start nothing.
    CoverThenReturn(*this, 4,
                    [pars]
                    {
                        alwaysattackZevUIManager::StartFight(TextsOf(pars.empty() ? Variant() : pars[0]),
                                                             TextsOf(pars.size() > 2 ? pars[2] : Variant()), true);
                    });
}

void alwaysattackbattleendZevUIManager::ZevDoFight(const VariantList& pars)
{
    alwaysattackZevUIManager::StartFight(TextsOf(pars.empty() ? Variant() : pars[0]), List<Text>::New(), false);
}

ZEV_REGISTER_TYPE(alwaysattackbattleendZevUIManager)
    .Base<BattleEndManager>()
    .Handler("OnFightZevClick", &alwaysattackbattleendZevUIManager::OnFightZevClick);
} // namespace zev
