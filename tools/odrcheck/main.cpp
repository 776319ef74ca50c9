#include "type_definitions.h"

#include <iostream>

// zev_odrcheck FOLDER...: fails (exit 1) when a type is defined under one qualified name in two files.
int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::cerr << "usage: zev_odrcheck FOLDER...\n";
        return 2;
    }
    std::vector<std::filesystem::path> roots(argv + 1, argv + argc);
    const int result = zev::odrcheck::RunCheck(roots, std::cout);
    if (result == 0)
        std::cout << "odrcheck: every type name is defined once\n";
    return result;
}
