#include "protocol/messages/ranking.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevRankPlayerDetailResp::Info()
{
    using M = ZevRankPlayerDetailResp;
    static const FieldOf<M> fields[] = {
        {1, &M::wuJiangs},
        {2, &M::armyName},
        {3, &M::wiseskillDatas},
    };
    static const MessageInfo info = Describe<M>("ZevRankPlayerDetailResp", fields);
    return info;
}

namespace
{
const MessageRegistrar registrar{&ZevRankPlayerDetailResp::Info};
} // namespace
} // namespace zev
