/*
 * Shows a general's star-up or awakening page and sends the player's requests for both.
 * ZevLoadValue picks the face: a general with awakening slots gets the awakening panel, and one
 * without gets the comparison of its current star with the next. Clicks go through checks that
 * toast the reason for a refusal, then to a request whose successful reply reloads the page. All
 * of it reads the shared wuJiang and the facade's rules at the time of the call, so nothing
 * derived is cached. Awake has to resolve the widgets before Show binds the clicks to them.
 */
#include "generals/cards/starup_zev_ui_manager.h"

#include "api/generals/generals_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "core/format.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "gamedata/state/zev_check_status_helper.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/wujiang_detail_hooks.h"
#include "generals/cards/zev_wu_jiang_awake_item.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_asset_helper.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"
#include "ui/sound_hooks.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

namespace zev
{
namespace
{
using StarupPage = StarupZevUIManager;

using kit::Facade;

using namespace page_widgets;

// The general format: at most 7 significant digits, no trailing zeros.
std::string Short(float value)
{
    return FormatArg(value).ToString();
}

// The handler is assigned, not added, so showing the page again does not make one click run twice.
// WhileAlive drops a click that arrives after the page is gone, which the captured reference could
// not survive.
void Bind(const Handle<OnClickWrapper>& click, StarupPage& page, void (StarupPage::*handler)())
{
    if (OnClickWrapper* c = click.Get())
        c->onClick = WhileAlive(page, [&page, handler](Handle<GameObject>) { (page.*handler)(); });
}
} // namespace

void StarupPage::Show(const Handle<GameObject>& parent, const Handle<GameObject>& obj, const Ref<ZevWuJiang>& wuJ,
                      std::function<void()> update, std::function<void(bool)> panelActive,
                      std::function<void(Handle<GameObject>)> cacheObj)
{
    WuJiangDetailUIBase<StarupPage>::Show(parent, obj, TemplateName,
                                          [wuJ, update = std::move(update), panelActive = std::move(panelActive),
                                           cacheObj = std::move(cacheObj)](StarupPage& page)
                                          {
                                              // Set before the page's own Show, so the callback is
                                              // in place by the time any handler is bound.
                                              page.onPanelActive = panelActive;
                                              page.Show(wuJ, update, -1);
                                              if (cacheObj)
                                                  cacheObj(Handle<GameObject>(page.gameObject()));
                                          });
}

// Widgets are found by their position in the template's containers, so the order of these arrays
// is the order in the template. The eleventh label, index 10, is soulCount; a name inserted before
// it would shift it and all that follow.
void StarupPage::Awake()
{
    WuJiangDetailPage::Awake();
    GameObject& o = gameObject();
    Handle<ui::Label>* labels[] = {&fromLevel, &toLevel,          &fromLife,        &toLife,       &fromHurt,
                                   &toHurt,    &fromNormal,       &toNormal,        &fromMagic,    &toMagic,
                                   &soulCount, &wujiangAwakeL,    &awakeLevel,      &awakeNeedhun, &lifeAdd,
                                   &hurtAdd,   &normalDefenseAdd, &magicDefenseAdd, &hitAdd,       &dodgeAdd,
                                   &criteAdd,  &criteDefenseAdd};
    for (std::size_t i = 0; i < std::size(labels); ++i)
        *labels[i] = LabelAt(o, i);
    Handle<ui::Sprite>* sprites[] = {&fromIcon, &toIcon, &fromFrame, &toFrame, &fromTalent, &toTalent};
    for (std::size_t i = 0; i < std::size(sprites); ++i)
        *sprites[i] = SpriteAt(o, i);
    Handle<GameObject>* objects[] = {&success,    &successShadow, &fromStar,  &toStar,  &beforeObj, &afterObj,
                                     &beforeDesp, &beforeVal,     &afterProp, &stretch, &hint};
    for (std::size_t i = 0; i < std::size(objects); ++i)
        *objects[i] = ObjectAt(o, i);
    // The slots start at object 11 and the next fixed object is 19, which leaves room for eight of
    // them.
    for (std::size_t i = 0; i < AwakeSlots; ++i)
        wujiangAwakeItem[i] = Attach<ZevWuJiangAwakeItem>(ObjectAt(o, 11 + i));
    starUpObj = ObjectAt(o, 19);
    awakeupObj = ObjectAt(o, 20);
    awaketotalAttribute = ObjectAt(o, 21);
    addZevClick = ClickAt(o, 1);
    starUpZevClick = ClickAt(o, 2);
    awakeBtn = ClickAt(o, 3);
    awakeDetialBtn = ClickAt(o, 4);
    closeAwakeUpDetail = ClickAt(o, 5);
    // The button and slider containers may be absent or short. The handles then stay empty, and
    // later code tests them before it touches the widget.
    if (auto* buttons = o.GetComponent<UIButtonContainer>())
    {
        if (!buttons->buttons.empty())
            starupBtn = buttons->buttons[0];
        if (buttons->buttons.size() > 1)
            awakeupBtn = buttons->buttons[1];
    }
    if (auto* sliders = o.GetComponent<UISliderContainer>(); sliders && !sliders->sliders.empty())
        slider = sliders->sliders[0];
    successFx = FxAt(o, 0);
}

void StarupPage::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t subType)
{
    // The base call comes first because it takes over the general and the update callback that the
    // handlers use.
    WuJiangDetailPage::Show(wuJ, std::move(update), subType);
    // A page shown again may still have these on from an earlier success run, so they are put away
    // each time.
    SetActive(success, false);
    SetActive(successShadow, false);
    SetActive(stretch, false);
    Bind(addZevClick, *this, &StarupPage::OnAddZevClick);
    Bind(starUpZevClick, *this, &StarupPage::OnStarupZevClick);
    Bind(awakeBtn, *this, &StarupPage::OnWujiangAwakeZevClick);
    Bind(awakeDetialBtn, *this, &StarupPage::OnWujiangAwakeDetial);
    Bind(closeAwakeUpDetail, *this, &StarupPage::CloseAwakeUpDetail);
}

