/*
 * Paints one reward chest from its record and passes clicks on to the owner. ZevBindValue stores
 * the record and the callback before it touches a widget, and DoClick later hands that stored
 * record over.
 */
#include "generals/recruit/zev_box_reward_prop.h"

#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/res_table_full_name_wrapper.h"
#include "protocol/messages/carnival.h"
#include "protocol/messages/shared_records.h"
#include "ui/effects/ui3d_fx.h"
#include "ui/popups/zev_reward_item_prop.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"
#include "ui/ui_event.h"

#include <string>

namespace zev
{
const char* ZevBoxRewardProp::IconColumn(int32_t status)
{
    return status == 0 ? "cannotreceive" : status == 1 ? "canreceive" : "received";
}

// A null record is stored as well, but the widgets keep their last look and a click then passes
// null to the callback.
void ZevBoxRewardProp::ZevBindValue(int32_t index, const Ref<ZevBoxRewardItem>& val, ClickAction clickEvent)
{
    myVal = val;
    clickAction = std::move(clickEvent);
    RouteClick();
    if (!val)
        return;
    if (ui::Sprite* sprite = icon.Get())
    {
        // Index 2 with status 1 reads row "2", column "canreceive".
        sprite->spriteName = ResTableFullNameWrapper::GetItem(Text("boxreward"), Text(std::to_string(index)),
                                                              Text(IconColumn(val->status)))
                                 .str();
        sprite->MakePixelPerfect();
    }
    if (UI3DFX* glow = fx.Get())
    {
        // Starts the glow when it is not yet running, so binding again does not restart it.
        if (val->status == 1 && !glow->IsPlaying())
            glow->Play();
        else if (val->status != 1)
            glow->Stop();
    }
    if (ui::Label* label = count.Get())
        label->SetText(std::to_string(val->needCount));
    for (size_t i = 0; i < items.size(); ++i)
    {
        GameObject* cell = items[i].Get();
        if (!cell)
            continue;
        // Two rewards on four cells show cells 0 and 1; rewards beyond the last cell are not
        // drawn.
        const bool shown = i < val->rewardItems.Count();
        cell->SetActive(shown);
        if (auto* prop = shown ? cell->GetComponent<ZevRewardItemProp>() : nullptr)
            prop->BindValue(val->rewardItems[i], false);
    }
}

void ZevBoxRewardProp::DoClick()
{
    // Calling an empty std::function would throw.
    if (clickAction)
        clickAction(myVal);
}

ZEV_REGISTER_TYPE(ZevBoxRewardProp);
} // namespace zev
