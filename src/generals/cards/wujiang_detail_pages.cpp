/*
 * Holds the single set of page openers, built on the first call.
 */
#include "generals/cards/wujiang_detail_pages.h"

namespace zev
{
WuJiangDetailPages& DetailPages()
{
    static WuJiangDetailPages pages;
    return pages;
}
} // namespace zev
