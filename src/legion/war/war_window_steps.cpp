/*
 * Small steps for opening war windows: one extends the parameter list of the formation screen, one
 * ties a callback to the shade, and one has a row template cached before the window carries on.
 * The last two go through a singleton that may be absent, and each handles that case itself.
 */
#include "legion/war/war_window_steps.h"

#include "city/kit/window_kit.h"
#include "core/list.h"
#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/base/variant.h"
#include "engine/game_object.h"
#include "generals/formation/pveformation_zev_ui_manager.h"
#include "resources/object_cache.h"
#include "ui/zev_loading.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace zev::legionwar
{
void AddTeamChecks(List<Variant>& pars, Variant offered)
{
    pars.Add(Variant(kit::Loc("legionwar_saveFormationTips")));
    pars.Add(std::move(offered));
    pars.Add(Variant::Shared(std::make_shared<pveformationZevUIManager::FormationCheck>(
        [](const List<Text>& names)
        {
            // Both parts must hold: at least five names and no empty one among them. Five names
            // with one empty give false and the toast.
            const bool full = names.Count() >= 5 &&
                              std::none_of(names.begin(), names.end(), [](const Text& n) { return n.IsNullOrEmpty(); });
            if (!full)
                kit::Toast("legionwar_addTeam_wujiangCountNotEnoungh");
            return full;
        })));
    pars.Add(Variant());
    pars.Add(Variant(true));
}

void BindShadeClose(std::function<void()> close)
{
    // Without a shade nothing is bound and close is dropped.
    if (ZevShadow* shadow = ZevShadow::instance())
        shadow->BindBackgroundClickAction([close = std::move(close)](Handle<GameObject>) { close(); });
}

void Cache(const char* group, const char* asset, std::function<void()> then)
{
    if (ObjectCache* cache = ObjectCache::instance())
        cache->CacheAssets(false, group, nullptr, std::move(then), {asset});
    else
        then();
}
} // namespace zev::legionwar
