#pragma once

// What the mailbox and the mail detail pieces share. Internal to src/social/mail.

#include "engine/base/handle.h"
#include "engine/game_object.h"
#include "ui/template_containers.h"

#include <cstddef>
#include <vector>

namespace zev
{
struct ZevPlayerMailDetail;

namespace mail_common
{
using Mail = ZevPlayerMailDetail;

} // namespace mail_common
} // namespace zev
