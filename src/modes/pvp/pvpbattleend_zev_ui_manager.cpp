/*
 * Turns the outcome of a PVP battle into the shown end panel. ZevDoInitShow picks one of the modes
 * by parameter count and content; the arena and king modes ask the server first, the others use
 * the local result at once. All of them end in ZevLoadBattleEndValue, which stores the result in
 * battleEndRespInfo and passes it to the base window. The rank and score panels are extras,
 * switched on afterwards only where they apply. Request callbacks capture `this`, so they are
 * guarded by WhileAlive.
 */
#include "modes/pvp/pvpbattleend_zev_ui_manager.h"

#include "api/modes/king_api.h"
#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/mode_reads.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/sys_info.h"
#include "resources/audio_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"

#include <string>

namespace zev
{
using modekit::ParText;

namespace
{
// Uses only the first record, the single battle's own. Null items are skipped, so items a, null, b
// give [a, b]; no records or a null first one gives an empty list, not a null one.
List<Text> NamesOf(const List<Ref<ZevHurtRecord>>& records)
{
    List<Text> names = List<Text>::New();
    if (records.IsNullOrEmpty() || !records[0])
        return names;
    for (const Ref<ZevHurtRecordItem>& item : *records[0]->myHurts)
        if (item)
            names.Add(item->wuJiangName);
    return names;
}
} // namespace

void pvpbattleendZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    // Objects and labels are numbered separately in the template's containers, so object 1 and
    // label 1 are unrelated entries. The numbers must follow the template's order; a wrong one
    // binds another widget without any error here.
    const GameObject& root = gameObject();
    wujiangList = pvp::Ensure<ZevBattleEndWuJiangList>(pvp::ObjectAt(root, 1));
    highestObj = pvp::ObjectAt(root, 2);
    winHurtInfoObj = pvp::ObjectAt(root, 3);
    loseHurtInfoObj = pvp::ObjectAt(root, 4);
    scoreObj = pvp::ObjectAt(root, 5);
    arrow = pvp::ObjectAt(root, 6);
    highest = pvp::LabelAt(root, 0);
    current = pvp::LabelAt(root, 1);
    gold = pvp::LabelAt(root, 2);
    upval = pvp::LabelAt(root, 3);
    scoreChange = pvp::LabelAt(root, 4);
}

void pvpbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Both extra panels start hidden, so a mode that does not use them need not care. The score
    // mode and the arena reply turn them on later.
    SetActive(highestObj, false);
    SetActive(scoreObj, false);
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    // Tested first because this layout differs from the others: its first parameter is the
    // opponent's id, not a BattleEndInfo, and the records come last instead of second.
    if (count == 4)
    {
        oppId = ParText(pars[0]);
        winCount = pars[1].AsInt();
        loseCount = pars[2].AsInt();
        hurtRecords = HurtRecordsOf(pars[3]);
        SendKing(std::move(onFinished));
        return;
    }
    // An empty BattleEndInfo stands in for a missing one, so the code below and SendArena can read
    // `info` without a null check.
    info = count > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    if (!info)
        info = std::make_shared<BattleEndInfo>();
    hurtRecords = count > 1 ? HurtRecordsOf(pars[1]) : List<Ref<ZevHurtRecord>>::New();
    if (count == 3)
    {
        const int32_t change = pars[2].AsInt();
        ZevLoadBattleEndValue(info->isWin, List<Text>::New(), std::move(onFinished));
        // Comes after the result is handed on, and uses the local win flag, as this mode has no
        // server reply to wait for.
        ShowScore(change, info->isWin);
        return;
    }
    // The type of the stored start request decides: only a ZevStartPVPReq yields a pointer here.
    // Any other request, or none, falls through to the plain local result below.
    if (info->info.AsShared<ZevStartPVPReq>())
    {
        SendArena(NamesOf(hurtRecords), std::move(onFinished));
        return;
    }
    ZevLoadBattleEndValue(info->isWin, List<Text>::New(), std::move(onFinished));
}

void pvpbattleendZevUIManager::SendArena(const List<Text>& names, Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    const auto req = info->info.AsShared<ZevStartPVPReq>();
    if (!facade || !req)
    {
        // Without a facade nothing can be sent, so the local result is shown and the window still
        // gets its onFinished.
        ZevLoadBattleEndValue(info->isWin, List<Text>::New(), std::move(onFinished));
        return;
    }
    // The request takes one record, not the list; an empty record replaces a missing one.
    const Ref<ZevHurtRecord> first = hurtRecords.IsNullOrEmpty() ? MakeRef<ZevHurtRecord>() : hurtRecords[0];
    ZevPVPBattleEnd(
        *facade, req->oppId, req->oppName, info->isWin, first,
        WhileAlive(*this,
                   [this, names, onFinished](const Ref<ZevPVPBattleEndResp>& reply)
                   {
                       // The server's verdict replaces the local one, and a gap anywhere in the
                       // reply counts as a defeat. A battle won locally with a reply of isWin
                       // false shows the lose panel.
                       const bool won =
                           reply && reply->battleEnd && reply->battleEnd->resp && reply->battleEnd->resp->isWin;
                       ZevLoadBattleEndValue(won, names, onFinished);
                       if (reply)
                           ShowHighest(*reply);
                   }),
        // The facade has told the player; the window still shows the lose panel and its way on.
        WhileAlive(*this, [this, onFinished] { ZevLoadBattleEndValue(false, List<Text>::New(), onFinished); }));
}

