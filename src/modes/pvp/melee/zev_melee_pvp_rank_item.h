#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

namespace zev
{
struct ZevMeleePVPPlayerInfo;
struct ZevMeleeRank;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One ranked melee player: rank, zoned name, score, wins, head and grade icon.
class ZevMeleePvpRankItem final : public ZevListItemBase<Ref<ZevMeleeRank>>
{
public:
    Handle<ui::Sprite> icon, head;
    Handle<ui::Label> rank, playerName, score, winCount;
    Handle<GameObject> fenge;
    /// The shown player.
    Ref<ZevMeleePVPPlayerInfo> shown;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevMeleeRank>& value) override;
};
} // namespace zev
