// Empty: the target that holds the test binaries' precompiled header needs one file to compile.
