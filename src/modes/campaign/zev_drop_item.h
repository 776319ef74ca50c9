#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// One cell of a stage's drop row ("ui_item_drop"): icon and frame by the item's kind, stars of a general,
/// the soul, chip and skill-book badges; held down, the item's detail popup. An empty id is an empty cell.
class ZevDropItem final : public ZevListItemBase<Text>, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> logo, itemFrame, jinengshu;
    Handle<GameObject> soul, starRoot, jiangling;
    Handle<ui::Panel> detailPanel;
    Handle<ui::Label> lbName, lbDesc;
    Text itemName = Text("");
    bool isNull = true;
    int32_t depth = -1;

    void Awake() override;
    void ZevDoBindValue(const Text& id) override;
    void OnPress(bool isPressed) override;
};
} // namespace zev
