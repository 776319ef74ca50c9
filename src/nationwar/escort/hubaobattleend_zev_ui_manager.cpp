/*
 * Reports how a robbery ended and turns the reply into the win or lose view of the end window.
 * ZevDoInitShow unpacks the battle record and sends the outcome; a reply, a failed request, a
 * skipped battle and a missing facade all lead to ZevLoadValue, with either the server's result or
 * the one from LocalLoss. ZevLoadValue hands the common view to LoadBattleEndValue and fills in
 * the loot in its callback, on a win only. The two network callbacks share the finish action
 * through one Once, so whichever comes first takes it. Gold gained between request and reply is
 * passed to the SDK on the way.
 */
#include "nationwar/escort/hubaobattleend_zev_ui_manager.h"

#include "api/nationwar/conquest_escort_api.h"
#include "api/zev_http_wrapper.h"
#include "battle/combat/battle_end_info.h"
#include "battle/view/end/zev_battle_end_wu_jiang_list.h"
#include "boot/gen_sdk_helper.h"
#include "city/kit/window_kit.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/mode_tables.h"
#include "modes/challenge/boss_battle_end.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/nation_war_escort.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/shared_records.h"
#include "protocol/requests/nation_war_escort.h"
#include "resources/zev_atlas_helper.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using HubaobattleendWindow = hubaobattleendZevUIManager;
using challenge::FillRows;
using challenge::Once;
using challenge::RecordOf;
using challenge::RecordsOf;
using challenge::TeamOf;

namespace
{
// Gives 0 when there is no facade or no player info, so the readings before and after the report
// can be subtracted without further checks.
int32_t BattleEndPlayerGold()
{
    const ZevHttpWrapper* facade = kit::Facade();
    return facade && facade->ZevPlayerInfo() ? facade->ZevPlayerInfo()->gold : 0;
}
} // namespace

// Type, val and gold are not set here, since ZevLoadValue's callback returns before reading them
// when isWin is false.
Ref<ZevHuBaoBattleEndResp> HubaobattleendWindow::LocalLoss()
{
    auto reply = MakeRef<ZevHuBaoBattleEndResp>();
    reply->isWin = false;
    reply->resp = MakeRef<ZevHuBaoResp>();
    return reply;
}

void HubaobattleendWindow::ZevInitOther()
{
    BattleEndManager::ZevInitOther();
    const GameObject& root = gameObject();
    // The indices follow the order of the template's containers: label 0 is the goods count and
    // label 1 the gold, so reordering the labels there swaps the two texts.
    val = At(root, &UILabelContainer::labels, 0);
    icon = At(root, &UISpriteContainer::sprites, 0);
    gold = At(root, &UILabelContainer::labels, 1);
    wujiangList = challenge::Ensure<ZevBattleEndWuJiangList>(At(root, &ObjectListContainer::pars, 1));
}

void HubaobattleendWindow::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    info = RecordOf(pars);
    hurtRecords = RecordsOf(pars);
    ZevHttpWrapper* facade = kit::Facade();
    const auto start = info->info.AsShared<ZevHuBaoBattleReq>();
    if (info->bSkip || !facade)
    {
        ZevLoadValue(LocalLoss(), std::move(onFinished));
        return;
    }
    // Read before sending, because the facade's player info already holds the new total when the
    // reply callback runs.
    const int32_t goldBefore = BattleEndPlayerGold();
    const Once once(std::move(onFinished));
    ZevHuBaoBattleEnd(*facade, start ? start->playerId : Text(""), info->isWin,
                      WhileAlive(*this,
                                 [this, once, goldBefore](const Ref<ZevHuBaoBattleEndResp>& reply)
                                 {
                                     if (!once.Pending())
                                         return;
                                     const int32_t goldAfter = BattleEndPlayerGold();
                                     // The gain is the difference of the two totals, not
                                     // reply->gold: 1200 before and 1500 after give 300. Equal or
                                     // lower gold makes no call.
                                     if (goldAfter > goldBefore)
                                         if (GenSDKHelper* sdk = GenSDKHelper::instance())
                                             sdk->give(GenSDKHelper::PlayerRole(), goldAfter - goldBefore,
                                                       Text(Requests::HuBaoBattleEnd.name), goldAfter);
                                     ZevLoadValue(reply ? reply : LocalLoss(), once.Take());
                                 }),
                      WhileAlive(*this,
                                 [this, once]
                                 {
                                     // The facade has told the player; the lose panel still offers the way back.
                                     if (once.Pending())
                                         ZevLoadValue(LocalLoss(), once.Take());
                                 }));
}

void HubaobattleendWindow::ZevLoadValue(const Ref<ZevHuBaoBattleEndResp>& reply, Action onFinished)
{
    const List<Text> team = reply->resp ? TeamOf(reply->resp->formation) : List<Text>::New();
    // Has to be set before the load below, which takes it as its input and whose callback fills
    // the general rows from it.
    battleEndRespInfo = GetBattleEndResp(reply->isWin, team);
    LoadBattleEndValue(battleEndRespInfo, std::move(onFinished),
                       WhileAlive(*this,
                                  [this, reply]()
                                  {
                                      if (!reply->isWin)
                                          return;
                                      PlayYanHuaFx();
                                      FillRows(wujiangList, battleEndRespInfo);
                                      if (ui::Label* l = val.Get())
                                          l->SetText("x" + std::to_string(reply->val));
                                      if (ui::Label* l = gold.Get())
                                          l->SetText("x" + std::to_string(reply->gold));
                                      // The convoy type picks the icon. Its name can appear later
                                      // than the two texts, as it comes with the atlas.
                                      if (ui::Sprite* s = icon.Get())
                                          ZevAtlasHelper::ZevBindSprite(s, Text("atlas_hdlt"),
                                                                        ZevHuBaoTbl::GetIcon(reply->type), true);
                                  }));
}

ZEV_REGISTER_TYPE(hubaobattleendZevUIManager).Base<BattleEndManager>();
} // namespace zev
