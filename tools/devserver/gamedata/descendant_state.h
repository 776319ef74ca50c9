#pragma once

// The descendants of a player as table player_descendants keeps them, the player's slots and training counts
// (player_descendant_counts), his generals' bought apprentice slots (general_mentors), and the records the
// descendant replies carry. Times are milliseconds of the descendants' clock.

#include "core/ref.h"
#include "devserver/server/devserver_fwd.h"
#include "engine/base/result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
struct Descendant;
struct InitDescendant;
struct MarriageGeneraldata;
struct Mentor;
struct TrainBookInfo;
struct WuJiangBase;
struct ZevSysInfo;
struct ZevWuJiang;
} // namespace zev

namespace zev::devserver
{
struct PlayerScope;

namespace descendant_rules
{
inline constexpr int64_t GrowMs = 10 * 60 * 1000; // a named newborn grows up in this time unless the server says
inline constexpr int32_t TrainMax = 100;          // training progress that finishes the training (stage 3)
inline constexpr int32_t TrainStep = 25;          // progress per training
inline constexpr int32_t BaseChildPos = 2;
inline constexpr int32_t BaseApprentices = 1;
inline constexpr int32_t MaxTrainCount = 5;
inline constexpr int64_t TrainRecoverMs = 2 * 60 * 60 * 1000;
inline constexpr int64_t OfferMs[] = {2 * 3600 * 1000, 6 * 3600 * 1000, 12 * 3600 * 1000, 24 * 3600 * 1000};
inline constexpr int32_t SearchFloat = 1;
inline constexpr int32_t MaxQuality = 3;
inline constexpr const char* TrainMaterial = "item_zhujian";

/// The purchase kinds of the rule record's `buyCountLimit` rows.
enum BuyType : int32_t
{
    ChildPos = 0,
    ApprenticePos = 1,
    ChildTrain = 2,
};

/// The rule record's purchase rows of the three kinds.
void AddBuyRows(ZevSysInfo& rules);
/// The server's own rule record's rows (what AddBuyRows adds).
[[nodiscard]] const ZevSysInfo& Rules();

/// One purchase at step `bought` of a kind: status 0 and its gold, or the refusal (1 all used, 2 VIP too low,
/// 3 level too low, 4 too little gold).
struct Purchase
{
    int32_t status = 0;
    int32_t gold = 0;
};
[[nodiscard]] Purchase PriceOf(int32_t type, int32_t bought, int32_t vipLevel, int32_t level, int32_t gold);

/// The books offered, with their prices.
[[nodiscard]] Ref<TrainBookInfo> Books();
/// What a training with the book adds to each aptitude.
[[nodiscard]] int32_t BookGain(const std::string& bookId);
/// The marriage prices the "initChildInfo" reply carries.
[[nodiscard]] Ref<MarriageGeneraldata> MarriageData();
/// The gold of a marriage of that type with a partner of that quality (0 without a price).
[[nodiscard]] int32_t MarriageGold(int32_t marriageType, int32_t quality);
/// The gold of an offer of a child of that quality for that duration.
[[nodiscard]] int32_t OfferGold(int32_t quality, int32_t timeType, bool hideId);
} // namespace descendant_rules

/// One descendant's row.
struct ChildRow
{
    std::string id;
    int32_t sex = 0;
    std::string name;
    std::string master;
    std::string mother; // the general of the relation it was born of; empty for one of no relation
    bool leftMaster = false;
    int32_t stage = 0;
    int64_t growEndsMs = 0; // 0: not named yet
    int64_t growTotalMs = 0;
    int32_t progress = 0;
    int32_t quality = 0;
    int32_t leader = 0;
    int32_t force = 0;
    int32_t iq = 0;
    int32_t political = 0;
    bool offered = false;
    std::vector<int32_t> offerQualities;
    int32_t offerTimeType = 0;
    int64_t offerEndsMs = 0;
    bool offerHidesId = false;
    int64_t partnerAccount = 0; // with partnerId: the spouse's row
    std::string partnerZone;
    std::string partnerId;

