#pragma once
#include "devserver/server/dev_server.h"
