#include "protocol/messages/nation_war.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& CountryWarTask::Info()
{
    using M = CountryWarTask;
    static const MessageInfo info = Describe<M>("CountryWarTask", {
        Field(1, &M::isActiveUrl),
        Field(2, &M::isDailyTaskHit),
        Field(3, &M::countryTaskStatus),
    });
    return info;
}

namespace
{
const MessageRegistrar registrar{&CountryWarTask::Info};
} // namespace
} // namespace zev
