/*
 * Runs the page that shows one of a general's three skills and lets the player level it, break it
 * up or buy new skill points. The member type picks the slot, and everything drawn or sent is
 * derived from it and from wuJiang through SkillSlot::Of and CheckState. A click is first tested
 * by Refused, then sent as a request, and the reply redraws the page with ZevLoadValue. A break-up
 * also copies the general into oldWuJiang before sending, because ShowBreakSuccess later plays the
 * change from that copy to the new state. Replies and routines can outlast the page, so they hold
 * it through WhileAlive or a Handle.
 */
#include "generals/cards/skill_upgrade_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/parse.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/panel.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "gamedata/tables/i_res_table.h"
#include "gamedata/tables/res_table_container.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/skill_cells.h"
#include "generals/cards/skill_desc_values.h"
#include "generals/cards/skill_upgrade_rules.h"
#include "generals/cards/wu_jiang_talent_skill_item.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/cards/zev_skill_item_prop.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/inventory.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/sound_hooks.h"
#include "ui/ui_controller.h"
#include "ui/ui_manager.h"

namespace zev
{
namespace
{
using SkillUpgradePage = SkillUpgradeZevUIManager;

using namespace page_widgets;

using kit::Facade;

using skill_cells::Cell;
using skill_cells::SkillCell;

// Looks up the highest skill level that a break level allows. A cell that does not read gives 0,
// and with a cap of 0 a skill below the top level counts as needing a break-up.
int32_t BreakCapLevel(int32_t breakLevel)
{
    return ParseInt32Or(Cell("skillbreakuplevel", Text(std::to_string(breakLevel)), "level"), 0);
}

// The resource name is the key for the skill's table cells, sprite and description. A missing
// skill or detail gives an empty text, so callers can pass the result on without checking it.
Text ResName(const Ref<ZevSkill>& skill)
{
    return skill && skill->detail ? skill->detail->resName : Text("");
}

void SetPanelDepth(const Handle<GameObject>& object, int32_t depth)
{
    if (GameObject* o = object.Get())
        if (auto* panel = o->GetComponent<ui::Panel>())
            panel->depth = depth;
}

// Adapts an action without arguments to the click callback by dropping the clicked object. A
// missing click component is skipped, and an empty action makes the click do nothing.
void BindSkillClick(const Handle<OnClickWrapper>& click, std::function<void()> action)
{
    if (OnClickWrapper* c = click.Get())
        c->onClick = [action = std::move(action)](Handle<GameObject>)
        {
            if (action)
                action();
        };
}
} // namespace

void SkillUpgradePage::Show(const Handle<GameObject>& parent, const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ,
                            int32_t skillType, std::function<void()> update,
                            std::function<void(Handle<GameObject>)> cacheObj)
{
    WuJiangDetailUIBase<SkillUpgradePage>::Show(
        parent, obj, TemplateName,
        [wuJ, skillType, update = std::move(update), cacheObj = std::move(cacheObj)](SkillUpgradePage& page)
        {
            // The depth has to be known before page.Show, which adds its panel offsets to it.
            // Without an enclosing detail window the page keeps the depth it has.
            if (auto* detail = page.gameObject().GetComponentInParent<wujiangdetailZevUIManager>(true))
                page.depth = detail->depth;
            // update is copied here, not moved: the lambda is const, so it still holds the
            // callback afterwards.
            page.Show(wuJ, update, skillType);
            if (cacheObj)
                cacheObj(Handle<GameObject>(page.gameObject()));
        });
}

void SkillUpgradePage::Awake()
{
    WuJiangDetailPage::Awake();
    // Created once here, because the request handlers copy into it without testing for null.
    oldWuJiang = MakeRef<ZevWuJiang>();
    consumeReport = &ReportPageSpend;
    const GameObject& o = gameObject();
    // The numbers are positions on the page object, counted separately for labels, sprites,
    // objects, clicks and effects: label 4 and sprite 4 are different things. They have to match
    // the template's order, or a text or picture lands in the wrong widget.
    efficeDes = LabelAt(o, 0);
    matTitle = LabelAt(o, 2);
    matNum = LabelAt(o, 3);
    breakSuccessFromMaxLevel = LabelAt(o, 4);
    breakSuccessToMaxLevel = LabelAt(o, 5);
    levelupTitle = LabelAt(o, 6);
    desp = LabelAt(o, 7);
    silver = LabelAt(o, 8);
    skillNum = LabelAt(o, 13);
    effice = LabelAt(o, 14);
    level = LabelAt(o, 15);
    levelupLevel = LabelAt(o, 16);
    notNeedBreakupL = LabelAt(o, 17);
    matIcon = SpriteAt(o, 4);
    matFrame = SpriteAt(o, 5);
    jinengshu = SpriteAt(o, 6);
    breakSuccessFromIcon = SpriteAt(o, 7);
    breakSuccessFromStar = SpriteAt(o, 8);
    breakSuccessToIcon = SpriteAt(o, 9);
    breakSuccessToStar = SpriteAt(o, 10);
    levelupIcon = SpriteAt(o, 11);
    levelupStar = SpriteAt(o, 12);
    breakupBtn = ObjectAt(o, 0);
    breakWindow = ObjectAt(o, 2);
    levelUpWindow = ObjectAt(o, 3);
    breakSuccessWindow = ObjectAt(o, 4);
    levelupSuccessWindow = ObjectAt(o, 5);
    activeSkillItem = Attach<ZevSkillItemProp>(ObjectAt(o, 6));
    autoSkill1Item = Attach<ZevSkillItemProp>(ObjectAt(o, 7));
    autoSkill2Item = Attach<ZevSkillItemProp>(ObjectAt(o, 8));
    shadow = ObjectAt(o, 9);
    talentSkillItem = Attach<WuJiangTalentSkillItem>(ObjectAt(o, 13));
    addZevClick = ClickAt(o, 1);
    breakUpZevClick = ClickAt(o, 2);
    levelUpZevClick = ClickAt(o, 3);
    levelUpAllZevClick = ClickAt(o, 4);
    strenchZevClick = ClickAt(o, 5);
    breakUpFx = FxAt(o, 2);
    // Object 12 carries the skeleton animation of the success window; Show gives the panel on the
    // same object its depth.
    if (GameObject* fx = ObjectAt(o, 12).Get())
        if (auto* player = fx->GetComponent<SkeletonPlayer>())
            breakSuccessFx = Handle<SkeletonPlayer>(*player);
}

void SkillUpgradePage::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType)
{
    // Set before anything is drawn, since the binding methods read the slot from here and not from
    // a parameter.
    type = subType;
    StopFX();
    BindSkillClick(addZevClick, Weak(*this, &SkillUpgradePage::OnAddZevClick));
    BindSkillClick(breakUpZevClick, Weak(*this, &SkillUpgradePage::OnBreakupZevClick));
    BindSkillClick(levelUpZevClick, Weak(*this, &SkillUpgradePage::OnLevelupZevClick));
    BindSkillClick(levelUpAllZevClick, Weak(*this, &SkillUpgradePage::OnlevelupAllZevClick));
    // The close handler wants a Variant, so a lambda supplies an empty one.
    BindSkillClick(strenchZevClick, WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }));
    WuJiangDetailPage::Show(wuJ, std::move(update), subType);
    // The layers are stacked by fixed offsets from the window's depth: with depth 100 the main
    // panel gets 119, the success panel 120, the third panel of the container 121, the skeleton
    // effect 122 and the fourth panel 123. Changing one offset alone can swap the order of two
    // layers.
    if (ui::Panel* main = panel.Get())
        main->depth = depth + 19;
    if (ui::Panel* second = successPanel.Get())
        second->depth = depth + 20;
    if (auto* panels = gameObject().GetComponent<UIPanelContainer>())
    {
        // The container may hold fewer panels or empty entries, so the size is tested before the
        // index.
        if (panels->panels.size() > 2 && panels->panels[2])
            panels->panels[2]->depth = depth + 21;
        if (panels->panels.size() > 3 && panels->panels[3])
            panels->panels[3]->depth = depth + 23;
    }
    SetPanelDepth(ObjectAt(gameObject(), 12), depth + 22);
}

