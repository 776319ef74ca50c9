/*
 * Describes CountryWarTask to the message layer: Info() builds its field table once, on the first
 * call, and a namespace-scope registrar is given that function during static initialisation.
 */
#include "protocol/messages/nation_war.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& CountryWarTask::Info()
{
    using M = CountryWarTask;
    static const FieldOf<M> fields[] = {
        {1, ZEV_MEMBER(isActiveUrl)},
        {2, ZEV_MEMBER(isDailyTaskHit)},
        {3, ZEV_MEMBER(countryTaskStatus)},
    };
    static const MessageInfo info = Describe<M>("CountryWarTask", fields);
    return info;
}

namespace nation_war_records
{
const MessageRegistrar registrar{&CountryWarTask::Info};
} // namespace nation_war_records
} // namespace zev
