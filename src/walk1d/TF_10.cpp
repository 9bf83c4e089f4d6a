/*
 * Runs one walk and shows its steps, its step counter, its sum and its chart. RunWalks reads the
 * entry and builds a run that writes into steps_ and the chart's summary; the callback given to
 * Drive only notes sum and step number. FlushView then carries that state to the controls, so the
 * work on the view stays out of the callback. The list makes its lines from steps_ on demand,
 * which is why the two are cleared together.
 */
#include "walk1d/TF_10.h"

#include "chart/ChartPane.h"
#include "uikit/Controls.h"
#include "uikit/FormTable.h"
#include "uikit/ProgramServices.h"
#include "walk1dcore/PathRun.h"

namespace vyk::walk1d {

TF_10* F_10 = nullptr;

uikit::ExperimentWindow* CreateF_10(QWidget* owner) {
    F_10 = new TF_10(owner);
    return F_10;
}

namespace {

// Wider than the form by the room that the entries need for every 32-bit value.
constexpr QSize kOuterSize{273, 124};
constexpr QPoint kScreenPlace{843, 159};

}  // namespace

std::span<const uikit::FormControl<TF_10>> TF_10::FormControls() {
    using enum uikit::ControlMake;
    static const uikit::FormControl<TF_10> controls[] = {
        {&TF_10::LabelNumOfSteps,
         Label,
         "LabelNumOfSteps",
         {1, 7, 87, 16},
         uikit::kAnchorTopLeft,
         Qt::AlignRight},
        {&TF_10::n_schritte_edit, Entry, nullptr, {91, 3, 84, 24}},
        {&TF_10::LabelSteps,
         Label,
         "LabelSteps",
         {210, 7, 44, 16},
         uikit::AnchorTop | uikit::AnchorRight,
         Qt::AlignRight},
        {&TF_10::LabelSum, Label, "LabelSum", {4, 33, 85, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_10::Summe_edit, ReadOnlyEntry, nullptr, {91, 28, 84, 24}},
        {&TF_10::Btn_Go, MadeElsewhere, nullptr, {84, 57, 53, 25}},
    };
    return controls;
}

std::span<const uikit::FormText<TF_10>> TF_10::FormTexts() {
    static const uikit::FormText<TF_10> texts[] = {{&TF_10::startCaption_, "Button_Go[0]"},
                                                   {&TF_10::stopCaption_, "Button_Go[1]"},
                                                   {&TF_10::msg01_, "Msg01"}};
    return texts;
}

// Controls, chart and toggle button must exist before FormCreate, which sets the texts and applies
// the layout.
TF_10::TF_10(QWidget* owner) : WalkWindow(owner, "F10", kOuterSize, kScreenPlace) {
    // The list lies beneath the controls, so it comes first.
    Memo1 = uikit::NewList(
        this, [this](int row) { return steps_[row] < 0 ? QStringLiteral("-1") : QStringLiteral("1"); });
    uikit::MakeForm(*this, layout_, FormControls());
    layout_.Place(Memo1, {180, 32, 78, 52}, uikit::kAnchorAll);
    setTabOrder(n_schritte_edit, Btn_Go);
    setTabOrder(Btn_Go, Memo1);
    Chart = new PathChart(this);
    layout_.Place(Chart->Pane()->ToggleButton, {4, 57, 76, 25});
    FormCreate();
}

void TF_10::FormCreate() {
    Stopped = true;
    ApplyLanguage();
}

void TF_10::ApplyLanguage() {
    setWindowTitle(LangText("FormCaption"));
    uikit::ApplyFormTexts(*this, FormControls(), FormTexts(),
                          [this](const char* key) { return LangText(key); });
    ShowGoCaption();
    layout_.Apply();
}

void TF_10::FormShow() {
    ClearList();
}

// The list's line callback indexes steps_, so its lines go before the steps do.
void TF_10::ClearList() {
    Memo1->Clear();
    steps_.clear();
}

// The old list is cleared before the entry is read, so a rejected entry leaves the list empty and
// starts no run.
void TF_10::RunWalks() {
    ClearList();
    pendingStep_ = 0;
    if (!ReadEntry(n_schritte_edit, msg01_, NumSteps))
        return;
    Sum = 0;
    walk1dcore::PathRun run(uikit::TheProgram->Generator(), NumSteps, steps_, Chart->StartRun(NumSteps));
    int32_t stepTaken = 0;
    // A step number becomes pending only when it has changed, so the counter is not rewritten for
    // nothing.
    Drive(run, [&] {
        Sum = run.Sum();
        if (run.StepsDone() != stepTaken)
            pendingStep_ = stepTaken = run.StepsDone();
    });
    // Shows what the last callback left pending; the sum is written only here, once the drive has
    // ended.
    FlushView();
    Summe_edit->setText(QString::number(Sum));
}

// Zero marks the counter as up to date, so a repeated call leaves the label alone but still
// updates list and chart.
void TF_10::FlushView() {
    if (pendingStep_ != 0) {
        uikit::SetLabelText(LabelSteps, QString::number(pendingStep_));
        pendingStep_ = 0;
    }
    Memo1->ShowLines(static_cast<int>(steps_.size()));
    Chart->Follow();
}

}  // namespace vyk::walk1d
