#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "ui/lists/zev_list_base.h"
#include "ui/ui_manager.h"

#include <array>

namespace zev
{
class ZevRankRewardItemProp;
struct ZevCrossPvpRewardItem;
namespace ui
{
class Label;
} // namespace ui

/// One reward tier: its title, its score or rank condition, four reward slots and the mark of the own tier.
class ZevCrossPvpRankRewardProp final : public ZevListItemBase<Ref<ZevCrossPvpRewardItem>>
{
public:
    static constexpr size_t SlotCount = 4;

    Handle<ui::Label> official, score;
    std::array<Handle<ZevRankRewardItemProp>, SlotCount> items;
    Handle<GameObject> myOfficialHint;
    Text myOfficial = Text("");

    void Awake() override;
    void ZevDoBindValue(const Ref<ZevCrossPvpRewardItem>& val) override;
    [[nodiscard]] const Text& MyOfficial() const { return myOfficial; }
    void SetMyOfficial(const Text& value) { myOfficial = value; }
};
} // namespace zev
