#pragma once

// Shared by the strategist window's files: widgets taken by container index or child path.

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "engine/transform.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zev::wiseparts
{

inline GameObject* ChildObject(GameObject& root, std::string_view path)
{
    Transform* child = root.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

template <class T> Handle<T> Child(GameObject& root, std::string_view path)
{
    GameObject* child = ChildObject(root, path);
    T* component = child ? child->GetComponent<T>() : nullptr;
    return component ? Handle<T>(*component) : Handle<T>();
}

/// Opens "ui_win_dropguide" from the current window, before the 3D layer, with the item, the needed
/// count and, when given, the action the guide runs after a sweep started from it.
void OpenDropGuide(const Text& itemId, int32_t count, std::function<void()> onUpdate);
} // namespace zev::wiseparts
