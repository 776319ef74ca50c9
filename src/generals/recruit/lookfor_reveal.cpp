/*
 * Plays back the reply of a recruitment draw one item at a time, with resp holding the items and
 * index the current one. Generals and large soul stacks open the show window, while other items
 * pop in inside their cell. Each step ends in DoOnbackgroundZevClick, which moves index on or,
 * after the last item, drops the reply and refreshes the panel.
 */
#include "city/frame/zev_top_window_content.h"
#include "engine/base/weak.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "engine/transform.h"
#include "generals/recruit/lookfor_parts.h"
#include "generals/recruit/lookfor_zev_ui_manager.h"
#include "generals/recruit/zev_title_script.h"
#include "protocol/messages/recruit.h"
#include "ui/popups/zev_show_wujiang_item.h"
#include "ui/widget_setters.h"

#include <algorithm>
#include <memory>
#include <string>

namespace zev
{
using lookforparts::Prefixed;

// Items beyond MaxCells are never revealed: of eleven drawn, index stops at 9.
int32_t lookforZevUIManager::RevealCount() const
{
    if (!resp)
        return 0;
    return std::min<int32_t>(static_cast<int32_t>(resp->wuJiangs.Count()), MaxCells);
}

// Needs a reply and an index below RevealCount(). A soul such as "soul_wujiang_b" fails the prefix
// test and goes to ShowSoul, as does a null item.
void lookforZevUIManager::RevealCurrent()
{
    const Ref<ZevLookForRespItem> item = resp->wuJiangs[index];
    if (item && Prefixed(item->name, "wujiang_"))
        ZevLoad3D(item, true);
    else
        ShowSoul(item);
}

// Fills every cell from 0 on, not just the last, because a tap by the player hides them all before
// the next item is revealed.
void lookforZevUIManager::ShowTenCellsUpTo(int32_t last)
{
    for (int32_t i = 0; i <= last && i < static_cast<int32_t>(ten.size()); ++i)
    {
        SetActive(ten[i], true);
        if (ZevTitleScript* cell = ten[i].Get())
            cell->SetZevRespWuJiang(resp->wuJiangs[i]);
    }
}

void lookforZevUIManager::ZevLoad3D(const Ref<ZevLookForRespItem>& item, bool showContinue)
{
    SetActive(hei, true);
    SetActive(closeBtn, false);
    if (resp->wuJiangs.Count() > 1)
        ShowTenCellsUpTo(index);
    else
    {
        SetActive(one, true);
        if (ZevTitleScript* cell = one.Get())
            cell->SetZevRespWuJiang(item);
    }
    OnZhaohuanFinished(item, showContinue, true);
}

void lookforZevUIManager::OnZhaohuanFinished(const Ref<ZevLookForRespItem>& item, bool showContinue, bool isNew)
{
    const std::string& full = item->name.str();
    // An owned general arrives as a soul, and dropping the five characters of "soul_" turns
    // "soul_wujiang_b" into "wujiang_b". Names shorter than that stay whole, since substr would
    // throw.
    const std::string name = isNew || full.size() < 5 ? full : full.substr(5);
    auto items = std::make_shared<ZevShowWuJiangItems>();
    items->emplace_back(Text(name), item->star, isNew);
    Pars pars = Pars::New();
    pars.Add(Variant::Shared(items));
    ZevShowWindowWithOthersHide(Handle<GameObject>(gameObject()), Text("ui_win_showwujiang"), pars, false, nullptr);
    if (showContinue)
        SetActive(continueObj, true);
}

void lookforZevUIManager::ShowSoul(const Ref<ZevLookForRespItem>& item)
{
    SetActive(hei, true);
    // Seven souls open the show window, six only pop in. The null check here also keeps
    // OnZhaohuanFinished from getting an empty item.
    const bool bigSoul = item && Prefixed(item->name, "soul_") && item->count > 6;
    if (resp->wuJiangs.Count() > 1)
    {
        ShowTenCellsUpTo(index);
        if (bigSoul)
            OnZhaohuanFinished(item, true, false);
        else
        {
            // Runs some frames later, when the window may be gone, hence the WhileAlive guard.
            auto next = WhileAlive(*this,
                                   [this]
                                   {
                                       if (index < RevealCount() - 1)
                                           DoOnbackgroundZevClick(true);
                                       else
                                           SetActive(continueObj, true);
                                   });
            if (index < static_cast<int32_t>(ten.size()))
                StartRoutine(ShowSoulFX(Handle<lookforZevUIManager>(*this), ten[index], std::move(next)));
        }
    }
    else
    {
        SetActive(one, true);
        if (ZevTitleScript* cell = one.Get())
            cell->SetZevRespWuJiang(item);
        if (bigSoul)
            OnZhaohuanFinished(item, true, false);
        else
        {
            auto shown = WhileAlive(*this, [this] { SetActive(continueObj, true); });
            StartRoutine(ShowSoulFX(Handle<lookforZevUIManager>(*this), one, std::move(shown)));
        }
    }
    SetActive(right, false);
    SetTopBar(false);
    SetActive(closeBtn, false);
}

Routine lookforZevUIManager::ShowSoulFX(Handle<lookforZevUIManager> self, Handle<ZevTitleScript> cell,
                                        Action onFinished)
{
    auto scale = [&cell](float s)
    {
        if (ZevTitleScript* c = cell.Get())
            c->transform().SetLocalScale(Vector3{s, s, s});
    };
    scale(0.0001f);
    float t = 0;
    while (true)
    {
        co_await NextFrame();
        t += Time::deltaTime();
        // Growth is paced for 0.3 s but cut at 0.2 s, so the cell reaches about two thirds and
        // then jumps to full size.
        if (t >= 0.2f)
            break;
        scale(std::min(1.0f, t / 0.3f));
    }
    scale(1);
    if (!self)
        co_return;
    // The short pause applies only when another item follows; after the last one the callback runs
    // at once.
    if (self->resp && self->resp->wuJiangs.Count() >= 2 && self->index < self->RevealCount() - 1)
    {
        t = 0;
        while (t < 0.05f)
        {
            co_await NextFrame();
            t += Time::deltaTime();
        }
    }
    if (self && onFinished)
        onFinished();
}

Routine lookforZevUIManager::DelayDoOnbackgroundZevClick(Handle<lookforZevUIManager> self)
{
    co_await NextFrame();
    if (self)
        self->DoOnbackgroundZevClick(true);
}

void lookforZevUIManager::OnbackgroundZevClick(const Variant&)
{
    DoOnbackgroundZevClick(false);
}

void lookforZevUIManager::DoOnbackgroundZevClick(bool isAuto)
{
    SetActive(closeBtn, true);
    SetActive(continueObj, false);
    // An automatic step keeps the backdrop and the earlier cells, so a ten-draw builds up; a tap
    // clears them first.
    if (!isAuto)
    {
        SetActive(hei, false);
        for (const auto& cell : ten)
            SetActive(cell, false);
    }
    SetActive(one, false);
    SetActive(icon, false);
    if (resp && index < RevealCount() - 1)
    {
        // index must move before RevealCurrent, which reads the item at index.
        ++index;
        RevealCurrent();
        return;
    }
    // The reply is dropped before the refresh, so the panel is redrawn with no reveal pending and
    // the next draw starts at 0.
    resp = nullptr;
    index = 0;
    ZevDoRefreshUI();
}

} // namespace zev
