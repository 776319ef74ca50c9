/*
 * Shows one stage of the activity and starts its battle, either at once or by way of the formation
 * window. The parameters are read into fields when the window is prepared, and LoadValue draws the
 * title, power, drops and five cards from those fields, again whenever the top window content
 * reports an update. Both ways into battle meet in FightThroughCover, which raises the loading
 * cover, closes the windows and then broadcasts the fight. The battle itself is left to whoever
 * listens for that message.
 */
#include "modes/challenge/activitypve/activityxiaoguandetail_zev_ui_manager.h"

#include "api/generals/formation_api.h"
#include "api/generals/generals_api.h"
#include "boot/zev_battle_loading.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/msg_center.h"
#include "core/msg_def.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/wu_jiang_item.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "generals/skills/zev_wiseskill_des_panel_offset.h"
#include "modes/campaign/zev_drop_item_list.h"
#include "modes/challenge/challenge_widgets.h"
#include "modes/close_on_shade_click.h"
#include "modes/mode_kit.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/shared_records.h"
#include "protocol/messages/wujiang.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/zev_loading.h"

#include <memory>
#include <string>

namespace zev
{
using namespace challenge;

void activityxiaoguandetailZevUIManager::ZevInitOther()
{
    WiseSkillDisplayZevUIManager::ZevInitOther();
    modekit::ShowAsPopup(*this);
    const GameObject& root = gameObject();
    // The template's containers are read by position, so the indexes here must match the order in
    // the prefab: label 0 is the title and label 1 the power.
    daguanName = At(root, &UILabelContainer::labels, 0);
    myFightCapacity = At(root, &UILabelContainer::labels, 1);
    itemList = Ensure<ZevDropItemList>(At(root, &ObjectListContainer::pars, 0));
    // Emptied first, so a second initialisation does not add five more cards.
    wuJiangs.clear();
    // Object 0 is the drop list, so the cards are objects 1 to 5 and card i lands at wuJiangs[i -
    // 1].
    for (size_t i = 1; i <= 5; ++i)
        wuJiangs.push_back(Ensure<WuJiangItem>(At(root, &ObjectListContainer::pars, i)));
    const auto button = [&root](size_t i)
    {
        // A missing button gives an empty handle instead of a null access.
        const Handle<ui::Button> b = At(root, &UIButtonContainer::buttons, i);
        return b ? Handle<GameObject>(b->gameObject()) : Handle<GameObject>();
    };
    tiaozhan = button(1);
    zhenrong = button(2);
    reset = button(3);
}

void activityxiaoguandetailZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Each parameter may be missing: the name then stays empty, the stage null and the refresh
    // unset. Without a stage LoadValue draws nothing.
    const size_t count = pars.IsNull() ? 0 : pars.Count();
    wuJiangName = Text(count > 0 && pars[0].kind() == Variant::Kind::String ? pars[0].AsString() : std::string());
    xiaoguanData = count > 1 ? pars[1].AsShared<ActivityXiaoGuan>() : nullptr;
    formation = count > 2 ? pars[2].AsShared<ZevFormation>() : nullptr;
    // The skill setup just below reads through formation, so it must not be null.
    if (!formation)
        formation = MakeRef<ZevFormation>();
    ZevInitWiseSkillData(formation->wiseSkillDatas, List<Ref<ZevWiseSkillData>>(),
                         ZevWiseskillDesPanelOffset::Liezhuan);
    BindBossItemSprite(BattleBossId());
    onUpdate = count > 3 ? ParAction(pars[3]) : nullptr;
    // The values are filled in once the drop cell has been cached, and the callback is tied to
    // this window still being alive. Without a cache it runs straight away.
    auto cached = WhileAliveThen(
        *this, [this] { LoadValue(wuJiangName, xiaoguanData, formation); }, onFinished);
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(cached), {"ui_item_drop"});
    else
        cached();
}

// For difficulty 2 the first part is the text under activityPveDifficult_2; the second is the
// title column of the general's row in the actor table.
Text activityxiaoguandetailZevUIManager::TitleOf(const Text& name, int32_t difficulty)
{
    const Text level = kit::Loc("activityPveDifficult_" + std::to_string(difficulty));
    const Text title = ResTableFullNameWrapper::GetItem(Text("actor"), name, Text("title"));
    return Text(Format("【{0}】  {1}", {FormatArg(level), FormatArg(title)}));
}

// Can be called again at any time, since it overwrites every card, including those that have
// become empty. A null stage returns early and leaves the display as it was.
void activityxiaoguandetailZevUIManager::LoadValue(const Text& name, const Ref<ActivityXiaoGuan>& xiaoguan,
                                                   const Ref<ZevFormation>& team)
{
    if (!xiaoguan)
        return;
    SetText(daguanName, TitleOf(name, xiaoguan->difficulty).str());
    const ZevHttpWrapper* facade = Facade();
    SetText(myFightCapacity, std::to_string(facade ? FormationFight(*facade) : 0));
    if (ZevDropItemList* list = itemList.Get())
    {
        // A stage without drops passes an empty list, which also clears what an earlier call
        // showed.
        list->UpdateList(xiaoguan->dropItems ? xiaoguan->dropItems : List<Text>::New(), 0, false);
        list->Reposition();
    }
    const List<Text> names = team ? team->wuJiangs : List<Text>();
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        WuJiangItem* item = wuJiangs[i].Get();
        if (!item)
            continue;
        // Cards keep their formation position. With the names "a", "" and "b", cards 0 and 2 are
        // filled and 1, 3 and 4 are bound empty; nothing moves up to close the gap.
        const bool placed = names && i < names.Count() && !names[i].IsNullOrEmpty();
        // A name that yields no general also ends as an empty card.
        const Ref<WuJiangBase> w = placed && facade ? ZevGetWuJiang(*facade, names[i]) : nullptr;
        if (w)
            item->BindValue(w->name, w->star, w->level, w->breakLevel, w->isAwake, true, 10, 15);
        else
            item->BindValue(Text(""), 0, 0, -1, false, true, 10, 15);
    }
}

