#pragma once

#include "protocol/message_fwd.h"

namespace zev
{
/// A fight grade of a general: its kind and share.
struct GradeInfo final : MessageBase
{
    int32_t type = 0;
    float percent = 0;

    static const MessageInfo& Info();
    void CopyFrom(const Ref<GradeInfo>& sou);
};

/// One general of another player as a ranking detail or a profile shows it.
struct ZevPlayerWuJiangInfo final : MessageBase
{
    Text wuJiangName;
    int32_t weaponHandType = 0;
    Text weaponModelName;
    Text weaponAssistName;
    int32_t star = 0;
    int32_t level = 0;
    int32_t breakLevel = 0;
    int32_t fight = 0;
    float height = 0;
    bool isAwake = false;
    List<Ref<GradeInfo>> fightGrades; // absent until a read fills it

    static const MessageInfo& Info();
};

/// The summary of one general. Only the members that the messages read so far are described;
/// the rest of the record is skipped on reading until the generals' messages complete it.
struct WuJiangBase final : MessageBase
{
    Text name;
    int32_t star = 0;
    int32_t level = 0;
    bool isWuJiang = false; // owned as a general, not only as soul fragments

    static const MessageInfo& Info();
};
} // namespace zev
