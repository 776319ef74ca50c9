/*
 * Fills a row for an unmarried child and runs a countdown on it while a named newborn has time
 * left. ZevDoBindValue keeps the descendant in data and, at stage 0, may call ShowTime, which
 * replaces a running ShowChildTime routine. When the time is up, that routine binds the row again.
 * Binding and countdown thus call each other, and their conditions on leaveTime have to agree or
 * they would restart without end.
 */
#include "social/descendants/zev_underage_descendant_item.h"

#include "city/kit/window_kit.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/bonds.h"
#include "protocol/messages/social_records.h"
#include "social/descendants/descendant_rules.h"
#include "social/descendants/descendant_widgets.h"
#include "social/sworn/sworn_widgets.h"
#include "ui/template_containers.h"

#include <string>

namespace zev
{
using namespace sworn_widgets;
using descendant_widgets::BindHead;
using descendant_widgets::GeneralTitleOr;
using descendant_widgets::NameOr;
using descendant_widgets::QualityText;
using descendant_widgets::StageOf;

void ZevUnderageDescendantItem::Awake()
{
    const GameObject& root = gameObject();
    onDetailZevClick = At(root, &OnClickContainer::onClickWrappers, 0);
    checkObj = At(root, &ObjectListContainer::pars, 0);
    progress_0 = At(root, &ObjectListContainer::pars, 1);
    progress_1 = At(root, &ObjectListContainer::pars, 2);
    icon = At(root, &UISpriteContainer::sprites, 0);
    frame = At(root, &UISpriteContainer::sprites, 1);
    childName = At(root, &UILabelContainer::labels, 0);
    quality = At(root, &UILabelContainer::labels, 1);
    curState = At(root, &UILabelContainer::labels, 2);
    master = At(root, &UILabelContainer::labels, 3);
    stage = At(root, &UILabelContainer::labels, 4);
    qualityNum = At(root, &UILabelContainer::labels, 5);
    timer = At(root, &UILabelContainer::labels, 6);
    progressNum = At(root, &UILabelContainer::labels, 7);
}

void ZevUnderageDescendantItem::ZevDoBindValue(const Ref<Descendant>& d)
{
    // Stored before the null check, so binding null also clears data, which ShowTime and the
    // list's ShowTimeRecored read.
    data = d;
    if (!d)
        return;
    const int32_t s = StageOf(*d);
    // Without stageInfo both values are 0, so the progress comparisons below treat the stage as
    // complete.
    const int32_t cur = d->stageInfo ? d->stageInfo->curValue : 0;
    const int32_t max = d->stageInfo ? d->stageInfo->maxValue : 0;
    SetText(stage, Str(kit::Loc("Descendant_stage" + std::to_string(s))));
    if (s == 3 || s == 4)
    {
        SetActive(progress_0, false);
        SetActive(progress_1, false);
        SetText(quality, QualityText(d->qulity));
        // 40 of 100 gives CurStage1; 100 of 100 gives CurStage3 if IsPostInfo holds and CurStage2
        // if not.
        const char* state =
            cur < max ? "Descendant_CurStage1" : (d->IsPostInfo() ? "Descendant_CurStage3" : "Descendant_CurStage2");
        SetText(curState, Str(kit::Loc(state)));
    }
    else if (s == 0)
    {
        SetActive(progress_0, true);
        SetActive(progress_1, false);
        // An unnamed newborn shows its quality as unknown, even though qulity may hold a value.
        SetText(quality, d->name.IsNullOrEmpty() ? Str(kit::Loc("Descendant_Unknown")) : QualityText(d->qulity));
        SetText(curState, Str(kit::Loc("Descendant_CurStage0")));
        if (!d->name.IsNullOrEmpty() && d->stageInfo && d->stageInfo->leaveTime > 0)
        {
            // ShowTime starts nothing on an inactive object, so the row is switched on first. An
            // inactive parent still prevents the countdown.
            if (!gameObject().activeSelf())
                gameObject().SetActive(true);
            ShowTime();
        }
        else
            SetText(timer, "");
    }
    else
    {
        SetActive(progress_0, false);
        SetActive(progress_1, true);
        SetText(quality, QualityText(d->qulity));
        SetText(progressNum, std::to_string(cur) + "/" + std::to_string(max));
        // Uses at least, not equal, so 120 of 100 still counts as complete.
        SetText(curState, Str(kit::Loc(cur >= max ? "Descendant_CurStage2" : "Descendant_CurStage1")));
    }
    SetText(childName, NameOr(d->name, "Descendant_GetnNme"));
    SetText(master, GeneralTitleOr(d->master, "Descendant_Unknown"));
    // A value of 0 is shown as unknown, not as a number.
    SetText(qualityNum, d->qulityValue == 0 ? Str(kit::Loc("Descendant_Unknown")) : std::to_string(d->qulityValue));
    BindHead(icon, frame, *d, false);
}

void ZevUnderageDescendantItem::ShowTime()
{
    // Stopping comes before the activity check, so a new call does not leave two countdowns
    // writing one timer, and an inactive row ends up with none.
    StopRoutine("ShowChildTime");
    if (!gameObject().activeInHierarchy())
        return;
    StartRoutine("ShowChildTime", ShowChildTime(Handle<ZevUnderageDescendantItem>(*this), data));
}

// Takes both parameters by value, so they live in the coroutine across its waits. The Ref keeps
// the descendant it was started with, while the Handle lets it notice that the row is gone.
Routine ZevUnderageDescendantItem::ShowChildTime(Handle<ZevUnderageDescendantItem> self, Ref<Descendant> d)
{
    while (true)
    {
        // Resolved again on each pass, because the row may have been destroyed during the wait.
        ZevUnderageDescendantItem* row = self.Get();
        if (!row)
            co_return;
        // The loop only reads leaveTime. It ends when that value is no longer above 0, the stage
        // changes or the row is disabled.
        const bool running =
            d && d->stageInfo && d->stageInfo->stage == 0 && d->stageInfo->leaveTime > 0 && row->enabled();
        if (!running)
        {
            SetText(row->timer, "");
            // A disabled row with time left only stops: binding again would restart this very routine.
            if (d && !(d->stageInfo && d->stageInfo->stage == 0 && d->stageInfo->leaveTime > 0))
                row->ZevDoBindValue(d);
            co_return;
        }
        SetText(row->timer, Str(CountdownText(d->stageInfo->leaveTime)));
        co_await WaitSeconds(1);
    }
}

ZEV_REGISTER_TYPE(ZevUnderageDescendantItem);
} // namespace zev
