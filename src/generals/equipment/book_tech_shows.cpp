// The book technique page's shows after a research: floating results, the experience bar and the level-up
// panel; they time themselves by real time and end when the page goes.

#include "engine/anim/skeleton_player.h"
#include "engine/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/zevgetexpresult_prop.h"
#include "generals/equipment/book_tech_rules.h"
#include "generals/equipment/book_tech_zev_ui_manager.h"
#include "generals/recruit/wise_skill_parts.h"
#include "protocol/messages/equipment.h"
#include "ui/effects/skeleton_replay.h"
#include "ui/widget_setters.h"

#include <string>

namespace zev
{
namespace
{
} // namespace

// The routine is stopped before the cells are hidden, so it cannot switch another cell on
// afterwards.
void BookTechZevUIManager::OnDisable()
{
    StopRoutine("floatExp");
    for (const auto& cell : expList)
        if (ZevgetexpresultProp* c = cell.Get())
            c->gameObject().SetActive(false);
}

// The results are taken by value because the routine outlives the call that started it. The page
// can vanish during any wait, so self is tested again before each use. The caller passes the
// scan's shown count as num, which keeps the loop short of a failing result.
Routine BookTechZevUIManager::floatExp(Handle<BookTechZevUIManager> self, int32_t num,
                                       List<Ref<ZevBookTechResearchResult>> results, float firstwait)
{
    float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < firstwait)
        co_await NextFrame();
    for (int32_t i = 0; i < num && self; ++i)
    {
        // The first result appears at once and the others 0.2 seconds apart. The eighth reuses
        // cell 0, about 1.4 seconds after that cell was first filled.
        if (i > 0)
        {
            t0 = Time::realTime();
            while (self && Time::realTime() - t0 < 0.2f)
                co_await NextFrame();
            if (!self)
                co_return;
        }
        if (ZevgetexpresultProp* cell = self->expList[BookFloatCell(i)].Get())
        {
            cell->gameObject().SetActive(true);
            cell->ZevBindValue(results[i]->addExp, results[i]->multiple, false);
        }
    }
}

// Moves the bar in ten equal steps, one per frame, so its duration follows the frame rate. From
// level 3 at 0.5 to level 4 at 0.25 the gain is 0.75 and each step 0.075; the seventh step reaches
// 1.025 and wraps to 0.025.
Routine BookTechZevUIManager::ExpMovingOfBooktech(Handle<BookTechZevUIManager> self, int32_t oldLevel, float oldRate,
                                                  std::function<void()> onFinish)
{
    if (!self || !self->currentBookTech)
        co_return;
    // This reference is read only before the first wait, as currentBookTech may be pointed at
    // another record later.
    const ZevBookTech& tech = *self->currentBookTech;
    const float newFill = tech.needExp > 0 ? float(tech.exp) / float(tech.needExp) : 0.f;
    const float step = BookExpGain(oldLevel, oldRate, tech.level, newFill) / 10.f;
    float fill = oldRate;
    for (int32_t i = 0; i < 10; ++i)
    {
        fill += step;
        // A loop is needed because one step can exceed a full bar when many levels are gained.
        // Exactly 1 is left alone, so a full bar does not turn empty.
        while (fill > 1.f)
            fill -= 1.f;
        if (ui::Sprite* bar = self->bookExpIcon.Get())
            bar->SetFillAmount(fill);
        co_await NextFrame();
        if (!self)
            co_return;
    }
    // Not reached when the page has gone, since the loop returns first.
    if (onFinish)
        onFinish();
}

// The new level and bonus are read from currentBookTech, so the reply handler must have looked the
// record up again before starting this. The old values come in as copies.
Routine BookTechZevUIManager::ShowBookupPanel(Handle<BookTechZevUIManager> self, int32_t oldLevel, std::string oldVal)
{
    if (!self || !self->currentBookTech)
        co_return;
    SetActive(self->bookupSuccessPanel, true);
    if (SkeletonPlayer* fx = self->bookfx.Get())
        SkeletonReplay::For(*fx).playAnimation(false);
    const ZevBookTech& tech = *self->currentBookTech;
    SetText(self->booklastlevel, std::to_string(oldLevel));
    SetText(self->booklastval, oldVal);
    SetText(self->bookcurrentlevel, std::to_string(tech.level));
    SetText(self->bookcurrentval, BookBonusText(tech.addVal, ZevBookTechTbl::GetFormat(tech.techType), false));
    // The panel stays for two seconds of real time. The player may close it sooner, in which case
    // hiding it again changes nothing.
    const float t0 = Time::realTime();
    while (self && Time::realTime() - t0 < 2.f)
        co_await NextFrame();
    if (self)
        SetActive(self->bookupSuccessPanel, false);
}
} // namespace zev