// Clears the previous result off the screen before the page is shown, another slot is chosen or a
// new request goes out.
void SkillUpgradePage::StopFX()
{
    SetActive(breakSuccessWindow, false);
    SetActive(levelupSuccessWindow, false);
    SetActive(shadow, false);
}

// Gathers the numbers for the rules in one place, so that the drawn page and the click check judge
// by the same values. When the general or the server data is missing, the result is the default
// state: all zeros and no material stack.
SkillCheckState SkillUpgradePage::CheckState() const
{
    SkillCheckState s;
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, s);
    if (!wuJiang || !facade->ZevSysInfo() || !facade->ZevPlayerInfo())
        return s;
    const SkillSlot slot = SkillSlot::Of(*wuJiang, type, *facade->ZevSysInfo());
    s.playerLevel = facade->ZevPlayerInfo()->Level;
    s.stageId = facade->CurrentLevelId();
    s.wuJiangLevel = wuJiang->detail ? wuJiang->detail->level : 0;
    s.wuJiangBreakLevel = wuJiang->CurBreakLevel();
    s.skillLevel = slot.Level();
    s.skillBreakLevel = slot.BreakLevel();
    s.unlockBreakLevel = slot.unlockBreakLevel;
    s.breakCapLevel = BreakCapLevel(slot.BreakLevel());
    // Without a named material hasMatStack stays false, and SkillMatEnough then says no although
    // the needed count is 0.
    if (slot.mat && !slot.mat->name.IsNullOrEmpty())
    {
        s.matNeed = slot.mat->needCount;
        // No stack in the bag leaves matHeld at 0, but matNeed is already set, so the page can
        // still show a count such as 0/5.
        if (const Ref<ZevPackageItemInfo> stack = ZevGetPackageItem(*facade, slot.mat->name))
        {
            s.hasMatStack = true;
            s.matHeld = stack->count;
        }
    }
    return s;
}

