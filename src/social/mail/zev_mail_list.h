/*
 * Ties the generic list base to mail records and their row component, and supplies the template
 * name.
 */
#pragma once

#include "core/ref.h"
#include "social/mail/zev_mail_row_prop.h"
#include "ui/lists/list_of.h"

namespace zev
{
struct ZevPlayerMailDetail;

class ZevMailList final : public ListOf<Ref<ZevPlayerMailDetail>, ZevMailRowProp>
{
public:
    [[nodiscard]] Text TemplateName() const override { return Text("ui_win_mail_content"); }
};
} // namespace zev
