/*
 * Finds widgets on a root object by their index in its container components, and wraps small text,
 * warning and player look-ups. A root without the container gives an empty handle, so callers test
 * Get() before use. The text helpers accept such empty handles as well.
 */
#include "legion/legion_common.h"

#include "city/city_hooks.h"
#include "city/kit/window_kit.h"
#include "core/format.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "gamedata/tables/localization.h"
#include "protocol/alert_hooks.h"
#include "protocol/messages/player_info.h"
#include "ui/controls/ui_page_table.h"
#include "ui/popups/zev_alert_view.h"
#include "ui/template_containers.h"
#include "ui/ui_event.h"
#include "ui/widget_setters.h"

#include <utility>

namespace zev::legion
{
Handle<ui::Input> InputAt(const GameObject& root, std::size_t i)
{
    const auto* c = root.GetComponent<UIInputContainer>();
    return c ? At(c->inputs, i) : Handle<ui::Input>();
}

Handle<ui::Slider> SliderAt(const GameObject& root, std::size_t i)
{
    const auto* c = root.GetComponent<UISliderContainer>();
    return c ? At(c->sliders, i) : Handle<ui::Slider>();
}

Handle<OnClickWrapper> ClickAt(const GameObject& root, std::size_t i)
{
    const auto* c = root.GetComponent<OnClickContainer>();
    return c ? At(c->onClickWrappers, i) : Handle<OnClickWrapper>();
}

Handle<UIPageTable> PageTableAt(const GameObject& root, std::size_t i)
{
    const auto* c = root.GetComponent<UIPageTableContainer>();
    return c ? At(c->pageTables, i) : Handle<UIPageTable>();
}

void SetPlayerText(const Handle<ui::Label>& label, const std::string& text)
{
    if (ui::Label* l = label.Get())
    {
        // Markup is switched off before the text goes in and stays off, so a label reused for
        // coloured text must switch it on again.
        l->SetMarkup(false);
        l->SetText(text);
    }
}

std::string InputText(const Handle<ui::Input>& input)
{
    // A missing input reads as empty text, which length checks then treat as length 0.
    const ui::Input* i = input.Get();
    return i ? i->value() : std::string();
}

void Warning(const Text& content, std::function<void()> onSure)
{
    // Without an alert view the same warning goes through the hook, so callers need not know which
    // one is present.
    if (ZevAlertView* alert = ZevAlertView::instance())
        alert->ZevShowWarning(kit::Loc("tip"), content, kit::Loc("sure"), std::move(onSure));
    else
        AlertHooks::showWarning(kit::Loc("tip"), content, kit::Loc("sure"), std::move(onSure), false);
}

Text PlayerId()
{
    // Either the facade or its player record may still be missing; both cases give the empty id.
    const ZevHttpWrapper* facade = Facade();
    const Ref<ZevPlayerInfo> player = facade ? facade->ZevPlayerInfo() : nullptr;
    return player ? player->playerId : Text("");
}
} // namespace zev::legion
