/*
 * Sets the start window's bird loader to a lambda that moves its group string into
 * SummonStage::LoadBird.
 */
#include "generals/recruit/recruit_install.h"

#include "boot/start/start_window_hooks.h"
#include "generals/recruit/summon_stage.h"

#include <utility>

namespace zev
{
void InstallRecruitHooks()
{
    StartWindowHooks::loadBird = [](std::string group) { return SummonStage::LoadBird(std::move(group)); };
}
} // namespace zev
