#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "devserver/gamedata/develop_state.h"
#include "devserver/gamedata/inventory_stock.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zev
{
struct ZevKillDetail;
struct ZevPackageItemInfo;
struct ZevWuJiang;
} // namespace zev

namespace zev::devserver
{
class LevelupStatuses;
class WeaponModels;

/// The rules of the growth pages' requests: equipment pieces, book techniques, awakening, skills and the
/// talent, as this server keeps them. Statuses stay within the sets the client reads.
namespace GrowthRules
{
constexpr int32_t Pieces = 3;         // weapon, cloth, accessory
constexpr int32_t MaxEquipLevel = 80; // a piece's cap; the general's level caps it first
constexpr int32_t EquipSilver = 100;  // silver per level a piece has, for the next one
constexpr int32_t MaxEquipBreak = 13;
constexpr int32_t BreakLevelStep = 5;                    // a piece at break b needs level 5 b to break up again
constexpr const char* BreakMaterial = "item_cailiao_1";  // break b takes b + 1 of it
constexpr const char* BreakMaterial2 = "item_cailiao_2"; // and b of this one
// "LevelupEquip", "AutoLevelupEquip", "LevelUpAllEquip": the client's failures are 0, 6, 7 and 8.
constexpr int32_t EquipLevelled = 1;
constexpr int32_t EquipSilverShort = 6;
constexpr int32_t EquipAtGeneralLevel = 7;
constexpr int32_t EquipAtTop = 8;
// "AutoLevelupAllEquip": 0 is the only success.
constexpr int32_t AllLevelled = 0;
constexpr int32_t AllNothingRaised = 3;
// "EquipBreakup", "BreakUpAllEquip": 0 and 3 (the general's own break level rose) are successes.
constexpr int32_t BrokeUp = 0;
constexpr int32_t BreakMaterialsShort = 1;
constexpr int32_t BreakAtTop = 2;
constexpr int32_t BreakGeneralRose = 3;
constexpr int32_t BreakNeedsLevel = 4;

constexpr int32_t BookMaxLevel = 10;
constexpr int32_t BookBreakEvery = 5;     // levels 5 and 10 ... are break points
constexpr int32_t BookExp = 10;           // experience of one research
constexpr int32_t BookSilver = 100;       // silver per level, for one research
constexpr int32_t BookGold = 10;          // gold for one research
constexpr int32_t BookBreakMaterials = 3; // of BreakMaterial
constexpr const char* BookResearchMaterial = "item_cailiao_1";
constexpr double BookStep = 0.01; // the bonus per level, a fraction
inline constexpr const char* BookTypes[] = {"szbf", "bsessj", "tpys", "sllt", "qns", "mdxs", "yj"};

constexpr int32_t AwakeStar = 7; // awakening starts at this star
constexpr int32_t AwakeSlots = 8;
constexpr int32_t AwakeMaxLevel = 5;
constexpr int32_t AwakeSouls = 10;      // souls per awakening level, for the next one
constexpr int32_t ActivateSilver = 500; // silver per awakening level, to activate one slot
constexpr int32_t SkillSilver = 100;    // silver per level a skill has, for the next one
constexpr int32_t SkillBreakStep = 10;  // a skill at break b caps at level 10 (b + 1)
constexpr int32_t SkillMaxBreak = 5;
constexpr int32_t SkillPoints = 20; // the refilled count
constexpr int32_t ResetSkillGold = 50;
constexpr int32_t TalentMaxLevel = 5;
constexpr int32_t TalentSilver = 1000;    // silver per talent level, for the next one
constexpr const char* LockKey = "locked"; // a general's lock: 1 locked
constexpr int32_t MaxKillLevel = 15;         // the kill ranks, 1 to 15; a new general has none
constexpr int32_t KillNeedPerLevel = 20;     // rank r needs 20 r kill points, counted since the start
constexpr const char* KillLevelKey = "kill.level";
constexpr const char* KillPointsKey = "kill.num";
} // namespace GrowthRules

/// Kill rank `level` (1 to MaxKillLevel) with its need and the bonuses it gives in all.
[[nodiscard]] Ref<ZevKillDetail> KillStep(int32_t level);

/// The growth key of an equipment piece's value ("level", "break"): "equip<piece>.<what>".
[[nodiscard]] std::string PieceKey(int32_t piece, const char* what);

/// One general of the logged-in player with what the growth requests change of it: its pieces, techniques,
/// awakening, skills and talent (per general), the skill points (per player) and the stock.
class Growth final
{
public:
    PlayerScope player; // with his stock
    GeneralRecord* general = nullptr;

