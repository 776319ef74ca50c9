/*
 * Puts the player's record on the labels, experience bar and sprites of the main city screen. The
 * first fill writes values outright, while an update counts a rise up from the number the label
 * shows, so the label's own text serves as the old value. A change notice runs through
 * ZevUpdatePlayer, which takes the record from the facade. PowerAdd is a separate routine that
 * redraws the power label until the power reaches its maximum.
 */
#include "api/city/inventory_api.h"
#include "api/zev_http_wrapper.h"
#include "city/frame/zev_top_window_content.h"
#include "city/kit/window_kit.h"
#include "city/main/main_zev_ui_manager.h"
#include "core/fail.h"
#include "engine/base/weak.h"
#include "engine/game_object.h"
#include "engine/platform/screen.h"
#include "engine/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/player_info.h"
#include "protocol/messages/sys_info.h"
#include "resources/zev_atlas_helper.h"
#include "ui/scale_manager.h"

#include <cmath>
#include <string>

namespace zev
{
namespace
{
// Opens a coloured stretch of label text, which PowerText closes with "[-]".
constexpr const char* OverCapColor = "[58E3FF]";

using kit::Facade;

void WriteLabel(const Handle<ui::Label>& label, std::string text)
{
    if (ui::Label* l = label.Get())
        l->SetText(std::move(text));
}

// The number a label shows, its colour mark-up dropped; a label that holds no number yet counts as 0.
int64_t ShownMainPlayerPanel(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? ZevTopWindowContent::LabelNumber(l->text()) : 0;
}

// The level, the experience bar (full at the level cap), the name and the VIP badge: alike on the first fill
// and on every update.
void WritePlayerHeader(mainZevUIManager& panel, const Ref<ZevPlayerInfo>& player, const ZevHttpWrapper* facade)
{
    WriteLabel(panel.level, "Lv." + std::to_string(player->Level));
    // Without a facade or rules the cap is 0, so the bar below shows full for any level from 0 up.
    const int32_t cap = facade && facade->ZevSysInfo() ? facade->ZevSysInfo()->maxWuJiangLevel : 0;
    if (ui::Slider* bar = panel.exp.Get())
        bar->SetValue(player->Level < cap && player->NextExp > 0
                          ? static_cast<float>(player->Exp) / static_cast<float>(player->NextExp)
                          : (player->Level < cap ? 0.0f : 1.0f));
    WriteLabel(panel.nickName, player->nickName.IsNull() ? std::string() : player->nickName.str());
    panel.ZevBindVip(player);
}

std::string PowerText(int32_t power, int32_t cap)
{
    const std::string number = std::to_string(power);
    // Coloured only when strictly over: 120 of 100 gives "[58E3FF]120[-]", while 100 of 100 stays
    // plain.
    return power > cap ? OverCapColor + number + "[-]" : number;
}
} // namespace

void mainZevUIManager::ZevInitPlayerInfo(const Ref<ZevPlayerInfo>& player)
{
    if (!player)
        return;
    const ZevHttpWrapper* facade = Facade();
    WritePlayerHeader(*this, player, facade);
    WriteLabel(silver, std::to_string(player->silver));
    WriteLabel(gold, std::to_string(player->gold));
    // Reads the power from the facade's record, not from the player passed in, and writes nothing
    // if there is none.
    ZevsetPowerText();
    WriteLabel(maxPower, std::to_string(player->maxPower));
    if (ui::Sprite* picture = head.Get())
        ZevAtlasHelper::ZevBindDropSprite(
            picture, player->headTexture.IsNullOrEmpty() ? Text("ui_head_npc54") : player->headTexture, false);
    ZevBindUnlock(player);
    WriteLabel(fight, std::to_string(facade ? ZevTopFight(*facade) : 0));
}

void mainZevUIManager::ZevUpdatePlayerInfo(const Ref<ZevPlayerInfo>& player)
{
    if (!player)
        return;
    const ZevHttpWrapper* facade = Facade();
    WritePlayerHeader(*this, player, facade);
    CountOrWrite(silver, player->silver, nullptr, nullptr);
    // Gold is a 32-bit value on the label as in the record.
    CountOrWrite(gold, player->gold, nullptr, nullptr);
    if (power)
    {
        // Read before the count starts, because counting rewrites the label that holds the old
        // value.
        const int64_t old = ShownMainPlayerPanel(power);
        if (player->power > old)
        {
            // The colour follows the old number, so a count from 95 to 105 with a maximum of 100
            // starts plain. ZevsetPowerText is handed over as the finishing step to write the
            // final text, here with the colour.
            CountOrWrite(power, player->power, old > player->maxPower ? OverCapColor : nullptr,
                         Weak(*this, &mainZevUIManager::ZevsetPowerText));
        }
        else
            WriteLabel(power, std::to_string(player->power));
    }
    CountOrWrite(maxPower, player->maxPower, nullptr, nullptr);
    if (ui::Sprite* picture = head.Get())
        ZevAtlasHelper::ZevBindDropSprite(
            picture, player->headTexture.IsNullOrEmpty() ? Text("ui_head_npc54") : player->headTexture, false);
    ZevBindUnlock(player);
    WriteLabel(fight, std::to_string(facade ? ZevTopFight(*facade) : 0));
}

void mainZevUIManager::CountOrWrite(const Handle<ui::Label>& label, int64_t value, const char* color, Action onFinished)
{
    if (!label)
        return;
    // Only a rise is counted: 80 to 100 starts the routine, while 100 to 80 or an equal value is
    // written at once. On that direct path color and onFinished are not used, so a caller must not
    // depend on the callback being run.
    if (value > ShownMainPlayerPanel(label))
        StartRoutineAlongside(
            "AddCount", ZevTopWindowContent::AddCount(label, value, Text(color ? color : ""), std::move(onFinished)));
    else
        WriteLabel(label, std::to_string(value));
}

void mainZevUIManager::ZevUpdatePlayer()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    ZevUpdatePlayerInfo(facade->ZevPlayerInfo());
}

