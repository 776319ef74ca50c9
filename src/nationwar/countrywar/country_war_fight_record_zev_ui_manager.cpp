/*
 * Opens the fight record window in two waits: the row template is cached first, then the records
 * are requested. The opening is reported as finished once the reply has been handled, so the
 * window does not appear with a list still to be filled. Closing goes through the war helper's
 * return to the window before.
 */
#include "nationwar/countrywar/country_war_fight_record_zev_ui_manager.h"

#include "api/nationwar/nation_war_api.h"
#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "nationwar/countrywar/country_war_fight_record_list.h"
#include "nationwar/countrywar/country_war_fight_widgets.h"
#include "nationwar/countrywar/country_war_helper.h"
#include "nationwar/countrywar/situation_widgets.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

#include <utility>

namespace zev
{
using namespace situation;

namespace
{
using fight_widgets::BindShadowClose;
} // namespace

void CountryWarFightRecordZevUIManager::ZevInitOther()
{
    ShowShadow = true;
    // The reply handler fills this list, so the handle has to be set before the opening starts.
    m_FightRecordList = Ensure<CountryWarFightRecordList>(ObjectAt(gameObject(), 0));
}

void CountryWarFightRecordZevUIManager::ZevDoAfterEnable()
{
    BindShadowClose(*this);
}

void CountryWarFightRecordZevUIManager::ZevDoInitShow(const Pars&, Action onFinished)
{
    // Both the caching and the request end later, when the window may be gone. WhileAlive guards
    // each callback, since both use `this`.
    auto loaded = WhileAlive(*this,
                             [this, onFinished = std::move(onFinished)]
                             {
                                 ZevHttpWrapper* facade = kit::Facade();
                                 ZEV_FAIL_NULL(facade);
                                 // No error callback: a failed request leaves the opening to the framework's time-out.
                                 CountryWarFightRecords(
                                     *facade,
                                     WhileAlive(*this,
                                                [this, onFinished](const Ref<CountryWarFightRecordResp>& reply)
                                                {
                                                    // An empty reply stops here without onFinished, so
                                                    // the opening is not reported as finished.
                                                    if (!reply)
                                                        return;
                                                    // A missing list skips the filling but still lets
                                                    // the opening finish.
                                                    if (CountryWarFightRecordList* list = m_FightRecordList.Get())
                                                    {
                                                        // A reply without a record list is shown as an empty
                                                        // list, so UpdateList is not handed a null one.
                                                        list->UpdateList(reply->fightRecords
                                                                             ? reply->fightRecords
                                                                             : List<Ref<CountryWarFightRecord>>::New(),
                                                                         0, false);
                                                        list->Reposition();
                                                    }
                                                    if (onFinished)
                                                        onFinished();
                                                }),
                                     nullptr);
                             });
    // `loaded` is moved from in the first branch alone, so the other can still call it. Without a
    // cache the request goes out at once.
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, Group, nullptr, std::move(loaded), {"ui_item_CountryWarFightRecord"});
    else
        loaded();
}

void CountryWarFightRecordZevUIManager::OnCloseBtnZevClick(const Variant&)
{
    CountryWarHelper::DoReturnBack(Handle<GameObject>(gameObject()), nullptr);
}

ZEV_REGISTER_TYPE(CountryWarFightRecordZevUIManager)
    .Base<UIManager>()
    .Handler("OnCloseBtnZevClick", &CountryWarFightRecordZevUIManager::OnCloseBtnZevClick);
} // namespace zev
