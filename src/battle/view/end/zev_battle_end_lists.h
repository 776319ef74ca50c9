#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/ui/event_hooks.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct BattleDropItem;
struct ZevBattleEndWuJiang;
class GameObject;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// A dropped item of a battle-end screen: icon, frame and count styled by the item's kind; held down, it shows
/// the item's detail popup.
class ZevBattleEndItemProp final : public ZevListItemBase<Ref<BattleDropItem>>, public ui::EventReceiver
{
public:
    Handle<ui::Sprite> icon, spItemFrame;
    Handle<ui::Label> count;
    Handle<ui::Sprite> chipSprite, jinengshu;
    Handle<GameObject> starRoot;
    Text itemName;
    int32_t depth = -1;
    bool isNull = false;

    void Awake() override;
    void ZevDoBindValue(const Ref<BattleDropItem>& item) override;
    void OnPress(bool isPressed) override;
};

/// A general's head, name and level after the battle.
class ZevBattleEndWujiangProp final : public ZevListItemBase<Ref<ZevBattleEndWuJiang>>
{
public:
    Handle<ui::Sprite> logo, spHeadFrame;
    Handle<ui::Label> lbName, level;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevBattleEndWuJiang>& w) override;
};

class ZevBattleEndPVEWuJiangList final : public ZevListBase<Ref<ZevBattleEndWuJiang>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_pvewujiangContent"); }
    Component& EnsureItem(GameObject& row) override;
    /// Starts every row's kill count-up.
    void ZevplayFx();
    /// Every row shows its final kill texts at once.
    void ZevstopFx();
};

class ZevBattleEndItemList final : public ZevListBase<Ref<BattleDropItem>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_itemContent"); }
    Component& EnsureItem(GameObject& row) override;
};

class ZevBattleEndWuJiangList final : public ZevListBase<Ref<ZevBattleEndWuJiang>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_battleend_wujiangContent"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
