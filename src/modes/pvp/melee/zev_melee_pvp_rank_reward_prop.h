#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "generals/skills/wise_skill_display_zev_ui_manager.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>
#include <cstdint>

namespace zev
{
class ZevRankRewardItemProp;
struct ZevMeleePvpRewardItem;
namespace ui
{
class Label;
class Sprite;
} // namespace ui

/// One row of the season reward table: the grade icon, the rank or band condition at the highest grade, and
/// four reward slots.
class ZevMeleePvpRankRewardProp final : public ZevListItemBase<Ref<ZevMeleePvpRewardItem>>
{
public:
    static constexpr size_t SlotCount = 4;

    Handle<ui::Sprite> grade;
    Handle<ui::Label> score;
    std::array<Handle<ZevRankRewardItemProp>, SlotCount> items;
    Handle<GameObject> myOfficialHint;
    int32_t ZevMyGrade = 0;
    int32_t ZevMaxGrade = 0;

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevMeleePvpRewardItem>& val) override;
    /// The condition text of a row; rows above the highest grade or fitting no form show the empty text.
    [[nodiscard]] static std::string ConditionText(const ZevMeleePvpRewardItem& row, int32_t maxGrade);
};
} // namespace zev