// A general without detail counts as having 0 stars, so it is treated as below the star cap.
int32_t StarupPage::Star() const
{
    return wuJiang && wuJiang->detail ? wuJiang->detail->star : 0;
}

// The count comes from the facade's summary, looked up by the general's name, and not from the
// detail held in wuJiang. A general the facade does not know has 0 souls.
int32_t StarupPage::Souls() const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, 0);
    if (!wuJiang)
        return 0;
    const Ref<WuJiangBase> summary = ZevGetWuJiang(*facade, wuJiang->name);
    return summary ? summary->soulCount : 0;
}

// Empty entries and inactive slots count 0, so the result reaches AwakeSlots only when that many
// entries are active.
int32_t StarupPage::ActiveSlots() const
{
    int32_t n = 0;
    if (wuJiang && wuJiang->wujiangAwakeInfo)
        for (const auto& item : wuJiang->wujiangAwakeInfo->curAwakeItems)
            n += item && item->isActive ? 1 : 0;
    return n;
}

// Missing player data or rules count as locked. The required level itself is enough: with a
// starupLevel of 20, a level 20 player passes.
bool StarupPage::ZevstarupUnlock() const
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevPlayerInfo() && facade->ZevSysInfo() &&
           facade->ZevPlayerInfo()->Level >= facade->ZevSysInfo()->starupLevel;
}

bool StarupPage::ZevunlockLevelId() const
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevSysInfo() && facade->CurrentLevelId() >= facade->ZevSysInfo()->starupLevelId;
}

// Holding exactly the price is enough, and a price of 0 is met without any souls.
bool StarupPage::ZevsoulEnough() const
{
    return wuJiang && Souls() >= wuJiang->nextStarupSoul;
}

