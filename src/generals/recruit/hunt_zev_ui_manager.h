#pragma once

#include "core/ref.h"
#include "engine/base/handle.h"
#include "ui/ui_manager.h"

#include <cstdint>

namespace zev
{
class Component;
struct ZevPlayerInfo;
struct ZevSysInfo;

/// The hunt hub "ui_win_hunt": opens the horse hunt and the soul hunt once their unlock level and
/// campaign stage are reached, else toasts the unlock level.
class huntZevUIManager final : public UIManager
{
public:
    Handle<Component> fx;
    Ref<ZevPlayerInfo> info;
    Ref<ZevSysInfo> sysInfo;
    int32_t levelId = 0;

    void ZevInitOther() override;
    void ZevDoEnable() override;

    void OnHorseBtnZevClick(const Variant& sender);
    void OnSoulBtnZevClick(const Variant& sender);
    void OnCloseBtnZevClick(const Variant& sender);

private:
    void OpenHunt(int32_t unlockLevel, int32_t unlockStage, const char* windowName, const char* toastKey);
};
} // namespace zev
