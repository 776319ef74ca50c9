#pragma once

#include "protocol/message_fwd.h"
#include "protocol/messages/generals.h"
#include "protocol/messages/wise_skills.h"

namespace zev
{
/// Reply of "RankPlayerDetail": the generals, guild and strategist skills of a ranked player.
struct ZevRankPlayerDetailResp final : MessageBase
{
    List<Ref<ZevPlayerWuJiangInfo>> wuJiangs = List<Ref<ZevPlayerWuJiangInfo>>::New();
    Text armyName;
    List<Ref<ZevWiseSkillData>> wiseskillDatas = List<Ref<ZevWiseSkillData>>::New();

    static const MessageInfo& Info();
};
} // namespace zev
