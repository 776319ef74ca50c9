#include "engine/base/log.h"

#include <cstdio>

int main()
{
    std::printf("zev: nothing to run yet\n");
    return 0;
}
