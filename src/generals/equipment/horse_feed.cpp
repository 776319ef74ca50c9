/*
 * Runs the feeding and breakthrough part of the horse page. OneatHorseBtnZevClick is the hub: from
 * the horse's level and break state it picks the panel and keeps the choice in curHorseStatus.
 * Feeding once, feeding automatically and breaking through check the shared horse and overview
 * data locally, send a request, and on the reply hand on the new general and redraw. They then
 * return to the hub where the panel may have to change. The drop guide is opened for missing
 * fodder or material, with a refresh that reloads the overview.
 */
#include "api/generals/generals_api.h"
#include "api/generals/horse_page_api.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/anim/skeleton_player.h"
#include "engine/base/weak.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "generals/equipment/horse_page_parts.h"
#include "generals/equipment/horse_zev_ui_manager.h"
#include "generals/equipment/zev_horse_fodder_list.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/horses.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_button_helper.h"
#include "ui/items/zev_star_helper.h"

namespace zev
{
using namespace horseparts;
using HorsePage = HorseZevUIManager;

namespace
{
// Reply handlers call this before ZevUpdateValue and LoadHorse, so the new general is handed over
// before the page is drawn again. Without a facade only this step is skipped; the handler goes on.
void UpdateFedGeneral(const Ref<ZevWuJiang>& general)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevupdateWuJiang(*facade, general);
}
} // namespace

void HorsePage::OneatHorseBtnZevClick()
{
    // Comes before anything is changed: if the check refuses, the panel and the status stay as
    // they are.
    if (!ZevCheckHorseSaveStatus())
        return;
    // Status 1 is left through its own closing steps, and this has to happen before the status is
    // overwritten below. It is done even if there turns out to be no horse.
    if (curHorseStatus == 1)
    {
        CloseHorseStall();
        RestAttribute();
    }
    if (!HasHorse() || !horseResp)
        return;
    const ZevHorseDetailPB& h = *wuJiang->horse;
    if (h.level < horseResp->maxLevel)
    {
        // Below the maximum level the horse is either fed (status 2) or broken through (status 4).
        // With maxLevel 100, level 30, canBreakup set and a material named, the status becomes 4;
        // without a named material it becomes 2.
        if (!h.canBreakup || h.breakMaterialItem.IsNullOrEmpty())
        {
            // Set before loadHorseExpAdd, which does nothing unless the status is 2.
            curHorseStatus = 2;
            LoadCurHorseStatusPanel();
            loadHorseExpAdd();
        }
        else
        {
            curHorseStatus = 4;
            LoadCurHorseStatusPanel();
            LoadHorseBreakupValue();
        }
        return;
    }
    // Reached only at or above the maximum level, where neither feeding nor breaking through is
    // offered.
    curHorseStatus = 0;
    LoadCurHorseStatusPanel();
}

void HorsePage::loadHorseExpAdd()
{
    // The fodder list is filled only while its panel is the chosen one, so a call made in another
    // state leaves it alone.
    if (curHorseStatus != 2 || !horseResp)
        return;
    if (ZevHorseFodderList* list = fodderList.Get())
    {
        list->UpdateList(horseResp->fodders, 0, false);
        list->Reposition();
    }
}

void HorsePage::OnFodderZevClick(const Ref<ZevFodder>& fodder)
{
    if (!fodder || !wuJiang || !horseResp)
        return;
    // Tested before the level, so used-up fodder opens its drop guide even for a horse that is
    // already at the maximum.
    if (fodder->count <= 0)
    {
        // The fodder's sources; the guide's refresh reloads the overview.
        wiseparts::OpenDropGuide(fodder->fodderName, 1, Weak(*this, &HorsePage::RefreshHorseStall));
        return;
    }
    // A horse at the maximum level ends here without a message or a request.
    if (!HasHorse() || wuJiang->horse->level >= horseResp->maxLevel)
        return;
    auto req = MakeRef<ZevEatFodderReq>();
    req->wuJiang = wuJiang->name;
    req->fodderName = fodder->fodderName;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevEatFodder(*facade, req,
                      AcceptedReply<ZevEatFodderResp>(*this, "eatfodder",
                                                      [this, fodder](const Ref<ZevEatFodderResp>& resp)
                                                      {
                                                          // Copied into the object the list already holds
                                                          // rather than replacing it, which is why ZevRefresh
                                                          // is enough below and no UpdateList is needed. If
                                                          // the reply has no fodder, the old count stays.
                                                          if (resp->fodder)
                                                              fodder->CopyFrom(resp->fodder);
                                                          UpdateFedGeneral(resp->wuJiang);
                                                          // Only a level gained can change the panel, by
                                                          // reaching the maximum or a breakthrough; otherwise
                                                          // the fodder panel just stays open.
                                                          if (resp->isLevelup)
                                                          {
                                                              kit::Toast("horselevelupSuccess");
                                                              OneatHorseBtnZevClick();
                                                          }
                                                          if (ZevHorseFodderList* list = fodderList.Get())
                                                              list->ZevRefresh();
                                                          ZevUpdateValue();
                                                          LoadHorse(true, false);
                                                      }));
}

