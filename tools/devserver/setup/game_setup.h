#pragma once

#include "devserver/store/player_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The plain records of what the server's options set up for the game's features: the options carry them and
// the features read them, so that neither needs the other's headers.
namespace zev::devserver
{
/// One zone chat line as "syncMainChatInfo" hands it out.
struct ChatLineRecord
{
    std::string sender;
    std::string context;
    std::string time;          ///< fixed-width, so that the text sorts in time order
    std::string senderId = {}; ///< the sender's player id; empty for the seed's lines
};

/// What the main city asks of the world: the zone's chat lines.
struct MainCityWorld
{
    std::vector<ChatLineRecord> chatLines;
};

/// One target row of a carnival accumulation activity: claimable once its progress reaches the need.
struct CarnivalRow
{
    int32_t giftID = 0;
    int32_t havaCount = 0;
    int32_t needCount = 1;
    int32_t gold = 0; // paid once, when claimed
};

/// One offer of a carnival shop activity: the purchases (types 14 to 17) sell it for gold, the exchanges (types 11
/// and 13) trade it for gold; each once per player, paying its silver into the stored player.
struct CarnivalOffer
{
    int32_t giftID = 0;
    int32_t gold = 10;
    int32_t silver = 100;
};

/// One running activity of the carnival.
struct CarnivalActivity
{
    int32_t activityID = 0;
    int32_t activityType = 6;
    std::string title;
    int64_t endTime = 86400000; // milliseconds left
    std::vector<CarnivalRow> rows;
    std::vector<CarnivalOffer> offers; // types 11, 13 and 14 to 17
    std::string bulletin;              // type 22
};

/// What finishing one guide step earns: stacks, generals and gold.
struct GuideStepReward
{
    int32_t guide = 0;
    int32_t step = 0;
    std::vector<std::pair<std::string, int32_t>> items; // item id and count
    std::vector<std::string> generals;                  // a general already owned is not given twice
    int32_t gold = 0;
};

/// One player of last season's melee ranking; his rank is his place in the list.
struct MeleeLastSeasonPlayer
{
    std::string name;
    std::string zone;
    int32_t score = 0;
    int32_t grade = 0;
    int32_t winCount = 0;
    std::vector<GeneralRecord> generals; // his team; the first one's head shows
};
/// The caller's result of last season's melee match and that season's ranking.
struct MeleeLastSeason
{
    int32_t score = 0;
    int32_t rank = 0;
    float percent = 0;
    int32_t grade = 0;
    int32_t totalWinCount = 0;
    std::vector<MeleeLastSeasonPlayer> ranking;
};

/// The tomorrow gift: a gift that is no condition gift, claimable once its delay has run on the request's clock
/// from the player's first main data. Without a delay there is none.
struct TomorrowGiftOptions
{
    std::optional<int64_t> delayMs;
};

/// The new-role and online gifts: each a chain of gifts, the first due its wait after the player's first main data,
/// each later one its wait after the one before was taken, on the request's clock. The online wait runs whether
/// the player is online or not.
struct GiftChainOptions
{
    std::vector<int64_t> createRoleWaitsMs{10LL * 60 * 1000, 30LL * 60 * 1000, 60LL * 60 * 1000};
    std::vector<int64_t> onlineWaitsMs{5LL * 60 * 1000, 15LL * 60 * 1000, 30LL * 60 * 1000};
};

/// What "ActivityPveDetail" reports of the activity's time left unless a test names another.
inline constexpr int64_t DefaultActivityLeaveMs = int64_t{3} * 24 * 60 * 60 * 1000;
} // namespace zev::devserver
