#pragma once

#include "core/RandomGenerator.h"

// The one generator of a page's worker, as the desktop program has one for all its windows: the
// runs draw from it in turn, so a seed given once makes every later run repeatable.
namespace vyk::web {

core::RandomGenerator& TheGenerator();

}  // namespace vyk::web
