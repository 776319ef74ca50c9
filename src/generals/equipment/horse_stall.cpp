/*
 * Runs the stall part of the horse page: it slides the panel in and out, sorts the horses into
 * tabs, keeps a single pick and sends the equip, swap and unload requests. The overview in
 * horseResp is the source; loadHorseReplace copies it into horsePackageCache, and OnPageChange
 * puts one tab into stallData, which the three button tests count picks in. A pick fetches the
 * horse's detail and animates it against the general's own horse. An accepted reply is first
 * written into the overview and the generals, then the page is redrawn from them and the stall
 * closed. The animations are coroutines holding a handle to the page, which they test again after
 * a wait.
 */
#include "api/generals/generals_api.h"
#include "api/generals/horse_page_api.h"
#include "city/kit/window_kit.h"
#include "core/anim/my_tween.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "engine/ui/label.h"
#include "generals/equipment/horse_page_parts.h"
#include "generals/equipment/horse_zev_ui_manager.h"
#include "generals/equipment/zev_horse_list.h"
#include "protocol/messages/battle.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/wujiang.h"
#include "protocol/requests/horses.h"
#include "ui/controls/ui_page_table.h"

#include <algorithm>
#include <cmath>

namespace zev
{
using namespace horseparts;
using HorsePage = HorseZevUIManager;

namespace
{
// Colours Compare gives the stat labels: Gain where the candidate is strictly higher, Loss where
// it is equal or lower.
constexpr ui::Color Gain{0.5254902f, 0.7607843f, 0.23921569f, 1};
constexpr ui::Color Loss{0.8980392f, 0.17254902f, 0.17254902f, 1};

// Writes the whole local position, so y and z become 0 whatever they were. A handle whose object
// is gone is ignored.
void SetX(const Handle<GameObject>& object, float x)
{
    if (GameObject* o = object.Get())
        o->transform().SetLocalPosition(Vector3{x, 0, 0});
}

/// Copies `from` over the overview's entry with that id (each matching entry).
void CopyIntoOverview(const Ref<ZevInitHorseResp>& resp, const Ref<ZevHorseBase>& from)
{
    // Callers pass the horse of a reply untested; a reply without one leaves the overview as it
    // was.
    if (!resp || !from || !resp->horses)
        return;
    for (const auto& h : resp->horses)
        if (h && h->horseId == from->horseId)
            h->CopyFrom(from);
}

void UpdateStalledGeneral(const Ref<ZevWuJiang>& general)
{
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    ZevupdateWuJiang(*facade, general);
}
} // namespace

void HorsePage::OnhorseHeadBtnZevClick()
{
    // Status 1 is the stall itself, so a second tap while it is open does not start the slide
    // again.
    if (!ZevCheckHorseSaveStatus() || curHorseStatus == 1)
        return;
    // LoadCurHorseStatusPanel takes no argument, so the status has to be in place before the call.
    curHorseStatus = 1;
    LoadCurHorseStatusPanel();
    StartStall(true);
    // This sort still decides the order in the tabs, although it follows StartStall: they are
    // filled by loadHorseReplace, which runs only when the slide has ended.
    if (horseResp)
        SortHorseList(horseResp->horses);
}

// Only moves the panels. curHorseStatus is left alone, so the reply handlers set it back to 0
// before they come here.
void HorsePage::CloseHorseStall()
{
    StartStall(false);
}

void HorsePage::StartStall(bool open)
{
    if (!gameObject().activeInHierarchy())
    {
        // On an inactive page no slide is started, and the stall is hidden whichever way it was
        // asked to go.
        Shown(horseStall, false);
        return;
    }
    StartRoutine("HorseStallSlide",
                 open ? ShowHorseStall(Handle<HorsePage>(*this)) : CloseStall(Handle<HorsePage>(*this)));
}

// Moves horseMain from x 0 towards -200 first and shows the stall only afterwards. The loop tests
// the handle on each turn, because the page can be destroyed while the routine waits for a frame.
Routine HorsePage::ShowHorseStall(Handle<HorsePage> self)
{
    const float t0 = Time::realTime();
    while (self && self->Alive() && Time::realTime() - t0 < StallSlideTime)
    {
        // The clock is read a second time after the loop's own test, so the clamp holds t at 1
        // should the limit have passed in between. With a slide of 0.4 s, 0.1 s gives t = 0.25.
        // EaseOutBack overshoots its target, so x may go beyond -200 on the way.
        const float t = std::clamp((Time::realTime() - t0) / StallSlideTime, 0.f, 1.f);
        SetX(self->horseMain, LocalUtils::Animations::MyTween::EaseOutBack(0, -200, t));
        co_await NextFrame();
    }
    if (!self)
        co_return;
    Shown(self->horseStall, true);
    // The order matters: this fills the cache, the tab change below takes stallData from it, and
    // LoadBtnStatus comes last, when stallData is current.
    self->loadHorseReplace();
    if (UIPageTable* table = self->horsePage.Get())
        table->Check(self->curTabIndex, true);
    else
        self->OnPageChange(self->curTabIndex);
    self->LoadBtnStatus();
}

// The reverse of ShowHorseStall: the stall disappears at once and horseMain then travels back from
// -200 towards 0. EaseInBack first pulls slightly the other way, so x dips below -200 at the
// start.
Routine HorsePage::CloseStall(Handle<HorsePage> self)
{
    if (!self)
        co_return;
    Shown(self->horseStall, false);
    const float t0 = Time::realTime();
    while (self && self->Alive() && Time::realTime() - t0 < StallSlideTime)
    {
        const float t = std::clamp((Time::realTime() - t0) / StallSlideTime, 0.f, 1.f);
        SetX(self->horseMain, LocalUtils::Animations::MyTween::EaseInBack(-200, 0, t));
        co_await NextFrame();
    }
}

// Rebuilds the three tabs: 0 holds the horses the shown general does not own, 1 the free ones, 2
// those of other generals. If he owns horse 11, another general owns 3 and horse 1 is free, the
// tabs are {3, 1}, {1} and {3}; 11 matches neither branch and is listed nowhere. The order of the
// overview is kept.
void HorsePage::loadHorseReplace()
{
    horsePackageCache.clear();
    // The lists are made before the early return, so each tab has a list, if an empty one, even
    // when no overview has arrived.
    for (int32_t key : {0, 2, 1})
        horsePackageCache[key] = List<Ref<ZevHorseItemVal>>::New();
    if (!horseResp || !horseResp->horses)
        return;
    // Without a general the name is empty, and any horse with an owner then counts as another
    // general's.
    const Text shownName = wuJiang ? wuJiang->name : Text("");
    for (const auto& horse : horseResp->horses)
    {
        if (!horse)
            continue;
        auto value = MakeRef<ZevHorseItemVal>();
        // The stall works on a copy, so a swap can rewrite the value without touching the overview
        // entry it came from.
        value->horse->CopyFrom(horse);
        if (horse->owner.IsNullOrEmpty())
        {
            // The same value goes into both tabs, so a check mark set in one is also seen in the
            // other.
            horsePackageCache[1].Add(value);
            horsePackageCache[0].Add(value);
        }
        else if (horse->owner != shownName)
        {
            horsePackageCache[2].Add(value);
            horsePackageCache[0].Add(value);
        }
    }
}

// Makes the tab current and refills stallData. An index that has no list in the cache shows an
// empty stall instead of failing.
void HorsePage::OnPageChange(int32_t index)
{
    curTabIndex = index;
    const auto found = horsePackageCache.find(index);
    const List<Ref<ZevHorseItemVal>> values =
        found != horsePackageCache.end() ? found->second : List<Ref<ZevHorseItemVal>>::New();
    // With a list widget, stallData is read back after the update, so picks are counted over the
    // data the widget holds. Without one it becomes a new list of the same values, and erasing
    // from it leaves the cached tab alone.
    if (ZevHorseList* list = horseList.Get())
    {
        list->UpdateList(values, 0, false);
        list->Reposition();
        stallData = list->ZevData();
    }
    else
        stallData = List<Ref<ZevHorseItemVal>>(values.ToVector());
}

void HorsePage::SortHorseList(List<Ref<ZevHorseBase>>& horses)
{
    if (!horses)
        return;
    // Level, then star, both highest first; equal keys keep no particular order.
    std::sort(horses->begin(), horses->end(),
              [](const Ref<ZevHorseBase>& a, const Ref<ZevHorseBase>& b)
              {
                  // Missing entries go last. Two missing ones must compare as false both ways,
                  // since std::sort requires a strict weak ordering.
                  if (!a || !b)
                      return static_cast<bool>(a) && !b;
                  // Star counts only between equal levels: level 20 with star 1 comes before level
                  // 5 with star 4.
                  if (a->level != b->level)
                      return a->level > b->level;
                  return a->star > b->star;
              });
}

void HorsePage::RefreshHorseStall()
{
    RequestInitHorse(WhileAlive(*this,
                                [this](const Ref<ZevInitHorseResp>& resp)
                                {
                                    if (!resp)
                                        return;
                                    // The new overview has to be stored first, because the
                                    // refreshes below work from horseResp.
                                    horseResp = resp;
                                    if (curHorseStatus == 4)
                                        LoadHorseBreakupValue();
                                    // A hidden stall needs no refill here, since ShowHorseStall
                                    // rebuilds the tabs when it next slides in.
                                    if (const GameObject* stall = horseStall.Get(); stall && stall->activeInHierarchy())
                                    {
                                        loadHorseReplace();
                                        if (UIPageTable* table = horsePage.Get())
                                            table->Check(curTabIndex, true);
                                        else
                                            OnPageChange(curTabIndex);
                                        LoadBtnStatus();
                                    }
                                    loadHorseExpAdd();
                                }));
}

namespace
{
// Counts the checked entries. A missing list gives 0, and entries without a horse do not count.
int32_t Picked(const List<Ref<ZevHorseItemVal>>& data)
{
    int32_t n = 0;
    if (data)
        for (const auto& v : data)
            n += v && v->horse && v->isChecked ? 1 : 0;
    return n;
}

// OnHorseZevClick leaves at most one value checked, so the first one found is the pick. Returns
// null when nothing is picked.
Ref<ZevHorseItemVal> FirstPicked(const List<Ref<ZevHorseItemVal>>& data)
{
    if (data)
        for (const auto& v : data)
            if (v && v->horse && v->isChecked)
                return v;
    return nullptr;
}
} // namespace

// This test and the two below exclude one another. One pick means equip without a horse and swap
// with one; no pick with a horse means unload. No pick and no horse satisfies none of them, nor
// does a stall whose stallData is still missing.
bool HorsePage::canEquipHorse() const
{
    return stallData && Picked(stallData) == 1 && !HasHorse();
}

bool HorsePage::CanHorseChange() const
{
    return stallData && Picked(stallData) == 1 && HasHorse();
}

bool HorsePage::canUnloadHorse() const
{
    return stallData && Picked(stallData) == 0 && HasHorse();
}

void HorsePage::OnHorseZevClick(const Ref<ZevHorseItemVal>& value)
{
    // Entries without a horse name are fillers and cannot be picked.
    if (!value || !value->horse || value->horse->horseName.IsNullOrEmpty())
        return;
    // The others are cleared before the tapped value is toggled, which keeps at most one pick.
    // With 1 checked, a tap on 3 leaves only 3 checked; a second tap on 3 leaves none, because the
    // loop skips the tapped value itself.
    if (stallData)
        for (const auto& other : stallData)
            if (other && other != value)
                other->isChecked = false;
    value->isChecked = !value->isChecked;
    // Only a remaining pick needs a detail. If the general has a horse, the buttons and the list
    // are redrawn when the reply comes, not now.
    if (canEquipHorse() || CanHorseChange())
    {
        auto req = MakeRef<ZevHorseDetailReq>();
        req->horseId = value->horse->horseId;
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        zev::ZevHorseDetail(*facade, req,
                            WhileAlive(*this,
                                       [this](const Ref<ZevHorseDetailPB>& candidate)
                                       {
                                           if (!candidate)
                                               return;
                                           LoadBtnStatus();
                                           if (ZevHorseList* list = horseList.Get())
                                               list->ZevRefresh();
                                           if (gameObject().activeInHierarchy())
                                               StartRoutineAlongside("Compare",
                                                                     Compare(Handle<HorsePage>(*this), candidate));
                                       }));
    }
    // Covers a pick that was taken back, and a general without a horse, for whom the display is
    // reset at once and then refreshed again by the reply.
    if (canUnloadHorse() || !HasHorse())
    {
        LoadBtnStatus();
        if (ZevHorseList* list = horseList.Get())
            list->ZevRefresh();
        RestAttribute();
    }
}

Routine HorsePage::Compare(Handle<HorsePage> self, Ref<ZevHorseDetailPB> candidate)
{
    if (!self)
        co_return;
    // candidate is a by-value parameter, so the coroutine frame keeps the object alive across the
    // waits and c stays valid.
    const ZevHorseDetailPB& c = *candidate;
    const auto bars = self->AptitudeBars(c);
    // The starting values are read once, before a frame moves the bars. Reading them inside the
    // loop would start each step from the last drawn value and bend the linear run.
    std::vector<float> starts;
    for (const auto& [bar, fraction] : bars)
        starts.push_back(BarValue(*bar));
    // Counts the numbers over the same CompareTime as the bars, so both finish together.
    self->StartRoutineAlongside("ChangeNum", ChangeNum(self, candidate));
    self->ShowAptitudeLabels(c);
    SetText(self->horsePos, HorseRowOf(c.horseName).posdesp.str());
    self->ShowTalentDescription(c);
    const float t0 = Time::realTime();
    while (self && self->Alive() && Time::realTime() - t0 < CompareTime)
    {
        const float t = std::clamp((Time::realTime() - t0) / CompareTime, 0.f, 1.f);
        for (std::size_t i = 0; i < bars.size(); ++i)
            SetBar(*bars[i].first, LocalUtils::Animations::MyTween::Linear(starts[i], bars[i].second, t));
        co_await NextFrame();
    }
    if (!self || !self->Alive())
        co_return;
    // The last frame of the loop normally falls short of t = 1, so the exact targets are set here.
    // From 0.2 to 0.8, a last t of 0.95 would leave the bar at 0.77.
    for (const auto& [bar, fraction] : bars)
        SetBar(*bar, fraction);
    // Without a horse of his own there is nothing to compare with, and the label colours stay as
    // they are.
    if (!self->HasHorse())
        co_return;
    const ZevHorseDetailPB& own = *self->wuJiang->horse;
    // The comparison is strict, so a tie is shown as a loss: 100 against 150 is a gain, 50 against
    // 50 is not.
    const std::pair<const Handle<ui::Label>*, bool> gains[] = {{&self->horseLifeL, own.life < c.life},
                                                               {&self->horsePhyHurtL, own.phyHurt < c.phyHurt},
                                                               {&self->horseMagHurtL, own.magHurt < c.magHurt},
                                                               {&self->horseCritL, own.crit < c.crit}};
    for (const auto& [label, gain] : gains)
        if (ui::Label* l = label->Get())
            l->color = gain ? Gain : Loss;
}

// Counts the four stat labels from the general's horse to the candidate. Without a horse the count
// starts from the values of a freshly made detail.
Routine HorsePage::ChangeNum(Handle<HorsePage> self, Ref<ZevHorseDetailPB> candidate)
{
    if (!self)
        co_return;
    const ZevHorseDetailPB& c = *candidate;
    // A copy, so that a reply changing the general's horse during the count does not shift the
    // starting values.
    ZevHorseDetailPB from;
    if (self->HasHorse())
        from.CopyFrom(self->wuJiang->horse);
    // Reads the page through self without a test, so the caller must have checked the handle since
    // the last wait.
    const auto show = [&self](int32_t life, int32_t phy, int32_t mag, int32_t crit)
    {
        SetText(self->horseLifeL, std::to_string(life));
        SetText(self->horsePhyHurtL, std::to_string(phy));
        SetText(self->horseMagHurtL, std::to_string(mag));
        SetText(self->horseCritL, std::to_string(crit));
    };
    // The cast drops the fraction: from 100 to 150 at t = 0.25 the value is 112.5 and the label
    // shows 112.
    const auto lerp = [](int32_t a, int32_t b, float t)
    {
        return static_cast<int32_t>(
            LocalUtils::Animations::MyTween::Linear(static_cast<float>(a), static_cast<float>(b), t));
    };
    const float t0 = Time::realTime();
    while (self && self->Alive() && Time::realTime() - t0 < CompareTime)
    {
        const float t = std::clamp((Time::realTime() - t0) / CompareTime, 0.f, 1.f);
        show(lerp(from.life, c.life, t), lerp(from.phyHurt, c.phyHurt, t), lerp(from.magHurt, c.magHurt, t),
             lerp(from.crit, c.crit, t));
        co_await NextFrame();
    }
    // Writes the candidate's own integers, free of the rounding and of the last frame's shortfall.
    if (self && self->Alive())
        show(c.life, c.phyHurt, c.magHurt, c.crit);
}

// One button does two jobs: it equips the pick when the general has no horse and unloads his horse
// when nothing is picked. With both a horse and a pick it does nothing, as that case belongs to
// OnchangehorseBtnZevClick.
void HorsePage::OnEquiphorseBtnZevClick()
{
    if (!wuJiang)
        return;
    if (!HasHorse())
    {
        if (!canEquipHorse())
        {
            kit::Toast("equipHorse_notSelectTips");
            return;
        }
        // canEquipHorse has just found one pick, so this is not null. The callback keeps this
        // value, so the horse that was asked for is the one removed, even if the pick changes
        // before the reply.
        const Ref<ZevHorseItemVal> value = FirstPicked(stallData);
        auto req = MakeRef<ZevEquipHorseReq>();
        req->wuJiang = wuJiang->name;
        req->horseId = value->horse->horseId;
        ZevHttpWrapper* facade = kit::Facade();
        ZEV_FAIL_NULL(facade);
        zev::ZevEquipHorse(*facade, req,
                           AcceptedReply<ZevEquipHorseResp>(*this, "equiphorse",
                                                            [this, value](const Ref<ZevEquipHorseResp>& resp)
                                                            {
                                                                RemoveFromStall(value);
                                                                CopyIntoOverview(horseResp, resp->horse);
                                                                // A horse picked from tab 2 comes from another
                                                                // general, so the reply has room for two generals.
                                                                // Both are updated before ShowRiderChanged redraws
                                                                // the page.
                                                                UpdateStalledGeneral(resp->wuJiang);
                                                                UpdateStalledGeneral(resp->anotherWuJiang);
                                                                ShowRiderChanged();
                                                                ZevClearHorseTalentChooseStatus();
                                                            }));
        return;
    }
    if (!canUnloadHorse())
        return;
    auto req = MakeRef<ZevUnloadHorseReq>();
    req->wuJiang = wuJiang->name;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevUnloadHorse(*facade, req,
                        AcceptedReply<ZevUnloadHorseResp>(*this, "unloadhorse",
                                                          [this](const Ref<ZevUnloadHorseResp>& resp)
                                                          {
                                                              UpdateStalledGeneral(resp->wuJiang);
                                                              CopyIntoOverview(horseResp, resp->horse);
                                                              if (horseResp)
                                                                  SortHorseList(horseResp->horses);
                                                              ShowRiderChanged();
                                                          }));
}

void HorsePage::OnchangehorseBtnZevClick()
{
    const Ref<ZevHorseItemVal> value = FirstPicked(stallData);
    // The pick may be null here, unlike in the equip branch, so it is tested before its horse is
    // read.
    if (!wuJiang || !value || !CanHorseChange())
        return;
    auto req = MakeRef<ZevEquipHorseReq>();
    req->wuJiang = wuJiang->name;
    req->horseId = value->horse->horseId;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    zev::ZevChangeHorse(*facade, req,
                        AcceptedReply<ZevChangeHorseResp>(
                            *this, "changehorse",
                            [this, value](const Ref<ZevChangeHorseResp>& resp)
                            {
                                value->isChecked = false;
                                // The picked value turns into the horse that came off and so takes
                                // over its place in the stall. This must precede the loop below,
                                // which looks for the unloaded horse by value's id. With 1 picked
                                // and 11 coming off, value becomes 11, entry 11 takes unLoadHorse
                                // and entry 1 takes loadHorse.
                                if (resp->unLoadHorse)
                                    value->horse->CopyFrom(resp->unLoadHorse);
                                if (ZevHorseList* list = horseList.Get())
                                    list->ZevUpdateValue(value);
                                if (horseResp && horseResp->horses)
                                    for (const auto& h : horseResp->horses)
                                    {
                                        if (!h)
                                            continue;
                                        if (resp->unLoadHorse && h->horseId == value->horse->horseId)
                                            h->CopyFrom(resp->unLoadHorse);
                                        else if (resp->loadHorse && h->horseId == resp->loadHorse->horseId)
                                            h->CopyFrom(resp->loadHorse);
                                    }
                                UpdateStalledGeneral(resp->wuJiang);
                                UpdateStalledGeneral(resp->anotherWuJiang);
                                if (horseResp)
                                    SortHorseList(horseResp->horses);
                                curHorseStatus = 0;
                                LoadCurHorseStatusPanel();
                                ZevUpdateValue();
                                ZevClearHorseTalentChooseStatus();
                                LoadHorse(false, false);
                                RestAttribute();
                                ZevClearConciseArrtibute();
                                CloseHorseStall();
                            }));
}

// Common ending of equip and unload. It expects the general and the overview to be updated
// already, and returns the page to status 0 before closing the stall.
void HorsePage::ShowRiderChanged()
{
    ZevUpdateValue();
    curHorseStatus = 0;
    LoadCurHorseStatusPanel();
    LoadHorse(true, false);
    RestAttribute();
    CloseHorseStall();
}

void HorsePage::RemoveFromStall(const Ref<ZevHorseItemVal>& value)
{
    if (ZevHorseList* list = horseList.Get())
    {
        // stallData is fetched again after the removal so that it matches what the list now holds.
        list->Remove(value);
        stallData = list->ZevData();
        return;
    }
    // Compares references, not horse ids, so only this very value is erased.
    if (stallData)
        std::erase(*stallData, value);
}
} // namespace zev