// This compares with the cap in the server's rules, while the choice between star-up and awakening
// goes by wuJiangMaxStar.
bool StarupPage::ZevnotStarupMaxLevel() const
{
    const ZevHttpWrapper* facade = Facade();
    return facade && facade->ZevSysInfo() && Star() < facade->ZevSysInfo()->maxWuJiangStar;
}

// True for the first awakening: the stars are full, but no slots exist yet. It needs no soul
// check, since souls pay for slots and there are none.
bool StarupPage::ZevneedawakeWuJiang() const
{
    return wuJiang && Star() >= wuJiangMaxStar &&
           (!wuJiang->wujiangAwakeInfo || wuJiang->wujiangAwakeInfo->curAwakeItems.IsNullOrEmpty());
}

bool StarupPage::ZevIsAwakeupmax() const
{
    return wuJiang && wuJiang->wujiangAwakeInfo &&
           wuJiang->wujiangAwakeInfo->level >= wuJiang->wujiangAwakeInfo->Maxlevel;
}

// Tells an awakening from a slot activation. It holds before the first awakening and again once
// every slot is active; in between, OnWujiangAwakeZevClick activates slots instead.
bool StarupPage::ZevCanAwake() const
{
    return ZevneedawakeWuJiang() || ActiveSlots() == AwakeSlots;
}

// A general with no material entry passes, because there is no count to compare with.
bool StarupPage::ZevsoulawakeEnough() const
{
    if (!wuJiang || !wuJiang->wujiangAwakeInfo || !wuJiang->wujiangAwakeInfo->needMat)
        return true;
    return Souls() >= wuJiang->wujiangAwakeInfo->needMat->needCount;
}

// Decides whether the star-up button looks enabled. That button also starts the first awakening,
// so a general with full stars and no slots qualifies whatever its souls.
bool StarupPage::ZevcanstarupWuJiang() const
{
    return (ZevstarupUnlock() && ZevunlockLevelId() && ZevsoulEnough() && Star() < wuJiangMaxStar) ||
           ZevneedawakeWuJiang();
}

bool StarupPage::ZevcanAwakeupWuJiang() const
{
    // Souls are not looked at here. The button stays enabled when they run short, and
    // ZevCheckAwakeUp explains the shortage after the click.
    if (Star() >= wuJiangMaxStar && !ZevIsAwakeupmax())
        return true;
    return ZevCanAwake();
}

