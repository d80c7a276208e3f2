#pragma once

// Paths a test program reaches at run time (ZV_TEST_DATA_DIR and the like name these). Its
// build defines each in a generated source below one of the two roots, which only
// testsupport's generated source names, so no compiled test holds a path of the tree and a
// clone in another folder takes all but that one source from the compiler cache.
extern const char zvSourceRoot[];
extern const char zvBuildRoot[];

extern const char* const zvTestDataDir;
extern const char* const zvTestOutputDir;
extern const char* const zvSourceDir;