// The full redraw: first the chosen skill, then the row of skill cells. Both halves read type, so
// change it before calling.
void SkillUpgradePage::ZevLoadValue()
{
    ZevBindValue();
    ZevLoadSkill();
}

void SkillUpgradePage::ZevBindValue()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    const SkillSlot slot = SkillSlot::Of(*wuJiang, type, rules);
    const SkillCheckState s = CheckState();
    // Chooses between the two faces of the page. A skill at its break cap gets the break-up
    // window; one below the cap, or at the top level, gets the level-up window.
    const bool levelFace = SkillNotNeedBreakup(s, rules);
    const Text resName = ResName(slot.skill);
    SetActive(levelUpWindow, levelFace);
    SetActive(breakWindow, !levelFace);
    SetText(efficeDes, ZevSkillUpgradeDesp::checkSkillDesp(resName.view(), s.skillLevel));
    SetText(notNeedBreakupL, kit::Loc(levelFace ? "Skill_levelUp" : "Skill_breakUp"));
    SetText(levelupTitle, SkillCell(resName, "title"));
    SetText(level, kit::LocFormat("equipupgrade_level", s.skillLevel));
    SetText(effice, SkillCell(resName, "effect"));
    ZevAtlasHelper::ZevBindSkillSprite(levelupIcon.Get(), resName, true);
    ZevStarHelper::ZevBindItemFrame(levelupStar.Get(), s.skillBreakLevel, true);
    SetText(desp, SkillCell(resName, "desp1"));
    if (levelFace)
    {
        SetText(silver, std::to_string(slot.cost));
        SetText(levelupLevel, kit::LocFormat("equipupgrade_level", s.skillLevel));
    }
    else if (!slot.mat || slot.mat->name.IsNullOrEmpty())
    {
        // The slot names no material, so the icons, frame and labels are reset; otherwise those of
        // the slot shown before would stay.
        for (const auto* sprite : {&matIcon, &jinengshu})
            if (ui::Sprite* sp = sprite->Get())
                sp->spriteName.clear();
        if (ui::Sprite* sp = matFrame.Get())
            sp->spriteName = "ui_com_wupinbai2";
        SetText(matTitle, "");
        SetText(matNum, "");
    }
    else
    {
        // One colour number, taken from the material's name, drives both the frame and the tint of
        // the title.
        const int32_t colour = ZevDropHelper::ZevDropColor(slot.mat->name);
        ZevStarHelper::ZevBindItemFrame(matFrame.Get(), colour, true);
        SetText(matTitle, "[" + ZevStarHelper::ZevLabelColor(colour).str() + "]" +
                              ZevDropHelper::ZevDropTitle(slot.mat->name).str() + "[-]");
        ZevAtlasHelper::ZevBindDropSprite(matIcon.Get(), slot.mat->name, true);
        if (ui::Sprite* sp = jinengshu.Get())
            sp->spriteName = ZevDropHelper::ZevjinengshuIcon(slot.mat->name).str();
        SetText(matNum, SkillMatNumText(s.matHeld, s.matNeed));
    }
    // The button's look follows the same conditions that Refused(true) tests, and a click is still
    // checked there to give the player a reason.
    if (!levelFace)
        ZevButtonHelper::ZevSetButtonSpeEnabled(breakupBtn.Get(), CanBreakupSkill(s, rules), Text("ui_com_anniu12"),
                                                Text("ui_com_anniu8"), true);
    // One countdown at a time. ShowSkillNum ends by itself when the points are full, so a redraw
    // after points were spent is what starts it again.
    if (!skillNumRunning)
        StartRoutine("ShowSkillNum", ShowSkillNum(Handle<SkillUpgradePage>(*this)));
}

