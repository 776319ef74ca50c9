/*
 * Runs the page that levels up and breaks up a general's weapon, cloth and accessory. Awake
 * collects the widgets by index, Show wires the clicks, and ZevLoadValue draws the piece chosen by
 * equipType. A click first asks WeaponUpgradeRules for a refusal, then sends a request whose reply
 * lands in OnBreakupReply or OnLevelupReply. Those start the count-up and success routines and
 * redraw the page. The shared state that needs care is beforeEquip: each full redraw overwrites it
 * with the current attributes, so a reply has to copy the old ones before it redraws.
 */
#include "generals/equipment/weapon_upgrade_zev_ui_manager.h"

#include "api/generals/equipment_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_pages.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "generals/equipment/equip_pieces.h"
#include "generals/equipment/equip_upgrade_zev_ui_manager.h"
#include "generals/equipment/weapon_upgrade_parts.h"
#include "generals/equipment/weapon_upgrade_rules.h"
#include "generals/equipment/zev_equip_item.h"
#include "generals/equipment/zev_equip_item_prop.h"
#include "generals/equipment/zev_use_mat_prop_item.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/sys_info.h"
#include "protocol/messages/wujiang_state_source.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <string>
#include <utility>

namespace zev
{
using namespace weaponup;

namespace
{
using WeaponUpgradePage = WeaponUpgradeZevUIManager;

using page_widgets::Attach;

// The refusal's toast, when there is one.
bool ToastRefusal(const std::string& refusal)
{
    if (refusal.empty())
        return false;
    kit::ToastText(refusal);
    return true;
}

void LookOf(const Handle<GameObject>& button, bool enabled)
{
    ZevButtonHelper::ZevSetButtonEnabled(button.Get(), enabled, Text("ui_com_anniu4"), Text("ui_com_anniu2"), !enabled);
}

// Gives an empty handle for a missing button, so LookOf can be called without a check of its own.
Handle<GameObject> ObjectOf(const Handle<ui::Button>& button)
{
    return button.Get() ? Handle<GameObject>(button.Get()->gameObject()) : Handle<GameObject>();
}

// Compares the cloth and the accessory with the weapon: 2, 2, 2 is true and 2, 3, 2 is false. A
// general who lacks one of the pieces never counts as equal.
bool SameBreakLevels(const ZevWuJiang& w)
{
    if (!w.weapon || !w.cloth || !w.accessory)
        return false;
    const int32_t b = w.weapon->detail->breakLevel;
    return w.cloth->detail->breakLevel == b && w.accessory->detail->breakLevel == b;
}

} // namespace
void WeaponUpgradePage::Show(const Handle<GameObject>& parent, const Handle<GameObject>& kept,
                             const Ref<ZevWuJiang>& wuJ, int32_t type, std::function<void()> update,
                             std::function<void()> afterUp, std::function<void()> breakFx, KeepObject keep)
{
    // The callback sets up what the page needs from its surroundings. Its captures are copied into
    // the page, not moved, so the callback itself stays intact.
    ShowKept(parent, kept, TemplateName, wuJ, type, std::move(update), std::move(keep),
             [afterUp = std::move(afterUp), breakFx = std::move(breakFx)](WeaponUpgradePage& page)
             {
                 // The instance Show adds its offsets to this depth. Without a detail window among
                 // the parents, the depth stays as it was, 0 on a new page.
                 if (auto* detail = page.gameObject().GetComponentInParent<wujiangdetailZevUIManager>(true))
                     page.depth = detail->depth;
                 page.afterWeaponUp = afterUp;
                 page.playWuJiangBreakUpFx = breakFx;
             });
}

// Ties the fields to the template by position alone. The order of each field list below must match
// the order in the template's containers; a swapped entry still compiles but drives the wrong
// widget. A container that is absent leaves its handles empty, which is why later code tests
// handles before using them.
void WeaponUpgradePage::Awake()
{
    WuJiangDetailPage::Awake();
    GameObject& object = gameObject();
    if (auto* list = object.GetComponent<ObjectListContainer>())
    {
        const auto& o = list->pars;
        weaponTab = Attach<ZevEquipItemProp>(At(o, 0));
        clothTab = Attach<ZevEquipItemProp>(At(o, 1));
        accessoryTab = Attach<ZevEquipItemProp>(At(o, 2));
        before_item = Attach<ZevEquipItem>(At(o, 3));
        // Index 4 is skipped: the material cells stand at 5 and 6.
        materials[0] = Attach<ZevUseMatPropItem>(At(o, 5));
        materials[1] = Attach<ZevUseMatPropItem>(At(o, 6));
        Handle<GameObject>* fields[] = {&success,    &stretch,   &mainWindow,    &matWindow,    &hint,   &beforeDesp,
                                        &beforeVal,  &afterProp, &skillObj,      &tip,          &shadow, &maxlevelUp,
                                        &equipUpObj, &successFx, &allLevelupBtn, &allBreakUpBtn};
        // The sixteen fields take the places 7 to 22, so success is 7 and allBreakUpBtn is 22.
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(o, 7 + i);
    }
    if (auto* list = object.GetComponent<UILabelContainer>())
    {
        Handle<ui::Label>* fields[] = {&before_life, &before_hurt, &before_normalDefense, &before_magicDefense,
                                       &after_life,  &after_hurt,  &after_normalDefense,  &after_magicDefense,
                                       &skillName,   &skillDesp,   &beforFight,           &afterFight,
                                       &curLevel,    &needSilver};
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(list->labels, i);
    }
    if (auto* list = object.GetComponent<UIButtonContainer>())
    {
        breakupBtn = At(list->buttons, 0);
        levelupBtn = At(list->buttons, 1);
        autoLevelupBtn = At(list->buttons, 2);
    }
    if (auto* list = object.GetComponent<UISpriteContainer>())
    {
        Handle<ui::Sprite>* fields[] = {&fromIcon, &fromFrame, &toIcon, &toFrame, &successBackground, &skillIcon};
        // The first sprite is not used by the page, so fromIcon is at index 1 and skillIcon at 6.
        for (size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = At(list->sprites, 1 + i);
    }
    if (auto* list = object.GetComponent<OnClickContainer>())
        for (size_t i = 0; i < std::size(clicks); ++i)
            clicks[i] = At(list->onClickWrappers, i);
    if (auto* list = object.GetComponent<UI3DFxContainer>())
        breakUpFx = At(list->ui3dFx, 1);
}

void WeaponUpgradePage::OnDestroy()
{
    WuJiangDetailPage::OnDestroy();
    // The page's sound was cached under the detail window's own group name.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup("WuJiangDetail", false);
}

bool WeaponUpgradePage::ZevisShow() const
{
    const ui::Panel* main = panel.Get();
    const GameObject* shown = success.Get();
    // A missing success panel counts as one that is not in front, while a missing main panel makes
    // the whole answer false.
    return main && main->gameObject().activeInHierarchy() && hintable && !(shown && shown->activeSelf());
}

// Resets what an earlier show may have left, wires the clicks, and hands over to the base class.
// The resets come first so that a page opened again does not start with an old success panel or
// shade in front.
void WeaponUpgradePage::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType)
{
    // Static, so opening any page of this type clears the answer of ShowHint for all of them.
    showFinished = false;
    equipType = subType;
    SetActive(success, false);
    SetActive(shadow, false);
    SetActive(stretch, false);
    // The position in this list is the index in clicks. Entry 0 is empty and the loop below starts
    // at 1, so it is never called. The handlers are bound to the page's lifetime because a click
    // wrapper could otherwise call into a destroyed page.
    const std::function<void()> actions[] = {
        nullptr,
        Weak(*this, &WeaponUpgradePage::OnBreakupZevClick),
        WhileAlive(*this, [this] { OnTab(0); }),
        WhileAlive(*this, [this] { OnTab(1); }),
        WhileAlive(*this, [this] { OnTab(2); }),
        Weak(*this, &WeaponUpgradePage::OnSuccessCloseZevClick),
        WhileAlive(*this, [this] { OnCloseBtnZevClick(Variant()); }),
        Weak(*this, &WeaponUpgradePage::OnLevelupZevClick),
        Weak(*this, &WeaponUpgradePage::OnAutoLevelupZevClick),
        Weak(*this, &WeaponUpgradePage::OnAllLevelUpZevClick),
        Weak(*this, &WeaponUpgradePage::OnAllBreakUpZevClick),
    };
    for (size_t i = 1; i < std::size(clicks); ++i)
        if (OnClickWrapper* click = clicks[i].Get())
            click->onClick = [action = actions[i]](Handle<GameObject>) { action(); };
    WuJiangDetailPage::Show(wuJ, std::move(update), subType);
    // The offsets keep the layers in order: with a detail depth of 10, the main panel gets 29, the
    // success panel 30 and its effect 32.
    if (ui::Panel* main = panel.Get())
        main->depth = depth + 19;
    if (ui::Panel* second = successPanel.Get())
        second->depth = depth + 20;
    if (GameObject* fx = successFx.Get())
        if (auto* fxPanel = fx->GetComponent<ui::Panel>())
            fxPanel->depth = depth + 22;
}

void WeaponUpgradePage::ZevLoadValue()
{
    ZevBindValue();
    ZevLoadTab();
}

// Draws the chosen piece and takes the snapshot for the next count-up. When the general, the rules
// or the piece is missing it returns before changing anything, so the former display and snapshot
// stay.
void WeaponUpgradePage::ZevBindValue()
{
    const ZevHttpWrapper* facade = kit::Facade();
    if (!wuJiang || !facade || !facade->ZevSysInfo())
        return;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    const EquipPiece piece = ZevPiece(*wuJiang, equipType);
    if (!piece.equip || !piece.equip->detail)
        return;
    const ZevEquipAttrDetail& d = *piece.equip->detail;
    // Copies the values instead of keeping the reference, so the snapshot still holds the old
    // attributes after the piece has been raised.
    beforeEquip->CopyFrom(piece.equip->detail);
    if (ZevEquipItem* card = before_item.Get())
        card->ZevBindBreakUp(piece.id, d.breakLevel, d.star, d.level);
    SetAttributes(*this, d);
    // Two nulls clear the gain labels, so an older gain is not left beside the values of another
    // piece.
    SetGains(*this, nullptr, nullptr);
    SetText(curLevel, kit::LocFormat("equipupgrade_level", d.level));
    SetText(needSilver, std::to_string(piece.equip->nextLevelMoney));
    const WeaponUpgradeRules check(*wuJiang, equipType);
    // With a cap of 15, break level 14 still shows the materials and 15 shows the notice. At the
    // cap, the material cells and the break-up button are not bound again.
    const bool notMax = d.breakLevel < rules.maxEquipStar;
    ZevCalcPosition(!notMax);
    if (notMax)
    {
        const MaterialAction add = Weak(*this, &WeaponUpgradePage::ZevDoAddMaterial);
        if (ZevUseMatPropItem* cell = materials[0].Get())
            cell->ZevBindValue(piece.mat1, add);
        if (ZevUseMatPropItem* cell = materials[1].Get())
            cell->ZevBindValue(piece.mat2, add);
        LookOf(ObjectOf(breakupBtn), check.CanUpgrade());
    }
    // These calls set only how the buttons look. The click handlers ask the rules again and
    // explain a refusal with a toast.
    const bool canUp = check.CanEquipUp();
    LookOf(ObjectOf(levelupBtn), canUp);
    ZevButtonHelper::ZevSetButtonEnabledOrange(autoLevelupBtn.Get(), canUp, !canUp);
    const bool canAllUp = check.CanAllEquipUp();
    ZevButtonHelper::ZevSetButtonEnabledOrange(allLevelupBtn.Get(), canAllUp, !canAllUp);
    const bool canAllBreak = check.CanAllUpgrade();
    ZevButtonHelper::ZevSetButtonEnabledOrange(allBreakUpBtn.Get(), canAllBreak, !canAllBreak);
    // The level cap is separate from the break cap: with 80 as the limit, 79 shows equipUpObj and
    // 80 shows maxlevelUp, whatever the break level is.
    const bool atTop = d.level >= rules.maxEquipLevel;
    SetActive(maxlevelUp, atTop);
    SetActive(equipUpObj, !atTop);
}

// The positions are the same in both cases; only the visibility depends on the flag. The hint and
// the material window exclude each other.
void WeaponUpgradePage::ZevCalcPosition(bool isMaxLevel)
{
    if (ZevEquipItem* card = before_item.Get())
        SetPositionX(Handle<GameObject>(card->gameObject()), 0);
    SetPositionX(beforeDesp, -113);
    SetPositionX(beforeVal, 43);
    SetActive(afterProp, !isMaxLevel);
    SetActive(matWindow, !isMaxLevel);
    SetActive(hint, isMaxLevel);
}

void WeaponUpgradePage::ZevLoadTab()
{
    ZevEquipItemProp::BindTabs({&weaponTab, &clothTab, &accessoryTab}, wuJiang, 1, equipType);
}

void WeaponUpgradePage::OnTab(int32_t type)
{
    // A click on the open tab is ignored, which spares a redraw that would clear the gain labels
    // during a count-up.
    if (equipType == type)
        return;
    equipType = type;
    ZevLoadValue();
}

// Besides hiding the show, this makes ShowHint true until a page of this type is shown again or
// the statics are reset.
void WeaponUpgradePage::OnSuccessCloseZevClick()
{
    showFinished = true;
    SetActive(success, false);
    SetActive(stretch, false);
    SetActive(shadow, false);
}

void WeaponUpgradePage::ZevDoAddMaterial(const Ref<ZevUseMaterial>& mat)
{
    // The drop guide gets ZevUpdateValue as its callback, so the material counts can be drawn
    // again after the player has gone for more. A null material opens nothing.
    if (mat)
        ShowDropGuide(mat->name, mat->needCount, Weak(*this, &WeaponUpgradePage::ZevUpdateValue));
}

// For changes in the general's data: redraws and then announces them. A mere change of tab calls
// ZevLoadValue instead, as nothing has changed for others.
void WeaponUpgradePage::ZevUpdateValue()
{
    ZevLoadValue();
    SayPropsChanged();
}

void WeaponUpgradePage::OnBreakupZevClick()
{
    if (!wuJiang || ToastRefusal(WeaponUpgradeRules(*wuJiang, equipType).BreakupRefusal(false)))
        return;
    // Taken before the request, because the reply may already bring the raised general and the old
    // fight value could then no longer be worked out.
    oldFightVal = FightOf(*wuJiang);
    const EquipPiece piece = ZevPiece(*wuJiang, equipType);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevEquipBreakup(*facade, wuJiang->name, equipType, piece.equip->detail->breakLevel,
                    WhileAlive(*this, [this](int32_t status) { OnBreakupReply(status, false); }), nullptr);
}

// The request names only the general, without a piece. The true passed to the rules and to the
// reply handler selects the wording and the level for all pieces together.
void WeaponUpgradePage::OnAllBreakUpZevClick()
{
    if (!wuJiang || ToastRefusal(WeaponUpgradeRules(*wuJiang, equipType).BreakupRefusal(true)))
        return;
    oldFightVal = FightOf(*wuJiang);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevAllEquipBreakup(*facade, wuJiang->name,
                       WhileAlive(*this, [this](int32_t status) { OnBreakupReply(status, true); }), nullptr);
}

// Both break-up requests end here. A refusal only shows a toast and leaves the page as it was; a
// success starts the count-up, redraws, and plays the show for the chosen piece.
void WeaponUpgradePage::OnBreakupReply(int32_t status, bool isAll)
{
    if (!wuJiang)
        return;
    if (!IsBreakupSuccess(status))
    {
        if (status == 4)
        {
            // The level to name depends on the request: one figure for all the pieces together, or
            // that of the open piece.
            const int32_t need =
                isAll ? ZevAllNextBreakUpLevel(*wuJiang) : ZevPiece(*wuJiang, equipType).nextBreakupLevel;
            kit::ToastText(kit::LocFormat("unlockBreakupLevel", need));
        }
        else
            kit::ToastStatus("WeaponBreak", status);
        return;
    }
    // The routine runs on over later frames, while ZevUpdateValue overwrites beforeEquip at once.
    // Without its own copy, the count-up would start from the new values and show no gain.
    const auto from = MakeRef<ZevEquipAttrDetail>();
    from->CopyFrom(beforeEquip);
    StartRoutine("ShowCurValue", ShowCurValue(Handle<WeaponUpgradePage>(*this), from));
    ZevUpdateValue();
    // Status 3 means that the general's own break level rose too, so the piece's show goes on into
    // his.
    const bool up = status == 3;
    if (equipType == EquipType::Weapon)
        StartRoutine("ShowWeaponSuccess", ShowWeaponSuccess(Handle<WeaponUpgradePage>(*this), up));
    else
        StartRoutine("ShowEquipSuccess", ShowEquipSuccess(Handle<WeaponUpgradePage>(*this), up));
    // Read after the reply, so it compares the new levels. The sound is played from the callback
    // once it is cached, under the group that OnDestroy clears.
    if (SameBreakLevels(*wuJiang))
        if (ObjectCache* cache = ObjectCache::instance())
            cache->CacheAssets(false, "WuJiangDetail", nullptr, [] { PlayUI("sound_gongxi_shengjie"); },
                               {"sound_gongxi_shengjie"});
}

void WeaponUpgradePage::OnLevelupZevClick()
{
    if (!wuJiang || ToastRefusal(WeaponUpgradeRules(*wuJiang, equipType).LevelupRefusal(false)))
        return;
    const EquipPiece piece = ZevPiece(*wuJiang, equipType);
    // Checked after the refusal, so a piece that cannot be raised is not answered with a lack of
    // silver.
    if (!EquipCheckSilver(piece.equip->nextLevelMoney))
        return;
    // The price of a single level is known beforehand and is reported before sending. The
    // automatic level-up reports its cost from the reply.
    ReportEquipSilver(piece.equip->nextLevelMoney);
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // The forge sound is played in both branches: after the result while the page lives, and alone
    // when the page is gone. It does not depend on the status.
    ZevLevelupEquip(*facade, wuJiang->name, piece.equip->detail->level, equipType,
                    WhileAliveOr(
                        *this,
                        [this](int32_t status)
                        {
                            OnLevelupReply(status);
                            PlayUI("sound_forge");
                        },
                        [](auto&&...) { PlayUI("sound_forge"); }),
                    nullptr);
}

// The silver check covers just the next level; how many levels are gained, and so the full cost,
// is known only from the reply.
void WeaponUpgradePage::OnAutoLevelupZevClick()
{
    if (!wuJiang || ToastRefusal(WeaponUpgradeRules(*wuJiang, equipType).LevelupRefusal(false)))
        return;
    const EquipPiece piece = ZevPiece(*wuJiang, equipType);
    if (!EquipCheckSilver(piece.equip->nextLevelMoney))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevAutoLevelupEquip(*facade, wuJiang->name, piece.equip->detail->level, equipType,
                        WhileAliveOr(
                            *this,
                            [this](const Ref<ZevEquipAutoLevelupResp>& resp)
                            {
                                if (!resp)
                                    return;
                                // Reported before the status is handled, and in the other branch
                                // too, so the cost is counted even if the page was closed while
                                // waiting. A null reply does nothing.
                                ReportEquipSilver(resp->costMoney);
                                OnLevelupReply(resp->status);
                            },
                            [](const Ref<ZevEquipAutoLevelupResp>& resp)
                            {
                                if (!resp)
                                    return;
                                ReportEquipSilver(resp->costMoney);
                            }),
                        nullptr);
}

void WeaponUpgradePage::OnAllLevelUpZevClick()
{
    if (!wuJiang || ToastRefusal(WeaponUpgradeRules(*wuJiang, equipType).LevelupRefusal(true)))
        return;
    // Here the check takes the next level's price for all the pieces, not that of the open one.
    if (!EquipCheckSilver(ZevCheckAllNextMoney(*wuJiang)))
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevAllLevelupEquip(*facade, wuJiang->name,
                       WhileAlive(*this,
                                  [this](const Ref<ZevEquipAutoLevelupResp>& resp)
                                  {
                                      if (resp)
                                          OnLevelupReply(resp->status);
                                  }),
                       nullptr);
}

// The three level-up requests end here. A failure is toasted even when the page is hidden, but a
// success on a hidden page starts no count-up, shows no toast and redraws nothing.
void WeaponUpgradePage::OnLevelupReply(int32_t status)
{
    if (IsEquipLevelupFailure(status))
        return kit::Toast(EquipLevelupStatusKey(status));
    if (!gameObject().activeInHierarchy())
        return;
    // The old values are copied before ZevUpdateValue replaces them, as in OnBreakupReply.
    const auto from = MakeRef<ZevEquipAttrDetail>();
    from->CopyFrom(beforeEquip);
    StartRoutine("ShowCurValue", ShowCurValue(Handle<WeaponUpgradePage>(*this), from));
    // The success text is always that of status 9: replies of 5 and -1 both show it.
    kit::Toast(EquipLevelupStatusKey(9));
    ZevUpdateValue();
}

ZEV_REGISTER_TYPE(WeaponUpgradeZevUIManager);
// The bool is there only so that its initialiser runs at program start and fills the hooks,
// through which the detail window can open this page without knowing its type.
[[maybe_unused]] const bool weaponUpgradeOpensFromDetail = []
{
    DetailPages().weaponUpgrade = [](auto&&... args)
    { WeaponUpgradeZevUIManager::Show(std::forward<decltype(args)>(args)...); };
    DetailPages().weaponUpgradeShowsHint = [](const GameObject& page)
    {
        const auto* weapon = page.GetComponent<WeaponUpgradeZevUIManager>();
        // An object without this component answers false.
        return weapon && weapon->ZevisShow();
    };
    return true;
}();
} // namespace zev
