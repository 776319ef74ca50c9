#include "nationwar/conquest/zev_random_event_manager.h"

#include "city/services/services_widgets.h"
#include "core/debuger.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/nation_war_conquest.h"
#include "resources/object_cache.h"
#include "resources/zev_atlas_helper.h"
#include "ui/ui_event.h"

#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace zev
{
namespace
{
constexpr int32_t Chest = 1;
constexpr int32_t Question = 2;

std::optional<float> Decimal(const Text& cell)
{
    const std::string& s = cell.str();
    float value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc())
        return std::nullopt;
    return value;
}

Handle<OnClickWrapper> OwnWrapper(GameObject& o)
{
    OnClickWrapper* w = o.GetComponent<OnClickWrapper>();
    return w ? Handle<OnClickWrapper>(*w) : Handle<OnClickWrapper>();
}
} // namespace

ZevrandomEventItemPro& RandomEventItemOf(GameObject& object)
{
    if (auto* item = object.GetComponent<ZevrandomEventItemPro>())
        return *item;
    return object.AddComponent<ZevrandomEventItemPro>();
}

// Marker.

void ZevrandomEventItemPro::Awake()
{
    BindWidgets();
}

void ZevrandomEventItemPro::BindWidgets()
{
    if (widgetsBound)
        return;
    widgetsBound = true;
    GameObject& o = gameObject();
    icon = services::SpriteAt(o, 0);
    onClickWrapper = OwnWrapper(o);
    if (OnClickWrapper* w = onClickWrapper.Get())
        w->onClick = Weak(*this, &ZevrandomEventItemPro::OnItemZevClick);
}

void ZevrandomEventItemPro::ZevBindValue(const Ref<ZevRandomEventItem>& item, EventAction onclick)
{
    BindWidgets();
    val = item;
    OnEvent = std::move(onclick);
    if (!item)
        return;
    const Text row(std::to_string(item->posID));
    const auto x = Decimal(ResTableFullNameWrapper::GetItem(Text(PosTable), row, Text("pos_x")));
    const auto y = Decimal(ResTableFullNameWrapper::GetItem(Text(PosTable), row, Text("pos_y")));
    if (x && y)
        gameObject().transform().SetLocalPosition(Vector3{*x, *y, 0});
    else
        Debuger::LogFormat("random event position {0} has no coordinates", {FormatArg(item->posID)});
    if (item->type == Question)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), Text("atlas_zlzy"), Text("ui_zlzy_tangan"), true);
    else if (item->type == Chest)
        ZevAtlasHelper::ZevBindSprite(icon.Get(), Text("atlas_general"), Text("ui_com_baoxiang3_2"), false);
}

void ZevrandomEventItemPro::OnItemZevClick(Handle<GameObject>)
{
    if (OnEvent)
        OnEvent(val);
}

// Answer button.

void ZevLookForAnswerItem::Awake()
{
    BindWidgets();
}

void ZevLookForAnswerItem::BindWidgets()
{
    if (widgetsBound)
        return;
    widgetsBound = true;
    GameObject& o = gameObject();
    answer = services::LabelAt(o, 0);
    onClickWrapper = OwnWrapper(o);
    if (OnClickWrapper* w = onClickWrapper.Get())
        w->onClick = Weak(*this, &ZevLookForAnswerItem::OnClickBack);
}

void ZevLookForAnswerItem::ZevBindValue(int32_t answerID, const Text& val, std::function<void(int32_t)> back)
{
    BindWidgets();
    Id = answerID;
    answerBack = std::move(back);
    if (ui::Label* l = answer.Get())
        l->SetText(val.str());
}

void ZevLookForAnswerItem::OnClickBack(Handle<GameObject>)
{
    if (answerBack)
        answerBack(Id);
}

// Marker pool.

void ZevRandomEventManager::ZevBindValue(const List<Ref<ZevRandomEventItem>>& eventItems, EventAction OnEventZevClick)
{
    for (const Handle<GameObject>& o : objs)
        if (GameObject* marker = o.Get())
            marker->SetActive(false);
    events = eventItems.IsNull() ? List<Ref<ZevRandomEventItem>>::New() : eventItems;
    onEvent = std::move(OnEventZevClick);
    if (eventItems.IsNull())
    {
        eventCount = 0;
        return;
    }
    eventCount = static_cast<int32_t>(events.Count());
    const Handle<GameObject> parent(gameObject());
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
                                      if (!c || !parent)
                                          return;
                                      GameObject* instance = c->CreateObject(name, true);
                                      if (!instance)
                                          return;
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

ZEV_REGISTER_TYPE(ZevrandomEventItemPro);
ZEV_REGISTER_TYPE(ZevLookForAnswerItem);
ZEV_REGISTER_TYPE(ZevRandomEventManager);
} // namespace zev
