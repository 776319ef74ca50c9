#pragma once

// A path of this build's source or build tree, for tests' and benchmarks' data. The trees' roots
// are kept in one generated object instead of compile definitions, so that no other object depends
// on where the tree was cloned (and a fresh clone finds them in the compiler cache). The text lives
// as long as the program. Global names: this header is included before every source of a target,
// where a namespace of ours would shadow `testing::` for the code inside `zev`.
const char* ZevSourceTreePath(const char* relative);
const char* ZevBuildTreePath(const char* relative);
