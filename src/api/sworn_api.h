#pragma once

// Swearing brotherhood (or marriage) with a general through the facade. Main thread only.

#include "core/ref.h"
#include "core/text.h"

#include <functional>

namespace zev
{
class ZevHttpWrapper;
struct SwornResp;

/// "jieYi" for the general: the reply's detail is folded into the general cache and replaced in the reply by
/// the cached object before the reply is passed on. A reply without the general is logged and passed on as it
/// came.
void GoToSworn(ZevHttpWrapper& facade, const Text& wuJiangName, std::function<void(const Ref<SwornResp>&)> onFinished,
               std::function<void()> onError);
} // namespace zev
