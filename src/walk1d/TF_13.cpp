#include "walk1d/TF_13.h"

#include "chart/ChartPane.h"
#include "uikit/Controls.h"
#include "uikit/FormTable.h"
#include "uikit/ProgramServices.h"
#include "walk1d/ListWindowForm.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/StepWidthRun.h"
#include "walk1dcore/WalkArithmetic.h"
#include "walk1dcore/WalkTables.h"

namespace vyk::walk1d {

TF_13* F_13 = nullptr;

uikit::ExperimentWindow* CreateF_13(QWidget* owner) {
    F_13 = new TF_13(owner);
    return F_13;
}

namespace {

// Wider than the form by the room that the entries need for every 32-bit value, taller by the
// row of the chart button below the list.
constexpr QSize kOuterSize{235, 228};
constexpr QPoint kScreenPlace{878, 193};

}  // namespace

std::span<const uikit::FormControl<TF_13>> TF_13::FormControls() {
    using enum uikit::ControlMake;
    constexpr int kRightColumn = uikit::AnchorTop | uikit::AnchorRight;
    // The right-aligned captions end 3 pixels before the entries' column. A line of text is 18
    // high: the caption of the list ends where the list begins.
    static const uikit::FormControl<TF_13> controls[] = {
        {&TF_13::Btn_Go, MadeElsewhere, nullptr, {5, 0, 64, 25}},
        {&TF_13::Btn_Copy, Copy, "Btn_Copy[0]", {5, 50, 64, 30}},
        {&TF_13::LabelWalks, Label, "LabelWalks", {100, 4, 39, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_13::n_ketten_edit, Entry, nullptr, {142, 0, 80, 24}, kRightColumn},
        {&TF_13::CBox_Max, CheckBox, nullptr, {26, 29, 16, 17}},
        {&TF_13::LabelMax, Label, nullptr, {42, 29, 0, 16}},
        {&TF_13::LabelMaxStep,
         Label,
         "LabelMaxStep",
         {73, 29, 66, 16},
         uikit::kAnchorTopLeft,
         Qt::AlignRight},
        {&TF_13::n_length_max_edit, Entry, nullptr, {142, 25, 80, 24}, kRightColumn},
        {&TF_13::LabelSteps, Label, "LabelSteps", {96, 54, 43, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_13::n_schritte_edit, Entry, nullptr, {142, 50, 80, 24}, kRightColumn},
        {&TF_13::LabelRe, Label, "LabelRe", {9, 82, 0, 16}},
        {&TF_13::busy_label, Label, nullptr, {168, 82, 54, 16}, kRightColumn, Qt::AlignRight},
    };
    return controls;
}

TF_13::TF_13(QWidget* owner) : WalkWindow(owner, "F13", kOuterSize, kScreenPlace) {
    // The list comes first, below the other controls; its lines are the window's end points.
    Memo1 = uikit::NewList(this, [this](int row) { return QString::number(endPoints_[row]); });
    uikit::MakeForm(*this, layout_, FormControls());
    LabelMax->setText(QStringLiteral("Max."));
    busy_label->setText(QStringLiteral("busy_lbl"));
    busy_label->hide();
    connect(Btn_Copy, &QPushButton::clicked, this, &TF_13::Btn_CopyClick);
    // Also a change made by the program rebuilds the heading, as a click does.
    connect(CBox_Max, &QCheckBox::toggled, this, &TF_13::CBox_MaxClick);
    layout_.Place(Memo1, {6, 100, 216, 63}, uikit::kAnchorAll);
    setTabOrder(n_ketten_edit, n_length_max_edit);
    setTabOrder(n_length_max_edit, n_schritte_edit);
    setTabOrder(n_schritte_edit, Btn_Go);
    setTabOrder(Btn_Go, Btn_Copy);
    setTabOrder(Btn_Copy, Memo1);
    setTabOrder(Memo1, CBox_Max);
    Chart = new EndPointChart13(this, ListedValuesOf(endPoints_));
    layout_.Place(Chart->Pane()->ToggleButton, {6, 166, 70, 22}, uikit::AnchorLeft | uikit::AnchorBottom);
    FormCreate();
}

void TF_13::FormCreate() {
    Stopped = true;
    CBox_Max->setChecked(false);
    LabelMax->setEnabled(false);
    ApplyLanguage();
}

void TF_13::ApplyLanguage() {
    setWindowTitle(LangText("FormCaption"));
    uikit::ApplyFormTexts(*this, FormControls(), ListWindowTexts<TF_13>::Rows(),
                          [this](const char* key) { return LangText(key); });
    ReadCopyTexts(copyTxt_);
    ShowGoCaption();
    CBox_MaxClick();
    FormResize();
}

void TF_13::SetStopped(bool value) {
    uikit::WalkWindow::SetStopped(value);
    if (!value)
        Run();
}

void TF_13::CBox_MaxClick() {
    const bool randomLength = CBox_Max->isChecked();
    LabelMax->setEnabled(randomLength);
    StepHeading = vyk::walk1dcore::StepHeading(copyTxt_[1], copyTxt_[4], randomLength);
    GiveChartLaw();
}

void TF_13::GiveChartLaw() {
    Chart->SetRunLaw({.steps = NumSteps, .width = MaxStep, .randomWidths = RandomLength()});
}

void TF_13::FormShow() {
    ClearList();
    ResetBusyLabel();
    SetStopped(true);
}

void TF_13::FormResize() {
    uikit::WalkWindow::FormResize();
    PlaceCaptionsBefore(n_ketten_edit->x(), {LabelWalks, LabelSteps, LabelMaxStep});
    PlaceCaptionsBefore(LabelMaxStep->x(), {LabelMax});
    CBox_Max->move(LabelMax->x() - CBox_Max->width(), CBox_Max->y());
}

void TF_13::ResetBusyLabel() {
    pendingProgress_.reset();
    uikit::ResetBusy(busy_label, QStringLiteral("0/0"));
}

void TF_13::ClearList() {
    Memo1->Clear();
    endPoints_.clear();
}

void TF_13::RunWalks() {
    WalksDone = 0;
    ClearList();
    const bool valid = ReadEntry(n_length_max_edit, msg01_, MaxStep) &&
                       ReadEntry(n_ketten_edit, msg02_, NumWalks) &&
                       ReadEntry(n_schritte_edit, msg03_, NumSteps);
    GiveChartLaw();
    if (!valid)
        return;
    uikit::ShowBusy(busy_label);
    walk1dcore::StepWidthRun run(uikit::TheProgram->Generator(), MaxStep, NumWalks, NumSteps, endPoints_,
                                 &listShare_);
    // The box is read before every slice of the run: a click during the run changes the rule
    // from the next step on.
    const auto readBox = [&] { run.SetRandomLength(CBox_Max->isChecked()); };
    readBox();
    // The busy label follows at the next hand-over: repainting after every one of many short
    // walks would cost more than the walks.
    const core::RunEnd end = Drive(
        run,
        [&] {
            if (run.WalksDone() != WalksDone)
                pendingProgress_ = WalksDone = run.WalksDone();
        },
        readBox);
    if (end == core::RunEnd::Finished)
        ResetBusyLabel();
}

void TF_13::FlushView() {
    Memo1->ShowLines(static_cast<int>(endPoints_.size()));
    if (pendingProgress_) {
        uikit::SetLabelText(busy_label,
                            QString::number(*pendingProgress_) + u'/' + QString::number(NumWalks));
        busy_label->repaint();
        pendingProgress_.reset();
    }
    Chart->Follow();
}

void TF_13::Btn_CopyClick() {
    Btn_Copy->Copy([this] {
        return CopyTextOrRefuse(
            walk1dcore::EndPointsTable({copyTxt_[0], StepHeading, copyTxt_[2], copyTxt_[3]}, WalksDone,
                                       MaxStep, NumSteps, endPoints_, walk1dcore::CopyTextLimit()));
    });
}

}  // namespace vyk::walk1d