void SkillUpgradePage::ZevLoadSkill()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    const int32_t breakLevel = wuJiang->CurBreakLevel();
    // In the order of the slot types: type t is found at index t - 1.
    const Handle<ZevSkillItemProp>* cells[] = {&activeSkillItem, &autoSkill1Item, &autoSkill2Item};
    for (int32_t t = 1; t <= 3; ++t)
        if (ZevSkillItemProp* cell = cells[t - 1]->Get())
        {
            const SkillSlot slot = SkillSlot::Of(*wuJiang, t, rules);
            // t is captured by value, so each cell keeps its own number after the loop has moved
            // on. The cell also gets the current type besides its own skill and lock state.
            cell->ZevBindValue(slot.skill, breakLevel < slot.unlockBreakLevel, type,
                               WhileAlive(
                                   *this, [this, t] { OnSkillZevClick(t); }));
        }
    if (WuJiangTalentSkillItem* talent = talentSkillItem.Get())
        talent->ZevBindValue(wuJiang->factionSkill, breakLevel, Weak(*this, &SkillUpgradePage::OnTalentSkillZevClick));
}

// Tests the chosen action and shows the reason as a toast when it is refused. It also answers true
// when the facade or the system info is missing, and LevelUp and OnBreakupZevClick rely on that:
// they dereference ZevSysInfo right after a false.
bool SkillUpgradePage::Refused(bool breakup) const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, true);
    if (!facade->ZevSysInfo())
        return true;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    const std::string stage = ZevCheckStatusHelper::ZevLevelTitle(rules.skillupLevelId).str();
    const SkillCheckState s = CheckState();
    const SkillRefusal refusal = breakup ? SkillBreakupRefusal(s, rules, stage) : SkillLevelupRefusal(s, rules, stage);
    if (!refusal.Refused())
        return false;
    // Only a formatted refusal has a text with a place for the argument; the others are looked up
    // as they are.
    kit::ToastText(refusal.formatted ? kit::LocFormat(refusal.key, refusal.arg) : kit::Loc(refusal.key));
    return true;
}