// Redraws from the stored fields, then runs the refresh passed in by the activity window, so both
// windows follow the same update.
void activityxiaoguandetailZevUIManager::ZevChangeValue()
{
    LoadValue(wuJiangName, xiaoguanData, formation);
    if (onUpdate)
        onUpdate();
}

void activityxiaoguandetailZevUIManager::ZevDoEnable()
{
    WiseSkillDisplayZevUIManager::ZevDoEnable();
    // Bound weakly to this window; ZevDeActive takes the binding away again, so a closed window is
    // not redrawn.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(Weak(*this, &activityxiaoguandetailZevUIManager::ZevChangeValue));
}

void activityxiaoguandetailZevUIManager::ZevDoAfterEnable()
{
    CloseOnShadeClick(*this, &activityxiaoguandetailZevUIManager::OnCloseBtnZevClick);
}

void activityxiaoguandetailZevUIManager::ZevDoShowUI()
{
    WiseSkillDisplayZevUIManager::ZevDoShowUI();
    if (ZevDropItemList* list = itemList.Get())
        list->Reposition();
}

void activityxiaoguandetailZevUIManager::ZevAfterReloadValue()
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

void activityxiaoguandetailZevUIManager::ZevDeActive()
{
    WiseSkillDisplayZevUIManager::ZevDeActive();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->BindUpdateOther(nullptr);
}

// Closes just this window. Without a formation the payload still has its two lists, both empty, so
// its shape does not change.
void activityxiaoguandetailZevUIManager::OnTiaoZhanZevClick(const Variant&)
{
    const Ref<ZevFormation>& team = formation;
    FightThroughCover(1, Variant(VariantList{Variant(VariantsOf(team ? team->wuJiangs : List<Text>())),
                                             Variant(VariantsOf(team ? team->wiseSkillIds : List<Text>()))}));
}

void activityxiaoguandetailZevUIManager::OnZhenRongZevClick(const Variant&)
{
    // The callback travels in the parameters as a shared object and holds this window weakly.
    auto fight = std::make_shared<pveformationZevUIManager::FightAction>(
        Weak(*this, &activityxiaoguandetailZevUIManager::ZevOnFormationFight));
    ZevShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_pveformation"),
                  Pars{Variant::Shared(formation), Variant::Shared(fight), Variant(kit::Loc("fight")), Variant()}, true,
                  nullptr);
}

// Two levels, because the formation window lies on top of this one and both must close.
void activityxiaoguandetailZevUIManager::ZevOnFormationFight(const VariantList& obj)
{
    FightThroughCover(2, Variant(obj));
}

// The order matters: the windows close only once the cover is up, and the message goes out from
// the completion of the way back, when the windows have been left.
void activityxiaoguandetailZevUIManager::FightThroughCover(int32_t levels, Variant payload)
{
    auto onCover = WhileAliveOr(
        *this,
        [this, levels, payload = std::move(payload)]
        {
            UIController* controller = UIController::instance();
            UIManager* top = controller ? controller->uiManager.Get() : nullptr;
            // The way back starts from the window on top. For one level that is this window; for
            // two it is the controller's current one, with this window as the fallback when there
            // is none.
            ZevReturnBack(Handle<GameObject>(top && levels > 1 ? top->gameObject() : gameObject()), levels,
                          [payload]
                          {
                              if (auto* bus = MsgCenter::instance())
                                  bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
                          });
        },
        []
        {
            // Gone while the cover rose: no battle.
            if (ZevBattleLoading* loading = ZevBattleLoading::instance())
                loading->ZevHide();
        });
    // Without a loading cover there is nothing to wait for, so the same steps run at once.
    if (ZevBattleLoading* loading = ZevBattleLoading::instance())
        loading->ZevResetShow(std::move(onCover));
    else
        onCover();
}

void activityxiaoguandetailZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

// Makes the three click handlers reachable by name. ZevOnFormationFight is not among them, as it
// is handed to the formation window as a callback.
ZEV_REGISTER_TYPE(activityxiaoguandetailZevUIManager)
    .Base<WiseSkillDisplayZevUIManager>()
    .Handler("OnZhenRongZevClick", &activityxiaoguandetailZevUIManager::OnZhenRongZevClick)
    .Handler("OnTiaoZhanZevClick", &activityxiaoguandetailZevUIManager::OnTiaoZhanZevClick)
    .Handler("OnCloseBtnZevClick", &activityxiaoguandetailZevUIManager::OnCloseBtnZevClick);
} // namespace zev
