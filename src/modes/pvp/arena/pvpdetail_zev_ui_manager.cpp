/*
 * Lets the player pick an arena opponent and shows that opponent's generals, strategist skills and
 * boss. A request brings the opponents, their assets and the 3D scene are loaded, and only then
 * are the cards bound. Checking a card leads to ZevOnPlayerDetail, which fills the detail view.
 * The last reply is kept in pvpResp, so the cards can be drawn again without asking the server,
 * and a selection must follow each binding because binding unchecks every card.
 */
#include "modes/pvp/arena/pvpdetail_zev_ui_manager.h"

#include "api/modes/pvp_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/zev_battle_loading.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/list.h"
#include "core/msg_center.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "generals/cards/wu_jiang_detail_wu_jiang_list.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_recommend_wu_jiang_view.h"
#include "generals/debug/pve_test_zev_ui_manager.h"
#include "generals/formation/formation_therion_item.h"
#include "generals/formation/formation_wise_skill_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/formation/zev_formation_wu_jiang.h"
#include "generals/formation/zev_formation_wu_jiang_item.h"
#include "generals/formation/zev_un_assign_team_list.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/pvp/arena/pvp_zev_ui_manager.h"
#include "modes/pvp/pvp_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/shared_records.h"
#include "resources/object_cache.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/ui3d/zev_ui3d_helper.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <functional>
#include <string>

namespace zev
{
namespace
{
using kit::Facade;
} // namespace

void pvpdetailZevUIManager::ZevInitOther()
{
    PVPPlayerDetailBaseZevUIManager::ZevInitOther();
    const GameObject& root = gameObject();
    // Card i is the object at position 5 + i of the window, so the first card is at 5. Changing
    // the order of the template's objects would bind the wrong ones.
    for (size_t i = 0; i < opponents.size(); ++i)
        opponents[i] = pvp::Ensure<ZevPVPOponentItem>(pvp::ObjectAt(root, 5 + i));
    // The challenge button is the container's first. If the container or that entry is missing,
    // the handle is left as it was.
    if (auto* buttons = root.GetComponent<UIButtonContainer>();
        buttons && !buttons->buttons.empty() && buttons->buttons[0])
        tiaozhanBtn = Handle<GameObject>(buttons->buttons[0]->gameObject());
}

void pvpdetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // The arena state is the second parameter. Without it pvpInfo is null, and ZevLoadValue then
    // draws the challenge button as disabled.
    pvpInfo = pars && pars.Count() > 1 ? pars[1].AsShared<ZevPVPInfo>() : nullptr;
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckOpponent(*facade, 3,
                     WhileAlive(*this,
                                [this, onFinished](const Ref<ZevPVPOppResp>& resp)
                                {
                                    // Stored before the assets are gathered, because the inner
                                    // callback reads the member and doesn't capture the reply.
                                    pvpResp = resp;
                                    std::vector<std::string> assets;
                                    ZevCheckAssets(assets);
                                    auto cached = WhileAlive(*this,
                                                             [this, onFinished]
                                                             {
                                                                 if (ZevUI3DHelper* helper = ZevUI3DHelper::instance())
                                                                     helper->Load3DSence(Text(SceneName));
                                                                 ZevLoadValue(pvpResp);
                                                                 if (onFinished)
                                                                     onFinished();
                                                             });
                                    // Without a cache the callback runs at once, so the cards are
                                    // still filled and onFinished is still called.
                                    if (ObjectCache* cache = ObjectCache::instance())
                                        cache->CacheAssets(false, "PVPOpponent", nullptr, std::move(cached),
                                                           std::move(assets));
                                    else
                                        cached();
                                }),
                     nullptr);
}

void pvpdetailZevUIManager::ZevLoadValue()
{
    ZevLoadValue(pvpResp);
}

// A null reply counts as no opponents and hides every card. The fight shown is that of the
// player's own arena formation, not of an opponent.
void pvpdetailZevUIManager::ZevLoadValue(const Ref<ZevPVPOppResp>& resp)
{
    SetText(fight, std::to_string(pvpZevUIManager::ArenaFight()));
    const bool canFight = pvpInfo && pvpInfo->leaveCount > 0;
    ZevButtonHelper::ZevSetButtonEnabledOrange(tiaozhanBtn.Get(), canFight, false);
    const size_t count = resp ? resp->opponents.Count() : 0;
    for (size_t i = 0; i < opponents.size(); ++i)
    {
        ZevPVPOponentItem* card = opponents[i].Get();
        if (!card)
            continue;
        // Fewer opponents than cards: the cards left over are hidden.
        card->gameObject().SetActive(i < count);
        if (i >= count)
            continue;
        // The callback is removed while the card is unchecked and bound, so that neither step can
        // start a detail view. It is connected again once the card holds its new opponent.
        card->onOpponentSelect = nullptr;
        card->SetChecked(false);
        card->BindValue(resp->opponents[i], Text(""));
        card->onOpponentSelect = Weak(*this, &pvpdetailZevUIManager::ZevOnPlayerDetail);
    }
}

// Checks the last visible card, so it must run after ZevLoadValue has set visibility and
// callbacks. With three cards and two opponents, the third is hidden and the second is checked.
// With none visible, nothing is selected.
void pvpdetailZevUIManager::SelectLast()
{
    // The index is unsigned, so it is tested before it is lowered: the body sees size - 1 down to
    // 0 and the loop ends without using a wrapped value.
    for (size_t i = opponents.size(); i-- > 0;)
        if (ZevPVPOponentItem* card = opponents[i].Get(); card && card->gameObject().activeSelf())
        {
            card->SetChecked(true);
            return;
        }
}

void pvpdetailZevUIManager::ZevDoShow3D()
{
    // The base's 3D step comes first, as the selection goes on to load generals into the view.
    PVPPlayerDetailBaseZevUIManager::ZevDoShow3D();
    SelectLast();
}

void pvpdetailZevUIManager::ZevOnPlayerDetail(const Ref<ZevPlayerBaseInfo>& info)
{
    // The old generals are cleared before the null check, so a null opponent leaves no generals
    // from the previous choice.
    ZevClearWuJiangs();
    oppInfo = info;
    if (!info)
        return;
    ZevLoadWuJiangs(info->wuJiangs);
    ZevInitWiseSkillData(info->wiseskillDatas, List<Ref<ZevWiseSkillData>>::New(),
                         ZevWiseskillDesPanelOffset::PvpDetail);
    BindBossItemSprite(info->bossID);
}

// Asks for three new opponents and binds them at once, without the asset and scene loading of the
// first opening. The binding unchecks all cards, so SelectLast has to follow it.
void pvpdetailZevUIManager::OnChangeZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevCheckOpponent(*facade, 3,
                     WhileAlive(*this,
                                [this](const Ref<ZevPVPOppResp>& resp)
                                {
                                    pvpResp = resp;
                                    ZevLoadValue(resp);
                                    SelectLast();
                                }),
                     nullptr);
}

// Only the current window can step back (see the campaign's stage detail).
void pvpdetailZevUIManager::ZevAfterReloadValue()
{
    if (IsCurrentWindow())
        OnCloseBtnZevClick(Variant());
}

// The handler is registered under a string, so renaming the method alone leaves the registered
// name unchanged.
ZEV_REGISTER_TYPE(pvpdetailZevUIManager)
    .Base<PVPPlayerDetailBaseZevUIManager>()
    .Handler("OnChangeZevClick", &pvpdetailZevUIManager::OnChangeZevClick);
} // namespace zev