void SkillUpgradePage::OnSkillZevClick(int32_t skillType)
{
    const ZevHttpWrapper* facade = Facade();
    // Clicking the slot already shown does nothing, so it neither redraws nor hides a running
    // success window.
    if (skillType == type || !facade || !wuJiang || !facade->ZevSysInfo())
        return;
    const SkillSlot slot = SkillSlot::Of(*wuJiang, skillType, *facade->ZevSysInfo());
    const bool locked = wuJiang->CurBreakLevel() < slot.unlockBreakLevel;
    if (locked)
    {
        // The message names the break level through its localized colour text, not as a number.
        const std::string colourKey = "equipbreakcolor_" + std::to_string(slot.unlockBreakLevel);
        kit::ToastText(kit::LocFormat("skilllocked", kit::Loc(colourKey)));
        // A locked active skill can still be looked at after the toast, while a locked passive
        // keeps the page on the slot it had.
        if (skillType != 1)
            return;
    }
    StopFX();
    type = skillType;
    ZevLoadValue();
}

// Sends a level-up for the chosen slot, one level or as many as levelAll stands for on the
// receiving side. The tests run in order: the rules, the silver, then the skill points. Without
// points the player is offered a refill instead.
void SkillUpgradePage::LevelUp(bool levelAll)
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || Refused(false))
        return;
    const SkillSlot slot = SkillSlot::Of(*wuJiang, type, *facade->ZevSysInfo());
    // When there is no top window the silver is not tested here, and the request goes out.
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance(); top && !top->CheckSilver(slot.cost))
        return;
    const ZevPlayerInfo* player = facade->ZevPlayerInfo().get();
    if (player && player->skillNum > 0)
    {
        oldWuJiang->CopyFrom(wuJiang);
        StopFX();
        ZevSkillLevelup(
            *facade, levelAll, wuJiang->name, slot.Level(), type,
            WhileAlive(
                *this,
                [this](int32_t status) { // A refusal looks like a success that changed nothing unless it says why.
                    if (status != 0)
                        kit::ToastStatus("SkillLevelupStatus", status);
                    // Runs after a refusal too, so the page shows the current data whatever the
                    // status was.
                    ZevDoUpdateValue();
                }),
            nullptr);
        return;
    }
    // From here on there are no points left or no player data. The second case ends here too, as
    // the dialog needs the player's price and maximum.
    UIManager* window = gameObject().GetComponentInParent<UIManager>(true);
    if (!window || !player)
        return;
    // Nothing is bought yet: ResetSkillNum runs only when the player confirms.
    window->ZevShowBuyCountAlertView(kit::Loc("BuyTitle"), kit::LocFormat("skillresetskillnum", player->maxSkillNum),
                                     player->resetSkillNumMoney, kit::Loc("cancel"), nullptr, kit::Loc("sure"),
                                     Weak(*this, &SkillUpgradePage::ResetSkillNum), false, Text("ui_com_yuanbao"));
}

// Buys new skill points. The gold is tested again at this moment, since the dialog may have stood
// open for a while.
void SkillUpgradePage::ResetSkillNum()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance(); top && !top->CheckGold(player.resetSkillNumMoney))
        return;
    // Copied before the request, because the player data can change by the time the reply arrives
    // and the report has to name the price that was asked.
    const int32_t price = player.resetSkillNumMoney;
    ZevResetSkillNum(*facade,
                     WhileAlive(*this,
                                [this, price](bool success)
                                {
                                    if (!success)
                                        return;
                                    // Fetched anew, so that the gold in the report is the balance
                                    // after the purchase.
                                    const ZevHttpWrapper* after = Facade();
                                    if (consumeReport && after && after->ZevPlayerInfo())
                                        consumeReport(price, Text("ResetSkillNum"), after->ZevPlayerInfo()->gold);
                                    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                                        top->UpdateValue();
                                    // Redraws the page and starts the point countdown again if it
                                    // had ended.
                                    ZevLoadValue();
                                }),
                     nullptr);
}

