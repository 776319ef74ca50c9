#pragma once

// For operations whose caller reads the caches as they stood before the reply: the caller hears the reply first,
// then the reply is folded, only while the facade lives. Main thread only.

#include "api/answer.h"
#include "api/fold_steps.h"

#include <functional>
#include <utility>

namespace zev
{
template <class RespT, class Fold>
std::function<void(const Ref<RespT>&)> AnswerThenFold(ZevHttpWrapper& facade,
                                                      std::function<void(const Ref<RespT>&)> onFinished, Fold fold)
{
    return [onFinished = std::move(onFinished),
            folded = FoldWhileAlive<RespT>(facade, std::move(fold))](const Ref<RespT>& reply)
    {
        api::Answer(onFinished, reply);
        folded(reply);
    };
}
} // namespace zev
