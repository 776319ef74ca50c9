#pragma once

#include "core/singleton.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/vector.h"
#include "engine/ui/event_hooks.h"

#include <cstdint>

namespace zev
{
class GameObject;
class Transform;
namespace ui
{
class Label;
class Panel;
class Sprite;
} // namespace ui

/// The detail popup shown while a finger holds an item icon: icon, frame, name, description and
/// the owned amount, next to the icon. Content is rebuilt only for a new identifier; the owned
/// amount and the position on every press. Parts from the template's containers: objects 0 soul
/// badge, 1 token badge; sprites 0 background, 1 icon, 2 frame; labels 0 name, 1 description,
/// 2 owned amount; panel 0 the popup. A singleton on "descWindow". Main thread only.
class DescProp final : public SingletonBehaviour<DescProp>
{
public:
    Handle<GameObject> soul;
    Handle<GameObject> jiangling;
    Handle<ui::Sprite> bgSprite;
    Handle<ui::Sprite> icon;
    Handle<ui::Sprite> frame;
    Handle<ui::Label> lbName;
    Handle<ui::Label> lbDesc;
    Handle<ui::Label> haveCount;
    Handle<ui::Panel> detailPanel;

    Text _itemName = Text("");
    int32_t bgStartHeight = 120;
    int32_t newLbHeight = 0;
    int32_t oldLbHeight = 0;

    void AfterAwake() override;
    /// The background follows the description's height, after all updates of the frame.
    void LateUpdate() override;
    /// Its late step only follows a new label height.
    [[nodiscard]] bool LateUpdateIdle() const override { return newLbHeight == oldLbHeight; }

    /// Press (isDown) fills and shows the popup near trans at that panel depth; release hides it.
    void ShowDetail(Transform* trans, const Text& itemName, bool isDown, int32_t depth, bool isBiographies = false);
    void ShowEuqipDetail(Transform* trans, const Text& equipName, bool isDown, int32_t depth, int32_t breakLevel);
    /// The owned amount of the current item, in decimal.
    [[nodiscard]] Text BindHaveCount() const;
    /// False for an empty identifier or the current one; otherwise it becomes the current one.
    bool CompareName(const Text& itemName);
    void SetOtherInfo(Vector3 pos, int32_t depth);
    /// Keeps the popup on screen: clamped at the right edge, shifted in from the left edge or the top.
    [[nodiscard]] Vector3 SetPosition(Vector3 pos) const;

private:
    void ShowPanel(bool isDown);
};

/// The base of pressable item cells: holding one shows the detail popup of its item.
class ZevItemBase : public Behaviour, public ui::EventReceiver
{
public:
    Text itemName = Text("");
    bool isNull = false;
    /// Panel depth for the popup; fixed at the first press (the depth base + 1).
    int32_t depth = -1;

    /// Ignored while the cell shows nothing.
    void OnPress(bool isDown) override;
    virtual void BindDesc(bool isDown);
};
} // namespace zev
