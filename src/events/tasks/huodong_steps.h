/*
 * Declares the background-click binding and the window change that the activity windows share.
 */
#pragma once

#include "events/facade_reads.h"
#include "ui/ui_manager.h"

namespace zev::events
{
void BindShadow(UIManager& window, void (*close)(UIManager&));
void ChangeTo(const char* window, bool before3D, UIManager::Action onShown);
} // namespace zev::events
