#pragma once

// Test-only (header only, never in a library): the session constants that the transport's tests,
// the development server's tests and the end-to-end tests share, so both ends of a loopback test
// agree on them.
#include "core/crypto/session_keys.h"

namespace zev::testing
{
inline SessionConstants FixtureSessionConstants()
{
    SessionConstants c;
    c.keyPrefix = "T#k1";
    c.ivPrefix = "T#i1";
    c.certificateSalt = "salt#77";
    c.defaultKeyWord = "Zhaoyunx";
    c.passwordSalt = "p#s#1";
    return c;
}
} // namespace zev::testing
