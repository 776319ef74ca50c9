#pragma once

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/lists/list_of.h"

namespace zev::modekit
{
/// The object's component of type T, added the first time; none when the object is gone.
template <class T> Handle<T> Ensure(const Handle<GameObject>& object)
{
    GameObject* host = object.Get();
    return host ? Handle<T>(CellOf<T>(*host)) : Handle<T>();
}
} // namespace zev::modekit
