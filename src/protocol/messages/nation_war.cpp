#include "protocol/messages/nation_war.h"

#include "protocol/message_info.h"

namespace zev
{
const MessageInfo& CountryWarTask::Info()
{
    using M = CountryWarTask;
    static const FieldOf<M> fields[] = {
        {1, &M::isActiveUrl},
        {2, &M::isDailyTaskHit},
        {3, &M::countryTaskStatus},
    };
    static const MessageInfo info = Describe<M>("CountryWarTask", fields);
    return info;
}

namespace
{
const MessageRegistrar registrar{&CountryWarTask::Info};
} // namespace
} // namespace zev
