#pragma once

#include <cstdint>

namespace zev
{
/// System event ids of the message bus; a trailing note gives the payload where there is one.
class SysMsgDef final
{
public:
    SysMsgDef() = delete;

    static constexpr int32_t Notify_Base = 0;
    static constexpr int32_t Notify_FontTextureChanged = 1;
    static constexpr int32_t Notify_SessionExpired = 2;
    static constexpr int32_t Notify_Battle_Recyle = 3; // no payload (the arena battle window passes a bool)
    static constexpr int32_t Notify_ResetStart = 4;
    static constexpr int32_t Notify_ItemDataChanged = 5;   // text list: class name, item name
    static constexpr int32_t Notify_SingleDataChanged = 6; // the key text
};

/// Game event ids of the message bus; 107, 120, 121, 127 and 128 are not used.
class MsgDef final
{
public:
    MsgDef() = delete;

    static constexpr int32_t Notify_Base = 100;
    static constexpr int32_t Notify_WuJiangItemClick = 101;
    static constexpr int32_t Notify_WuJiangDetailItemClick = 102;
    static constexpr int32_t Notify_Mail_Row_Click = 103;
    static constexpr int32_t Notify_SkillTypeClick = 104;
    static constexpr int32_t Notify_SkillItemClick = 105;
    static constexpr int32_t Notify_SkillTypeBtnClick = 106;
    static constexpr int32_t Notify_EquipTypeClick = 108;
    static constexpr int32_t Notify_EquipItemClick = 109;
    static constexpr int32_t Notify_EquipTypeBtnClick = 110;
    static constexpr int32_t Notify_BattleEnd = 111;     // the BattleEndInfo
    static constexpr int32_t Notify_SoldierDead = 112;   // the Soldier
    static constexpr int32_t Notify_SoldierVanish = 113; // the Soldier
    static constexpr int32_t Notify_SoldierCreate = 114; // the Soldier
    static constexpr int32_t Notify_DecreaseBlood = 115; // list: soldier, kind of hit, amount (int32)
    static constexpr int32_t Notify_LevelLoaded =
        116; // list: the player's soldiers, the start-battle callback, the level
    static constexpr int32_t Notify_PVPEnd = 117;
    static constexpr int32_t Notify_EquipUpgrade = 118;
    static constexpr int32_t Notify_SkillUpgrade = 119;
    static constexpr int32_t Notify_Player_LevelUp = 122;
    static constexpr int32_t Notify_NextWave = 123;
    static constexpr int32_t Notify_Boss = 124;
    static constexpr int32_t Notify_StartFightClick =
        125; // the chosen team: list of generals list, int32, strategist skill list
    static constexpr int32_t Notify_PrologueEnd = 126;
    static constexpr int32_t Notify_PVEStart = 129;          // the level's description
    static constexpr int32_t Notify_IfCanUseMainSkill = 130; // list: soldier, bool
    static constexpr int32_t Notify_ClickWujiang = 131;      // the Soldier
    static constexpr int32_t Notify_SlowTimeBegin = 132;
    static constexpr int32_t Notify_SlowTimeEnd = 133;
    static constexpr int32_t Notify_PlayerInfoChanged = 134;
    static constexpr int32_t Notify_MainSkillSounding = 135; // list: soldier, bool
    static constexpr int32_t Notify_ShowCombo = 136;         // bool
    static constexpr int32_t Notify_EndCombo = 137;          // int32 count
    static constexpr int32_t Notify_GradeUp = 138;           // int32 step
    static constexpr int32_t Notify_GradeClear = 139;
    static constexpr int32_t Notify_TeamFirstDead = 140; // the camp
    static constexpr int32_t Notify_WiseSkill = 141;     // list: skill name, bool
    static constexpr int32_t Notify_PrologueSkillReady = 142;
    static constexpr int32_t Notify_PrologueSkillReleased = 143;
    static constexpr int32_t Notify_ShowCheckUp = 144;
    static constexpr int32_t Notify_UpOver = 145;
    static constexpr int32_t Notify_ShowUnZip = 146;           // list: progress (float), bool
    static constexpr int32_t Notify_UpTips = 147;              // the UpTips record
    static constexpr int32_t Notify_ShowDown = 148;            // list: two int64 sizes
    static constexpr int32_t Notify_HostShowCountdown = 149;   // list: int32 seconds
    static constexpr int32_t Notify_CountryWarArmyToken = 150; // bool
    static constexpr int32_t Notify_CountryWarUpdateForSeconds = 151;
    static constexpr int32_t Notify_CountryWarUpdatePersonEvent = 152;
};

/// Account and legion event ids of the message bus.
class ZevWorkMsg final
{
public:
    ZevWorkMsg() = delete;

    static constexpr int32_t Notify_Base = 1000;
    static constexpr int32_t Notify_ResetZone = 1001;
    static constexpr int32_t Notify_RestartLegion = 1002;
};
} // namespace zev
