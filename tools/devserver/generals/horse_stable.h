#pragma once

// The development server's stable: the player's horses with their riders, break levels and aptitudes beside the
// stock's horse rows, his fodder, and the records the horse replies carry.

#include "core/ref.h"
#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zev
{
struct ZevFodder;
struct ZevHorseBase;
struct ZevHorseDetailPB;
struct ZevHorseTalentCustom;
struct ZevHorseTalentInfo;
struct ZevWuJiang;
} // namespace zev

namespace zev::devserver
{
struct RequestContext;

namespace stable
{
inline constexpr int32_t MaxLevel = 60;
inline constexpr int32_t ConciseMoney = 20;
inline constexpr const char* Stone = "item_horseconcise";
inline constexpr const char* Scroll = "item_horsescroll";
inline constexpr int32_t AwakenAfterRolls = 3;
inline constexpr int32_t TalentSlots = 4;

/// One talent slot of a horse: the talent's id and level.
struct TalentSlot
{
    int32_t id = 0, level = 0;
};
using TalentSet = std::array<TalentSlot, TalentSlots>;

/// One horse of the player: the stock's row and the stable's.
struct Horse
{
    int32_t id = 0;
    std::string name;
    int32_t star = 1, level = 1, exp = 0;
    bool awake = false;
    std::string owner;
    int32_t breakLevel = 0;
    int32_t apt[4]{};
    bool pending = false;
    int32_t pendingApt[4]{};
    int32_t rolls = 0;
    TalentSet talents{}; ///< a horse the stable has not seen starts with four level-3 talents

    [[nodiscard]] int32_t Max(int i) const
    {
        constexpr int32_t perStar[] = {600, 500, 500, 300};
        return perStar[i] * star;
    }
    [[nodiscard]] int32_t NextExp() const { return level * 50; }
    [[nodiscard]] bool WaitsForBreak() const { return level % 10 == 0 && breakLevel < level / 10 && level < MaxLevel; }
};

/// The player of the request with his stock and state.
struct Context
{
    PlayerScope player;
};

/// The player with his stock and state; a stable it has not seen gets two horses of one kind and fodder.
[[nodiscard]] Result<Context> LoadStable(RequestContext& context);
/// The player's horses by id, oldest first.
[[nodiscard]] Result<std::vector<Horse>> Horses(Database& db, const Context& c);
[[nodiscard]] Result<void> Put(Database& db, const Context& c, const Horse& h);
[[nodiscard]] Result<void> Remove(Database& db, const Horse& h);
/// Writes the horse's four talent slots.
[[nodiscard]] Result<void> PutTalents(Database& db, const Horse& h);
[[nodiscard]] Ref<ZevHorseTalentInfo> TalentOf(int32_t pos, const TalentSlot& s);
/// The talents the custom-talent box gives its horse: one shown when the box is used, kept when it is taken.
[[nodiscard]] TalentSet CustomBoxTalents();
/// The box's horse (`TalentHorse`) as its replies show it, with those talents.
[[nodiscard]] Ref<ZevHorseTalentCustom> CustomBoxHorse();
[[nodiscard]] Ref<ZevHorseBase> BaseOf(const Horse& h);
/// The horse as the page shows it, with its stored talents; with `pending`, the unsaved refine result's
/// aptitudes.
[[nodiscard]] Ref<ZevHorseDetailPB> DetailOf(const Horse& h, bool pending = false);
[[nodiscard]] Horse* Find(std::vector<Horse>& horses, int32_t id);
[[nodiscard]] Horse* RiddenBy(std::vector<Horse>& horses, const std::string& general);
/// The general's record with the horse he rides (an empty horse when none); null for a general he lacks.
[[nodiscard]] Ref<ZevWuJiang> GeneralOf(Context& c, std::vector<Horse>& horses, const std::string& name);
[[nodiscard]] Result<std::vector<Ref<ZevFodder>>> Fodders(Database& db, const Context& c);
/// {"horse": GENERAL}: the player's general rides the stable's first horse no general rides (the stable is seeded on
/// first sight); refused for a general he lacks or a stable whose horses are all ridden. The text says which.
[[nodiscard]] Result<std::string> RideSampleHorse(RequestContext& context, const std::string& general);
/// Puts on each general's detail in the main data the horse he rides; a stable never opened has no riders.
[[nodiscard]] Result<void> AddRiddenHorses(RequestContext& context, ZevMainPBRespExt& ext);
/// Feeds one fodder of that star: levels up to the next break level or the maximum. False when nothing could be
/// eaten.
bool Eat(Horse& h, int32_t fodderStar, bool& levelled);
} // namespace stable
} // namespace zev::devserver
