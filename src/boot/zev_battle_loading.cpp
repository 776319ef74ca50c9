/*
 * Carries the loading screen from the offer of a waiting background download through picture
 * caching, fade-in and progress to fade-out. ZevResetShow draws a picture and gives it to
 * ShowPicture, which starts ShowRoutine once the picture is cached; HideRoutine later reverses
 * that routine's changes. Progress and hide calls arrive through the two BattleLoadingHooks slots.
 * AfterAwake fills the part handles, and the other methods test each handle before using it, so a
 * template that lacks a part still runs the rest.
 */
#include "boot/zev_battle_loading.h"

#include "api/facade.h"
#include "api/zev_http_wrapper.h"
#include "boot/scene_hooks.h"
#include "core/anim/time_source.h"
#include "core/format.h"
#include "core/type_binders.h"
#include "core/util/utils.h"
#include "engine/base/log.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/localization.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/alert_hooks.h"
#include "resources/battle_loading_hooks.h"
#include "resources/object_cache.h"
#include "resources/update/resource_update_manager.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

#include <string>
#include <utility>

namespace zev
{
namespace
{
// The member pointer carries both template arguments: &UISpriteContainer::sprites selects the
// component to look up and the part type returned. A missing container and an empty list give the
// same null handle.
template <class Container, class Part>
Handle<Part> FirstOf(const GameObject& object, std::vector<Handle<Part>> Container::*list)
{
    const Container* container = object.GetComponent<Container>();
    return container && !(container->*list).empty() ? (container->*list).front() : Handle<Part>();
}

// Without a Localization instance the key itself becomes the text, so the alert would be titled
// "Hint".
Text Localized(const char* key)
{
    const Localization* texts = Localization::instance();
    return texts ? texts->Get(Text(key)) : Text(key);
}

// A row drawn from 1 to the bound (exclusive); the cell, or null (logged) for a missing table or row.
Text DrawCell(const char* table, const char* column, int32_t endExclusive)
{
    // The drawn id is looked up as decimal text, so the table has to number its rows 1, 2, 3
    // without gaps for every draw to find one. The draw is made even when the table is missing,
    // which lets the log name the row.
    const Ref<IResTable> rows = ResTableContainer::GetTable(Text(table));
    const int32_t id = CurrentGeneralRandom().Range(1, endExclusive);
    const Text cell = rows ? rows->Get(Text(std::to_string(id)), Text(column)) : Text();
    if (cell.IsNull())
        LogError("ZevBattleLoading: table \"" + std::string(table) + "\" has no row " + std::to_string(id));
    return cell;
}

// A missing table counts as 0 rows, the same as an empty one.
int32_t RowCount(const char* table)
{
    const Ref<IResTable> rows = ResTableContainer::GetTable(Text(table));
    return rows ? static_cast<int32_t>(rows->GetCol(Text("id")).Count()) : 0;
}

// Null stands both for no manager and for a manager whose flag is off, so callers test one
// pointer.
ResourceUpdateManager* BackgroundDownload()
{
    ResourceUpdateManager* update = ResourceUpdateManager::instance();
    return update && update->bShowBlackUpdate() ? update : nullptr;
}

void BindBattleLoading(Component& component)
{
    if (auto* loading = dynamic_cast<ZevBattleLoading*>(&component))
        loading->RegisterHooks();
}
} // namespace

void ZevBattleLoading::AfterAwake()
{
    GameObject& object = gameObject();
    bar = FirstOf(object, &UISpriteContainer::sprites);
    tip = FirstOf(object, &UILabelContainer::labels);
    panel = FirstOf(object, &UIPanelContainer::panels);
    background = FirstOf(object, &UITextureContainer::textures);
    if (Transform* line = transform().Find("window/Anchor/DownTips"))
    {
        PressLabel = line->gameObject().GetComponent<ui::Label>();
        line->gameObject().SetActive(true);
    }
    if (!bar || !tip || !panel || !background || !PressLabel)
        LogError("ZevBattleLoading on " + object.name + ": the template lacks a part (bar, tip, panel, picture or " +
                 "window/Anchor/DownTips)");
}

void ZevBattleLoading::OnDisable()
{
    // The group has to be the one ShowPicture caches under, or the pictures would stay in the
    // cache.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(Group, true);
}

void ZevBattleLoading::RegisterHooks()
{
    // These assignments replace what InstallBattleLoadingHooks put in the same two slots; the
    // later of the two calls decides where progress goes.
    BattleLoadingHooks::onBattleLoading = Weak(*this, &ZevBattleLoading::ZevOnLoading);
    BattleLoadingHooks::hideBattleLoading = Weak(*this, &ZevBattleLoading::ZevHide);
}

Text ZevBattleLoading::PressText(const Text& format, float percent)
{
    // The cast to an integer cuts at tenths of a percent before the division: 0.4567 becomes
    // 456.7, then 456, then 45.6.
    const float shown = static_cast<float>(static_cast<int32_t>(percent * 1000)) / 10;
    return Text(Format(format, {shown}));
}

void ZevBattleLoading::ZevResetShow(std::function<void()> callback)
{
    if (ResourceUpdateManager* update = BackgroundDownload())
    {
        formatStr = Localized("DownPress");
        // Integer division drops the part of a megabyte: 3145727 bytes, one short of 3 MB, are
        // offered as 2.
        const int64_t megabytes = update->backDownSize / 1048576;
        // The buttons run after this method has returned, so they hold a handle and look the
        // manager up again, doing nothing when it gives null.
        const Handle<ResourceUpdateManager> download(*update);
        const Localization* texts = Localization::instance();
        const Text content = texts ? texts->GetString(Text("DownTips"), {megabytes}) : Text("DownTips");
        AlertHooks::showAlertView(
            Localized("Hint"), content, Localized("LatterDown"),
            [download]
            {
                // Both buttons let the download begin. This one also turns the flag off, so
                // BackgroundDownload gives null from then on and ZevOnLoading stops writing the
                // download line.
                if (ResourceUpdateManager* u = download.Get())
                {
                    u->bCloseBackDownTips = true;
                    u->SetShowBlackUpdate(false);
                    u->bBeginBackDown = true;
                }
            },
            Localized("BeginDown"),
            [download]
            {
                if (ResourceUpdateManager* u = download.Get())
                    u->bBeginBackDown = true;
            },
            false, true, false, nullptr);
    }
    else if (PressLabel)
        PressLabel->gameObject().SetActive(false);

    // The picture's draw includes the last row (the tip's never does).
    const Text texture = DrawCell("battleloading", "texture", RowCount("battleloading") + 1);
    ShowPicture(texture, std::move(callback));
}

void ZevBattleLoading::ShowPicture(const Text& texture, std::function<void()> callback)
{
    // Caching may finish much later, so the texture name and the callback are captured by value.
    // The main background stays up until this runs.
    auto show = WhileAlive(*this,
                           [this, texture, callback = std::move(callback)]()
                           {
                               SceneHooks::hideMainBackground();
                               ObjectCache* cache = ObjectCache::instance();
                               if (background && cache && !texture.IsNullOrEmpty())
                                   background->mainTexture = cache->SharedTexture2D(texture.str());
                               StartRoutine(ShowRoutine(callback));
                           });
    ObjectCache* cache = ObjectCache::instance();
    // With nothing to cache, the screen is shown at once and the widget keeps the texture it had.
    if (texture.IsNullOrEmpty() || !cache)
    {
        show();
        return;
    }
    cache->CacheAssets(false, std::string(Group), nullptr, std::move(show), {texture.str()});
}

void ZevBattleLoading::SetAlpha(float alpha)
{
    if (panel)
        panel->alpha = alpha;
}

Routine ZevBattleLoading::ShowRoutine(std::function<void()> callback)
{
    if (panel)
    {
        // The offset is asked for on every show because the open windows may have changed since
        // the last one; without a controller the depth is 50.
        const UIController* controller = UIController::instance();
        panel->depth = (controller ? controller->CalcDepthOffset() : 0) + 50;
    }
    // ZevOnLoading ignores a value below the current fill, so a new show has to put the bar back
    // to zero here.
    if (bar)
        bar->SetFillAmount(0);
    LocalUtils::Utils::SetChildrenActive(Handle<GameObject>(gameObject()), true);
    isLoading = true;

    // The bound is the row count itself: three rows allow the ids 1 and 2.
    const Text line = DrawCell("tips", "tip", RowCount("tips"));
    const ZevHttpWrapper* facade = kit::Facade();
    // A dash in the zone's database name marks a test zone, so "s-1" hides the tip and "s1" does
    // not. Without a facade the zone counts as a normal one.
    const bool testZone = facade && facade->ZevServerDbName().str().find('-') != std::string::npos;
    if (tip)
    {
        tip->gameObject().SetActive(!testZone && !line.IsNull());
        if (!testZone && !line.IsNull())
            tip->SetText(line.str());
    }

    // Seven steps set alpha to 0, 1/6 and so on up to 1. The wait after the last step gives full
    // alpha a frame of its own before the callback.
    for (int32_t i = 0; i <= fadeFrame; ++i)
    {
        // The cast keeps the division in floating point; in integers it would stay 0 until the
        // last step.
        SetAlpha(static_cast<float>(i) / fadeFrame);
        co_await NextFrame();
    }
    if (callback)
        callback();
}

void ZevBattleLoading::ZevOnLoading(float percent)
{
    if (bar && percent > bar->fillAmount())
        bar->SetFillAmount(percent);
    // The line shows the percent as received, even when the bar stayed higher. The format is still
    // empty if the download started to wait after ZevResetShow ran, hence the fallback.
    if (BackgroundDownload() && PressLabel)
        PressLabel->SetText(PressText(formatStr.IsNullOrEmpty() ? Localized("DownPress") : formatStr, percent).str());
}

void ZevBattleLoading::ZevHide()
{
    StartRoutine(HideRoutine());
}

Routine ZevBattleLoading::HideRoutine()
{
    for (int32_t i = 0; i <= fadeFrame; ++i)
    {
        SetAlpha(1 - static_cast<float>(i) / fadeFrame);
        co_await NextFrame();
    }
    // Cleared one frame after alpha reached 0, so ZevisShowing stays true during the whole fade.
    isLoading = false;
    LocalUtils::Utils::SetChildrenActive(Handle<GameObject>(gameObject()), false);
}

ZEV_REGISTER_TYPE(ZevBattleLoading);
namespace
{
// The constant exists for its initializer, which registers the binder during static
// initialization.
const bool battleLoadingBound = TypeBinders::Register("ZevBattleLoading", &BindBattleLoading);
} // namespace

void InstallBattleLoadingHooks()
{
    // The lambdas capture nothing and look the instance up at each call, so a screen made or
    // destroyed later needs no new binding.
    BattleLoadingHooks::onBattleLoading = [](float progress)
    {
        if (ZevBattleLoading* loading = ZevBattleLoading::instance())
            loading->ZevOnLoading(progress);
    };
    BattleLoadingHooks::hideBattleLoading = []
    {
        if (ZevBattleLoading* loading = ZevBattleLoading::instance())
            loading->ZevHide();
    };
}
} // namespace zev
