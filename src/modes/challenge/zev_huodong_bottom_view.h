#pragma once

#include "engine/component.h"

#include <cstdint>
#include <functional>

namespace zev
{
class GameObject;

/// The challenge modes' kinds, as the tab bar marks them.
enum class ZevEHuoDongType : int32_t
{
    HengSao = 0,
    AlwaysAttack = 1,
    QunXiong = 2,
    MoWang = 3,
    HuBao = 4,
    TongTian = 5,
    XianRen = 6,
    GuoGuan = 7,
    liezhuan = 8,
    BaZhenTu = 9,
};

/// The challenge modes' tab bar ("huodongbottom", group "huodongbottomview") under a mode window. Here only
/// its loading: the bar is built under the parent when its template ships, and the opening continues either
/// way, so a mode window's show never waits on a bar that is not there.
class ZevHuoDongBottomView final : public Behaviour
{
public:
    static constexpr const char* Template = "huodongbottom";
    static constexpr const char* Group = "huodongbottomview";

    ZevEHuoDongType type = ZevEHuoDongType::HengSao;

    static void ZevShow(GameObject* parent, ZevEHuoDongType type, std::function<void()> onFinished);
};
} // namespace zev
