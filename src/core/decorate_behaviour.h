#pragma once

#include "core/cached_behaviour.h"
#include "core/util/utils.h"

namespace zev
{
/// Base of the model decorators and of the battle's state runner. Derived classes extend
/// Awake and OnDestroy and call the base from theirs.
class DecorateBehaviour : public CachedBehaviour
{
public:
    /// Adds a new T to obj, first activating obj's whole tree when obj is not active in the
    /// hierarchy. It always adds: callers that must hold one check for an existing T first.
    template <class T> static T& Decorate(GameObject& obj)
    {
        if (!obj.activeInHierarchy())
            LocalUtils::Utils::SetActiveHierarchy(Handle<GameObject>(obj), true);
        return obj.AddComponent<T>();
    }
};
} // namespace zev
