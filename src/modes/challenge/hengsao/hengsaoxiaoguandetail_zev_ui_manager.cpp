/*
 * Shows one stage of a hengsao chapter and starts what can be done with it: fight, sweep or look
 * at the ranking. ZevDoInitShow reads the chapter and stage from the parameters, and ZevLoadValue
 * draws them once the drops are cached. The members daGuan, xiaoGuan and formation carry the state
 * between the methods, and formation has to follow daGuan whenever that is replaced.
 */
#include "modes/challenge/hengsao/hengsaoxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/modes/boss_modes_api.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/mode_tables.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/saodang_zev_ui_manager.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "protocol/messages/arena.h"
#include "protocol/messages/challenge.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <memory>
#include <utility>

namespace zev
{
namespace
{
using challenge::BattleBossId;
using challenge::PlayChildFx;
using kit::Facade;
} // namespace

void hengsaoxiaoguandetailZevUIManager::ZevInitOther()
{
    // The common parts are bound by the shared setup; the objects from index 6 on belong to this
    // window and depend on the order in its layout.
    InitChapterStageDetail();
    tiaozhan = ObjectParAt(6);
    zhenrong = ObjectParAt(7);
    activityObj = ObjectParAt(8);
    saoDangBtn = ObjectParAt(9);
}

void hengsaoxiaoguandetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Has to come first, since the formation on the next line is taken from the chapter it reads.
    // Without a chapter the formation is null, which the later steps accept.
    ReadStagePars(pars);
    formation = daGuan ? daGuan->formation : nullptr;
    CacheDropsThen(
        [this]
        {
            ZevLoadValue();
            const ZevHttpWrapper* facade = Facade();
            const bool activity = facade && facade->ZevShowHengSaoActivity();
            SetActive(activityObj, activity);
            if (activity)
                PlayChildFx(activityObj);
        },
        std::move(onFinished));
}

void hengsaoxiaoguandetailZevUIManager::ZevLoadValue()
{
    // Everything below dereferences both records, so an incomplete set of parameters ends here
    // with a log entry and the widgets as they were.
    if (!daGuan || !xiaoGuan)
    {
        LogWarning("hengsaoxiaoguandetailZevUIManager: opened without a chapter and a stage");
        return;
    }
    // A null formation is shown as an empty list of skills.
    ZevInitWiseSkillInfo(formation ? formation->wiseSkillIds : List<Text>(), List<Text>(),
                         ZevWiseskillDesPanelOffset::Hengsao);
    BindBossItemSprite(BattleBossId());
    SetText(daguanName,
            ResTableFullNameWrapper::GetItem(Text(ZevHengSaoTbl::HengSao_tbl),
                                             ZevHengSaoTbl::GetXiaoGuanKey(xiaoGuan->daguanId, xiaoGuan->id),
                                             Text(ZevHengSaoTbl::HengSao_title))
                .str());
    ShowCounts();
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(xiaoGuan->dropItems, 0, false);
    ShowTeamAndButtons();
    // Sweeping needs three things at once: an attempt left, a formation with an entry and a stage
    // that allows it. With leaveCount 0 the button is disabled even if the other two hold.
    ZevButtonHelper::ZevSetButtonEnabledYellow(
        saoDangBtn.Get(), daGuan->leaveCount >= 1 && HasEntry(formation) && xiaoGuan->canSaoDang, true);
}

// Only swaps the records and draws nothing, so ZevLoadValue must run afterwards for the change to
// show. If the cache has no entry for the chapter, the current records stay.
void hengsaoxiaoguandetailZevUIManager::ZevReloadChapter()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (daGuan)
        if (const Ref<ZevHengSaoDaGuanInfo> cached = ZevGetHengSaoDaGuanInfo(*facade, daGuan->id))
        {
            daGuan = cached;
            // Taken again from the new chapter; otherwise the skills and the sweep checks would go
            // on using the formation of the replaced record.
            formation = daGuan->formation;
        }
}

void hengsaoxiaoguandetailZevUIManager::ZevOnFormationFight(const VariantList& payload)
{
    FightThroughCover(2, Variant(payload));
}

void hengsaoxiaoguandetailZevUIManager::OnSaoDangZevClick(const Variant&)
{
    // The stage's permission is tested before the attempts and the formation, so a stage that
    // cannot be swept gives its own hint first.
    if (!xiaoGuan || !xiaoGuan->canSaoDang)
    {
        kit::Toast("hengsaosaodang_passTips");
        return;
    }
    // The formation is checked only after the attempt count has passed, because || stops at the
    // first failure.
    if (!ZevCheckLeaveCount() ||
        !ZevCheckStatusHelper::Passes(ZevCheckStatusHelper::ZevCheckFormationWuJiang(formation)))
        return;
    // The order of the parameters matters to the window that reads them: sweep type, chapter,
    // change callback, stage. The callback is bound weakly to this window, so it does not rely on
    // the window still existing when the sweep reports back.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                  Pars{Variant(static_cast<int32_t>(ZevESaodangType::hengsao)), Variant::Shared(daGuan),
                       ActionPar(Weak(*this, &hengsaoxiaoguandetailZevUIManager::ZevChangeValue)),
                       Variant::Shared(xiaoGuan)},
                  true, nullptr);
}

void hengsaoxiaoguandetailZevUIManager::OnRankZevClick(const Variant&)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!xiaoGuan)
        return;
    // Worked out before the request and captured by value, so the reply is shown with the type of
    // the chapter that was asked for, even if xiaoGuan has changed in the meantime.
    const int32_t type = RankTypeOf(xiaoGuan->daguanId);
    ZevGetHengSaoRank(*facade, RankCount, xiaoGuan->daguanId, xiaoGuan->id,
                      WhileAlive(*this,
                                 [this, type](const Ref<ZevSingleRankResp>& reply)
                                 {
                                     // An empty reply opens no window. The players are otherwise
                                     // copied into a new shared list, so the ranking window does
                                     // not depend on the lifetime of the reply's own list.
                                     if (!reply)
                                         return;
                                     ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_singlerank"),
                                                   Pars{Variant(type),
                                                        Variant::Shared(std::make_shared<List<Ref<ZevRankPlayerInfo>>>(
                                                            reply->players)),
                                                        Variant(kit::Loc("hengsaorankformat"))},
                                                   true, nullptr);
                                 }),
                      nullptr);
}

ZEV_REGISTER_TYPE(hengsaoxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &hengsaoxiaoguandetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &hengsaoxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &hengsaoxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnSaoDangZevClick", &hengsaoxiaoguandetailZevUIManager::OnSaoDangZevClick)
    .Handler("OnRankZevClick", &hengsaoxiaoguandetailZevUIManager::OnRankZevClick);
} // namespace zev
