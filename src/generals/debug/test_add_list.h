#pragma once

#include "city/frame/base_zev_ui_manager.h"
#include "core/text.h"
#include "generals/cards/wu_jiang_name_list.h"
#include "generals/cards/zev_wu_jiang_name_item.h"
#include "ui/lists/zev_list_base.h"

#include <array>
#include <functional>
#include <vector>

namespace zev
{
/// One row of the "testAdd" table: its "ID", "URL" and "Title".
struct TestAddItem
{
    int32_t id = 0;
    Text str;
    Text title;
};

class TestAddList final : public ZevListBase<TestAddItem>
{
};
} // namespace zev
