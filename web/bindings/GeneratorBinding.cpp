/*
 * Lets the page's script set and read the state of the generator that the runs share.
 */
#include <emscripten/bind.h>

#include "Generator.h"

namespace vyk::web {

core::RandomGenerator& TheGenerator() {
    // Built on the first call, so even code running during static initialisation gets a
    // constructed generator.
    static core::RandomGenerator generator;
    return generator;
}

namespace {

void SeedGenerator(uint32_t seed) {
    TheGenerator().SetState(seed);
}

uint32_t GeneratorState() {
    return TheGenerator().State();
}

}  // namespace

EMSCRIPTEN_BINDINGS(generator) {
    emscripten::function("seedGenerator", &SeedGenerator);
    emscripten::function("generatorState", &GeneratorState);
}

}  // namespace vyk::web
