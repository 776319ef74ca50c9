/*
 * Keeps the two opening parameters of the technology window, asks the cache for the row asset and
 * fills the panel through BindTechs when that is done. The parameters are stored before the
 * request, because the callback may run at once. The close handler and a click on the shadow both
 * end in the same ZevReturnBack call.
 */
#include "legion/tech/legiontech_zev_ui_manager.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "legion/tech/zev_legion_tech_list.h"
#include "protocol/messages/legion.h"
#include "protocol/messages/legion_war.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

namespace zev
{
void legiontechZevUIManager::ZevInitOther()
{
    ShowWindowAni = true;
    BackWindowAni = true;
    ShowShadow = true;
    TakeWidgets();
}

void legiontechZevUIManager::ZevDoInitShow(const Pars& pars, Action onFinished)
{
    // Either parameter may be absent: with one entry legionTech is set and legionInfo becomes
    // null, so nothing from an earlier showing stays behind.
    const int32_t count = pars ? pars.Count() : 0;
    legionTech = count > 0 ? pars[0].AsShared<ZevLegionTechResp>() : nullptr;
    legionInfo = count > 1 ? pars[1].AsShared<ZevLegionInfo>() : nullptr;
    auto then = WhileAliveThen(
        *this, [this] { BindTechs(true); }, onFinished);
    // Without a cache the same callback is called directly, so the panel is bound on both paths.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, then, {"ui_item_legiontech"});
    else
        then();
}

void legiontechZevUIManager::ZevDoShowUI()
{
    UIManager::ZevDoShowUI();
    if (ZevLegionTechList* list = techList.Get())
        list->Reposition();
}

void legiontechZevUIManager::ZevDoAfterEnable()
{
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction(
            WhileAlive(*this, [this](Handle<GameObject> sender) { OnCloseBtnZevClick(Variant(sender)); }));
}

void legiontechZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    ZevReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(legiontechZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &legiontechZevUIManager::OnCloseBtnZevClick);
} // namespace zev