void StarupPage::ZevLoadValue()
{
    // Without a general or the rules nothing is touched, so the page keeps what it showed before.
    const ZevHttpWrapper* facade = Facade();
    if (!wuJiang || !facade || !facade->ZevSysInfo())
        return;
    const ZevWuJiang& w = *wuJiang;
    // Existing slots mean the general has already awakened, so the star comparison below is
    // skipped entirely.
    if (w.wujiangAwakeInfo && !w.wujiangAwakeInfo->curAwakeItems.IsNullOrEmpty())
    {
        SetActive(starUpObj, false);
        SetActive(awakeupObj, true);
        ZevBindWujiangAwake();
        return;
    }
    for (const auto* icon : {&fromIcon, &toIcon})
        ZevAtlasHelper::ZevBindDropSprite(icon->Get(), w.name, true);
    for (const auto* frame : {&fromFrame, &toFrame})
        ZevStarHelper::ZevBindHeadFrame(frame->Get(), w.CurBreakLevel(), true);
    for (const auto* talent : {&fromTalent, &toTalent})
        if (ui::Sprite* s = talent->Get())
        {
            s->spriteName = ZevAssetHelper::ZevTalentIcon(w.name).str();
            s->MakePixelPerfect();
        }
    // Takes the place of a missing current or next attribute block, so the labels can be filled
    // without a null check on each. It is static because the references below may point to it.
    static const ZevWuJiangAttrDetail none;
    const ZevWuJiangAttrDetail& now = w.detail ? *w.detail : none;
    const ZevWuJiangAttrDetail& next = w.nextStarAttr ? *w.nextStarAttr : none;
    // The star rows are drawn relative to the depth of their level labels; a missing label gives
    // 0.
    const auto depthOf = [](const Handle<ui::Label>& label) { return label ? label->depth : 0; };
    if (GameObject* row = fromStar.Get())
        ZevStarHelper::ZevShowStar(row, now.star, depthOf(fromLevel), Vector3{0, 0, 0}, Vector3{10, 0, 0}, 13, true,
                                   true);
    if (GameObject* row = toStar.Get())
        ZevStarHelper::ZevShowStar(row, next.star, depthOf(toLevel), Vector3{0, 0, 0}, Vector3{10, 0, 0}, 13, true,
                                   true);
    SetText(fromLevel, std::to_string(now.level));
    SetText(toLevel, std::to_string(next.level));
    SetText(fromLife, std::to_string(now.life));
    SetText(toLife, std::to_string(next.life));
    SetText(fromHurt, std::to_string(now.hurt));
    SetText(toHurt, std::to_string(next.hurt));
    SetText(fromNormal, std::to_string(now.normalDefense));
    SetText(toNormal, std::to_string(next.normalDefense));
    SetText(fromMagic, std::to_string(now.magicDefense));
    SetText(toMagic, std::to_string(next.magicDefense));
    const bool belowCap = now.star < facade->ZevSysInfo()->maxWuJiangStar;
    const int32_t souls = Souls();
    // The bar shows the share of the price already held: 15 souls of 20 give 0.75. A price of 0
    // would divide by zero, so it counts as full, as does a general at the star cap.
    if (ui::Slider* bar = slider.Get())
        bar->SetValue(
            belowCap ? (w.nextStarupSoul > 0 ? static_cast<float>(static_cast<double>(souls) / w.nextStarupSoul) : 1.0f)
                     : 1.0f);
    SetText(soulCount, belowCap ? std::to_string(souls) + "/" + std::to_string(w.nextStarupSoul) : std::string());
    // Also turns the star-up panel back on, which matters when the page showed the awakening panel
    // before.
    ZevCalcPosition(!belowCap);
    ZevButtonHelper::ZevSetButtonEnabledOrange(starupBtn.Get(), ZevcanstarupWuJiang(), true);
}

// At the cap there is no next star to compare with, so the right column is hidden and the left one
// moves to the middle. The other branch sets each position and panel back, because the same page
// can be loaded again for a general below the cap.
void StarupPage::ZevCalcPosition(bool isMaxLevel)
{
    SetActive(starUpObj, true);
    SetActive(awakeupObj, false);
    if (isMaxLevel)
    {
        SetPositionX(beforeObj, 0);
        SetPositionX(beforeDesp, 50);
        SetPositionX(beforeVal, 80);
        SetActive(afterObj, false);
        SetActive(afterProp, false);
    }
    else
    {
        SetPositionX(beforeObj, -93);
        SetPositionX(beforeDesp, -5);
        SetPositionX(beforeVal, 0);
        SetActive(afterObj, true);
        SetActive(afterProp, true);
        if (ui::Button* button = starupBtn.Get())
            button->gameObject().SetActive(true);
        SetActive(hint, false);
    }
    // The caption follows the branch in OnStarupZevClick: at wuJiangMaxStar the same button sends
    // an awakening. The true also finds a caption on an inactive child.
    if (ui::Button* button = starupBtn.Get())
        if (auto* caption = button->gameObject().GetComponentInChildren<ui::Label>(true))
            caption->SetText(kit::Loc(Star() < wuJiangMaxStar ? "StarUp" : "wujiangAwakeup_1"));
}

