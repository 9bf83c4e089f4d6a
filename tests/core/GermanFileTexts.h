#pragma once

#include "scalingcore/TempFile.h"

namespace vyk::test {

// The heading texts of the German language file.
inline scalingcore::FileTexts GermanFileTexts() {
    return scalingcore::FileTexts{"Dimension:", "Schritte", "rms-Verschiebung"};
}

}  // namespace vyk::test
