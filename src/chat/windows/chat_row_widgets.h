#pragma once

// What the chat rows share: widgets taken by position, row components added on demand, localized and framed
// channel words.

#include "engine/base/handle.h"
#include "engine/game_object.h"

#include <cstddef>
#include <string>
#include <vector>

namespace zev::chat_rows
{

template <class T> T& Ensure(GameObject& object)
{
    if (T* existing = object.GetComponent<T>())
        return *existing;
    return object.AddComponent<T>();
}

/// The localized text of key.
std::string L(const char* key);
/// A channel name framed as "【name】".
std::string Framed(const std::string& name);
} // namespace zev::chat_rows
