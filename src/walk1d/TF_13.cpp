#include "walk1d/TF_13.h"

#include "chart/ChartPane.h"
#include "uikit/Controls.h"
#include "uikit/ProgramServices.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/StepWidthRun.h"
#include "walk1dcore/WalkArithmetic.h"
#include "walk1dcore/WalkTables.h"

namespace vyk {

TF_13* F_13 = nullptr;

ExperimentWindow* CreateF_13(QWidget* owner) {
    F_13 = new TF_13(owner);
    return F_13;
}

namespace {

// Wider than the form by the room that the entries need for every 32-bit value, taller by the
// row of the chart button below the list.
constexpr QSize kOuterSize{235, 228};
constexpr QPoint kScreenPlace{878, 193};
constexpr int kCaptionGap = 3;

}  // namespace

TF_13::TF_13(QWidget* owner) : WalkWindow(owner, "F13", kOuterSize, kScreenPlace) {
    Memo1 = NewList(this, [this](int row) { return QString::number(endPoints_[row]); });
    Btn_Copy = new CopyButton(this);
    LabelWalks = NewLabel(this, Qt::AlignRight);
    n_ketten_edit = NewEntry(this);
    CBox_Max = new QCheckBox(this);
    CBox_Max->setFont(WindowFont());
    LabelMax = NewLabel(this, Qt::AlignLeft);
    LabelMax->setText(QStringLiteral("Max."));
    LabelMaxStep = NewLabel(this, Qt::AlignRight);
    n_length_max_edit = NewEntry(this);
    LabelSteps = NewLabel(this, Qt::AlignRight);
    n_schritte_edit = NewEntry(this);
    LabelRe = NewLabel(this, Qt::AlignLeft);
    busy_label = NewLabel(this, Qt::AlignRight);
    busy_label->setText(QStringLiteral("busy_lbl"));
    busy_label->hide();
    connect(Btn_Copy, &QPushButton::clicked, this, &TF_13::Btn_CopyClick);
    // Also a change made by the program rebuilds the heading, as a click does.
    connect(CBox_Max, &QCheckBox::toggled, this, &TF_13::CBox_MaxClick);

    // The right-aligned captions end 3 pixels before the entries' column.
    layout_.Place(Btn_Go, {5, 0, 64, 25});
    layout_.Place(Btn_Copy, {5, 50, 64, 30});
    layout_.Place(LabelWalks, {100, 4, 39, 16});
    layout_.Place(n_ketten_edit, {142, 0, 80, 24}, AnchorTop | AnchorRight);
    layout_.Place(CBox_Max, {26, 29, 16, 17});
    layout_.Place(LabelMax, {42, 29, 0, 16});
    layout_.Place(LabelMaxStep, {73, 29, 66, 16});
    layout_.Place(n_length_max_edit, {142, 25, 80, 24}, AnchorTop | AnchorRight);
    layout_.Place(LabelSteps, {96, 54, 43, 16});
    layout_.Place(n_schritte_edit, {142, 50, 80, 24}, AnchorTop | AnchorRight);
    // A line of text is 18 high: the caption ends where the list begins.
    layout_.Place(LabelRe, {9, 82, 0, 16});
    layout_.Place(busy_label, {168, 82, 54, 16}, AnchorTop | AnchorRight);
    layout_.Place(Memo1, {6, 100, 216, 63}, kAnchorAll);
    setTabOrder(n_ketten_edit, n_length_max_edit);
    setTabOrder(n_length_max_edit, n_schritte_edit);
    setTabOrder(n_schritte_edit, Btn_Go);
    setTabOrder(Btn_Go, Btn_Copy);
    setTabOrder(Btn_Copy, Memo1);
    setTabOrder(Memo1, CBox_Max);
    Chart = new EndPointChart13(this, ListedValuesOf(endPoints_));
    layout_.Place(Chart->Pane()->ToggleButton, {6, 166, 70, 22}, AnchorLeft | AnchorBottom);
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
    LabelWalks->setText(LangText("LabelWalks"));
    LabelMaxStep->setText(LangText("LabelMaxStep"));
    LabelSteps->setText(LangText("LabelSteps"));
    LabelRe->setText(LangText("LabelRe"));
    startCaption_ = LangText("Button_Go[0]");
    stopCaption_ = LangText("Button_Go[1]");
    const QString copyCaption = LangText("Btn_Copy[0]");
    msg01_ = LangText("Msg01");
    msg02_ = LangText("Msg02");
    msg03_ = LangText("Msg03");
    ReadCopyTexts(copyTxt_);
    CBox_MaxClick();
    ShowGoCaption();
    Btn_Copy->setText(copyCaption);
    FormResize();
}

void TF_13::SetStopped(bool value) {
    WalkWindow::SetStopped(value);
    if (!value)
        Run();
}

void TF_13::CBox_MaxClick() {
    const bool randomLength = CBox_Max->isChecked();
    LabelMax->setEnabled(randomLength);
    StepHeading = vyk::StepHeading(copyTxt_[1], copyTxt_[4], randomLength);
}

void TF_13::FormShow() {
    ClearList();
    ResetBusyLabel();
    SetStopped(true);
}

void TF_13::FormResize() {
    WalkWindow::FormResize();
    const int entryLeft = n_ketten_edit->x();
    for (QLabel* caption : {LabelWalks, LabelSteps, LabelMaxStep})
        caption->move(entryLeft - caption->width() - kCaptionGap, caption->y());
    LabelMax->move(LabelMaxStep->x() - LabelMax->width() - kCaptionGap, LabelMax->y());
    CBox_Max->move(LabelMax->x() - CBox_Max->width(), CBox_Max->y());
}

void TF_13::ResetBusyLabel() {
    pendingProgress_.reset();
    ResetBusy(busy_label, QStringLiteral("0/0"));
}

void TF_13::ClearList() {
    Memo1->Clear();
    endPoints_.clear();
}

void TF_13::RunWalks() {
    WalksDone = 0;
    ClearList();
    if (!ReadEntry(n_length_max_edit, msg01_, MaxStep) || !ReadEntry(n_ketten_edit, msg02_, NumWalks) ||
        !ReadEntry(n_schritte_edit, msg03_, NumSteps))
        return;
    ShowBusy(busy_label);
    StepWidthRun run(TheProgram->Generator(), MaxStep, NumWalks, NumSteps, endPoints_, &listShare_);
    // The box is read before every slice of the run: a click during the run changes the rule
    // from the next step on.
    const auto readBox = [&] { run.SetRandomLength(CBox_Max->isChecked()); };
    readBox();
    // The busy label follows at the next hand-over: repainting after every one of many short
    // walks would cost more than the walks.
    const RunEnd end = Drive(
        run,
        [&] {
            if (run.WalksDone() != WalksDone)
                pendingProgress_ = WalksDone = run.WalksDone();
        },
        readBox);
    if (end == RunEnd::Finished)
        ResetBusyLabel();
}

void TF_13::FlushView() {
    Memo1->ShowLines(static_cast<int>(endPoints_.size()));
    if (pendingProgress_) {
        SetLabelText(busy_label, QString::number(*pendingProgress_) + u'/' + QString::number(NumWalks));
        busy_label->repaint();
        pendingProgress_.reset();
    }
    Chart->Follow();
}

void TF_13::Btn_CopyClick() {
    Btn_Copy->Copy([this] {
        return CopyTextOrRefuse(EndPointsTable({copyTxt_[0], StepHeading, copyTxt_[2], copyTxt_[3]},
                                               WalksDone, MaxStep, NumSteps, endPoints_, CopyTextLimit()));
    });
}

}  // namespace vyk