void SkillUpgradePage::OnBreakupZevClick()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || Refused(true))
        return;
    const SkillSlot slot = SkillSlot::Of(*wuJiang, type, *facade->ZevSysInfo());
    // The copy has to be taken before the request. Once the reply has come, wuJiang holds the new
    // break level, and the success window could no longer show where the skill came from.
    oldWuJiang->CopyFrom(wuJiang);
    StopFX();
    ZevSkillBreakup(*facade, wuJiang->name, slot.BreakLevel(), type,
                    WhileAlive(*this,
                               [this](int32_t status)
                               {
                                   // A refused break-up stops here: no redraw, no callback and no
                                   // success window.
                                   if (status != 0)
                                   {
                                       kit::ToastStatus("SkillBreakupStatus", status);
                                       return;
                                   }
                                   // The page and its owner show the new state first, then the
                                   // success window opens on top of them.
                                   ZevLoadValue();
                                   if (onPropUpdate)
                                       onPropUpdate();
                                   StartRoutine("ShowBreakSuccess", ShowBreakSuccess(Handle<SkillUpgradePage>(*this)));
                               }),
                    nullptr);
}

// Opens the guide to where the break material drops. A slot without a named material has nothing
// to look up, so the click ends silently.
void SkillUpgradePage::OnAddZevClick()
{
    const ZevHttpWrapper* facade = Facade();
    UIController* controller = UIController::instance();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !controller || !facade->ZevSysInfo())
        return;
    const SkillSlot slot = SkillSlot::Of(*wuJiang, type, *facade->ZevSysInfo());
    if (!slot.mat || slot.mat->name.IsNullOrEmpty())
        return;
    UIController::Pars pars = UIController::Pars::New();
    // The window gets its values as a plain list: material name, needed count, refresh action,
    // general's name. Keep this order, since nothing but the position tells the entries apart.
    pars.Add(Variant(slot.mat->name.str()));
    pars.Add(Variant(slot.mat->needCount));
    pars.Add(ActionPar(Weak(*this, &SkillUpgradePage::ZevDoUpdateValue)));
    pars.Add(Variant(wuJiang->name.str()));
    controller->ShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_dropguide"), pars, true, nullptr);
}

void SkillUpgradePage::OnTalentSkillZevClick()
{
    const ZevHttpWrapper* facade = Facade();
    UIController* controller = UIController::instance();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !facade->ZevSysInfo())
        return;
    // The talent has its own unlock level in the system info and does not go through SkillSlot.
    const int32_t unlockAt = facade->ZevSysInfo()->unLockFactionSkill;
    if (wuJiang->CurBreakLevel() < unlockAt)
    {
        const std::string colourKey = "equipbreakcolor_" + std::to_string(unlockAt);
        kit::ToastText(kit::LocFormat("skilllocked", kit::Loc(colourKey)));
        return;
    }
    // Tested after the lock, so that a locked talent gives its toast even without a controller.
    if (!controller)
        return;
    UIController::Pars pars = UIController::Pars::New();
    pars.Add(Variant::Shared(wuJiang));
    pars.Add(ActionPar(Weak(*this, &SkillUpgradePage::ZevDoUpdateValue)));
    controller->ShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_wuJiangTalentSkill"), pars, true, nullptr);
}

// Redraws the page first and then tells its owner that the general changed. Used after a level-up
// reply and handed to the windows opened from here.
void SkillUpgradePage::ZevDoUpdateValue()
{
    ZevLoadValue();
    SayPropsChanged();
}

// Writes the points and the time to the next one, once a second, until the points are full or the
// player data is gone. It holds the page by Handle, because the page may be destroyed during a
// wait.
Routine SkillUpgradePage::ShowSkillNum(Handle<SkillUpgradePage> self)
{
    if (!self)
        co_return;
    self->skillNumRunning = true;
    while (self)
    {
        // Read again on each pass, so new points or replaced player data show up within a second.
        const ZevHttpWrapper* facade = Facade();
        const ZevPlayerInfo* player = facade ? facade->ZevPlayerInfo().get() : nullptr;
        if (!player)
            break;
        SetText(self->skillNum, SkillNumText(player->skillNum, player->maxSkillNum, facade->NextSkillNumTime()));
        // Tested after the text is written, so the last thing shown is the full count without a
        // time.
        if (player->skillNum >= player->maxSkillNum)
            break;
        co_await WaitSeconds(1.0f);
    }
    // Clearing the flag lets the next ZevBindValue start the countdown again.
    if (self)
        self->skillNumRunning = false;
}

