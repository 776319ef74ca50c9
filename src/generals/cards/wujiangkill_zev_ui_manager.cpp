/*
 * Fills the panel that compares a general's bonus steps and lets potions be used on it.
 * ZevBindValue has to run first, since it finds the widgets by position and hooks the step list's
 * tap callback. ZevLoadValue then stores the general with two callbacks and checks a step in the
 * list, which leads to OnKillItemZevClick writing the comparison. Using a potion sends a request
 * from OnYaoShuiItemZevClick, and its status returns to OnPotionStatus, which may refresh the
 * page. The methods share wuJiang, so they work on whichever general was loaded last.
 */
#include "generals/cards/wujiangkill_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/wu_jiang_kill_list.h"
#include "generals/cards/wujiang_detail_checks.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/zev_wu_jiang_kill_item_prop.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/wujiang.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/lists/list_of.h"
#include "ui/template_containers.h"
#include "ui/widget_setters.h"

#include <algorithm>

namespace zev
{
namespace
{

// The seven bonuses of a step, in the order the page lists them, with their localization keys.
struct KillAttribute
{
    const char* key;
    // A pointer to member, so one table entry reads the same bonus from both the current step and
    // the tapped one.
    int32_t ZevKillDetail::*value;
};

constexpr std::array<KillAttribute, 7> KillAttributes = {{
    {"life", &ZevKillDetail::life},
    {"hurt", &ZevKillDetail::hurt},
    {"normalDefense", &ZevKillDetail::normalDefense},
    {"magicDefense", &ZevKillDetail::magicDefense},
    {"hitRate", &ZevKillDetail::hitRate},
    {"dodge", &ZevKillDetail::dodge},
    {"crit", &ZevKillDetail::crit},
}};
} // namespace

void wujiangkillZevUIManager::ZevBindValue(const std::function<void()>& onFinish)
{
    GameObject& object = gameObject();
    if (auto* objects = object.GetComponent<ObjectListContainer>())
    {
        // Positions in pars carry the meaning: 0 hosts the step list, 1 is the button, 2 to 4 are
        // the potion slots.
        if (GameObject* host = At(objects->pars, 0).Get())
            killList = Handle<WuJiangKillList>(CellOf<WuJiangKillList>(*host));
        killBtn = At(objects->pars, 1);
        // A slot that is already bound is kept, so a repeated call looks up only those still
        // empty.
        for (std::size_t i = 0; i < PotionSlots; ++i)
            if (!props[i])
                if (GameObject* slot = At(objects->pars, 2 + i).Get())
                    props[i] = Handle<ZevWuJiangKillItemProp>(CellOf<ZevWuJiangKillItemProp>(*slot));
    }
    if (auto* labels = object.GetComponent<UILabelContainer>())
    {
        addVal = At(labels->labels, 0);
        needNum = At(labels->labels, 1);
        killNum = At(labels->labels, 2);
        nextAddVal = At(labels->labels, 3);
    }
    if (auto* sliders = object.GetComponent<UISliderContainer>())
        slider = At(sliders->sliders, 0);
    // Arrow i is sprite 1 + i, so entry 0 of the container is passed over.
    if (auto* sprites = object.GetComponent<UISpriteContainer>())
        for (std::size_t i = 0; i < Arrows; ++i)
            arrows[i] = At(sprites->sprites, 1 + i);
    if (WuJiangKillList* list = killList.Get())
    {
        // Has to be set before ZevLoadValue, whose first comparison arrives through this callback.
        list->SetOnDetailZevClick(Weak(*this, &wujiangkillZevUIManager::OnKillItemZevClick));
    }
    if (onFinish)
        onFinish();
}

// Picks the step to show when nobody has tapped one. Without a next step it falls back to the
// first in the list, and it gives null when there is no general, facade or step.
Ref<ZevKillDetail> wujiangkillZevUIManager::NextOrFirst() const
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!wuJiang || !facade)
        return nullptr;
    if (Ref<ZevKillDetail> next = wuJiang->NextKillDetail(facade->WuJiangSource()))
        return next;
    return wuJiang->killDetails && !wuJiang->killDetails->empty() ? wuJiang->killDetails[0] : nullptr;
}

void wujiangkillZevUIManager::ZevLoadValue(const Ref<ZevWuJiang>& wujiang, std::function<void()> updateWujiang,
                                           KillPotionAction yaoshui)
{
    // The members are stored before anything else because NextOrFirst and BindPotions read them.
    wuJiang = wujiang;
    updateWuJiang = std::move(updateWujiang);
    yaoshuiItem = std::move(yaoshui);
    if (WuJiangKillList* list = killList.Get())
    {
        list->wuJiang = wuJiang;
        list->UpdateList(wuJiang ? wuJiang->killDetails : List<Ref<ZevKillDetail>>(), 0, false);
        // Checking the step also triggers the comparison through the list's callback, so it is not
        // called here directly.
        if (const Ref<ZevKillDetail> shown = NextOrFirst())
            list->SetZevCheckedValue(shown);
    }
    BindPotions();
}

