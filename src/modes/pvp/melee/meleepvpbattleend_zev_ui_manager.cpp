/*
 * Reports the fight's outcome and fills the battle end window from the answer. ZevInitOther looks
 * up the widgets, and ZevDoInitShow unpacks the parameters and sends the request. A reply goes to
 * ZevLoadValue, which builds battleEndRespInfo and hands it to the base class's
 * LoadBattleEndValue, while a failed request shows a loss without going through ZevLoadValue. Both
 * paths pass onFinished on to LoadBattleEndValue.
 */
#include "modes/pvp/melee/meleepvpbattleend_zev_ui_manager.h"

#include "api/modes/melee_pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/melee_pvp.h"
#include "protocol/messages/player_info.h"

#include <string>

namespace zev
{
namespace
{
// Copies the player names in their stored order, duplicates included; a null endInfo gives an
// empty list, so callers need no check of their own.
List<Text> OwnNames(const BattleEndInfo* endInfo)
{
    List<Text> names = List<Text>::New();
    if (!endInfo)
        return names;
    for (const PlayerInfoOnBattleEnd& entry : endInfo->playerInfo)
        names.Add(Text(entry.name));
    return names;
}
} // namespace

void meleepvpbattleendZevUIManager::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    // The widgets are found by position, so reordering the labels or objects on the root would
    // bind the wrong ones here.
    score = pvp::LabelAt(root, 0);
    power = pvp::LabelAt(root, 1);
    wujiangList = pvp::Ensure<ZevBattleEndWuJiangList>(pvp::ObjectAt(root, 1));
}

void meleepvpbattleendZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    // Both parameters are optional. A missing or null first one is replaced by a default
    // BattleEndInfo, so info can be dereferenced below and in the callbacks.
    info = count > 0 ? pars[0].AsShared<BattleEndInfo>() : nullptr;
    if (!info)
        info = std::make_shared<BattleEndInfo>();
    hurtRecords = count > 1 ? HurtRecordsOf(pars[1]) : List<Ref<ZevHurtRecord>>::New();
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The callbacks use a raw this and run when the answer comes, so each is wrapped in WhileAlive
    // to tie it to this window's lifetime.
    ZevMeleePvpBattleEnd(*facade, info->isWin,
                         WhileAlive(*this,
                                    [this, onFinished](const Ref<ZevMeleePvpBattleEndResp>& reply)
                                    {
                                        if (!reply)
                                            return;
                                        battleResp = reply;
                                        ZevLoadValue(reply, info, onFinished);
                                    }),
                         // The facade has told the player; the loss panel still leads back to the melee window.
                         WhileAlive(*this,
                                    [this, onFinished]
                                    {
                                        battleEndRespInfo = GetBattleEndResp(false, List<Text>::New());
                                        LoadBattleEndValue(battleEndRespInfo, onFinished, nullptr);
                                    }));
}

void meleepvpbattleendZevUIManager::ZevLoadValue(const Ref<ZevMeleePvpBattleEndResp>& resp,
                                                 const std::shared_ptr<BattleEndInfo>& endInfo, Action onFinished)
{
    const List<Text> names = OwnNames(endInfo.get());
    // Status 2 shows the loss panel and then leaves at once through the same handler as the
    // confirm button.
    if (!resp || resp->status == 2)
    {
        battleEndRespInfo = GetBattleEndResp(false, names);
        LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), nullptr);
        OnSureZevClick(Variant());
        return;
    }
    const Ref<ZevMeleePVPFightRecord> record = resp->record ? resp->record : MakeRef<ZevMeleePVPFightRecord>();
    // The request carried the local info->isWin, but from here on the result shown is the one in
    // the reply's record.
    const bool won = record->isWin;
    battleEndRespInfo = GetBattleEndResp(won, names);
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this,
                                  [this, won]
                                  {
                                      // Runs as a callback of LoadBattleEndValue and reads
                                      // battleEndRespInfo at that time, so the member must be set
                                      // before the call. Cards are listed on a win only.
                                      if (!won)
                                          return;
                                      if (ZevBattleEndWuJiangList* list = wujiangList.Get())
                                      {
                                          list->UpdateList(battleEndRespInfo ? battleEndRespInfo->wuJiangs
                                                                             : List<Ref<ZevBattleEndWuJiang>>::New(),
                                                           0, false);
                                          // Reposition comes after UpdateList so that the layout
                                          // covers the new rows.
                                          list->Reposition();
                                      }
                                  }));
    SetText(score, std::to_string(record->score));
    // A power below 1 is written as plain 0.
    SetText(power, record->power >= 1 ? std::to_string(record->power) : std::string("0"));
}

void meleepvpbattleendZevUIManager::OnSureZevClick(const Variant&)
{
    // The sender is not read, which lets ZevLoadValue call this with an empty Variant.
    ZevReturnBack(Handle<GameObject>(gameObject()), 3, [] {});
}

ZEV_REGISTER_TYPE(meleepvpbattleendZevUIManager).Base<BattleEndManager>();
} // namespace zev
