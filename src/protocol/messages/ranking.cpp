/*
 * Binds tags 1 to 3 of the ranked player reply to its two record lists and its guild name, and
 * hands that table's accessor to the message registrar.
 */
#include "protocol/messages/ranking.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevRankPlayerDetailResp::Info()
{
    using M = ZevRankPlayerDetailResp;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(wuJiangs)},
        {2, ZEV_MEMBER(armyName)},
        {3, ZEV_MEMBER(wiseskillDatas)},
    };
    static const MessageInfo info = Describe<M>("ZevRankPlayerDetailResp", fields);
    return info;
}

namespace ranking_records
{
const MessageRegistrar registrar{&ZevRankPlayerDetailResp::Info};
} // namespace ranking_records
} // namespace zev
