#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
class OnClickWrapper;
struct ZevRandomEventItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One random event's marker "ui_item_randomEventItem" on the conquest visit map: placed by the event's position
/// row, drawn as a chest or a question, and reporting its click with the bound event.
class ZevrandomEventItemPro final : public Behaviour
{
public:
    using EventAction = std::function<void(const Ref<ZevRandomEventItem>&)>;

    static constexpr const char* PosTable = "ConquerRandomEventPos";

    EventAction OnEvent;
    Handle<OnClickWrapper> onClickWrapper;
    Ref<ZevRandomEventItem> val;
    Handle<ui::Sprite> icon;

    void Awake() override;
    void ZevBindValue(const Ref<ZevRandomEventItem>& item, EventAction onclick);
    void OnItemZevClick(Handle<GameObject> sender);

private:
    void BindWidgets();
    bool widgetsBound = false;
};

/// One answer button of a conquest question: reports its answer number when clicked.
class ZevLookForAnswerItem final : public Behaviour
{
public:
    Handle<ui::Label> answer;
    Handle<OnClickWrapper> onClickWrapper;
    int32_t Id = 0;
    std::function<void(int32_t)> answerBack;

    void Awake() override;
    void ZevBindValue(int32_t answerID, const Text& val, std::function<void(int32_t)> back);
    void OnClickBack(Handle<GameObject> sender);

private:
    void BindWidgets();
    bool widgetsBound = false;
};

/// The random events' markers on one object of the visit window: one shown marker per event of the latest
/// binding, the marker objects pooled in creation order and hidden, never destroyed, when fewer are needed.
/// New markers arrive after their template loads (group "randomEvent", released when this object goes).
class ZevRandomEventManager final : public Behaviour
{
public:
    using EventAction = ZevrandomEventItemPro::EventAction;
    using ItemReady = std::function<void(ZevrandomEventItemPro&)>;

    static constexpr const char* Group = "randomEvent";
    static constexpr const char* ItemTemplate = "ui_item_randomEventItem";

    int32_t eventCount = 0;
    std::vector<Handle<GameObject>> objs;

    void ZevBindValue(const List<Ref<ZevRandomEventItem>>& eventItems, EventAction OnEventZevClick);
    /// A pooled marker shown and handed over; without one, a new marker (ZevCreateObj).
    void ZevShow(const Handle<GameObject>& parent, const Handle<GameObject>& obj, const Text& templateName,
                 ItemReady onFinished);
    /// A new marker under the parent once the template has loaded; pooled only when onFinished is given.
    void ZevCreateObj(const Handle<GameObject>& parent, const Text& templateName, ItemReady onFinished);
    /// The markers shown now, in pool order.
    [[nodiscard]] std::vector<Handle<GameObject>> ShownMarkers() const;

    void OnDestroy() override;

private:
    /// A marker that arrived: it takes the event of its pool place in the latest binding, or hides.
    void OnArrived(ZevrandomEventItemPro& item);

    List<Ref<ZevRandomEventItem>> events;
    EventAction onEvent;
    // Markers asked for but still loading: a binding in the meantime counts them as places already filled.
    int32_t loading = 0;
};

/// The marker component on an object, attached when it has none.
ZevrandomEventItemPro& RandomEventItemOf(GameObject& object);
} // namespace zev
