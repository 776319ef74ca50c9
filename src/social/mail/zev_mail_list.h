#pragma once

#include "core/ref.h"
#include "ui/lists/zev_list_base.h"

namespace zev
{
struct ZevPlayerMailDetail;

class ZevMailList final : public ZevListBase<Ref<ZevPlayerMailDetail>>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_mail_content"); }
    Component& EnsureItem(GameObject& row) override;
};
} // namespace zev
