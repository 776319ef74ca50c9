/*
 * Each helper resolves its handle once and, when the widget or controller is absent, does nothing
 * or answers with a default, so rows can call them without testing first.
 */
#include "social/sworn/sworn_row_widgets.h"

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "protocol/messages/generals.h"
#include "ui/ui_controller.h"

#include <string>

namespace zev::sworn_row_widgets
{
void ShowLevel(const Handle<ui::Label>& label, const WuJiangBase& general)
{
    if (ui::Label* l = label.Get())
    {
        // A hidden label keeps its old text; the next bind that shows it writes the level again.
        l->gameObject().SetActive(general.isWuJiang);
        if (general.isWuJiang)
            l->SetText(std::to_string(general.level));
    }
}

int32_t DepthOf(const Handle<ui::Label>& label)
{
    const ui::Label* l = label.Get();
    return l ? l->depth : 0;
}

int32_t DepthOffset()
{
    const UIController* controller = UIController::instance();
    return controller ? controller->CalcDepthOffset() : 3;
}

void ShowPanel(const Handle<ui::Panel>& panel, bool shown, int32_t depth)
{
    if (ui::Panel* p = panel.Get())
    {
        // Zero is a real depth and is applied; only a negative value keeps the panel's present
        // depth.
        if (depth >= 0)
            p->depth = depth;
        p->gameObject().SetActive(shown);
    }
}

void SpriteShown(const Handle<ui::Sprite>& sprite, bool shown)
{
    if (ui::Sprite* s = sprite.Get())
        s->gameObject().SetActive(shown);
}
} // namespace zev::sworn_row_widgets
