#pragma once

// The program tests' reading of what a run printed to a temporary file (app, simulate, table boot).

#include <cstdio>
#include <string>

namespace zev::testing
{
/// Everything written to file, which is then closed.
inline std::string ReadAll(std::FILE* file)
{
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}
} // namespace zev::testing
