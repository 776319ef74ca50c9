#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/widgets_fwd.h"

#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
struct ZevRandomEventItem;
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

/// The marker component on an object, attached when it has none.
ZevrandomEventItemPro& RandomEventItemOf(GameObject& object);
} // namespace zev
