/*
 * Shows one stage of a chapter and starts its fight or its sweep. ZevDoInitShow reads the chapter
 * and stage, looks up the chapter's formation and then hands ZevLoadValue to CacheDropsThen to
 * fill the window. A team chosen in the formation window comes back through ZevOnFormationFight,
 * and a sweep opens its own window with ZevChangeValue as the way to refresh this one.
 */
#include "modes/challenge/qunxiong/qunxiongxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/modes/boss_modes_api.h"
#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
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
#include "modes/challenge/hengsao/zev_heng_sao_xiao_guan_prop.h"
#include "protocol/messages/challenge.h"
#include "ui/items/zev_button_helper.h"
#include "ui/template_containers.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
namespace
{
using challenge::BattleBossId;
using challenge::TextsOf;
using kit::Facade;
} // namespace

void qunxiongxiaoguandetailZevUIManager::ZevInitOther()
{
    InitChapterStageDetail();
    // Object slots 6 to 8 are the stars and buttons 0 to 2 are sweep, fight and formation, in the
    // template's container order; reordering it there swaps the roles with no error here.
    star1 = ObjectParAt(6);
    star2 = ObjectParAt(7);
    star3 = ObjectParAt(8);
    saodang = ButtonObjectAt(gameObject(), 0);
    tiaozhan = ButtonObjectAt(gameObject(), 1);
    zhenrong = ButtonObjectAt(gameObject(), 2);
}

void qunxiongxiaoguandetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Has to come first, since the formation below is looked up by the id of the chapter it reads.
    ReadStagePars(pars);
    const ZevHttpWrapper* facade = Facade();
    // Stays null without a facade or a chapter; the skill display then gets an empty list.
    formation = facade && daGuan ? ZevQunXiongFormation(*facade, daGuan->id) : nullptr;
    ZevInitWiseSkillInfo(formation ? formation->wiseSkillIds : List<Text>(), List<Text>(),
                         ZevWiseskillDesPanelOffset::Qunxiong);
    BindBossItemSprite(BattleBossId());
    CacheDropsThen([this] { ZevLoadValue(); }, std::move(onFinished));
}

void qunxiongxiaoguandetailZevUIManager::ZevLoadValue()
{
    if (!daGuan || !xiaoGuan)
    {
        LogWarning("qunxiongxiaoguandetailZevUIManager: opened without a chapter and a stage");
        return;
    }
    // The stars add up: a stage with star 2 lights star1 and star2 and leaves star3 dark.
    SetActive(star1, xiaoGuan->star >= 1);
    SetActive(star2, xiaoGuan->star >= 2);
    SetActive(star3, xiaoGuan->star >= 3);
    SetText(daguanName,
            ResTableFullNameWrapper::GetItem(Text(ZevQunXiongTbl::QunXiong_tbl),
                                             ZevQunXiongTbl::GetXiaoGuanKey(xiaoGuan->daguanId, xiaoGuan->id),
                                             Text(ZevQunXiongTbl::QunXiong_title))
                .str());
    ShowCounts();
    if (ZevDropItemList* list = itemList.Get())
        list->UpdateList(QunXiongDistinctDrops(xiaoGuan->dropItems), 0, false);
    const GenSDKHelper* sdk = GenSDKHelper::instance();
    // Without an SDK helper the sweep button stays visible.
    const bool hideSweep = sdk && sdk->HideSubmit();
    SetActive(saodang, !hideSweep);
    // A visible sweep button is enabled with an attempt left and three stars: leaveCount 2 with
    // star 2 leaves it disabled, leaveCount 1 with star 3 enables it.
    if (!hideSweep)
        ZevButtonHelper::ZevSetButtonEnabledOrange(saodang.Get(), daGuan->leaveCount >= 1 && xiaoGuan->star > 2, true);
    ShowTeamAndButtons();
}

void qunxiongxiaoguandetailZevUIManager::ZevOnFormationFight(const VariantList& payload)
{
    // The first payload entry holds the generals' names. An empty payload is checked as an empty
    // team rather than skipping the check, and the payload goes on unchanged when it passes.
    if (!ZevCheckStatusHelper::Passes(
            ZevCheckStatusHelper::ZevCheckFormationWuJiang(payload.empty() ? List<Text>() : TextsOf(payload[0]))))
        return;
    FightThroughCover(2, Variant(payload));
}

void qunxiongxiaoguandetailZevUIManager::OnSaoDangZevClick(const Variant&)
{
    // The order matters: the stage is tested before its star is read, and the attempts before the
    // stars, so with both lacking just the attempts check runs.
    if (!xiaoGuan || !ZevCheckLeaveCount() || !SweepAllowed(xiaoGuan->star))
        return;
    // Goes through Weak instead of a plain capture of this, because the sweep window may call it
    // when this window is already gone.
    const Action refresh = Weak(*this, &qunxiongxiaoguandetailZevUIManager::ZevChangeValue);
    // The sweep window reads its parameters by position: mode, stage, refresh, chapter.
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_saodang"),
                  Pars{Variant(static_cast<int32_t>(ZevESaodangType::qunxiong)), Variant::Shared(xiaoGuan),
                       ActionPar(refresh), Variant::Shared(daGuan)},
                  true, nullptr);
}

// The close, fight and formation handlers are inherited; the sweep handler is this class's own.
ZEV_REGISTER_TYPE(qunxiongxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnCloseBtnZevClick", &qunxiongxiaoguandetailZevUIManager::OnCloseBtnZevClick)
    .Handler("OnTiaoZhanZevClick", &qunxiongxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnZhenRongZevClick", &qunxiongxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnSaoDangZevClick", &qunxiongxiaoguandetailZevUIManager::OnSaoDangZevClick);
} // namespace zev
