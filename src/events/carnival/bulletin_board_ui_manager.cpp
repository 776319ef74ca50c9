/*
 * Shows the bulletin panel and fills its text. Show leaves the activity in the shared
 * JiaNianHuaState::contentData, Awake takes the label, and LoadValue copies the text into it and
 * fits the drag collider. LoadValue needs the handle that Awake stored.
 */
#include "events/carnival/bulletin_board_ui_manager.h"

#include "engine/type_registry.h"
#include "engine/ui/box_collider.h"
#include "protocol/messages/carnival.h"

#include <cstdint>
#include <utility>

namespace zev
{
using namespace events;

void BulletinBoardUIManager::Show(GameObject* parent, GameObject* obj, PanelUpdate update, PanelCache cacheObj,
                                  const Ref<SixthActivity>& data)
{
    // Must precede the opening call: LoadValue reads this shared record, not an argument.
    JiaNianHuaState::contentData = data;
    ShowPanelClass<BulletinBoardUIManager>(parent, obj, std::move(update), std::move(cacheObj), "ui_win_BulletinBoard",
                                           {});
}

void BulletinBoardUIManager::Awake()
{
    JiaNianHuaUIBase::Awake();
    content = services::LabelAt(gameObject(), 0);
}

void BulletinBoardUIManager::LoadValue()
{
    JiaNianHuaUIBase::LoadValue();
    ui::Label* label = content.Get();
    if (!label)
        return;
    const Ref<SixthActivity>& data = JiaNianHuaState::contentData;
    label->SetText(data ? data->activityDescption.str() : std::string());
    // The drag area covers the whole text below the label's top edge.
    if (auto* box = label->gameObject().GetComponent<ui::BoxCollider>())
    {
        const int32_t height = label->height();
        // Read after SetText, so the height belongs to the new text. Integer division: height 101
        // gives size 101 and centre -50.
        const int32_t halfHeight = height / 2;
        box->size = {box->size.x, static_cast<float>(height), box->size.z};
        box->center = {box->center.x, static_cast<float>(-halfHeight), box->center.z};
    }
}

ZEV_REGISTER_TYPE(BulletinBoardUIManager);
} // namespace zev
