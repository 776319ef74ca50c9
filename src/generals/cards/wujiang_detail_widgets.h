#pragma once

#include <array>
#include <string_view>

namespace zev::WuJiangDetailWidgets
{
// The positions of the detail window's widgets in the window's typed lists: the contract between the
// window and its template. Grade labels follow the labels below (nine of them); the breakdown labels are
// the label list of the breakdown panel, in WuJiangDetailLabels' member order.

inline constexpr std::array<std::string_view, 19> Labels = {
    "wuJiangNameLabel",
    "qualityLv",
    "wujiangTitle",
    "detail_level",
    "detail_exp",
    "detail_fight",
    "detail_life",
    "detail_hurt",
    "detail_normalDefense",
    "detail_magicDefense",
    "detail_hitRate",
    "detail_dodge",
    "detail_crit",
    "detail_defCrit",
    "pos",
    "hurtDespL",
    "starUpL",
    "fightAdd",
    "percent",
};
inline constexpr int GradeLabels = 9;

inline constexpr std::array<std::string_view, 7> Sprites = {
    "qualityIcon", "lockSprite", "detail_country", "detail_talent", "detail_pos", "degreeOfFavorability_Sprite",
    "Sworn",
};

inline constexpr std::array<std::string_view, 2> Sliders = {"detail_expSlider", "Favorability_Slider"};

inline constexpr std::array<std::string_view, 1> Textures = {"background"};

inline constexpr std::array<std::string_view, 6> Effects = {"uiFx", "leftFX", "rightFX", "killFx", "anifx", "fx"};

/// Objects: panels, buttons, red dots and locks, list hosts, then the seven stars and seven star backs.
inline constexpr std::array<std::string_view, 48> Objects = {
    "detailObj",
    "jingyanWindow",
    "btnWindow",
    "wujiangAttributeDetail",
    "starUpWindows",
    "KillPanel",
    "killTblObj",
    "fightAddPanel",
    "killPanel",
    "Favorability_panel",
    "Sworn_Panel",
    "swornResult",
    "success",
    "killTitleObj",
    "BrgTexture",
    "wuJiangList",
    "yaoshuiList",
    "fingerMove",
    "pageTable",
    "levelupBtn",
    "starupBtn",
    "breakupBtn",
    "skillBtn",
    "fightSoulBtn",
    "horseBtn",
    "bookBtn",
    "exclusiveForgeBtn",
    "magicWeaponBtn",
    "startUpbtn",
    "killBtn",
    "yuanfenBtn",
    "Favorability_Btn",
    "Sworn_Btn",
    "descendantBtn",
    "wuJiangLevelupHint",
    "weaponBreakupHint",
    "skillLevelupHint",
    "fightSoulHint",
    "horseHit",
    "bookHit",
    "ExclusiveForgeHit",
    "levelupHit",
    "startupHit",
    "killHit",
    "destinyHit",
    "magicWeaponHit",
    "starUpLockObj",
    "killLockObj",
};
inline constexpr int Stars = 7;

/// Objects after the stars: the battle-spirit success show.
inline constexpr std::array<std::string_view, 3> ShowObjects = {"killAnimPanel", "killSuccess", "killSuccessFx"};

/// Objects after the success show: the holder of the growth pages, the destiny list.
inline constexpr std::array<std::string_view, 2> PageObjects = {"windows", "destinyList"};
} // namespace zev::WuJiangDetailWidgets
