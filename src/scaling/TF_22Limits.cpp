// Window 2.2's warning under the fit: a point whose walks draw more numbers than the generator
// gives before it repeats, or whose random walks may be discarded for reaching too far, has
// values that cannot be trusted.

#include "scaling/TF_22.h"
#include "scalingcore/GeneratorLimits.h"
#include "uikit/ExtraTexts.h"
#include "uikit/WalkWindow.h"

namespace vyk::scaling {

namespace {

constexpr QColor kWarningColour{170, 0, 0};

}  // namespace

void TF_22::DressGeneratorWarning(const QFont& font) {
    Label_GeneratorWarning->setFont(font);
    Label_GeneratorWarning->setWordWrap(true);
    Label_GeneratorWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = Label_GeneratorWarning->palette();
    palette.setColor(QPalette::WindowText, kWarningColour);
    Label_GeneratorWarning->setPalette(palette);
    Label_GeneratorWarning->hide();
}

void TF_22::ShowGeneratorWarning() {
    // The longest walks the inputs allow, and the points made so far.
    const int32_t width = scalingcore::CheckStepWidth(Edit_Schrittweite->text().toStdString()).width;
    const scalingcore::GeneratorLimits inputs =
        PointLimits(Session.Model(), Session.Dimension(), width, n_averages, n_schritte_max);
    const scalingcore::GeneratorLimits& made = Session.PointsLimits();
    // Two lines hold one warning: the period, which makes every value unreliable, goes first.
    const char* key = inputs.beyondPeriod || made.beyondPeriod ? "GeneratorPeriodWarning"
                      : inputs.farWalks || made.farWalks       ? "GeneratorFarWalksWarning"
                                                               : nullptr;
    uikit::SetLabelText(Label_GeneratorWarning, key ? uikit::ExtraText(key) : QString());
    Label_GeneratorWarning->setVisible(key != nullptr);
}

}  // namespace vyk::scaling
