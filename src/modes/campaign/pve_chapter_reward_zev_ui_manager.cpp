/*
 * Shows up to three rewards with a progress bar and claims a due one when its box is clicked.
 * ZevInitOther resolves the widgets, ZevDoInitShow unpacks the parameters, and ZevLoadValue paints
 * from the stored members. A successful claim sets the shared entry's status to 2 and paints
 * again, so the window needs no fresh list. The static isShowing goes up in ZevDoInitShow and down
 * both after a normal close and on destruction.
 */
#include "modes/campaign/pve_chapter_reward_zev_ui_manager.h"

#include "api/city/inventory_api.h"
#include "api/modes/campaign_api.h"
#include "api/zev_http_wrapper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/format.h"
#include "core/hook_registry.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/ensure_component.h"
#include "modes/mode_reads.h"
#include "protocol/messages/campaign.h"
#include "protocol/messages/shared_records.h"
#include "resources/atlas_manager.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/items/zev_pay_gift_item_reward_prop.h"
#include "ui/items/zev_star_helper.h"
#include "ui/popups/desc_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/widget_setters.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zev
{
using modekit::FirstItem;

namespace
{
// Names the static to be reset along with the engine; a plain static would otherwise carry its
// value into the next one.
struct PveChapterRewardStatics
{
    static auto Members() { return ZEV_HOOKS(PveChapterRewardZevUIManager::isShowing); }
};
// The constant is there for its initialiser, which performs the registration during static
// initialisation.
[[maybe_unused]] const bool staticsReset = ResetWithEngine<PveChapterRewardStatics>("PveChapterRewardStatics");

using modekit::Ensure;
} // namespace

void PveChapterRewardZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    const GameObject& root = gameObject();
    if (const auto* objects = root.GetComponent<ObjectListContainer>())
    {
        bigRewardProp = Ensure<ZevPayGiftItemRewardProp>(At(objects->pars, 0));
        // Emptied first so that running the initialisation again does not append the same rows
        // twice.
        rewardProps.clear();
        // Object 0 is the big reward, so rows start at 1. A container with three objects gives two
        // rows, and objects past index 3 are ignored.
        for (size_t i = 1; i < objects->pars.size() && i <= 3; ++i)
            rewardProps.push_back(Ensure<PveChapterRewardProp>(objects->pars[i]));
    }
    if (const auto* labels = root.GetComponent<UILabelContainer>())
    {
        desTitle = At(labels->labels, 0);
        jiangliName = At(labels->labels, 1);
        rewardDes = At(labels->labels, 2);
    }
    if (const auto* sprites = root.GetComponent<UISpriteContainer>())
        progressSprite = At(sprites->sprites, 0);
    if (const auto* textures = root.GetComponent<UITextureContainer>())
        wujiangTexture = At(textures->textures, 0);
}

void PveChapterRewardZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    isShowing = true;
    const size_t n = pars ? pars.Count() : 0;
    // Starting from a fresh list means that an opening without a usable list shows no entries from
    // an earlier one.
    myResps = List<Ref<ZevPveChapterRewardResp>>::New();
    if (n > 0)
        if (const auto list = pars[0].AsShared<List<Ref<ZevPveChapterRewardResp>>>(); list && !list->IsNull())
            myResps = *list;
    // A missing mode falls back to 1, which is PVE, and a missing progress to 0.
    chapterRewardMode = static_cast<ChapterRewardMode>(n > 1 ? pars[1].AsInt() : 1);
    currentProgress = n > 2 ? pars[2].AsFloat() : 0;
    ZevLoadValue();
    if (onFinished)
        onFinished();
}

