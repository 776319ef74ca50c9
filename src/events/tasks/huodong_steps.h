#pragma once

#include "protocol/messages/sys_info.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
} // namespace zev

namespace zev::events
{
int32_t PlayerLevel();
const ZevSysInfo* Rules();
void BindShadow(UIManager& window, void (*close)(UIManager&));
void ChangeTo(const char* window, bool before3D, UIManager::Action onShown);
} // namespace zev::events
