#pragma once

namespace zev::devserver
{
class HandlerTable;

/// The recruitment requests. "DoLookFor" acts on the player's stored state: each draw costs gold (silver for a
/// silver draw) and brings the next general of the draw pool the player lacks, or a star for one he has; the
/// gold draws are counted. The hunts, the summons, the limited general, the tavern and the fostering answer a
/// fixed empty reply of their kind.
void RegisterRecruitHandlers(HandlerTable& table);

namespace DrawRules
{
constexpr int GoldPerDraw = 100;
constexpr int SilverPerDraw = 1000;
constexpr int DrawFight = 2000; // the base fight of a drawn general
inline constexpr const char* Pool[] = {"wj_machao", "wj_huangzhong", "wj_zhaoyun", "wj_guanyu", "wj_zhangfei"};
constexpr int Success = 1; // the reply's type
constexpr int NoMoney = 2;
} // namespace DrawRules
} // namespace zev::devserver
