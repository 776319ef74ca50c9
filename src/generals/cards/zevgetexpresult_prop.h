#pragma once

#include "core/text.h"
#include "engine/base/handle.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "ui/lists/zev_list_base.h"
#include "ui/widgets_fwd.h"

#include <cstdint>
#include <string>

namespace zev
{
/// The floating experience label of the research screens: the amount and its critical multiple, floated
/// up 350 units over 0.6 s of real time, then hidden; bound again, it restarts from height 0.
class ZevgetexpresultProp final : public Behaviour
{
public:
    Handle<ui::Label> Addexp;
    Handle<ui::Label> baoji;

    void Awake() override;
    /// Shows and floats the amount, or (stop) stops and hides the label.
    void ZevBindValue(int32_t exp, int32_t multiple, bool stop);
    static Routine ObjFloat(Handle<ZevgetexpresultProp> self);
    static Routine Close(Handle<ZevgetexpresultProp> self);

private:
    void TakeLabels();
};

/// Types the text into the label one character every 0.1 s of real time.
Routine ShowTitle(Handle<ui::Label> lab, std::string str);
} // namespace zev
