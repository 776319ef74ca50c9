#pragma once

#include "api/zev_http_wrapper.h"
#include "city/kit/window_kit.h"
#include "core/ref.h"
#include "engine/base/weak.h"

#include <functional>
#include <utility>

namespace zev
{
/// A recruit window's opening request, sent by `send(facade, onReply)`: a reply is kept in the window's `myResp`
/// and shown while the window lives, and the window's step finishes either way, also without a facade to ask.
template <class Reply, class W, class Send>
void KeepOpeningReply(W& window, std::function<void()> onFinished, Send send)
{
    ZevHttpWrapper* facade = kit::Facade();
    if (!facade)
    {
        if (onFinished)
            onFinished();
        return;
    }
    send(*facade, WhileAliveOr(
                      window,
                      [&window, onFinished](const Ref<Reply>& state)
                      {
                          if (state)
                          {
                              window.myResp = state;
                              window.ZevLoadValue();
                          }
                          if (onFinished)
                              onFinished();
                      },
                      [onFinished](auto&&...)
                      {
                          if (onFinished)
                              onFinished();
                      }));
}
} // namespace zev
