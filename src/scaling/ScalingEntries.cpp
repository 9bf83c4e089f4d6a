/*
 * Moves the inputs between the entry fields, the members that hold their last accepted values, the
 * session and the settings. Typed text passes through TakeEntry, which changes a member only when
 * the text parses. Dimension and model live in the session, which decides whether a new choice may
 * stand and answers with an outcome; the displays then follow through the two hooks. At the start
 * of a run, TakeRunInputs settles the step width against the data set before it checks the field
 * and returns the inputs.
 */
#include "scaling/ScalingEntries.h"

#include <QPalette>
#include <QSignalBlocker>
#include <string>
#include <utility>

#include "core/Numbers.h"
#include "scaling/ScalingSettings.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/GeneratorLimits.h"
#include "scalingcore/WalkModel.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"
#include "uikit/WalkWindow.h"

namespace vyk::scaling {

namespace {

constexpr QColor kWarningColour{170, 0, 0};

}  // namespace

ScalingEntries::ScalingEntries(QWidget* window, scalingsession::ScalingSession& session,
                               const ScalingSettings& settings, const EntryControls& controls,
                               const bool& initialising, EntryHooks hooks)
    : window_(window),
      session_(session),
      settings_(settings),
      c_(controls),
      initialising_(initialising),
      hooks_(std::move(hooks)) {}

void ScalingEntries::Status_Read() {
    const ScalingSettings::Inputs inputs = settings_.Status_Read();
    session_.SetDimension(inputs.dimension);
    session_.SetModel(inputs.model);
    schrittweite = inputs.stepWidth;
    n_averages = inputs.walks;
    n_schritte_max = inputs.maxSteps;
    // Has to come after SetModel: without a stored fit start, the default is taken from the
    // session's model.
    ReadFitFromSetting();
}

void ScalingEntries::Status_Write() {
    settings_.Status_Write({session_.Dimension(), session_.Model(), schrittweite, n_averages, n_schritte_max},
                           session_.Range());
}

void ScalingEntries::ReadFitFromSetting() {
    const std::optional<int32_t> typed = settings_.ReadFitFrom();
    // An empty optional means that no typed value is stored. The flag keeps that difference, so
    // that a later model change replaces a default but leaves a typed value alone.
    fitFromTyped_ = typed.has_value();
    fitFrom_ = typed.value_or(scalingcore::DefaultFitFrom(session_.Model()));
    ShowFitFrom();
}

void ScalingEntries::ShowFitFrom() {
    // The range is replaced as a whole, so both step limits are handed back unchanged.
    session_.SetRange({session_.Range().minSteps, session_.Range().maxSteps, fitFrom_});
    // Set by the program, not typed: no change handler.
    const QSignalBlocker quiet(c_.fitFrom);
    c_.fitFrom->setText(QString::number(fitFrom_));
}

void ScalingEntries::FollowModelFitFrom() {
    // A typed value stays, and a default that already fits needs no new text in the field.
    if (fitFromTyped_ || fitFrom_ == scalingcore::DefaultFitFrom(session_.Model()))
        return;
    fitFrom_ = scalingcore::DefaultFitFrom(session_.Model());
    ShowFitFrom();
}

void ScalingEntries::Edit_FitFromChange() {
    uikit::GuardHandler(window_, [&] {
        // During initialisation or on text that does not parse, the old fit start, range and
        // setting all stay as they were.
        if (!TakeEntry(c_.fitFrom, fitFrom_))
            return;
        // The model's own default typed is no choice of the user's: it follows the model again.
        fitFromTyped_ = fitFrom_ != scalingcore::DefaultFitFrom(session_.Model());
        session_.SetRange({session_.Range().minSteps, session_.Range().maxSteps, fitFrom_});
        // A value equal to the default is passed on as an empty optional, the same form in which
        // ReadFitFrom reports that nothing was typed.
        settings_.WriteFitFrom(fitFromTyped_ ? std::optional<int32_t>(fitFrom_) : std::nullopt);
        hooks_.dataChanged();
    });
}

void ScalingEntries::Update_Components() {
    // Dimensions count from 1 and selector entries from 0, so dimension 3 selects index 2.
    c_.dimension->setCurrentIndex(session_.Dimension() - 1);
    c_.model->setCurrentIndex(static_cast<int>(session_.Model()));
    c_.walks->setText(QString::number(n_averages));
    c_.maxSteps->setText(QString::number(n_schritte_max));
    ShowGeneratorWarning();
}

void ScalingEntries::ApplyLanguage() {
    // A key's position is the index of the entry it names, and Update_Components selects entries
    // by the model's numeric value. Another order here would put the names on the wrong models.
    static constexpr const char* kModelKeys[] = {"ModelRandom", "ModelNonReversing", "ModelSelfAvoiding"};
    uikit::SetLabelText(c_.fitFromCaption, uikit::ExtraText("LabelFitFrom"));
    uikit::SetLabelText(c_.modelCaption, uikit::ExtraText("LabelModel"));
    for (size_t i = 0; i < std::size(kModelKeys); ++i)
        c_.model->setItemText(static_cast<int>(i), uikit::ExtraText(kModelKeys[i]));
}

// Returns true only when value was replaced; otherwise value keeps its last accepted number, and
// callers skip what depends on a new one.
bool ScalingEntries::TakeEntry(QLineEdit* edit, int32_t& value) {
    if (initialising_)
        return false;
    const core::WholeNumber number = core::ParseWholeNumber(edit->text().toStdString());
    if (!number.valid) {
        // failPosition counts from 1 and setSelection from 0: a failure at position 3 selects one
        // character from index 2.
        edit->setSelection(number.failPosition - 1, 1);
        return false;
    }
    value = number.value;
    return true;
}

void ScalingEntries::Edit_SchrittweiteChange() {
    // The result can be ignored, because the warning reads the width from the field itself.
    // Nothing is stored here; the width goes to the settings with the next Status_Write.
    TakeEntry(c_.stepWidth, schrittweite);
    ShowGeneratorWarning();
}

void ScalingEntries::Edit_n_averagesChange() {
    TakeStoredEntry(c_.walks, n_averages);
}

void ScalingEntries::Edit_n_schritte_maxChange() {
    TakeStoredEntry(c_.maxSteps, n_schritte_max);
}

void ScalingEntries::TakeStoredEntry(QLineEdit* edit, int32_t& value) {
    uikit::GuardHandler(window_, [&] {
        // value refers to the member itself, so Status_Write already picks up the new number.
        if (!TakeEntry(edit, value))
            return;
        // Written at once, and shown in its plain decimal form (007 becomes 7).
        Status_Write();
        Update_Components();
    });
}

void ScalingEntries::Dim_ComboxChange(int index) {
    uikit::GuardHandler(window_, [&] {
        // The session decides before TakeDataSetChoice is entered. The lambda reads the dimension
        // back from the session when it runs, so it stores what was accepted.
        TakeDataSetChoice(session_.ChangeDimension(index + 1),
                          [this] { settings_.WriteChosenDimension(session_.Dimension()); });
    });
}

void ScalingEntries::Model_ComboxChange(int index) {
    uikit::GuardHandler(window_, [&] {
        // The selector's entries must stand in the order of kWalkModels, since the index picks the
        // model directly.
        TakeDataSetChoice(session_.ChangeModel(scalingcore::kWalkModels[index]),
                          [this] { settings_.WriteModel(session_.Model()); });
    });
}

void ScalingEntries::TakeDataSetChoice(scalingsession::ScalingSession::Outcome outcome,
                                       const std::function<void()>& writeSetting) {
    ShowGeneratorWarning();
    switch (outcome) {
        case scalingsession::ScalingSession::Outcome::Kept:
            // The selectors show the dimension and model of the data that stay.
            c_.dimension->setCurrentIndex(session_.Dimension() - 1);
            c_.model->setCurrentIndex(static_cast<int>(session_.Model()));
            // The data stay the same, so neither hook is called.
            return;
        case scalingsession::ScalingSession::Outcome::Cleared:
            // The displays are cleared before the setting is written; after the break, dataChanged
            // follows as well.
            hooks_.cleared();
            writeSetting();
            break;
        // No choice is stored for these outcomes, but the data set is still read back and drawn.
        case scalingsession::ScalingSession::Outcome::Unchanged:
        case scalingsession::ScalingSession::Outcome::NotOwner:
            break;
    }
    hooks_.dataChanged();
}

void ScalingEntries::ShowDataStepWidth() {
    // Without a width from the session, the field and schrittweite are left as they are.
    if (const std::optional<int32_t> width = session_.DataStepWidth()) {
        schrittweite = *width;
        c_.stepWidth->setText(QString::number(*width));
    }
}

void ScalingEntries::TakeStepWidth() {
    // A zero becomes 1 in the field before the session is asked, so the session compares the
    // corrected text.
    if (scalingcore::CheckStepWidth(c_.stepWidth->text().toStdString()).zero) {
        c_.stepWidth->setText("1");
        uikit::ThePlatform().Information(window_, uikit::ExtraText("F22StepWidthZero"));
    }
    switch (session_.TakeStepWidth(c_.stepWidth->text().toStdString())) {
        case scalingsession::ScalingSession::Outcome::Cleared:
            return hooks_.cleared();
        case scalingsession::ScalingSession::Outcome::Kept:
            return ShowDataStepWidth();
        case scalingsession::ScalingSession::Outcome::Unchanged:
        case scalingsession::ScalingSession::Outcome::NotOwner:
            return;
    }
}

scalingcore::ScalingInputs ScalingEntries::TakeRunInputs(const QString& msg07) {
    // Must run first: it may rewrite the field, with 1 for a zero or with the data set's own
    // width, and the check below has to see the final text.
    TakeStepWidth();
    const scalingcore::StepWidthCheck width = scalingcore::CheckStepWidth(c_.stepWidth->text().toStdString());
    schrittweite = width.width;
    if (width.tooLarge)
        uikit::ThePlatform().Information(
            window_, QString::fromStdString(scalingcore::StepWidthMessage(msg07.toStdString())));
    // The field then shows the width the run really uses.
    if (width.replaceText)
        c_.stepWidth->setText(QString::number(schrittweite));
    return {session_.Dimension(), schrittweite, n_averages, n_schritte_max, session_.Model()};
}

ChartInputs ScalingEntries::ForChart() const {
    // Two widths go to the chart: the one the field gives now and the last one taken. They can
    // differ after TakeEntry has refused a text.
    return {n_schritte_max, scalingcore::CheckStepWidth(c_.stepWidth->text().toStdString()).width,
            schrittweite};
}

void ScalingEntries::DressGeneratorWarning(const QFont& font) {
    c_.generatorWarning->setFont(font);
    c_.generatorWarning->setWordWrap(true);
    c_.generatorWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = c_.generatorWarning->palette();
    palette.setColor(QPalette::WindowText, kWarningColour);
    c_.generatorWarning->setPalette(palette);
    c_.generatorWarning->hide();
}

void ScalingEntries::ShowGeneratorWarning() {
    // The longest walks the inputs allow, and the points made so far.
    const int32_t width = scalingcore::CheckStepWidth(c_.stepWidth->text().toStdString()).width;
    const scalingcore::GeneratorLimits inputs =
        PointLimits(session_.Model(), session_.Dimension(), width, n_averages, n_schritte_max);
    const scalingcore::GeneratorLimits& made = session_.PointsLimits();
    // Two lines hold one warning: the period, which makes every value unreliable, goes first.
    const char* key = inputs.beyondPeriod || made.beyondPeriod ? "GeneratorPeriodWarning"
                      : inputs.farWalks || made.farWalks       ? "GeneratorFarWalksWarning"
                                                               : nullptr;
    uikit::SetLabelText(c_.generatorWarning, key ? uikit::ExtraText(key) : QString());
    c_.generatorWarning->setVisible(key != nullptr);
}

}  // namespace vyk::scaling
