/*
 * Turns the player's generals, the system rules and table "actor" into the summon window's list,
 * order, tabs, texts and ability values. ZevGetAllWuJiang builds the list, ZevSortList orders it
 * in place, Group splits it by country and CountryHint looks into those groups. Sorting, hints,
 * titles and the button's look share one test, Summonable. A missing table or key reads as empty
 * text, which becomes 0 where a number is wanted. The only state kept between calls is the ability
 * cache.
 */
#include "generals/recruit/summon_roster.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "core/util/zev_sort.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "gamedata/tables/res_table_container.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/sys_info.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace zev
{
namespace
{
Text RosterCell(const char* table, const Text& key, const char* column)
{
    const Ref<IResTable> t = ResTableContainer::GetTable(Text(table));
    return t && t->HasKey(key) ? t->Get(key, Text(column)) : Text("");
}

// std::from_chars leaves the value at 0 when the cell does not start with a number, so "" and "x"
// give 0; it stops at the first character that does not fit, so "12a" gives 12.
int32_t IntCell(const char* table, const Text& key, const char* column)
{
    const std::string s = RosterCell(table, key, column).str();
    int32_t value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

bool RosterContains(const List<Text>& names, const Text& name)
{
    for (const auto& n : names)
        if (n == name)
            return true;
    return false;
}
} // namespace

List<Ref<WuJiangBase>> SummonRoster::ZevGetAllWuJiang(const List<Ref<WuJiangBase>>& owned, const ZevSysInfo* rules,
                                                      const ZevWuJiangCache* cache)
{
    // A new list, so the caller's owned list is neither extended nor reordered.
    List<Ref<WuJiangBase>> list = List<Ref<WuJiangBase>>::New();
    for (const auto& general : owned)
        if (general)
            list.Add(general);
    const Ref<IResTable> startAni = ResTableContainer::GetTable(Text("startAni"));
    if (!startAni || !rules)
        return list;
    for (const Text& name : startAni->GetCol(Text("actorName")))
    {
        if (!RosterContains(rules->showWuJiangs, name))
            continue;
        // Searches the list built so far, not just the owned generals, so a name that occurs twice
        // in "startAni" is also added once.
        const bool listed = std::any_of(list->begin(), list->end(),
                                        [&name](const Ref<WuJiangBase>& g) { return g && g->name == name; });
        if (listed)
            continue;
        auto general = MakeRef<WuJiangBase>();
        general->name = name;
        general->isWuJiang = false;
        const Ref<WuJiangBase> cached = cache ? cache->ZevFindWuJiangInfo(name) : nullptr;
        // Only the soul count comes from the cached record; need, star and country are read from
        // the table even when a record exists.
        general->soulCount = cached ? cached->soulCount : 0;
        general->soulRescruit = IntCell("actor", name, "soulRescruit");
        general->star = IntCell("actor", name, "initialstar");
        general->county = IntCell("actor", name, "country");
        list.Add(general);
    }
    return list;
}

bool SummonRoster::Summonable(const WuJiangBase& general)
{
    // Looks at souls alone, so callers check ownership themselves. A need of 0 is met without any
    // souls.
    return general.soulCount >= general.soulRescruit;
}

void SummonRoster::ZevSortList(List<Ref<WuJiangBase>>& list)
{
    if (list.IsNull())
        return;
    using G = Ref<WuJiangBase>;
    // A negative result puts x first: unowned against owned is 0 - 1 = -1.
    auto byOwned = [](const G& x, const G& y) { return int(x->isWuJiang) - int(y->isWuJiang); };
    auto bySummonableThenQuality = [](const G& x, const G& y)
    {
        // Mixed pairs are already decided by byOwned, so this step settles pairs of unowned
        // generals; owned ones go straight to quality, whatever souls they hold.
        if (!x->isWuJiang || !y->isWuJiang)
            if (const int r = int(Summonable(*y)) - int(Summonable(*x)); r != 0)
                return r;
        return IntCell("actor", y->name, "quality") - IntCell("actor", x->name, "quality");
    };
    auto byStar = [](const G& x, const G& y) { return y->star - x->star; };
    // The comparators dereference both sides, so null entries must be gone before the sort.
    list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    std::sort(list->begin(), list->end(), ZevSort<G>::By(byOwned, bySummonableThenQuality, byStar));
}

std::unordered_map<int32_t, List<Ref<WuJiangBase>>> SummonRoster::Group(const List<Ref<WuJiangBase>>& list)
{
    std::unordered_map<int32_t, List<Ref<WuJiangBase>>> groups;
    for (const auto& general : list)
    {
        if (!general)
            continue;
        // operator[] creates an empty handle for a country met for the first time; it needs a real
        // list before Add.
        auto& group = groups[general->county];
        if (group.IsNull())
            group = List<Ref<WuJiangBase>>::New();
        group.Add(general);
    }
    return groups;
}

bool SummonRoster::CountryHint(const std::unordered_map<int32_t, List<Ref<WuJiangBase>>>& groups, int32_t country)
{
    const auto it = groups.find(country);
    if (it == groups.end())
        return false;
    for (const auto& general : it->second)
        if (general && !general->isWuJiang && Summonable(*general))
            return true;
    return false;
}

std::string SummonRoster::TitleText(const WuJiangBase& general)
{
    const Text title = RosterCell("actor", general.name, "title");
    if (general.isWuJiang || Summonable(general))
    {
        // Being awake overrides the break level. Otherwise the level picks the key, so level 2
        // reads "breakcolorwhite_2".
        const std::string key = general.isAwake ? std::string("breakcolorAwake_0")
                                                : "breakcolorwhite_" + std::to_string(general.breakLevel);
        return Format(kit::Loc(key), {title});
    }
    return Format("[ffffff]{0}[-]", {title});
}

std::string SummonRoster::CellProgress(const WuJiangBase& general)
{
    // Ownership is not checked here: an owned general with 7 of 30 souls would read 7/30 as well.
    if (general.soulCount < general.soulRescruit)
        return Format("[FEFCDD]{0}/{1}[-]", {general.soulCount, general.soulRescruit});
    return kit::Loc("canSummonWuJiang");
}

SummonRoster::Progress SummonRoster::SoulProgress(const WuJiangBase& general, int32_t maxWuJiangStar)
{
    Progress p;
    // A need of 0 or less counts as full, which also avoids a division by zero.
    auto ratio = [](int32_t have, int32_t need) { return need > 0 ? static_cast<float>(have) / need : 1.0f; };
    if (general.isWuJiang)
    {
        // At the top star no next step exists, so the text stays empty and the bar is full. Below
        // it the bar runs toward the next star: 3 of 12 souls gives 0.25.
        if (general.star == maxWuJiangStar)
            p.slider = 1;
        else
        {
            p.text = std::to_string(general.soulCount) + "/" + std::to_string(general.nextStarupSoul);
            p.slider = ratio(general.soulCount, general.nextStarupSoul);
        }
        p.button = kit::Loc("summon_haswujiang");
        return p;
    }
    p.text = std::to_string(general.soulCount) + "/" + std::to_string(general.soulRescruit);
    p.slider = ratio(general.soulCount, general.soulRescruit);
    p.button = kit::Loc("summon");
    // The look and the click are separate: with too few souls the button looks disabled but still
    // takes clicks.
    p.enabledLook = Summonable(general);
    p.clickable = true;
    return p;
}

std::unordered_map<std::string, std::array<float, 5>>& SummonRoster::abilityCache()
{
    // A local static is built on first use, so the reset function can call this regardless of the
    // order in which statics are initialized.
    static std::unordered_map<std::string, std::array<float, 5>> cache;
    return cache;
}

// The returned reference survives later insertions, as std::unordered_map never moves its
// elements, but not the clearing of the cache.
const std::array<float, 5>& SummonRoster::AbilityValues(const Text& name)
{
    auto& cache = abilityCache();
    if (const auto it = cache.find(name.str()); it != cache.end())
        return it->second;
    // Armed before an entry is stored, so the reset is in place by the time there is something to
    // clear.
    statics.Arm();
    std::array<float, 5> values{};
    std::stringstream rank(RosterCell("actor", name, "rank").str());
    std::string piece;
    // Pieces beyond the fifth are ignored, and a short cell leaves the rest at 0: "80,60" gives
    // 0.8, 0.6, 0, 0, 0.
    for (size_t i = 0; i < values.size() && std::getline(rank, piece, ','); ++i)
    {
        float v = 0;
        const char* begin = piece.data();
        // std::from_chars does not skip leading blanks, so " 60" would otherwise count as
        // unreadable.
        while (begin < piece.data() + piece.size() && *begin == ' ')
            ++begin;
        const auto [end, ec] = std::from_chars(begin, piece.data() + piece.size(), v);
        values[i] = ec == std::errc() ? v / abilityMax : 0;
    }
    return cache.emplace(name.str(), values).first->second;
}

const char* SummonRoster::CountrySprite(int32_t county)
{
    static constexpr const char* sprites[] = {"ui_com_wei1", "ui_com_shu1", "ui_com_wu1", "ui_com_qun1"};
    // The bound must match the length of `sprites`.
    return county >= 0 && county < 4 ? sprites[county] : "";
}
} // namespace zev
