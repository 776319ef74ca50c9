#pragma once

#include "core/list.h"
#include "core/ref.h"
#include "core/static_reset.h"
#include "core/text.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace zev
{
struct WuJiangBase;
struct ZevSysInfo;
class ZevWuJiangCache;

/// The summon window's rules that need no widgets: which generals it lists and in what order, their
/// grouping by country and the tabs' red dots, the texts of the detail and of the list cells, and
/// the ability values, read once per general from table "actor" and kept for the run.
struct SummonRoster
{
    /// Countries 0 Wei, 1 Shu, 2 Wu, 3 Qun; the all-generals tab is 4.
    static constexpr int32_t AllTab = 4;
    static constexpr float abilityMax = 100;

    /// The owned generals, then each "startAni" general named in `showWuJiangs` that is not among
    /// them, made from table "actor" and the cache's soul count (0 without a record).
    [[nodiscard]] static List<Ref<WuJiangBase>> ZevGetAllWuJiang(const List<Ref<WuJiangBase>>& owned,
                                                                 const ZevSysInfo* rules, const ZevWuJiangCache* cache);
    /// Unowned first; among unowned the summonable first; then the higher table quality; then more
    /// stars. Not stable.
    static void ZevSortList(List<Ref<WuJiangBase>>& list);
    [[nodiscard]] static bool Summonable(const WuJiangBase& general);
    /// The lists by country, in list order; a country without generals has no entry.
    [[nodiscard]] static std::unordered_map<int32_t, List<Ref<WuJiangBase>>> Group(const List<Ref<WuJiangBase>>& list);
    /// The red dot of a country's tab: it holds an unowned general with enough souls.
    [[nodiscard]] static bool CountryHint(const std::unordered_map<int32_t, List<Ref<WuJiangBase>>>& groups,
                                          int32_t country);

    /// The detail title: the break colour format for an owned or summonable general, white otherwise.
    [[nodiscard]] static std::string TitleText(const WuJiangBase& general);
    /// The list cell's progress text of an unowned general.
    [[nodiscard]] static std::string CellProgress(const WuJiangBase& general);

    struct Progress
    {
        std::string text;
        float slider = 0;
        std::string button; ///< the localized caption
        bool enabledLook = false;
        bool clickable = false;
    };
    /// The soul progress and the summon button of the detail.
    [[nodiscard]] static Progress SoulProgress(const WuJiangBase& general, int32_t maxWuJiangStar);

    /// The five ability values of the general (the "rank" numbers over abilityMax); a missing or
    /// unreadable number is 0.
    [[nodiscard]] static const std::array<float, 5>& AbilityValues(const Text& name);
    /// The country sprite, or "" for an unknown country (the sprite then stays as it was).
    [[nodiscard]] static const char* CountrySprite(int32_t county);

private:
    static void ResetStatics() { abilityCache().clear(); }
    static std::unordered_map<std::string, std::array<float, 5>>& abilityCache();
    inline static StaticReset statics{&SummonRoster::ResetStatics};
};
} // namespace zev
