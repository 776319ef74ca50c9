/*
 * Settles a finished tower battle: turns the battle record into a request that lists own and guard
 * generals as living or dead, sends it and shows the outcome. ZevDoInitShow builds the request,
 * then hands ZevLoadValue either the reply or an empty local loss. ZevLoadValue keeps the reply in
 * a field, because the team rows and drops are filled later, in a callback. The fight button opens
 * the detail window with a callback that closes the windows in between and starts the next fight
 * through the tower window.
 */
#include "modes/challenge/tower/tongtianbattleend_zev_ui_manager.h"

#include "api/modes/tower_api.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "city/city_hooks.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/sprite.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/challenge/tower/tongtian_zev_ui_manager.h"
#include "modes/mode_kit.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/tower.h"
#include "ui/items/zev_fight_soul_helper.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <memory>

namespace zev
{
using namespace challenge;

namespace
{
// Serves a skipped battle, an absent facade, a failed request and a null reply alike. No field is
// filled in, so it counts as a loss only as long as isWin defaults to false.
Ref<TongTianBattleEndRespEx> TongTianLocalLoss()
{
    auto local = MakeRef<TongTianBattleEndRespEx>();
    local->resp = MakeRef<ZevTongTianBattleEndResp>();
    local->info = MakeRef<ZevTongTianInfo>();
    return local;
}
} // namespace

// Appends one entry per named slot, in slot order. For names {A, empty, A, B} and living {A, B}
// the result is A alive, A dead, B alive: three entries for four slots. The living list is taken
// by value because matching uses it up.
void tongtianbattleendZevUIManager::ZevAddResultWuJiang(const List<Text>& names, std::vector<std::string> living,
                                                        List<Ref<ZevTongTianResultWuJiang>>& out)
{
    if (!names)
        return;
    for (const Text& name : names)
    {
        if (name.view().empty())
            continue;
        auto fate = MakeRef<ZevTongTianResultWuJiang>();
        fate->name = name;
        const auto survivor = std::find(living.begin(), living.end(), name.str());
        fate->isDead = survivor == living.end();
        // The verdict is stored before this point because erase invalidates both the iterator and
        // the old end.
        if (survivor != living.end())
            living.erase(survivor);
        out.Add(fate);
    }
}

void tongtianbattleendZevUIManager::ZevGetWuJiangInfos(const BattleEndInfo& record,
                                                       List<Ref<ZevTongTianResultWuJiang>>& out)
{
    // The names come from the request that started the battle, not from the unit records, so a
    // general without a living unit is still reported, as dead. Without that request the list
    // stays untouched.
    const auto start = record.info.AsShared<ZevTongTianBattleReq>();
    if (!start)
        return;
    std::vector<std::string> living;
    for (const PlayerInfoOnBattleEnd& unit : record.playerInfo)
        if (unit.alive)
            living.push_back(unit.name);
    ZevAddResultWuJiang(start->wuJiangs, std::move(living), out);
}

// Reads the guards from the cached current floor, so it has to run while the cache still names the
// floor just fought. ZevDoInitShow calls it before sending the result.
void tongtianbattleendZevUIManager::ZevGetEnemies(const BattleEndInfo& record, List<Ref<ZevTongTianResultWuJiang>>& out)
{
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevTongTianInfo> run = facade ? ZevGetTongTianInfo(*facade) : nullptr;
    const Ref<ZevTongTianFloorItem> floor = run ? ZevGetTongTianFloorItem(*facade, run->currentFloor) : nullptr;
    if (!floor)
        return; // no guard record: nothing to report of them
    auto names = List<Text>::New();
    // A missing guard becomes an empty name, which ZevAddResultWuJiang then skips.
    for (const auto& guard : floor->wuJiangs)
        names.Add(guard ? guard->wuJiangName : Text(""));
    std::vector<std::string> living;
    for (const EnemyInfoOnBattleEnd& unit : record.enemyInfo)
        if (unit.alive)
            living.push_back(unit.name);
    ZevAddResultWuJiang(names, std::move(living), out);
}

void tongtianbattleendZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    // Slot 1 of the template's object list is the team list and slots 2 to 4 are the three drop
    // cells, hence i + 2 below.
    wujiangList = Ensure<ZevBattleEndWuJiangList>(At(root, &ObjectListContainer::pars, 1));
    for (size_t i = 0; i < drops.size(); ++i)
        drops[i] = Ensure<ZevTongTianBattleendDropItemProp>(At(root, &ObjectListContainer::pars, i + 2));
}

void tongtianbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = RecordOf(pars);
    hurtRecords = RecordsOf(pars);
    auto req = MakeRef<ZevTongTianBattleEndReq>();
    req->isWin = info->isWin;
    ZevGetWuJiangInfos(*info, req->wuJiangs);
    ZevGetEnemies(*info, req->enemies);
    ZevHttpWrapper* facade = Facade();
    // Nothing is sent on this path; the window goes straight to the loss display.
    if (info->bSkip || !facade)
    {
        ZevLoadValue(TongTianLocalLoss(), std::move(onFinished));
        return;
    }
    // Both handlers below share this object, so onFinished is handed on at most once: the first to
    // run takes it, and a later one finds nothing pending and leaves the display alone.
    const Once once(std::move(onFinished));
    ZevTongTianBattleEnd(*facade, req,
                         WhileAlive(*this,
                                    [this, once](const Ref<TongTianBattleEndRespEx>& resp)
                                    {
                                        if (once.Pending())
                                            ZevLoadValue(resp ? resp : TongTianLocalLoss(), once.Take());
                                    }),
                         WhileAlive(*this,
                                    [this, once]
                                    {
                                        // The facade has told the player; the lose panel's sure button still leads
                                        // back.
                                        if (once.Pending())
                                            ZevLoadValue(TongTianLocalLoss(), once.Take());
                                    }));
}

void tongtianbattleendZevUIManager::ZevLoadValue(const Ref<TongTianBattleEndRespEx>& resp, Action onFinished)
{
    // Stored before loading starts, because the callback below reads the rewards from this field
    // and not from the parameter.
    reply = resp;
    const bool won = resp && resp->resp && resp->resp->isWin;
    battleEndRespInfo = GetBattleEndResp(won, TeamOf(resp && resp->info ? resp->info->formation : nullptr));
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this,
                                  [this, won]
                                  {
                                      // Getting past this check also means that reply->resp
                                      // exists, which the reward lines read without testing it
                                      // again.
                                      if (!won)
                                          return;
                                      PlayYanHuaFx();
                                      FillRows(wujiangList, battleEndRespInfo);
                                      const List<Ref<BattleDropItem>>& rewards = reply->resp->rewardItems;
                                      const size_t n = rewards ? rewards.Count() : 0;
                                      // Runs over the cells, not the rewards: two rewards show
                                      // cells 0 and 1 and hide cell 2, while of five rewards the
                                      // last two are not shown.
                                      for (size_t i = 0; i < drops.size(); ++i)
                                          if (ZevTongTianBattleendDropItemProp* cell = drops[i].Get())
                                          {
                                              cell->gameObject().SetActive(i < n);
                                              if (i < n)
                                                  cell->ZevBindValue(rewards[i]);
                                          }
                                  }));
}

void tongtianbattleendZevUIManager::OnFightZevClick(const Variant&)
{
    // Shared because the detail window keeps the callback for its own fight button and passes it
    // on through the formation window.
    auto fight = std::make_shared<tongtianZevUIManager::FightCallback>(
        Weak(*this, &tongtianbattleendZevUIManager::DoFormationFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_tongtiandetail"), Pars{Variant::Shared(fight), Variant(1)},
                  false, nullptr);
}

void tongtianbattleendZevUIManager::DoFormationFight(const VariantList& pars)
{
    // Back to the tower window, which starts the next floor as it starts any: the end window, the battle screen
    // and the launcher's record lie between, plus the detail and, through it, the formation window.
    const int32_t backLevel = pars.size() > 1 && pars[1].kind() == Variant::Kind::Int ? std::max(pars[1].AsInt(), 1) : 1;
    // A level of 1 from the detail window's fight button closes 1 + 3 = 4 layers, and a level of
    // 2, the one given to the formation window, closes 5. A missing or non-integer level counts as
    // 1. The list is captured by value and the start is a static call, so the step does not need
    // this window any more.
    CoverThenReturn(*this, backLevel + 3,
                    [pars]
                    {
                        tongtianZevUIManager::ZevStartFight(TextsOf(pars.empty() ? Variant() : pars[0]),
                                                            TextsOf(pars.size() > 2 ? pars[2] : Variant()));
                    });
}

// Starts the fight directly, without closing windows, so the level in entry 1 is ignored. A
// missing entry is passed on as an empty Variant.
void tongtianbattleendZevUIManager::DoFight(const VariantList& pars)
{
    tongtianZevUIManager::ZevStartFight(TextsOf(pars.empty() ? Variant() : pars[0]),
                                        TextsOf(pars.size() > 2 ? pars[2] : Variant()));
}

ZEV_REGISTER_TYPE(tongtianbattleendZevUIManager)
    .Base<BattleEndManager>()
    .Handler("OnFightZevClick", &tongtianbattleendZevUIManager::OnFightZevClick);
} // namespace zev
