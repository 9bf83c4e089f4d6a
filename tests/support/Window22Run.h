#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "scaling/TF_22.h"

namespace vyk::test {

// Starts a run of window 2.2 and stops it once the data set has grown by `points` points, doing
// `atPoint` after each of them (with the number of points made so far). A reset or a load in
// between counts no point.
inline void RunWindow22Points(int points, const std::function<void(int)>& atPoint = {}) {
    QTimer watch;
    int made = 0;
    int32_t last = F_22->Session.Data().PointCount;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int32_t now = F_22->Session.Data().PointCount;
        const bool grown = now > last;
        last = now;
        if (!grown || F_22->Stopped)
            return;
        ++made;
        if (atPoint)
            atPoint(made);
        if (made == points && !F_22->Stopped)
            F_22->Btn_Go->click();
    });
    watch.start(0);
    F_22->Btn_Go->click();
}

}  // namespace vyk::test
