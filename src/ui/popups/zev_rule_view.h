#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;
namespace ui
{
class Label;
class Panel;
class ScrollView;
} // namespace ui

/// Rule kinds; the decimal value is the row key of table "Rule".
enum class ZevERuleType : int32_t
{
    GCBZ = 1,
    MoWang = 2,
    HuBao = 3,
    HengSao = 4,
    QunXiong = 5,
    TongTian = 6,
    WangZhe = 7,
    RewardWuJiang = 8,
    XianRen = 9,
    Explore = 10,
    JTGX = 11,
    GGZJ = 12,
    LimitBoss = 13,
    CrossPvp = 14,
    BigMillionaire = 15,
    LegionWar = 16,
    bookTech = 17,
    exclusiveForge = 18,
    MellePvp = 19,
    wiseSkill = 20,
    LimitWuJiang = 21,
    pve = 22,
    Zlzy = 23,
    GoalTask = 24,
    Sonwman = 25,
    Tavern = 26,
    Sworn = 27,
    Marry = 28,
    ActivityPve = 29,
    BaZhenTu = 30,
    BaGuaYinYang = 31,
    CaoChuanJieJian = 32,
    DaYanSanJun = 33,
    HorseQulityDes = 35,
    WuJiangInherit = 36,
    TherionBoss = 37,
    Hunting = 38,
    LoveApartment = 39,
    SigleDog = 40,
    LegionHunting = 41,
    SeasonTicket = 42,
    WeaponDisplay = 43,
    Travel = 44,
    TravelHunting = 45,
    TravelSingleton = 46,
    MagicWeapon = 47,
    PostFlop = 48,
    ZhuGeBaGua = 49,
    CountryWar = 52,
    Descendant = 66,
    Master = 67,
};

/// A feature's rules in a scrollable window, from the template "ui_win_rule" (group "rule"),
/// created under a window's object and kept there by the caller. Parts from the template's
/// containers: labels 0 title, 1 content; object 0 (which gets the scroll view); click wrappers
/// 0 background, 1 close; panel 0. A kind without a row logs and shows empty texts. Main thread only.
class ZevRuleView final : public Behaviour
{
public:
    Handle<ui::Label> title;
    Handle<ui::Label> content;
    Handle<ui::ScrollView> scrollView;
    Handle<ui::Panel> panel;

    /// Re-shows viewObj as it was when given; otherwise builds the window under parent once
    /// its template is cached and hands it to onFinished.
    static void ShowRuleView(GameObject* parent, GameObject* viewObj, ZevERuleType ruleType,
                             std::function<void(GameObject*)> onFinished);

    void Awake() override;
    void OnDestroy() override;
    void Show(ZevERuleType ruleType);
    /// Hides the window; over the conquest map window, map dragging resumes.
    void Hide();
    void OnCloseBtnZevClick(Handle<GameObject> sender);
};

} // namespace zev
