/*
 * Spreads the recommended generals of one type over a fixed set of cells. Awake turns the listed
 * objects into cells, and ZevBindValue fetches the names, decides which cells are visible and lets
 * each visible one draw itself.
 */
#include "generals/cards/zev_recommend_wu_jiang_view.h"

#include "engine/base/log.h"
#include "engine/game_object.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "gamedata/tables/general_tables.h"
#include "generals/cards/page_widgets.h"
#include "generals/cards/zev_recommend_wu_jiang_item.h"
#include "resources/zev_atlas_helper.h"
#include "ui/items/zev_drop_helper.h"
#include "ui/template_containers.h"
#include "ui/ui_controller.h"

namespace zev
{
using namespace page_widgets;

void ZevRecommendWuJiangView::Awake()
{
    // Starting empty keeps a repeated call from doubling the cells.
    wuJiangs.clear();
    if (const auto* objects = gameObject().GetComponent<ObjectListContainer>())
        for (const auto& object : objects->pars)
            wuJiangs.push_back(Attach<ZevRecommendWuJiangItem>(object));
}

void ZevRecommendWuJiangView::ZevBindValue(const Text& recommendType)
{
    const List<Text> names = ZevRecommendWuJiangTbl::GetWuJiangNames(recommendType);
    // A null list counts as no names, which hides the whole set.
    const size_t count = names ? names.Count() : 0;
    // Only logs; the bind goes on. Two names for six cells are reported, six names for five cells
    // are not.
    if (count < wuJiangs.size())
        LogWarning("ZevRecommendWuJiangView: " + std::to_string(count) + " recommended generals for '" +
                   recommendType.str() + "' and " + std::to_string(wuJiangs.size()) + " cells");
    for (size_t i = 0; i < wuJiangs.size(); ++i)
    {
        ZevRecommendWuJiangItem* cell = wuJiangs[i].Get();
        if (!cell)
            continue;
        // The bounds test comes first, so names is not read past its end. An empty name inside the
        // list hides its cell and leaves a gap.
        const bool named = i < count && !names[i].IsNullOrEmpty();
        cell->gameObject().SetActive(named);
        if (named)
            cell->ZevBindValue(names[i]);
    }
}

ZEV_REGISTER_TYPE(ZevRecommendWuJiangView);
} // namespace zev