void mainZevUIManager::ZevPlayerInfoChanged(const Variant&)
{
    // The argument is ignored; the facade's current record is what gets shown.
    ZevUpdatePlayer();
}

void mainZevUIManager::ZevsetPowerText()
{
    const ZevHttpWrapper* facade = Facade();
    ZEV_FAIL_NULL(facade);
    if (!facade->ZevPlayerInfo())
        return;
    WriteLabel(power, PowerText(facade->ZevPlayerInfo()->power, facade->ZevPlayerInfo()->maxPower));
}

void mainZevUIManager::ZevBindVip(const Ref<ZevPlayerInfo>& player)
{
    if (player)
        WriteLabel(vipLevel, "V" + std::to_string(player->VipLevel));
}

void mainZevUIManager::ZevinitTopWindowBack()
{
    const ScaleManager* scaler = ScaleManager::instance();
    const float scale = scaler ? scaler->Scale() : 0.0f;
    // Covers a missing scale manager as well, and keeps the division below from a zero scale. The
    // backs then keep their width.
    if (scale <= 0)
        return;
    // A screen 1280 wide at scale 2 gives 640 / 6.2, about 103.2, rounded up to 104.
    const auto width = static_cast<int32_t>(std::ceil(static_cast<float>(Screen::width()) / scale / 6.2f));
    for (const Handle<ui::Sprite>& back : {powerBack, goldBack, silverBack})
        if (ui::Sprite* sprite = back.Get())
            sprite->SetWidth(width);
}

Routine mainZevUIManager::PowerAdd(Handle<mainZevUIManager> self)
{
    for (;;)
    {
        const ZevHttpWrapper* facade = Facade();
        const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
        // Ends for good once the power is full, so it has to be started again after power is
        // spent. Both facade and record are fetched anew in each pass.
        if (!self || !player || player->power >= player->maxPower)
            co_return;
        const int32_t wait = ZevTopWindowContent::SecondsComponent(facade->NextPowerTime());
        co_await WaitSeconds(static_cast<float>(wait));
        // The screen may have gone during the wait, so the handle is tested again before its label
        // is used.
        if (!self)
            co_return;
        // The facade is looked up again too, as the pointer taken before the wait may no longer
        // hold.
        if (const ZevHttpWrapper* now = Facade(); now && now->ZevPlayerInfo())
            WriteLabel(self->power, std::to_string(now->ZevPlayerInfo()->power));
        if (wait == 0)
            co_await NextFrame(); // a point due now: redraw once a frame, not in a busy loop
    }
}
} // namespace zev