// The checks run in a fixed order and the first that fails gives the only message: maximum level,
// then no fodder, then a breakthrough due. A horse that lacks fodder and also waits for a
// breakthrough is told about the fodder.
void HorsePage::HorseLevelUp(bool islevelMax)
{
    if (!HasHorse() || !horseResp)
        return;
    const ZevHorseDetailPB& h = *wuJiang->horse;
    if (h.level >= horseResp->maxLevel)
    {
        kit::Toast("horseLevel_max");
        return;
    }
    // Null entries and counts of 0 don't count as fodder; a missing list is treated like an empty
    // one.
    bool anyFodder = false;
    if (horseResp->fodders)
        for (const auto& f : horseResp->fodders)
            anyFodder = anyFodder || (f && f->count > 0);
    if (!anyFodder)
    {
        kit::Toast("horseLevel_Needfodder");
        return;
    }
    if (h.canBreakup)
    {
        kit::Toast("horseLevel_needBreak");
        return;
    }
    auto req = MakeRef<ZevAutoEatFodderReq>();
    req->wuJiang = wuJiang->name;
    req->isLevelUpMax = islevelMax;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevAutoEatFodder(*facade, req,
                          AcceptedReply<ZevAutoEatFodderResp>(*this, "eatfodder",
                                                              [this](const Ref<ZevAutoEatFodderResp>& resp)
                                                              {
                                                                  // Here the whole list is replaced, so the rows must
                                                                  // be rebuilt with UpdateList, unlike after a single
                                                                  // feeding. A missing list becomes an empty one,
                                                                  // which clears the rows.
                                                                  horseResp->fodders =
                                                                      resp->fodders ? resp->fodders
                                                                                    : List<Ref<ZevFodder>>::New();
                                                                  if (ZevHorseFodderList* list = fodderList.Get())
                                                                  {
                                                                      list->UpdateList(horseResp->fodders, 0, false);
                                                                      list->Reposition();
                                                                  }
                                                                  UpdateFedGeneral(resp->wuJiang);
                                                                  ZevUpdateValue();
                                                                  LoadHorse(true, false);
                                                                  // Runs whether or not a level was gained, since the
                                                                  // panel is chosen afresh after each automatic
                                                                  // feeding.
                                                                  OneatHorseBtnZevClick();
                                                                  if (resp->isLevelup)
                                                                      kit::Toast("horselevelupSuccess");
                                                              }));
}

void HorsePage::LoadHorseBreakupValue()
{
    if (!HasHorse() || !horseResp)
        return;
    const ZevHorseDetailPB& h = *wuJiang->horse;
    const HorseRow row = HorseRowOf(h.horseName);
    // Both sides show the same horse with the same icon and frame; the break level further down is
    // what tells before from after.
    for (const auto& icon : {breakbeforeIcon, breaktoIcon})
        ZevAtlasHelper::ZevBindSprite(icon.Get(), row.atlasName, row.icon, true);
    for (const auto& frame : {breakbeforeFrame, breaktoFrame})
        ZevStarHelper::ZevBindItemFrame(frame.Get(), h.star, true);
    // With no material named there is nothing to look up, so the icon is hidden and the name
    // cleared instead of keeping those of an earlier horse.
    if (h.breakMaterialItem.IsNullOrEmpty())
    {
        if (ui::Sprite* icon = breakmaticon.Get())
            icon->gameObject().SetActive(false);
        SetText(breakMatNeedName, "");
    }
    else
    {
        const HorseRow material = HorseRowOf(h.breakMaterialItem);
        // Switched on again, because an earlier call for a horse without material may have hidden
        // it.
        if (ui::Sprite* icon = breakmaticon.Get())
            icon->gameObject().SetActive(true);
        ZevAtlasHelper::ZevBindSprite(breakmaticon.Get(), material.atlasName, material.icon, true);
        SetText(breakMatNeedName, material.horseChName.str());
    }
    ZevStarHelper::ZevBindItemFrame(breakmatFrame.Get(), h.star, true);
    ShowHorseBreakStar(breakbeforeStarRoot, bigBeforeStarObj, bigBeforeStarLabel, h.breakLevel);
    // The target side is one break level higher: breakLevel 2 passes 2 for the left side and 3 for
    // this one.
    ShowHorseBreakStar(breaktoStarRoot, bigToStarObj, bigToStarLabel, h.breakLevel + 1);
    const int32_t count = HorseMaterialCount(*horseResp, h);
    // Needs both the server's flag and enough material: with 5 required, 4 held leaves the button
    // disabled and 5 enables it. OnHorseBreakUpZevClick tests the same two conditions before it
    // sends.
    ZevButtonHelper::ZevSetButtonSpeEnabled(horseBreakup.Get(), h.canBreakup && count >= h.breakMaterialCount,
                                            Text("ui_com_anniu12"), Text("ui_com_anniu8"), false);
    SetText(breakbeforeName, row.horseChName.str());
    SetText(breaktoName, row.horseChName.str());
    SetText(breakbeforelevel, std::to_string(h.level));
    // The same level as on the other side; the two columns differ in break level, not in level.
    SetText(breaktolevel, std::to_string(h.level));
    // Taken from the text already on the page's quality label, so that label has to be filled
    // before this runs; without the label both grades are empty.
    const std::string grade = horseQuality ? horseQuality->text() : std::string();
    SetText(breakbeforeQuality, grade);
    SetText(breaktoQuality, grade);
    SetText(breakMarNum, HorseMaterialText(count, h.breakMaterialCount));
}

