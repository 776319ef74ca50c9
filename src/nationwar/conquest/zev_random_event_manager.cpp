/*
 * Keeps a pool of event markers in step with the latest list of events. ZevBindValue hides the
 * pool, reuses markers by index and asks for new ones where the pool is short; a loaded marker
 * comes back through OnArrived, which gives it the event at its pool index. The binding may change
 * between request and arrival, so the arrival reads events and onEvent as they are then, not as
 * they were at the request.
 */
#include "nationwar/conquest/zev_random_event_manager.h"

#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/object_cache.h"

#include <string>
#include <utility>

namespace zev
{
void ZevRandomEventManager::ZevBindValue(const List<Ref<ZevRandomEventItem>>& eventItems, EventAction OnEventZevClick)
{
    for (const Handle<GameObject>& o : objs)
        if (GameObject* marker = o.Get())
            marker->SetActive(false);
    // Stored before a marker is requested, because an arrival reads both. A null list becomes an
    // empty one, which makes late arrivals hide.
    events = eventItems.IsNull() ? List<Ref<ZevRandomEventItem>>::New() : eventItems;
    onEvent = std::move(OnEventZevClick);
    if (eventItems.IsNull())
    {
        eventCount = 0;
        return;
    }
    eventCount = static_cast<int32_t>(events.Count());
    const Handle<GameObject> parent(gameObject());
    // Places already covered, counted once before the loop because objs and loading can change
    // inside it. With an empty pool, three events request three markers; a rebinding with two
    // events before they arrive sees 0 + 3 places and requests none, and the third arrival hides
    // itself.
    const std::size_t asked = objs.size() + static_cast<std::size_t>(loading);
    for (std::size_t i = 0; i < events.Count(); ++i)
    {
        if (i < objs.size())
        {
            const Ref<ZevRandomEventItem> event = events[i];
            ZevShow(
                parent, objs[i], Text(ItemTemplate),
                WhileAlive(*this, [this, event](ZevrandomEventItemPro& item) { item.ZevBindValue(event, onEvent); }));
        }
        else if (i >= asked)
        {
            ++loading;
            ZevShow(parent, Handle<GameObject>(), Text(ItemTemplate), Weak(*this, &ZevRandomEventManager::OnArrived));
        }
        // Otherwise a marker on its way takes this place when it arrives.
    }
}

void ZevRandomEventManager::OnArrived(ZevrandomEventItemPro& item)
{
    loading = loading > 0 ? loading - 1 : 0;
    std::size_t place = objs.size();
    // ZevCreateObj appends the marker before calling here, so the search finds its index, and that
    // index picks the event.
    for (std::size_t i = 0; i < objs.size(); ++i)
        if (objs[i].Get() == &item.gameObject())
            place = i;
    if (place < events.Count())
        item.ZevBindValue(events[place], onEvent);
    else
        item.gameObject().SetActive(false);
}

void ZevRandomEventManager::ZevShow(const Handle<GameObject>& parent, const Handle<GameObject>& obj,
                                    const Text& templateName, ItemReady onFinished)
{
    GameObject* o = obj.Get();
    if (!o)
    {
        ZevCreateObj(parent, templateName, std::move(onFinished));
        return;
    }
    // ZevBindValue hid the whole pool, so a reused marker has to be switched on again.
    o->SetActive(true);
    ZevrandomEventItemPro& item = RandomEventItemOf(*o);
    if (onFinished)
        onFinished(item);
}

void ZevRandomEventManager::ZevCreateObj(const Handle<GameObject>& parent, const Text& templateName,
                                         ItemReady onFinished)
{
    ObjectCache* cache = ObjectCache::instance();
    if (!cache)
        return;
    const std::string name = templateName.str();
    cache->CacheAssets(false, Group, nullptr,
                       WhileAlive(*this,
                                  [this, parent, name, onFinished = std::move(onFinished)]
                                  {
                                      ObjectCache* c = ObjectCache::instance();
                                      // Loading may end after the parent is gone, so cache and
                                      // parent are both tested anew.
                                      if (!c || !parent)
                                          return;
                                      GameObject* instance = c->CreateObject(name, true);
                                      if (!instance)
                                          return;
                                      // Parented before the binding, since the binding sets a
                                      // position local to the parent.
                                      LocalUtils::Utils::MakeRelation(Handle<GameObject>(*instance), parent, true);
                                      if (!onFinished)
                                          return;
                                      objs.push_back(Handle<GameObject>(*instance));
                                      onFinished(RandomEventItemOf(*instance));
                                  }),
                       {name});
}

std::vector<Handle<GameObject>> ZevRandomEventManager::ShownMarkers() const
{
    std::vector<Handle<GameObject>> shown;
    for (const Handle<GameObject>& o : objs)
        if (o && o->activeSelf())
            shown.push_back(o);
    return shown;
}

void ZevRandomEventManager::OnDestroy()
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->ClearGroup(Group, false);
}

ZEV_REGISTER_TYPE(ZevRandomEventManager);
} // namespace zev