// Reads wuJiang and its awakening info without a check, so the caller must have made sure of both,
// as ZevLoadValue does.
void StarupPage::ZevBindWujiangAwake()
{
    const ZevWuJiangAwakeInfo& info = *wuJiang->wujiangAwakeInfo;
    ZevButtonHelper::ZevSetButtonEnabledOrange(awakeupBtn.Get(), ZevcanAwakeupWuJiang(), true);
    if (ZevIsAwakeupmax())
    {
        SetText(wujiangAwakeL, kit::Loc("wujiangAwakeup_1"));
        SetText(awakeLevel, kit::Loc("Awakeupmaxlevel"));
        SetText(awakeNeedhun, "");
        for (const auto& cell : wujiangAwakeItem)
            if (ZevWuJiangAwakeItem* c = cell.Get())
                c->gameObject().SetActive(false);
    }
    else
    {
        // The text changes once all slots are active, since the next click then awakens instead of
        // activating a slot.
        SetText(wujiangAwakeL, kit::Loc(ActiveSlots() == AwakeSlots ? "wujiangAwakeup_1" : "wujiangAwakeup_0"));
        SetText(awakeLevel, kit::LocFormat("wujiangAwakeup_level", info.level));
        // Without the server's material the need shows the souls alone rather than reading a missing count.
        std::string need = std::to_string(Souls());
        if (info.needMat)
            need += "/" + std::to_string(info.needMat->needCount);
        SetText(awakeNeedhun, need);
        for (std::size_t i = 0; i < AwakeSlots; ++i)
        {
            ZevWuJiangAwakeItem* cell = wujiangAwakeItem[i].Get();
            if (!cell)
                continue;
            // The branch for the highest awakening level hides the cells, so they have to be shown
            // again here.
            cell->gameObject().SetActive(true);
            Ref<ZevAwakeItemMat> entry;
            // Slots are matched by id, counted from 0, and not by their place in the list. The
            // first match wins, and a cell without one is bound to an empty reference.
            for (const auto& item : info.curAwakeItems)
                if (item && item->id == static_cast<int32_t>(i))
                {
                    entry = item;
                    break;
                }
            cell->BindValue(entry);
        }
    }
    static const ZevWujiangAwakeAttribute none;
    const ZevWujiangAwakeAttribute& total =
        wuJiang->wuJiangAwakeTotalAttribute ? *wuJiang->wuJiangAwakeTotalAttribute : none;
    // Only life and hurt are percentages; the other bonuses are plain amounts. A life bonus of
    // 12.5 reads "+12.5%", a hit rate of 12.5 reads "+12.5".
    SetText(lifeAdd, "+" + Short(total.life) + "%");
    SetText(hurtAdd, "+" + Short(total.hurt) + "%");
    SetText(normalDefenseAdd, "+" + Short(total.normalDefense));
    SetText(magicDefenseAdd, "+" + Short(total.magicDefense));
    SetText(hitAdd, "+" + Short(total.hitRate));
    SetText(dodgeAdd, "+" + Short(total.dodge));
    SetText(criteAdd, "+" + Short(total.crit));
    SetText(criteDefenseAdd, "+" + Short(total.defCrit));
}

// The checks run in a fixed order and only the first failure is told. A player who is below the
// level and also short of souls hears about the level alone.
bool StarupPage::ZevCheckStarUp() const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade, false);
    if (!facade->ZevSysInfo())
        return false;
    const ZevSysInfo& rules = *facade->ZevSysInfo();
    if (!ZevstarupUnlock())
        kit::ToastText(kit::LocFormat("starupUnlock", rules.starupLevel));
    else if (!ZevunlockLevelId())
        kit::ToastText(kit::LocFormat("starupUnlockLevelId", ZevCheckStatusHelper::ZevLevelTitle(rules.starupLevelId)));
    else if (!ZevsoulEnough())
        kit::Toast("starupsoulnotenough");
    else if (!ZevnotStarupMaxLevel())
        kit::Toast("starupmaxlevel");
    else
        return true;
    return false;
}