    /// The player alone (no general), loaded with his stock (LoadStockPlayer), for his own values.
    [[nodiscard]] static Result<Growth> Of(PlayerScope player, RequestContext& context);
    /// Turns to the player's general of that name, as Load would give him, with the player as he was loaded:
    /// one load of the player serves the growth of all his generals in turn.
    [[nodiscard]] Result<void> Select(Database& database, std::string_view generalName);
    /// Writes the player, the general's growth and the skill points.
    [[nodiscard]] Result<void> Save(RequestContext& context);

    [[nodiscard]] int64_t Get(const std::string& key, int64_t fallback = 0) const;
    void Set(const std::string& key, int64_t value);
    [[nodiscard]] int32_t PieceLevel(int32_t piece) const;
    [[nodiscard]] int32_t PieceBreak(int32_t piece) const;
    /// The lowest break level of the three pieces.
    [[nodiscard]] int32_t GeneralBreak() const;
    [[nodiscard]] int32_t SkillPointsLeft() const;

    /// The stack held of the item (count 0 when none); stored again on Save when changed.
    [[nodiscard]] Result<Ref<ZevPackageItemInfo>> Item(RequestContext& context, const std::string& itemId);

    /// The general's full record as the client folds it.
    [[nodiscard]] Ref<ZevWuJiang> Detail() const;

private:
    std::map<std::string, int64_t> values;       // the general's
    std::map<std::string, int64_t> playerValues; // the player's
    std::map<std::string, Ref<ZevPackageItemInfo>> items;
    const WeaponModels* weaponModels = nullptr; // the server's, from the request
};

/// Loads the caller with his stock and his own growth values and lets `act(Growth&)` answer a Result of the request's reply;
/// the act stores what it changes (Growth::Save).
template <class Act> ResultValueOf<std::invoke_result_t<Act&, Growth&>> ActOnGrowth(RequestContext& context, Act act)
{
    return ActOnPlayer(
        context, PlayerSave::ByAct,
        [&](PlayerScope& player) -> std::invoke_result_t<Act&, Growth&>
        {
            auto growth = Growth::Of(std::move(player), context);
            if (!growth)
                return growth.error();
            return act(*growth);
        },
        &LoadStockPlayer);
}

/// Folds the stored growth into the main data: the skill points into the player record, each listed general's
/// lock into his summary and his pieces, techniques, awakening, skills and talent into his detail, and each
/// destiny's level.
[[nodiscard]] Result<void> AddGrowthMainData(RequestContext& context, ZevMainPBRespExt& ext);

/// ActOnGrowth for the caller's general of that name; a general he does not own is refused with code 923.
template <class Act>
ResultValueOf<std::invoke_result_t<Act&, Growth&>> ActOnGrowth(RequestContext& context, std::string_view generalName,
                                                               Act act)
{
    using Reply = ResultValueOf<std::invoke_result_t<Act&, Growth&>>;
    return ActOnGrowth(context,
                       [&](Growth& growth) -> Result<Reply>
                       {
                           if (auto selected = growth.Select(context.database, generalName); !selected)
                               return Reply(ServerFailure(context.name, selected.error()));
                           return act(growth);
                       });
}

/// The queued status for the next growth request, when a test queued one.
[[nodiscard]] std::optional<int32_t> TakeQueued(const std::shared_ptr<LevelupStatuses>& statuses);
} // namespace zev::devserver