void wujiangkillZevUIManager::ZevUpdateValue()
{
    // Runs the comparison directly instead of checking a row, so the labels return to the next
    // step even if another one was tapped before.
    if (const Ref<ZevKillDetail> shown = NextOrFirst())
        OnKillItemZevClick(shown);
    BindPotions();
}

void wujiangkillZevUIManager::BindPotions()
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    const List<Ref<ZevYaoShuiItem>>& potions = ZevgetWuJiangKillYaoShuiItems(*facade);
    const std::size_t count = potions ? potions->size() : 0;
    // Each slot gets two actions: this one uses a held potion, while yaoshuiItem is the owner's
    // action for the add button.
    const KillPotionAction use = Weak(*this, &wujiangkillZevUIManager::OnYaoShuiItemZevClick);
    for (std::size_t i = 0; i < PotionSlots; ++i)
    {
        ZevWuJiangKillItemProp* prop = props[i].Get();
        if (!prop)
            continue;
        // A shorter list hides the slots it cannot fill.
        prop->gameObject().SetActive(i < count);
        if (i < count)
            prop->ZevBindValue(potions[i], use, yaoshuiItem);
    }
}

void wujiangkillZevUIManager::OnKillItemZevClick(const Ref<ZevKillDetail>& detail)
{
    if (!detail || !wuJiang)
        return;
    const Ref<ZevKillDetail> found = wuJiang->CurKillDetail();
    // With no current step a default ZevKillDetail takes its place, so the comparison below needs
    // no null checks.
    const ZevKillDetail current = found ? *found : ZevKillDetail();
    const bool rightAlot = detail->level >= current.level;
    std::string lines;
    std::string nextLines;
    std::size_t count = 0;
    for (const KillAttribute& attribute : KillAttributes)
    {
        const int32_t val = current.*attribute.value;
        const int32_t nextVal = (*detail).*attribute.value;
        // A step at or above the current level lists the bonuses it grants itself; a lower one
        // lists those the current step has. With a current life of 20 and hurt of 5, tapping a
        // lower step with 10 and 0 still lists both, the second as 0.
        if (!(rightAlot ? nextVal > 0 : val >= 1))
            continue;
        lines += Format("[e2c9b7]{0}     [dc8e6c]{1}[-]", {FormatArg(kit::Loc(attribute.key)), FormatArg(val)});
        lines += "\n";
        // Both texts gain exactly one line per listed bonus, which keeps the two columns level
        // with each other.
        nextLines += std::to_string(nextVal) + "\n";
        ++count;
    }
    SetText(addVal, lines);
    SetText(nextAddVal, nextLines);
    // There are fewer arrows than bonuses: two lines show two arrows, seven lines show all four.
    for (std::size_t i = 0; i < Arrows; ++i)
        if (ui::Sprite* arrow = arrows[i].Get())
            arrow->gameObject().SetActive(i < count);
    SetText(needNum, std::to_string(detail->killNum));
    SetText(killNum, std::to_string(wuJiang->killNum) + " / " + std::to_string(detail->killNum));
    // A need of 0 or less counts as full, which also avoids dividing by zero. Otherwise the share
    // is capped: 150 points of 100 give 1.0, not 1.5.
    if (ui::Slider* bar = slider.Get())
        bar->SetValue(detail->killNum <= 0
                          ? 1.0f
                          : std::min(1.0f, static_cast<float>(wuJiang->killNum) / static_cast<float>(detail->killNum)));
}

void wujiangkillZevUIManager::OnYaoShuiItemZevClick(const Ref<ZevYaoShuiItem>& potion)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!potion || !wuJiang)
        return;
    // Copied out so that the reply handler needs the number alone and not the potion.
    const int32_t id = potion->id;
    ZevUseWuJiangKillItem(*facade, wuJiang->name, id,
                          WhileAlive(*this, [this, id](int32_t status) { OnPotionStatus(status, id); }), nullptr);
}

// Statuses 0 and 4 go on to report the use and refresh the page; any other ends after the toast.
// Status 4 also plays the effect of the current step.
void wujiangkillZevUIManager::OnPotionStatus(int32_t status, int32_t potionId)
{
    const std::string key = kit::StatusKey("UseWuJiangKillItemStatus", status);
    kit::Toast(key);
    if (status != 0 && status != 4)
        return;
    // Only the report depends on the player info; the refresh below happens without it too.
    if (const ZevHttpWrapper* facade = kit::Facade(); facade && facade->ZevPlayerInfo())
    {
        const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
        WuJiangDetailHooks::useItem(facade->ZevServerDbName(), facade->ZevServerName(), player.playerId,
                                    player.nickName, Text(""), Text("ZhanZirIr_" + std::to_string(potionId)), Text(""),
                                    1);
    }
    ZevUpdateValue();
    if (updateWuJiang)
        updateWuJiang();
    // The current step is looked up after updateWuJiang has run, so a level changed by that
    // callback is the one whose effect plays.
    if (status == 4 && wuJiang)
        if (const Ref<ZevKillDetail> current = wuJiang->CurKillDetail())
            if (WuJiangKillList* list = killList.Get())
                list->playFx(current->level);
}

ZEV_REGISTER_TYPE(wujiangkillZevUIManager);
} // namespace zev
