#include "include_layers.h"

#include <iostream>

// zev_layercheck ROOT RULES: fails (exit 1) when a source under ROOT includes a higher layer.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: zev_layercheck ROOT RULES\n";
        return 2;
    }
    const int result = zev::layercheck::RunCheck(argv[1], argv[2], std::cout);
    if (result == 0)
        std::cout << "layercheck: every include runs downward\n";
    return result;
}
