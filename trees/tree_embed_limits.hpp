// The tree_embed family's limits, which trees/limits.hpp holds with those
// of the other family.
#pragma once

#include "trees/limits.hpp"
