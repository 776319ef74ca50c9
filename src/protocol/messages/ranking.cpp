#include "protocol/messages/ranking.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& ZevRankPlayerDetailResp::Info()
{
    using M = ZevRankPlayerDetailResp;
    static const MessageInfo info = Describe<M>("ZevRankPlayerDetailResp", {
        Field(1, &M::wuJiangs),
        Field(2, &M::armyName),
        Field(3, &M::wiseskillDatas),
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{&ZevRankPlayerDetailResp::Info};
} // namespace
} // namespace zev