// Runs at opening and again after a claim. It reads only members, so it can be repeated whenever
// an entry's status changes.
void PveChapterRewardZevUIManager::ZevLoadValue()
{
    const PveChapterRewardProp::ClickAction click = Weak(*this, &PveChapterRewardZevUIManager::ZevOnRewardBoxClick);
    const size_t entries = myResps.Count();
    // Fewer entries than rows leave the rest hidden rather than showing an earlier opening's.
    for (size_t i = 0; i < rewardProps.size(); ++i)
        if (PveChapterRewardProp* row = rewardProps[i].Get())
        {
            row->gameObject().SetActive(i < entries && myResps[i]);
            if (i < entries && myResps[i])
                row->ZevBindValue(myResps[i], chapterRewardMode, click);
        }
    if (ui::Sprite* progress = progressSprite.Get())
        progress->SetFillAmount(currentProgress);
    // The return comes after the rows and the progress bar, so an empty list still updates those.
    // It must precede the indexing below: the unsigned 0 - 1 would wrap, and there is no entry 0
    // to read.
    if (entries == 0)
        return;
    // The big reward is the stretch's last: entry 2 of three, or the last one of fewer.
    const Ref<ZevPveChapterRewardResp>& last = myResps[std::min<size_t>(entries, 3) - 1];
    if (ZevPayGiftItemRewardProp* big = bigRewardProp.Get())
        big->ZevBindValue(FirstItem(last), true);
    // The texts and the big picture come from the first entry, although the big reward cell shows
    // the last.
    const Ref<ZevPveChapterRewardResp>& first = myResps[0];
    if (!first)
        return;
    SetText(desTitle, first->desc1);
    SetText(jiangliName, first->desc2);
    SetText(rewardDes, first->desc3);
    ObjectCache* cache = ObjectCache::instance();
    if (ui::TextureWidget* texture = wujiangTexture.Get(); texture && cache && !first->bigIcon.IsNullOrEmpty())
    {
        texture->mainTexture = cache->SharedTexture2D(first->bigIcon.str());
        texture->MakePixelPerfect();
    }
}

void PveChapterRewardZevUIManager::ZevOnRewardBoxClick(const Ref<ZevPveChapterRewardResp>& entry)
{
    // Rows forward their clicks unfiltered, so this check is what limits requests to entries with
    // status 1.
    if (!entry || entry->status != 1)
        return;
    ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    // Read before the request goes out, so the names reflect the state before this reward is
    // received.
    const List<Text> names = GetAllWuJiangNames(*facade);
    ZevGetPvePassReward(
        *facade, entry->daGuan, static_cast<int32_t>(chapterRewardMode),
        WhileAlive(*this,
                   [this, entry, names](const Ref<ZevGetPassChapterRewardResp>& reply)
                   {
                       if (!reply || !reply->success)
                           return;
                       // The view handed back is kept in viewObj and passed in again at the next
                       // claim.
                       ShowReceivedItems(Handle<GameObject>(gameObject()), viewObj, reply->rewardItems, names,
                                         WhileAlive(*this, [this](Handle<GameObject> view) { viewObj = view; }), false);
                       // Marked here rather than fetched again: the repaint then shows the taken
                       // mark, and the status check above stops further claims of this entry.
                       entry->status = 2;
                       ZevLoadValue();
                       if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
                           top->UpdateValue();
                   }),
        nullptr);
}

void PveChapterRewardZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    // The flag is lowered in the callback, not at the click, so IsShowing stays true while the
    // window is still closing.
    ZevReturnBack(Handle<GameObject>(gameObject()), [] { isShowing = false; });
}

void PveChapterRewardZevUIManager::OnDestroy()
{
    UIManager::OnDestroy();
    isShowing = false;
}

// Confirming only closes the window; rewards are claimed through the rows.
void PveChapterRewardZevUIManager::OnSureBtnZevClick(const Variant& sender)
{
    OnCloseBtnZevClick(sender);
}

// Handlers are registered under string names, so renaming a method does not rename the handler it
// answers to.
ZEV_REGISTER_TYPE(PveChapterRewardZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &PveChapterRewardZevUIManager::OnCloseBtnZevClick)
    .Handler("OnSureBtnZevClick", &PveChapterRewardZevUIManager::OnSureBtnZevClick);
} // namespace zev
