#pragma once

#include "core/ref.h"
#include "protocol/message_fwd.h"

#include <string_view>

namespace zev
{
/// The "copy every member" form of a CopyFrom, from the field table: values and texts assigned, nested records
/// and lists shared with the source (the object itself). Client-only members are left as they are.
void CopyTableMembers(const MessageInfo& info, void* receiver, const void* source);

/// A message's CopyFrom in that form; a missing source is logged (with `className`) and changes nothing.
bool CopyPresentSource(const MessageInfo& info, void* receiver, const void* source, std::string_view className);

template <class T> void CopyEveryMember(T& receiver, const Ref<T>& source)
{
    CopyPresentSource(T::Info(), &receiver, source.get(), T::Info().name);
}
} // namespace zev
