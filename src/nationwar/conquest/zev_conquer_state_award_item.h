#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "ui/widgets_fwd.h"

#include <cstdint>

namespace zev
{
class GameObject;
struct ZevRewardItem;
/// One reward cell of the state award window and of its city rows: icon, name, description, count, the frame by
/// kind, the stars of a general and the marks of souls, chips and skill books; pressing shows the item's detail.
/// A name beginning "[" displays as the common material while the detail keeps the name as received.
class ZevConquerStateAwardItem final : public Behaviour, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> logo;
    Handle<ui::Sprite> itemFrame;
    Handle<ui::Sprite> soul;
    Handle<ui::Panel> detailPanel;
    Handle<ui::Label> lbName;
    Handle<ui::Label> lbDesc;
    Handle<ui::Label> count;
    Handle<GameObject> starRoot;
    Handle<GameObject> jiangling;
    Text itemName = Text("");
    int32_t depth = -1;
    bool isNull = true;

    void Awake() override;
    /// `isReceived` does not change the display.
    void ZevBindValue(const Ref<ZevRewardItem>& val, bool isReceived);
    void OnPress(bool isDown) override;
};
} // namespace zev
