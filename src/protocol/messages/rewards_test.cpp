#include "protocol/messages/rewards.h"

#include "protocol/codec.h"
#include "protocol/messages/catalogue_testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace zev
{
namespace
{
using testing::ExpectedMessage;

// The members of every class as the catalogue lists them: tag, name, kind, list, optional,
// list left absent by the constructor, record made by the constructor.
const std::vector<ExpectedMessage> Catalogue = {
    {"ZevFightRewardResp", {{1, "allReceived", WireKind::Bool, false, false, false, false}, {2, "items", WireKind::Message, true, false, false, false}}},
    {"ZevFightRewardItem", {{1, "leaveCount", WireKind::Int32, false, false, false, false}, {2, "totalCount", WireKind::Int32, false, false, false, false}, {3, "needFight", WireKind::Int32, false, false, false, false}, {4, "received", WireKind::Bool, false, false, false, false}, {5, "rewardItemList", WireKind::Message, true, false, false, false}}},
    {"ZevGetFightRewardReq", {{1, "fight", WireKind::Int32, false, false, false, false}}},
    {"ZevGetFightRewardResp", {{1, "status", WireKind::Int32, false, false, false, false}, {2, "item", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}, {5, "infos", WireKind::Message, true, false, false, false}, {6, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"ZevRewardLevelGiftReq", {{1, "Level", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardLevelGiftResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "item", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}, {5, "infos", WireKind::Message, true, false, false, false}, {6, "allReceived", WireKind::Bool, false, false, false, false}}},
    {"ZevVIPLevelGiftResp", {{1, "items", WireKind::Message, true, false, false, false}}},
    {"ZevRewardVIPLevelGiftReq", {{1, "vipLevel", WireKind::Int32, false, false, false, false}}},
    {"ZevRewardVIPLevelGiftResp", {{1, "success", WireKind::Bool, false, false, false, false}, {2, "item", WireKind::Message, false, false, false, false}, {3, "playerInfo", WireKind::Message, false, false, false, false}, {4, "packageItems", WireKind::Message, true, false, false, false}, {5, "infos", WireKind::Message, true, false, false, false}}},
    {"ZevBuyCount", {{1, "vip", WireKind::Int32, false, false, false, false}, {2, "silverCount", WireKind::Int32, false, false, false, false}, {3, "pvpCount", WireKind::Int32, false, false, false, false}, {4, "pveCount", WireKind::Int32, false, false, false, false}, {5, "pveGuanQiaCount", WireKind::Int32, false, false, false, false}, {6, "liezhuanGuanQiaCount", WireKind::Int32, false, false, false, false}, {7, "alwaysAttackCount", WireKind::Int32, false, false, false, false}, {8, "freeFillSignCount", WireKind::Int32, false, false, false, false}, {9, "wangZheCount", WireKind::Int32, false, false, false, false}, {10, "bookTechCount", WireKind::Int32, false, false, false, false}, {11, "tavernTalkCount", WireKind::Int32, false, false, false, false}, {12, "chlidPosCount", WireKind::Int32, false, false, false, false}, {13, "bookTrainCount", WireKind::Int32, false, false, false, false}, {14, "apprenticeCount", WireKind::Int32, false, false, false, false}}},
    {"ZevLevelGiftItem", {{1, "level", WireKind::Int32, false, false, false, false}, {2, "received", WireKind::Bool, false, false, false, false}, {3, "rewardItems", WireKind::Message, true, false, false, false}}},
};

TEST(ProgressRewardMessagesTest, FieldTablesMatchTheCatalogue)
{
    testing::CheckFieldTables(Catalogue);
}

TEST(ProgressRewardMessagesTest, EveryClassRoundTripsThroughTheCodec)
{
    testing::CheckRoundTrips(Catalogue);
}

TEST(ProgressRewardMessagesTest, ProtobufReadsAndRewritesEveryClassIdentically)
{
    testing::CheckAgainstProtobuf(Catalogue);
}

} // namespace
} // namespace zev