    /// Stage 0 past its growing time is grown up (stage 1); an offer past its time is withdrawn.
    void Advance(int64_t nowMs);
    [[nodiscard]] int32_t QualityValue() const { return leader + force + iq + political; }
};

/// A player's rows, oldest first, each advanced to now.
[[nodiscard]] Result<std::vector<ChildRow>> LoadChildren(Database& db, int64_t accountId, const std::string& zone,
                                                         int64_t nowMs);
[[nodiscard]] Result<std::optional<ChildRow>> LoadChild(Database& db, int64_t accountId, const std::string& zone,
                                                        const std::string& id, int64_t nowMs);
[[nodiscard]] Result<void> SaveChild(Database& db, int64_t accountId, const std::string& zone, const ChildRow& row);
/// A newborn of the player: a fresh id of his own, unnamed, its quality and aptitudes from its birth number.
[[nodiscard]] ChildRow Newborn(int64_t accountId, int32_t birthNumber);
/// The number of the account's next birth, counted over all its zones so that ids never repeat.
[[nodiscard]] Result<int32_t> NextBirthNumber(Database& db, int64_t accountId);

/// Where an offered child lives.
struct OfferedChild
{
    int64_t accountId = 0;
    std::string zone;
    ChildRow row;
};
/// The offered children of every other player (stage 3, offer running), whose quality is listed (any when
/// `qualities` is empty), by account and id.
[[nodiscard]] Result<std::vector<OfferedChild>> OfferedChildren(Database& db, int64_t exceptAccount,
                                                                const std::vector<int32_t>& qualities, int64_t nowMs);
/// The child of that id of any player, offered or not.
[[nodiscard]] Result<std::optional<OfferedChild>> AnyChild(Database& db, const std::string& id, int64_t nowMs);

/// The descendant record of a row, its spouse's record read from the spouse's row.
[[nodiscard]] Result<Ref<Descendant>> RecordOf(Database& db, const std::string& ownerName, const ChildRow& row,
                                               int64_t nowMs);

/// The player's slots and training counts.
struct ChildCounts
{
    int32_t posBought = 0;
    int32_t trainCount = descendant_rules::MaxTrainCount;
    int32_t trainBought = 0;
    int64_t recoverEndsMs = 0; // 0: full
    /// Past the recovery time the counts are full again and the day's purchases start over.
    void Advance(int64_t nowMs);
};
[[nodiscard]] Result<ChildCounts> LoadCounts(Database& db, const PlayerScope& p, int64_t nowMs);
[[nodiscard]] Result<void> SaveCounts(Database& db, const PlayerScope& p, const ChildCounts& counts);
[[nodiscard]] Ref<TrainBookInfo> TrainInfoOf(const ChildCounts& counts, int64_t nowMs);

/// Apprentice slots bought for the general.
[[nodiscard]] Result<int32_t> MentorBuys(Database& db, const PlayerScope& p, const std::string& general);
[[nodiscard]] Result<void> SaveMentorBuys(Database& db, const PlayerScope& p, const std::string& general, int32_t buys);
/// The general's master record: its slots, apprentices and bonus lines.
[[nodiscard]] Result<Ref<Mentor>> MentorOf(Database& db, const PlayerScope& p, const std::string& general,
                                           int64_t nowMs);
/// Puts the general's master record into the summary and the detail (either may be null).
[[nodiscard]] Result<void> FillMentor(Database& db, const PlayerScope& p, WuJiangBase* summary, ZevWuJiang* detail,
                                      int64_t nowMs);

/// The whole "initChildInfo" record of the player.
[[nodiscard]] Result<Ref<InitDescendant>> InitRecordOf(Database& db, PlayerScope& p, int64_t nowMs);

/// The main data's part: every general's master record, and the descendants opened for a player who has one or
/// whose level opens the sworn screens.
[[nodiscard]] Result<void> AddDescendantMainData(Database& db, int64_t accountId, const std::string& zone,
                                                 const PlayerState& state, ZevMainPBRespExt& ext, int64_t nowMs);
} // namespace zev::devserver
