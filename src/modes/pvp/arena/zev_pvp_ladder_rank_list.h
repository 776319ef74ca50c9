#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "ui/lists/zev_list_base.h"

#include <cstdint>

namespace zev
{
struct ZevRankPlayerInfo;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One ladder row: a medal for ranks 1 to 3 (no number), the number otherwise, the name and the level.
/// Click wrapper 0 is the row's detail area.
class ZevPVPLadderRankItem final : public ZevListItemBase<Ref<ZevRankPlayerInfo>>
{
public:
    Handle<ui::Sprite> icon;
    Handle<ui::Label> rank, playerName, level;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevRankPlayerInfo>& val) override;
};

/// The top of the arena ladder ("ui_item_pvpladderrank").
class ZevPVPLadderRankList final : public ZevListBase<Ref<ZevRankPlayerInfo>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_item_pvpladderrank"); }
    Component& EnsureItem(GameObject& row) override;
};

/// One slot of the arena formation: head frame by break level, icon, talent, stars, name and level. With a
/// single label the cell has no name label and that label is the level.
class ZevPVPWuJiangItem final : public Behaviour
{
public:
    Handle<ui::Sprite> headFrame, logo, talent;
    Handle<GameObject> starRoot;
    Handle<ui::Label> wujiangName, wujiangLevel;

    void Awake() override;
    /// An empty name binds the empty slot (break level -1, no stars).
    void ZevBindValue(const Text& name, int32_t star, int32_t level, int32_t breakLevel);
};
} // namespace zev