// Plays the break-up result in steps: the window grows for 0.5 seconds with the old values on both
// sides, the effect plays, after 1.4 seconds the right side changes to the new values, and a
// second later the window closes. After each wait the page is tested again, since it may be gone
// by then.
Routine SkillUpgradePage::ShowBreakSuccess(Handle<SkillUpgradePage> self)
{
    const ZevHttpWrapper* facade = Facade();
    if (!self || !facade || !facade->ZevSysInfo())
        co_return;
    // Built from the copy made before the request, using the slot chosen now.
    const SkillSlot old = SkillSlot::Of(*self->oldWuJiang, self->type, *facade->ZevSysInfo());
    const Text oldName = ResName(old.skill);
    // Both sides start out the same, so that the later change of the right side can be seen.
    for (const auto* sprite : {&self->breakSuccessFromIcon, &self->breakSuccessToIcon})
        ZevAtlasHelper::ZevBindSkillSprite(sprite->Get(), oldName, true);
    for (const auto* label : {&self->breakSuccessFromMaxLevel, &self->breakSuccessToMaxLevel})
        SetText(*label, std::to_string(BreakCapLevel(old.BreakLevel())));
    for (const auto* sprite : {&self->breakSuccessFromStar, &self->breakSuccessToStar})
        ZevStarHelper::ZevBindItemFrame(sprite->Get(), old.BreakLevel(), true);
    SoundHooks::playUISound(Text("music_succeed"));
    SetActive(self->breakSuccessWindow, true);
    SetActive(self->shadow, true);
    if (SkeletonPlayer* fx = self->breakSuccessFx.Get())
        SkeletonReplay::For(*fx).playAnimation(false);
    float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 0.5f)
    {
        // The factor 2 stretches half a second over the whole curve: after 0.25 seconds the input
        // is 0.5, and at 0.5 seconds it reaches 1.
        const float s = LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, 2 * (Time::realTime() - t0));
        if (GameObject* window = self->breakSuccessWindow.Get())
            window->transform().SetLocalScale(Vector3{s, s, s});
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The last frame rarely falls exactly on 0.5 seconds, so the final size is set by hand.
    if (GameObject* window = self->breakSuccessWindow.Get())
        window->transform().SetLocalScale(Vector3{1.2f, 1.2f, 1.2f});
    // wuJiang already carries the reply's data here, so this is the slot after the break-up.
    const SkillSlot now = SkillSlot::Of(*self->wuJiang, self->type, *facade->ZevSysInfo());
    const std::string fxName = SkillBreakupFxName(now.BreakLevel());
    // Below break level 2 the name is empty and no effect is played.
    if (UI3DFX* fx = self->breakUpFx.Get(); fx && !fxName.empty())
        fx->Play(fxName);
    co_await WaitSeconds(1.4f);
    if (!self)
        co_return;
    // Only the right side is updated; the left keeps the old icon, cap and frame for comparison.
    ZevAtlasHelper::ZevBindSkillSprite(self->breakSuccessToIcon.Get(), ResName(now.skill), true);
    SetText(self->breakSuccessToMaxLevel, std::to_string(BreakCapLevel(now.BreakLevel())));
    ZevStarHelper::ZevBindItemFrame(self->breakSuccessToStar.Get(), now.BreakLevel(), true);
    t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 1.0f)
        co_await NextFrame();
    if (!self)
        co_return;
    SetActive(self->breakSuccessWindow, false);
    SetActive(self->shadow, false);
}
} // namespace zev
