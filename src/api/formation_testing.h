#pragma once

// Test-only: a formation reply written as one line, so that a test compares it whole.

#include "api/formation_records.h"
#include "protocol/messages/generals.h"

#include <string>

namespace zev::testing
{
/// "a b(dead) | x y": the listed generals in order, the fallen marked, then the formation's names.
template <class Entry> std::string FormationNames(const FormationResp<Entry>& resp)
{
    std::string s;
    for (const auto& e : resp.wuJiangs)
        s += (s.empty() ? "" : " ") + e->wuJiang->name.str() + (e->isDead ? "(dead)" : "");
    s += " |";
    for (const Text& name : resp.formationWuJiangs)
        s += " " + name.str();
    return s;
}
} // namespace zev::testing