void HorsePage::OnaddHorseMatBtnZevClick()
{
    if (!HasHorse())
        return;
    // The refresh is DropHorseFodder, which also returns to the hub, so the count and the button
    // are drawn again with what was gained.
    wiseparts::OpenDropGuide(wuJiang->horse->breakMaterialItem, 1, Weak(*this, &HorsePage::DropHorseFodder));
}

void HorsePage::DropHorseFodder()
{
    RequestInitHorse(WhileAlive(*this,
                                [this](const Ref<ZevInitHorseResp>& resp)
                                {
                                    if (!resp)
                                        return;
                                    // Replaced before the two calls below, as both work from the
                                    // overview. A null reply keeps the old overview and panel.
                                    horseResp = resp;
                                    UpdateFodderValue();
                                    OneatHorseBtnZevClick();
                                }));
}

void HorsePage::OnHorseBreakUpZevClick()
{
    if (!HasHorse() || !horseResp)
        return;
    const ZevHorseDetailPB& h = *wuJiang->horse;
    // Ends silently, while a lack of material gives a message: holding 4 of 5 shows the toast and
    // sends nothing.
    if (!h.canBreakup)
        return;
    if (HorseMaterialCount(*horseResp, h) < h.breakMaterialCount)
    {
        kit::Toast("horseBreakUp_notEnough");
        return;
    }
    auto req = MakeRef<ZevHorseBreakupReq>();
    req->wuJiang = wuJiang->name;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevHorseBreakup(*facade, req,
                         AcceptedReply<ZevHorseBreakupResp>(
                             *this, "horsebreakup",
                             [this](const Ref<ZevHorseBreakupResp>& resp)
                             {
                                 // Only the horses are taken from the reply; the overview's
                                 // fodders and maximum level stay as they were. A missing list
                                 // becomes an empty one.
                                 horseResp->horses = resp->horses ? resp->horses : List<Ref<ZevHorseBase>>::New();
                                 UpdateFedGeneral(resp->wuJiang);
                                 ZevUpdateValue();
                                 LoadHorse(true, false);
                                 // A page that is hidden when the reply comes skips the success
                                 // show, but its data and panels are still brought up to date.
                                 if (gameObject().activeInHierarchy())
                                     StartRoutine("ShowHorseUp", ShowHorseUp(Handle<HorsePage>(*this)));
                                 // The hub fills these fields only if it chooses status 4 again.
                                 // This call renews them also when the horse goes back to fodder.
                                 LoadHorseBreakupValue();
                                 OneatHorseBtnZevClick();
                             }));
}

// Takes a handle by value, which the coroutine keeps in its own frame, and tests it first in case
// the page is already gone. The panel and both effects are each looked up on their own, so one
// that is absent doesn't stop the others.
Routine HorsePage::ShowHorseUp(Handle<HorsePage> self)
{
    if (!self)
        co_return;
    if (ui::Panel* success = self->successPanel.Get())
        success->gameObject().SetActive(true);
    self->BindSuccessValue();
    if (SkeletonPlayer* fx = self->horseFx.Get())
        SkeletonReplay::For(*fx).playAnimation(false);
    if (UI3DFX* fx = self->HorsebreakupFx.Get())
        fx->Play();
    co_await WaitEndOfFrame();
}

void HorsePage::BindSuccessValue()
{
    if (!HasHorse())
        return;
    const ZevHorseDetailPB& h = *wuJiang->horse;
    // Each break level stands for ten levels here: breakLevel 2 writes 20 and 30, breakLevel 0
    // writes 0 and 10.
    SetText(beforeLevel, std::to_string(h.breakLevel * 10));
    SetText(afterLevel, std::to_string(h.breakLevel * 10 + 10));
    const HorseRow row = HorseRowOf(h.horseName);
    for (const auto& icon : {beforeIcon, afterIcon})
        ZevAtlasHelper::ZevBindSprite(icon.Get(), row.atlasName, row.icon, true);
}

// Only hides the panel; the reply handler has already redrawn the page beneath it, so nothing
// needs loading here.
void HorsePage::OnshadowSuccessZevClick()
{
    if (ui::Panel* success = successPanel.Get())
        success->gameObject().SetActive(false);
}
} // namespace zev
