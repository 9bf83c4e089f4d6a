#include <emscripten/bind.h>

#include "GuardedRun.h"

// What every run of the page answers; each run's binding names this as its base.
EMSCRIPTEN_BINDINGS(guarded_run) {
    using vyk::web::GuardedRun;
    emscripten::class_<GuardedRun>("GuardedRun")
        .function("step", &GuardedRun::Step)
        .function("stop", &GuardedRun::Stop)
        .function("done", &GuardedRun::Done)
        .function("end", &GuardedRun::End)
        .function("error", &GuardedRun::Error);
}
