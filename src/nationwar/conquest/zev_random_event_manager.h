#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "nationwar/conquest/zevrandom_event_item_pro.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace zev
{
class GameObject;
struct ZevRandomEventItem;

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

} // namespace zev
