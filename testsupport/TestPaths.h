#pragma once

// Paths a test program reaches at run time. Its build defines them in a source of their own
// (ZV_TEST_DATA_DIR and the like name these), so the compiled tests hold no path of the tree
// and a clone in another folder takes them from the compiler cache.
extern const char zvTestDataDir[];
extern const char zvTestOutputDir[];
extern const char zvSourceDir[];
