#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/ui/event_hooks.h"
#include "generals/cards/zev_recommend_wu_jiang_item.h"

#include <cstdint>
#include <vector>

namespace zev
{
/// The recommended generals of a challenge mode, from table "recommendwujiang": one cell per object of
/// the view's object list, filled in order. A mode without a row, or with fewer names than cells, hides
/// the cells it has no name for; names beyond the cells are not shown.
class ZevRecommendWuJiangView final : public Behaviour
{
public:
    std::vector<Handle<ZevRecommendWuJiangItem>> wuJiangs;

    void Awake() override;
    void ZevBindValue(const Text& recommendType);
};
} // namespace zev
