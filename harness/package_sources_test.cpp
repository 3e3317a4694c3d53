/*
 * Checks that the source text found for solver pick_walk is not empty.
 */
#include "harness/package_sources.hpp"

#include <gtest/gtest.h>

TEST(PackageSources, Placeholder) {
  EXPECT_FALSE(harness::solver_source("pick_walk").text.empty());
}
