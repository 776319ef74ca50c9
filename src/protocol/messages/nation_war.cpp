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

namespace
{
const MessageRegistrar nationWarRegistrar{&CountryWarTask::Info};
} // namespace
} // namespace zev
