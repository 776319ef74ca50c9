#pragma once

// Test-only: the state tables of a job ("<job>_state"), one column per state.

#include "gamedata/tables/table_root_testing.h"

#include <cstring>
#include <string>
#include <vector>

namespace zev::testing
{
/// A job's 17 states in their table order.
inline const char* const kStates[17] = {"atk1",    "atk2",  "atk3",     "hit",     "hitLoop", "parry",
                                        "prepare", "stand", "dieFront", "dieBack", "up",      "win1",
                                        "win2",    "run",   "stun",     "bounce",  "atk4"};

/// The 17 states of a job: attacks atk1..atk4 play a1..a4 with the given effect, the rest "stand".
inline TableDef StateTable(const std::string& job, const std::string& atkFx)
{
    std::vector<std::string> header{"row"}, actions{"actionFullName"}, fx{"fxFullName"}, sounds{"soundFullName"};
    for (const char* st : kStates)
    {
        header.emplace_back(st);
        const bool atk = std::strncmp(st, "atk", 3) == 0;
        actions.emplace_back(atk ? std::string("a") + st[3] : std::string("stand"));
        fx.emplace_back(atk ? atkFx : "");
        sounds.emplace_back("");
    }
    return Rows(job + "_state", header, {actions, fx, sounds});
}
} // namespace zev::testing
