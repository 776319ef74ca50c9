#pragma once

#include <filesystem>

namespace zev::devserver
{
class HandlerTable;

/// The idle mode, kept per account and zone: "enterGuanQia" answers the zone's ranking by stage and the
/// player's run with the line-up asked for (silver, stage, boss, each general's level, attack, life and
/// prices); "updateWuJiangLevel" buys 1, 10 or 100 levels with the run's silver and refuses when it is short;
/// "guanQiaDebugData" answers the run unchanged; "enterFight" answers the world boss level of `levelFolder`;
/// "fightEnd" pays silver for the damage and a kill raises the stage.
void RegisterIdleHandlers(HandlerTable& table, std::filesystem::path levelFolder);
} // namespace zev::devserver
