/*
 * Fills a speech bubble, fits its background to the text and scales it up at the start. ZevDoShow
 * sets the content, then ZevDoUpdateOthers grows the bubble and records the scale by which later
 * frames know that growth is over.
 */
#include "battle/view/hud/zev_say_dialoghud_text.h"

#include "engine/game_object.h"
#include "engine/transform.h"
#include "engine/type_registry.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/template_containers.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zev
{
float ZevSayDialoghudText::ScaleAt(float time)
{
    const float s = std::clamp(2 * time, 0.02f, 1.0f);
    // IsGrown compares with exactly 1, so near values must land on it: 0.496 s gives 0.992 and
    // becomes 1.
    return std::fabs(s - 1) < 0.01f ? 1.0f : s;
}

void ZevSayDialoghudText::Awake()
{
    TakeWidgets();
}

void ZevSayDialoghudText::TakeWidgets()
{
    if (taken)
        return;
    taken = true;
    if (const auto* sprites = GetComponent<UISpriteContainer>(); sprites && !sprites->sprites.empty())
        background = sprites->sprites[0];
    if (const auto* labels = GetComponent<UILabelContainer>())
    {
        if (labels->labels.size() > 0)
            wuJiangName = labels->labels[0];
        if (labels->labels.size() > 1)
            text = labels->labels[1];
    }
}

void ZevSayDialoghudText::ZevDoShow(const Pars& pars)
{
    TakeWidgets();
    if (ui::Label* name = wuJiangName.Get())
        name->SetText("");
    ui::Label* said = text.Get();
    if (said)
        said->SetText(pars.Count() > 1 ? pars[1].AsString() : std::string());
    // The height is read after SetText, so the background fits the new text.
    if (ui::Sprite* back = background.Get(); back && said)
        back->SetHeight(said->height() + 30);
}

void ZevSayDialoghudText::ZevDoUpdateOthers(float time, float)
{
    // A frame's step can end just short of the growth's end and the next just past it: that one finishes it.
    if (time <= GrowTime || !IsGrown())
    {
        // Time is capped at GrowTime, so a frame at 0.52 s that follows an unfinished one sets
        // exactly 1.
        scale = ScaleAt(std::min(time, GrowTime));
        transform().SetLocalScale({scale, scale, scale});
    }
}

ZEV_REGISTER_TYPE(ZevSayDialoghudText);
} // namespace zev