// Not const, because a shortage of souls also opens the drop guide. ZevCanAwake is asked before
// the souls, so an awakening passes with none at all and only a slot activation is held to its
// price.
bool StarupPage::ZevCheckAwakeUp()
{
    if (Star() < wuJiangMaxStar)
        kit::Toast("notstarupmaxlevel");
    else if (ZevIsAwakeupmax())
        kit::Toast("Awakeupmaxlevel");
    else if (ZevCanAwake() || ZevsoulawakeEnough())
        return true;
    else
    {
        kit::Toast("Awakeupsoulnotenough");
        OnAddZevClick();
    }
    return false;
}

// Needs a general, which the callers have checked before sending. It is called from successful
// replies only, so a refused request reports no spending.
void StarupPage::ReportSoulUse(int32_t amount) const
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
    WuJiangDetailHooks::useItem(facade->ZevServerDbName(), facade->ZevServerName(), player.playerId, player.nickName,
                                Text(""), Text("Soul_" + wuJiang->name.str()), Text(""), amount);
}

// Both callers check wuJiang first, as its name is read here unguarded. No success animation
// follows, so the callback updates the window's properties itself.
void StarupPage::SendAwakeup()
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevWuJiangAwakeUp(*facade, wuJiang->name,
                      WhileAlive(*this,
                                 [this](int32_t status)
                                 {
                                     if (status != 0)
                                         return;
                                     // a refused awakening shows nothing
                                     kit::ToastStatus("wuJiangAwakeupStatus", 0);
                                     ZevLoadValue();
                                     if (onPanelActive)
                                         onPanelActive(true);
                                     if (onPropUpdate)
                                         onPropUpdate();
                                 }),
                      nullptr);
}

void StarupPage::OnStarupZevClick()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang)
        return;
    // Full stars or existing slots turn this click into an awakening, sent without the star-up
    // checks, which concern only the next star.
    if (Star() >= wuJiangMaxStar ||
        (wuJiang->wujiangAwakeInfo && !wuJiang->wujiangAwakeInfo->curAwakeItems.IsNullOrEmpty()))
    {
        SendAwakeup();
        return;
    }
    if (!ZevCheckStarUp())
        return;
    // The souls are priced when the request goes and reported once it is granted.
    const int32_t souls = wuJiang->nextStarupSoul;
    ZevWuJiangStarup(*facade, wuJiang->name, Star(),
                     WhileAlive(*this,
                                [this, souls](int32_t status)
                                {
                                    // A refused star-up names its status in a toast and leaves the
                                    // page and the souls report alone.
                                    if (status != 0)
                                    {
                                        kit::ToastStatus("wuJiangBreakupStatus", status);
                                        return;
                                    }
                                    // The captured price is used because nextStarupSoul may
                                    // already belong to the following star. If it went from 20 to
                                    // 30 with the grant, 20 is still what was spent.
                                    ReportSoulUse(souls);
                                    ZevLoadValue();
                                    // onPropUpdate is not called here; ShowSuccess does that half
                                    // a second into its run.
                                    StartRoutine("ShowSuccess", ShowSuccess(Handle<StarupPage>(*this)));
                                }),
                     nullptr);
}

void StarupPage::OnWujiangAwakeZevClick()
{
    ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!wuJiang || !ZevCheckAwakeUp())
        return;
    // The check has passed, so either an awakening is due or a slot can be paid for; this picks
    // the request.
    if (ZevCanAwake())
    {
        SendAwakeup();
        return;
    }
    // Without the server's material there is no count to report; the activation still goes out.
    const int32_t souls = wuJiang->wujiangAwakeInfo && wuJiang->wujiangAwakeInfo->needMat
                              ? wuJiang->wujiangAwakeInfo->needMat->needCount
                              : 0;
    ZevWuJiangActiveUp(*facade, wuJiang->name,
                       WhileAlive(*this,
                                  [this, souls](int32_t status)
                                  {
                                      if (status != 0)
                                          return;
                                      // The amount is 0 when no material was known, and then there
                                      // is no spending to report.
                                      if (souls > 0)
                                          ReportSoulUse(souls);
                                      kit::ToastStatus("wuJiangActiceupStatus", 0);
                                      ZevLoadValue();
                                      if (onPanelActive)
                                          onPanelActive(true);
                                  }),
                       nullptr);
}

