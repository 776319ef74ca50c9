#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"

#include <vector>

namespace zev
{
class GameObject;
} // namespace zev

namespace zev::events
{
template <class T> Handle<T> At(const std::vector<Handle<T>>& list, size_t i)
{
    return i < list.size() ? list[i] : Handle<T>();
}

template <class Prop> Prop* PropOn(const Handle<GameObject>& cell)
{
    GameObject* object = cell.Get();
    if (!object)
        return nullptr;
    Prop* prop = object->GetComponent<Prop>();
    return prop ? prop : &object->AddComponent<Prop>();
}
} // namespace zev::events
