#include "city/services/services_hooks.h"

#include "core/hook_registry.h"
#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

#include <string>
#include <tuple>

namespace zev
{
auto ServicesHooks::Members()
{
    return ZEV_HOOKS(updateNickName, bindMsgVipInfo);
}

void ServicesHooks::Clear()
{
    detail::PutHooks<ServicesHooks>(nullptr);
}

bool ServicesHooks::RegisterWithEngine()
{
    return ResetWithEngine<ServicesHooks>("ServicesHooks");
}

void UpdateChatNickName(const Text& nickName)
{
    ServicesHooks::updateNickName(nickName);
}

void BindMsgVIPInfo(int32_t vipLevel, Handle<ui::Sprite> sprite, Handle<ui::Label> label)
{
    if (ServicesHooks::bindMsgVipInfo)
    {
        ServicesHooks::bindMsgVipInfo(vipLevel, std::move(sprite), std::move(label));
        return;
    }
    const bool show = vipLevel >= 1;
    if (ui::Sprite* badge = sprite.Get())
        badge->gameObject().SetActive(show);
    if (ui::Label* text = label.Get())
    {
        text->gameObject().SetActive(show);
        if (show)
            text->SetText("VIP" + std::to_string(vipLevel));
    }
}

const bool ServicesHooks::resetWithEngine = RegisterWithEngine();
} // namespace zev
