#pragma once

// What the mailbox and the mail detail pieces share. Internal to src/social/mail.

#include "engine/base/handle.h"
#include "engine/game_object.h"

#include <cstddef>
#include <vector>

namespace zev
{
struct ZevPlayerMailDetail;

namespace mail_common
{
using Mail = ZevPlayerMailDetail;

template <class C, class T> Handle<T> At(const GameObject& object, std::vector<Handle<T>> C::*field, size_t i)
{
    const C* container = object.GetComponent<C>();
    return container && i < (container->*field).size() ? (container->*field)[i] : Handle<T>();
}
} // namespace mail_common
} // namespace zev
