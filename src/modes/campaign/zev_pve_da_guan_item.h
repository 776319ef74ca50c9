#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

namespace zev
{
class GameObject;
struct ZevDaGuanIndex;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One chapter row of the campaign map's chapter list ("ui_item_pvedaguan"): name, lock and level, the
/// checked or plain icon, and the red dot of a star box that can be taken. A closed row takes no click.
class ZevPVEDaGuanItem final : public ZevCheckedItemBase<Ref<ZevDaGuanIndex>>
{
public:
    Handle<ui::Label> nameLabel;
    Handle<ui::Label> levelLabel;
    Handle<ui::Sprite> icon;
    Handle<GameObject> lockObj;
    Handle<GameObject> hintObj;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevDaGuanIndex>& value) override;
    void ZevafterCheck(bool checked) override;
    bool ZevCanClickDetail() override { return IsOpen(); }
    bool ZevCanClickBtn() override { return IsOpen(); }
    [[nodiscard]] bool IsOpen() const;
};
} // namespace zev
