#pragma once

// The payload record lives beside the script views, below the feature libraries.
#include "ui/lua_pb_info.h"