void StarupPage::OnAddZevClick()
{
    UIController* controller = UIController::instance();
    if (!controller || !wuJiang)
        return;
    // The awakening face asks for the slot's material count, so the guide gets the count the face shows.
    int32_t need = wuJiang->nextStarupSoul;
    if (wuJiang->wujiangAwakeInfo && !wuJiang->wujiangAwakeInfo->curAwakeItems.IsNullOrEmpty() &&
        wuJiang->wujiangAwakeInfo->needMat)
        need = wuJiang->wujiangAwakeInfo->needMat->needCount;
    // The drop guide receives these by position: the soul item, the wanted count, the refresh
    // action and the general's name. Their order must stay as it is.
    UIController::Pars pars = UIController::Pars::New();
    pars.Add(Variant("soul_" + wuJiang->name.str()));
    pars.Add(Variant(need));
    // The guide can outlive this page, so it gets a weak action that does not keep the page alive.
    pars.Add(ActionPar(Weak(*this, &StarupPage::ZevDoUpdateValue)));
    pars.Add(Variant(wuJiang->name.str()));
    controller->ShowWindow(Handle<GameObject>(gameObject()), Text("ui_win_dropguide"), pars, true, nullptr);
}

void StarupPage::OnWujiangAwakeDetial()
{
    if (GameObject* detail = awaketotalAttribute.Get())
        detail->SetActive(!detail->activeSelf());
}

void StarupPage::CloseAwakeUpDetail()
{
    SetActive(awaketotalAttribute, false);
}

// Run by the drop guide. Souls or currency may have changed meanwhile, so the top bar is refreshed
// along with the page.
void StarupPage::ZevDoUpdateValue()
{
    ZevLoadValue();
    if (onPanelActive)
        onPanelActive(true);
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}

// Takes a handle instead of using this, because the page can be destroyed during any wait; the
// handle is tested again after each one. The stretch object is on from start to end, the
// properties update at about 0.5 seconds, and the success window shows from about 1 to 2 seconds.
Routine StarupPage::ShowSuccess(Handle<StarupPage> self)
{
    if (!self)
        co_return;
    SetActive(self->stretch, true);
    if (self->onPanelActive)
        self->onPanelActive(true);
    co_await WaitSeconds(0.5f);
    if (!self)
        co_return;
    if (self->onPropUpdate)
        self->onPropUpdate();
    co_await WaitSeconds(0.5f);
    if (!self)
        co_return;
    SoundHooks::playUISound(Text("music_succeed"));
    SetActive(self->success, true);
    if (UI3DFX* fx = self->successFx.Get())
        fx->Play();
    // The scaling is timed by the clock and not by frames, so it lasts one second at any frame
    // rate. The loop also ends as soon as the page is gone.
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 1.0f)
    {
        // The scale starts at 0.1, swings a little past 1.2 and settles back towards it as the
        // time nears one second.
        const float s = LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, Time::realTime() - t0);
        if (GameObject* shown = self->success.Get())
            shown->transform().SetLocalScale(Vector3{s, s, s});
        co_await NextFrame();
    }
    if (!self)
        co_return;
    // The last frame of the loop falls short of a full second, at 0.98 for example, so the final
    // scale is set outright.
    if (GameObject* shown = self->success.Get())
        shown->transform().SetLocalScale(Vector3{1.2f, 1.2f, 1.2f});
    SetActive(self->success, false);
    if (UI3DFX* fx = self->successFx.Get())
        fx->Stop();
    // The stretch object stays on a moment longer than the success window, and is switched off
    // only if the page still exists.
    co_await WaitSeconds(0.2f);
    if (self)
        SetActive(self->stretch, false);
}
} // namespace zev
