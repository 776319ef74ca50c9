/*
 * Carries the shared life cycle of the growth pages that open over the general detail window.
 * ShowPage either reuses a kept page object or goes through CreatePage, which instantiates the
 * template only once its assets are cached; both then hand the page component to the caller's
 * callback, which can call Show. Show stores the general and the refresh before the virtual
 * ZevLoadValue fills the widgets, and ChangeWuJiang repeats only the fill. Changes made on a page
 * travel back to its owner through SayPropsChanged.
 */
#include "generals/cards/wujiang_detail_ui_base.h"

#include "api/zev_http_wrapper.h"
#include "boot/gen_sdk_helper.h"
#include "city/city_hooks.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/panel.h"
#include "generals/cards/wujiangdetail_zev_ui_manager.h"
#include "protocol/messages/general_detail.h"
#include "protocol/messages/player_info.h"
#include "resources/object_cache.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"
#include "ui/ui_manager.h"

#include <utility>

namespace zev
{
void WuJiangDetailPage::Awake()
{
    // A missing or short list leaves the handles empty. Show accepts that: it tests the main panel
    // and the close button before it uses them.
    if (auto* panels = gameObject().GetComponent<UIPanelContainer>())
    {
        if (!panels->panels.empty())
            panel = panels->panels[0];
        if (panels->panels.size() > 1)
            successPanel = panels->panels[1];
    }
    if (auto* clicks = gameObject().GetComponent<OnClickContainer>(); clicks && !clicks->onClickWrappers.empty())
        closeBtnZevClick = clicks->onClickWrappers.front();
}

void WuJiangDetailPage::SayPropsChanged()
{
    if (onPropUpdate)
        onPropUpdate();
    if (ZevTopWindowContent* top = ZevTopWindowContent::instance())
        top->UpdateValue();
}

void WuJiangDetailPage::ShowDropGuide(const Text& item, int32_t count, std::function<void()> onGained)
{
    UIController* controller = UIController::instance();
    UIManager* current = controller ? controller->uiManager.Get() : nullptr;
    if (!current || !wuJiang)
        return;
    // The guide's parameters are positional: item name, count, gain callback, general name. Keep
    // this order in step with the guide window.
    UIManager::Pars pars = UIManager::Pars::New();
    pars.Add(Variant(item.str()));
    pars.Add(Variant(count));
    pars.Add(ActionPar(std::move(onGained)));
    pars.Add(Variant(wuJiang->name.str()));
    current->ZevShowWindow(Handle<GameObject>(current->gameObject()), Text("ui_win_dropguide"), pars, true, nullptr);
}

void WuJiangDetailPage::ReportPageSpend(int32_t amount, const Text& reason, int32_t balance)
{
    const ZevHttpWrapper* facade = kit::Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo())
        return;
    const ZevPlayerInfo& player = *facade->ZevPlayerInfo();
    GenSDKHelper::ReportSpend(
        SdkRole{facade->ZevServerDbName(), facade->ZevServerName(), Text(""), player.playerId, player.nickName}, amount,
        reason, balance);
}

void WuJiangDetailPage::OnDestroy()
{
    // The group is common to the pages CreatePage makes, so this clears more than the one template
    // of the page being destroyed.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(PageGroup, false);
}

void WuJiangDetailPage::Show(const Ref<ZevWuJiang>& wuJ, std::function<void()> update, int32_t)
{
    gameObject().SetActive(true);
    if (ui::Panel* main = panel.Get())
        main->gameObject().SetActive(true);
    // Both fields are set before the fill, because an overriding ZevLoadValue reads wuJiang.
    wuJiang = wuJ;
    onPropUpdate = std::move(update);
    ZevLoadValue();
    if (OnClickWrapper* close = closeBtnZevClick.Get())
    {
        // Assigned, not added, so showing a kept page again replaces the handler and one tap still
        // closes once. WhileAlive keeps a late click from reaching a destroyed page.
        close->onClick = WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); });
    }
}

void WuJiangDetailPage::ChangeWuJiang(const Ref<ZevWuJiang>& wuJ)
{
    // onPropUpdate stays the one given to the last Show.
    wuJiang = wuJ;
    ZevLoadValue();
}

void WuJiangDetailPage::OnCloseBtnZevClick(const Variant&)
{
    // The cast fails when another window is on top; the page then just hides itself.
    if (UIController* controller = UIController::instance())
        if (auto* detail = dynamic_cast<wujiangdetailZevUIManager*>(controller->uiManager.Get()))
            detail->ZevClickBackground(Variant());
    // Deactivated, not destroyed, so the owner's kept handle stays good and ShowPage can bring the
    // same object back.
    gameObject().SetActive(false);
}

void WuJiangDetailPage::SetPositionX(const Handle<GameObject>& obj, float x)
{
    if (GameObject* object = obj.Get())
    {
        Vector3 pos = object->transform().localPosition();
        pos.x = x;
        object->transform().SetLocalPosition(pos);
    }
}

void WuJiangDetailPage::ShowPage(const Handle<GameObject>& parent, const Handle<GameObject>& kept,
                                 const std::string& templateName, const PageFactory& factory,
                                 std::function<void(WuJiangDetailPage&)> onDone)
{
    if (GameObject* object = kept.Get())
    {
        object->SetActive(true);
        WuJiangDetailPage& page = factory(*object);
        if (onDone)
            onDone(page);
        return;
    }
    CreatePage(parent, templateName, factory, std::move(onDone));
}

void WuJiangDetailPage::CreatePage(const Handle<GameObject>& parent, const std::string& templateName,
                                   PageFactory factory, std::function<void(WuJiangDetailPage&)> onDone)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    // The callback may run after this call has returned, so it owns copies of all it needs and
    // looks the cache up again.
    cache->CacheAssets(false, PageGroup, nullptr,
                       [parent, templateName, factory = std::move(factory), onDone = std::move(onDone)]
                       {
                           ObjectCache* objects = ObjectCache::instance();
                           GameObject* created = objects ? objects->CreateObject(templateName, true) : nullptr;
                           if (!created)
                               return;
                           // Parented before the factory runs, so a page component added there
                           // already sits under its final parent.
                           LocalUtils::Utils::MakeRelation(Handle<GameObject>(*created), parent, true);
                           WuJiangDetailPage& page = factory(*created);
                           if (onDone)
                               onDone(page);
                       },
                       {templateName});
}
} // namespace zev
