/*
 * Runs walks for the entered counts and lists each end point beside its square. Both lists take
 * the text of a row from endPoints_, which a run fills or ListEndPoints replaces. A run clears the
 * old lines, reads the entries, gives the chart the step count and then drives the walks.
 * FlushView brings both lists and the chart up to the end points present at that moment.
 */
#include "walk1d/TF_11.h"

#include "chart/ChartPane.h"
#include "core/Numbers.h"
#include "uikit/Controls.h"
#include "uikit/FormTable.h"
#include "uikit/ProgramServices.h"
#include "walk1dcore/EndPointRun.h"
#include "walk1dcore/ListLimits.h"
#include "walk1dcore/WalkArithmetic.h"
#include "walk1dcore/WalkTables.h"

namespace vyk::walk1d {

TF_11* F_11 = nullptr;

uikit::ExperimentWindow* CreateF_11(QWidget* owner) {
    F_11 = new TF_11(owner);
    return F_11;
}

namespace {

// Wider than the form by the room that the entries need for every 32-bit value.
constexpr QSize kOuterSize{275, 154};
constexpr QPoint kScreenPlace{864, 269};
// The lists share the client width less their margins and the gap of 20 between them.
constexpr int kListsMargin = 46;
constexpr int kListsGap = 20;

}  // namespace

// The table is static because the returned span only points to it. The captions end at 21 + 84 =
// 105 and 2 + 103 = 105, while the entries start at 108.
std::span<const uikit::FormControl<TF_11>> TF_11::FormControls() {
    using enum uikit::ControlMake;
    // The right-aligned captions end 3 pixels before their entries.
    static const uikit::FormControl<TF_11> controls[] = {
        {&TF_11::LabelNumOfWalks,
         Label,
         "LabelNumOfWalks",
         {21, 5, 84, 16},
         uikit::kAnchorTopLeft,
         Qt::AlignRight},
        {&TF_11::n_ketten_edit, Entry, nullptr, {108, 0, 80, 24}},
        {&TF_11::LabelStepsPerWalk,
         Label,
         "LabelStepsPerWalk",
         {2, 30, 103, 16},
         uikit::kAnchorTopLeft,
         Qt::AlignRight},
        {&TF_11::n_schritte_edit, Entry, nullptr, {108, 26, 80, 24}},
        {&TF_11::Btn_Copy, Copy, "Btn_Copy[0]", {192, 26, 65, 30}},
        {&TF_11::LabelRe, Label, "LabelRe", {15, 59, 0, 16}},
        {&TF_11::LabelRe2, Label, "LabelRe2", {135, 59, 0, 16}},
        {&TF_11::Btn_Go, MadeElsewhere, nullptr, {191, 0, 66, 25}},
    };
    return controls;
}

std::span<const uikit::FormText<TF_11>> TF_11::FormTexts() {
    static const uikit::FormText<TF_11> texts[] = {{&TF_11::startCaption_, "Button_Go[0]"},
                                                   {&TF_11::stopCaption_, "Button_Go[1]"},
                                                   {&TF_11::msg01_, "Msg01"},
                                                   {&TF_11::msg02_, "Msg02"}};
    return texts;
}

TF_11::TF_11(QWidget* owner) : WalkWindow(owner, "F11", kOuterSize, kScreenPlace) {
    // The lists lie beneath the controls, so they come first.
    Memo1 = uikit::NewList(this, [this](int row) { return QString::number(endPoints_[row]); });
    Memo2 = NewList(this, [this](int row) {
        return QString::number(walk1dcore::SquareOf(static_cast<int32_t>(endPoints_[row])));
    });
    uikit::MakeForm(*this, layout_, FormControls());
    connect(Btn_Copy, &QPushButton::clicked, this, &TF_11::Btn_CopyClick);
    layout_.Place(Memo1, {13, 77, 100, 35}, uikit::AnchorLeft | uikit::AnchorTop | uikit::AnchorBottom);
    layout_.Place(Memo2, {133, 77, 100, 35}, uikit::AnchorLeft | uikit::AnchorTop | uikit::AnchorBottom);
    // Each call puts its second widget right after its first, so the calls must follow the chain
    // from its start.
    setTabOrder(n_ketten_edit, n_schritte_edit);
    setTabOrder(n_schritte_edit, Btn_Go);
    setTabOrder(Btn_Go, Btn_Copy);
    setTabOrder(Btn_Copy, Memo1);
    setTabOrder(Memo1, Memo2);
    Chart = new EndPointChart11(this, ListedValuesOf(endPoints_));
    layout_.Place(Chart->Pane()->ToggleButton, {173, 56, 65, 21}, uikit::AnchorTop | uikit::AnchorRight);
    // Must stay last: it leads to FormResize, which moves both lists and LabelRe2, and those
    // pointers have no value until the lines above set them.
    FormCreate();
}

void TF_11::FormCreate() {
    Stopped = true;
    ApplyLanguage();
}

void TF_11::ApplyLanguage() {
    setWindowTitle(LangText("FormCaption"));
    uikit::ApplyFormTexts(*this, FormControls(), FormTexts(),
                          [this](const char* key) { return LangText(key); });
    ReadCopyTexts(copyTxt_);
    ShowGoCaption();
    FormResize();
}

void TF_11::FormShow() {
    SetStopped(true);
    ClearLists();
}

void TF_11::FormResize() {
    uikit::WalkWindow::FormResize();
    // The 46 are a margin of 13 on either side and the gap of 20. A width of 276 gives lists of
    // 115: the first spans 13 to 128, the second 148 to 263, which leaves 13 at the right.
    const int w = static_cast<int>(core::RoundDiv(width() - kListsMargin, 2));
    Memo1->resize(w, Memo1->height());
    Memo2->setGeometry(Memo1->x() + w + kListsGap, Memo2->y(), w, Memo2->height());
    LabelRe2->move(Memo2->x() + 2, LabelRe2->y());
}

// The lists lose their lines before the values go, since a line still shown would index an end
// point that no longer exists.
void TF_11::ClearLists() {
    Memo1->Clear();
    Memo2->Clear();
    endPoints_.clear();
}

void TF_11::RunWalks() {
    WalksDone = 0;
    ClearLists();
    const bool valid =
        ReadEntry(n_ketten_edit, msg01_, NumWalks) && ReadEntry(n_schritte_edit, msg02_, NumSteps);
    Chart->SetRunLaw({.steps = NumSteps});
    if (!valid)
        return;
    walk1dcore::EndPointRun run(uikit::TheProgram->Generator(), NumWalks, NumSteps, endPoints_, &listShare_);
    // The run object ends with this function, so the callback keeps its count in WalksDone, which
    // the copy needs later.
    Drive(run, [&] { WalksDone = run.WalksDone(); });
}

// Takes over finished walks without driving a run, so it calls FlushView itself. Their number
// serves as both wanted and completed walks: 500 end points are copied with a count of 500.
void TF_11::ListEndPoints(int32_t steps, core::CompactIntegers endPoints) {
    ClearLists();
    NumSteps = steps;
    Chart->SetRunLaw({.steps = NumSteps});
    endPoints_ = std::move(endPoints);
    NumWalks = WalksDone = static_cast<int32_t>(endPoints_.size());
    FlushView();
}

void TF_11::FlushView() {
    const int lines = static_cast<int>(endPoints_.size());
    Memo1->ShowLines(lines);
    Memo2->ShowLines(lines);
    Chart->Follow();
}

// The table uses the step count and walks kept from the listed run, not the entries, so editing an
// entry does not change the copy.
void TF_11::Btn_CopyClick() {
    Btn_Copy->Copy([this] {
        return CopyTextOrRefuse(
            walk1dcore::EndPointSquaresTable({copyTxt_[0], copyTxt_[1], copyTxt_[2], copyTxt_[3]}, WalksDone,
                                             NumSteps, endPoints_, walk1dcore::CopyTextLimit()));
    });
}

}  // namespace vyk::walk1d
