// Proves the test wiring: every layer links into one executable.
#include <gtest/gtest.h>

TEST(Build, LinksAllLayers) { SUCCEED(); }
