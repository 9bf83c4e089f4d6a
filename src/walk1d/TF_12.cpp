/*
 * Runs ensembles of walks and lists one mean per ensemble, with two labels for the progress. A run
 * reads three entries and drives a MeanRun that works on means_. Its callback only notes the count
 * in pendingProgress_; FlushView later paints that count together with the list and the chart.
 * List and copy both format the stored means with the separator fixed at the start of the run, so
 * they show the same text.
 */
#include "walk1d/TF_12.h"

#include "chart/ChartPane.h"
#include "uikit/Controls.h"
#include "uikit/FormTable.h"
#include "uikit/ProgramServices.h"
#include "uikit/UserNumbers.h"
#include "walk1d/ListWindowForm.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/MeanRun.h"
#include "walk1dcore/WalkArithmetic.h"
#include "walk1dcore/WalkTables.h"

namespace vyk::walk1d {

TF_12* F_12 = nullptr;

uikit::ExperimentWindow* CreateF_12(QWidget* owner) {
    F_12 = new TF_12(owner);
    return F_12;
}

namespace {

// Wider than the form by the room that the entries need for every 32-bit value, taller by the
// row of the chart button below the list.
constexpr QSize kOuterSize{265, 230};
constexpr QPoint kScreenPlace{1020, 197};
constexpr int kEntryRightMargin = 10;
constexpr int kBusyGap = 2;

}  // namespace

// The captions end at 121 + 43, 60 + 104 and 102 + 62, which is 164 each time, 3 pixels before the
// entries at 167. FormResize then moves captions and entries together.
std::span<const uikit::FormControl<TF_12>> TF_12::FormControls() {
    using enum uikit::ControlMake;
    static const uikit::FormControl<TF_12> controls[] = {
        {&TF_12::Btn_Go, MadeElsewhere, nullptr, {6, 1, 65, 29}},
        {&TF_12::Btn_Copy, Copy, "Btn_Copy[0]", {6, 48, 65, 30}},
        {&TF_12::LabelSteps, Label, "LabelSteps", {121, 7, 43, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_12::n_schritte_edit, Entry, nullptr, {167, 2, 80, 24}},
        {&TF_12::LabelWalksPerMean,
         Label,
         "LabelWalksPerMean",
         {60, 30, 104, 16},
         uikit::kAnchorTopLeft,
         Qt::AlignRight},
        {&TF_12::n_ketten_edit, Entry, nullptr, {167, 26, 80, 24}},
        {&TF_12::LabelMeanOf, Label, "LabelMeanOf", {102, 53, 62, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_12::n_ensembles_edit, Entry, nullptr, {167, 50, 80, 24}},
        {&TF_12::busy_label_2, Label, nullptr, {101, 76, 0, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_12::busy_label_1, Label, nullptr, {164, 76, 0, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_12::LabelMeanRe, Label, "LabelMeanRe", {8, 84, 0, 16}},
    };
    return controls;
}

TF_12::TF_12(QWidget* owner) : WalkWindow(owner, "F12", kOuterSize, kScreenPlace) {
    // The list comes first, below the other controls; its lines are the window's means.
    Memo1 = uikit::NewList(this, [this](int row) {
        return QString::fromStdString(walk1dcore::MeanText(means_[row], decimalSeparator_));
    });
    uikit::MakeForm(*this, layout_, FormControls());
    connect(Btn_Copy, &QPushButton::clicked, this, &TF_12::Btn_CopyClick);
    layout_.Place(Memo1, {6, 102, 242, 60}, uikit::kAnchorAll);
    setTabOrder(n_schritte_edit, n_ketten_edit);
    setTabOrder(n_ketten_edit, n_ensembles_edit);
    setTabOrder(n_ensembles_edit, Btn_Go);
    setTabOrder(Btn_Go, Memo1);
    setTabOrder(Memo1, Btn_Copy);
    Chart = new MeanChart12(this, ListedValuesOf(means_));
    layout_.Place(Chart->Pane()->ToggleButton, {6, 165, 70, 22}, uikit::AnchorLeft | uikit::AnchorBottom);
    busy_label_2->hide();
    busy_label_1->hide();
    FormCreate();
}

void TF_12::FormCreate() {
    Stopped = true;
    ApplyLanguage();
}

void TF_12::ApplyLanguage() {
    setWindowTitle(LangText("FormCaption"));
    uikit::ApplyFormTexts(*this, FormControls(), ListWindowTexts<TF_12>::Rows(),
                          [this](const char* key) { return LangText(key); });
    ReadCopyTexts(copyTxt_);
    ShowGoCaption();
    // New captions can differ in width, so they are placed against the entries once more.
    FormResize();
}

void TF_12::FormShow() {
    ClearList();
    ResetBusyLabels();
}

void TF_12::FormResize() {
    uikit::WalkWindow::FormResize();
    // At a width of 265, entries 80 wide start at 265 - 80 - 10 = 175. A slash label 30 wide then
    // goes to 175 + 80 - 30 - 2 = 223.
    const int entryLeft = width() - n_schritte_edit->width() - kEntryRightMargin;
    for (QLineEdit* entry : {n_schritte_edit, n_ketten_edit, n_ensembles_edit})
        entry->move(entryLeft, entry->y());
    PlaceCaptionsBefore(entryLeft, {LabelSteps, LabelWalksPerMean, LabelMeanOf});
    busy_label_1->move(entryLeft + n_ensembles_edit->width() - busy_label_1->width() - kBusyGap,
                       busy_label_1->y());
    // Comes after the slash label has moved, because the number is placed from that label's left
    // edge.
    PlaceProgressNumber();
}

// The number of complete ensembles ends 2 pixels before the slash label.
void TF_12::PlaceProgressNumber() {
    busy_label_2->move(busy_label_1->x() - busy_label_2->width() - kBusyGap, busy_label_2->y());
}

void TF_12::ResetBusyLabels() {
    // A count still waiting would otherwise be written back into the emptied labels by the next
    // FlushView, which can follow the end of a run.
    pendingProgress_.reset();
    uikit::ResetBusy(busy_label_1, QString());
    uikit::ResetBusy(busy_label_2, QString());
}

void TF_12::ClearList() {
    // The lines go before the means, since a line still shown would index a mean that no longer
    // exists.
    Memo1->Clear();
    means_.clear();
}

bool TF_12::ReadEntryOrFocus(QLineEdit* entry, const QString& message, int32_t& value) {
    // The false result also ends the chain of reads in RunWalks, so the focus stays on the first
    // refused entry.
    if (ReadEntry(entry, message, value))
        return true;
    ResetBusyLabels();
    uikit::FocusAndSelect(entry);
    return false;
}

// The texts are set before the number is placed, because its position depends on its width.
// repaint() draws at once, without waiting for the event loop.
void TF_12::ShowProgress(int32_t ensembles) {
    uikit::SetLabelText(busy_label_2, QString::number(ensembles));
    uikit::SetLabelText(busy_label_1, QStringLiteral("/ ") + QString::number(NumMeans));
    PlaceProgressNumber();
    busy_label_2->repaint();
    busy_label_1->repaint();
}

void TF_12::RunWalks() {
    ClearList();
    ResetBusyLabels();
    MeansDone = 0;
    const bool valid = ReadEntryOrFocus(n_schritte_edit, msg01_, NumSteps) &&
                       ReadEntryOrFocus(n_ketten_edit, msg02_, WalksPerMean) &&
                       ReadEntryOrFocus(n_ensembles_edit, msg03_, NumMeans);
    Chart->SetRunLaw({.steps = NumSteps, .walksPerMean = WalksPerMean});
    if (!valid)
        return;
    uikit::ShowBusy(busy_label_2);
    uikit::ShowBusy(busy_label_1);
    ShowProgress(0);
    // Read once per run: a separator changed later in the system does not alter means already
    // listed or their copy.
    decimalSeparator_ = uikit::UserDecimalSeparator();
    walk1dcore::MeanRun run(uikit::TheProgram->Generator(), NumSteps, WalksPerMean, NumMeans, means_,
                            &listShare_);
    // The busy labels follow at the next hand-over: repainting after every one of many short
    // ensembles would cost more than the walks.
    const core::RunEnd end = Drive(run, [&] {
        // The callback can come without a newly completed ensemble. The count is then unchanged
        // and nothing is queued, so the labels are not repainted for it.
        if (run.MeansDone() != MeansDone)
            pendingProgress_ = MeansDone = run.MeansDone();
    });
    // A run that ends in another way keeps its labels: stopped after 7 of 100 ensembles, they
    // still read 7 and / 100 until the next run or FormShow clears them.
    if (end == core::RunEnd::Finished)
        ResetBusyLabels();
}

void TF_12::FlushView() {
    Memo1->ShowLines(static_cast<int>(means_.size()));
    // Several ensembles may have finished since the last call; only the latest count is painted.
    if (pendingProgress_) {
        ShowProgress(*pendingProgress_);
        pendingProgress_.reset();
    }
    Chart->Follow();
}

// Writes the inputs and the completed count of the run, so a stopped run is copied with the means
// it reached, not with the number asked for.
void TF_12::Btn_CopyClick() {
    Btn_Copy->Copy([this] {
        return CopyTextOrRefuse(walk1dcore::MeansTable({copyTxt_[0], copyTxt_[1], copyTxt_[2], copyTxt_[3]},
                                                       NumSteps, WalksPerMean, MeansDone, means_,
                                                       decimalSeparator_, walk1dcore::CopyTextLimit()));
    });
}

}  // namespace vyk::walk1d