void pvpbattleendZevUIManager::SendKing(Action onFinished)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Unlike the arena request, this one sends the records of the whole series with its win and
    // loss counts. Either callback may end the wait, so both hold their own copy of onFinished.
    ZevWangZheBattleEnd(
        *facade, oppId, winCount, loseCount, hurtRecords,
        WhileAlive(*this, [this, onFinished](const Ref<ZevWangZheBattleEndResp>& reply)
                   { ZevLoadBattleEndValue(reply && reply->isWin, ZevGetWangZheWuJiangNames(), onFinished); }),
        WhileAlive(*this, [this, onFinished] { ZevLoadBattleEndValue(false, List<Text>::New(), onFinished); }));
}

void pvpbattleendZevUIManager::ZevLoadBattleEndValue(bool isWin, const List<Text>& wuJiangNames, Action onFinished)
{
    // Stored in the member before loading, because the callback below reads the generals from it
    // when it runs.
    battleEndRespInfo = GetBattleEndResp(isWin, wuJiangNames);
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this,
                                  [this, isWin]
                                  {
                                      if (!isWin)
                                          return;
                                      PlayYanHuaFx();
                                      if (ZevBattleEndWuJiangList* list = wujiangList.Get())
                                      {
                                          // The list is filled before Reposition, which has to lay
                                          // out the new entries. Only a win reaches this point.
                                          list->UpdateList(battleEndRespInfo ? battleEndRespInfo->wuJiangs
                                                                             : List<Ref<ZevBattleEndWuJiang>>::New(),
                                                           0, false);
                                          list->Reposition();
                                      }
                                  }));
}

void pvpbattleendZevUIManager::ShowHighest(const ZevPVPBattleEndResp& resp)
{
    const ZevHttpWrapper* facade = kit::Facade();
    // The comparison is strict, so a player exactly at otherLevel sees the panel: with 20
    // required, 19 is refused and 20 passes.
    if (!resp.rankMail || !facade || !facade->ZevPlayerInfo() || !facade->ZevSysInfo() ||
        facade->ZevPlayerInfo()->Level < facade->ZevSysInfo()->otherLevel)
        return;
    // The sound is played from the cache's callback, once the asset has been asked for under this
    // window's group. The panel below does not wait for it.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, GroupName, nullptr,
                           []
                           {
                               if (AudioManager* audio = AudioManager::instance())
                                   audio->PlayUI("sound_gongxi_jjc");
                           },
                           {"sound_gongxi_jjc"});
    SetActive(highestObj, true);
    SetText(highest, std::to_string(resp.oldRank));
    SetText(current, std::to_string(resp.newRank));
    SetText(gold, "x" + std::to_string(resp.rewardGold));
    // A smaller rank is better, so the gain is old minus new: from 40 to 12 shows 28.
    SetText(upval, std::to_string(resp.oldRank - resp.newRank));
}

void pvpbattleendZevUIManager::ShowScore(int32_t change, bool isWin)
{
    if (change == 0)
    {
        SetActive(scoreObj, false);
        return;
    }
    SetActive(scoreObj, true);
    // The panel's place follows the battle's result while the arrow follows the sign of the
    // change, so the two are decided independently. A defeat moves the panel to y 268.
    if (GameObject* panel = scoreObj.Get())
        panel->transform().SetLocalPosition(isWin ? Vector3{0, 0, 0} : Vector3{0, 268, 0});
    if (GameObject* a = arrow.Get())
        ZevAtlasHelper::ZevBindSprite(a->GetComponent<ui::Sprite>(), Text(pvp::Atlas),
                                      Text(change > 0 ? "ui_zlzy_shangsheng" : "ui_zlzy_xiajiang"), false);
    // The arrow already tells the direction, so the number is shown without a sign: -5 gives the
    // down arrow and "5".
    SetText(scoreChange, std::to_string(change > 0 ? change : -change));
}

// Joins the generals of all king formations into one list, in formation order; blanks and repeats
// are kept. It is called when the reply arrives, so it reads the king state of that moment.
List<Text> pvpbattleendZevUIManager::ZevGetWangZheWuJiangNames()
{
    List<Text> names = List<Text>::New();
    const ZevHttpWrapper* facade = kit::Facade();
    const Ref<ZevWangZhePB> king = facade ? ZevGetWangZheInfo(*facade) : nullptr;
    if (!king)
        return names;
    for (const Ref<ZevFormation>& formation : *king->formations)
        if (formation)
            for (const Text& name : *formation->wuJiangs)
                names.Add(name);
    return names;
}

void pvpbattleendZevUIManager::OnSureBtnZevClick(const Variant&)
{
    SetActive(highestObj, false);
}

void pvpbattleendZevUIManager::OnhighestStretchZevClick(const Variant&)
{
    SetActive(highestObj, false);
}

// Handlers are registered under a string next to the member pointer, so renaming a method does not
// change the name it is found by.
ZEV_REGISTER_TYPE(pvpbattleendZevUIManager)
    .Base<BattleEndManager>()
    .Handler("OnSureBtnZevClick", &pvpbattleendZevUIManager::OnSureBtnZevClick)
    .Handler("OnhighestStretchZevClick", &pvpbattleendZevUIManager::OnhighestStretchZevClick);
} // namespace zev
