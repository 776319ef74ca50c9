#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_checked_list_base.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
class OnClickWrapper;
class Routine;
struct ZevDaGuanIndex;
struct ZevInitPVEResp;
struct ZevXiaoGuan;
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

/// The campaign map's chapter list: one checked row per chapter of the shown difficulty.
class ZevPVEDaGuanList final : public ZevCheckedListBase<Ref<ZevDaGuanIndex>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pvedaguan"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One stage slot on the chapter map: title, open or closed icon, the current stage's effect and up to
/// three stars. A click reports the bound stage, open or closed.
class ZevPVEXiaoGuanItem final : public Behaviour
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> nameLabel;
    Handle<GameObject> nameObj;
    Handle<GameObject> fx;
    Handle<GameObject> star1, star2, star3;
    Ref<ZevXiaoGuan> xiaoGuan;
    bool isCurrent = false;
    std::function<void(const Ref<ZevXiaoGuan>&)> onClick;

    void Awake() override;
    void ZevBindValue(const Ref<ZevXiaoGuan>& stage, bool current);
    void OnSlotZevClick();

private:
    Routine StartFxNextFrame();
};

/// One of the three difficulty buttons of the chapter map.
class ZevPvePopupPro final : public Behaviour
{
public:
    Handle<ui::Sprite> background;
    Handle<ui::Label> label;
    int32_t difficulty = 0;
    bool selected = false;
    Ref<ZevInitPVEResp> pveInfo;
    /// The button and the chapter to show.
    std::function<void(ZevPvePopupPro&, int32_t)> onSelect;

    void Awake() override;
    void ZevBindValue(const Ref<ZevInitPVEResp>& info, int32_t model);
    [[nodiscard]] bool IsAvailable() const;
    /// The last unlocked chapter of the button's difficulty, in list order; 0 when none.
    [[nodiscard]] int32_t TargetDaGuan() const;
    void OnPopupZevClick();
};
} // namespace zev
