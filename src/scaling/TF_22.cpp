#include "scaling/TF_22.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "scalingcore/WalkModel.h"
#include "uikit/Controls.h"
#include "uikit/CopyButton.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"
#include "uikit/ProgramServices.h"

namespace vyk::scaling {

TF_22* F_22 = nullptr;

uikit::ExperimentWindow* CreateF_22(QWidget* owner) {
    F_22 = new TF_22(owner);
    return F_22;
}

namespace {

// The form's outer size; wider than the form by the room that the entries and results need for
// their longest values and by the room that keeps the chart at more than 60 % of the window's
// width, taller by the line of the fit's uncertainty.
// The row of the walk model below the dimension makes it taller by its height, and so do the two
// lines of the warning under the fit (three of the small font).
constexpr int kModelRow = 26;
constexpr int kWarningRow = 40;
// So does the row of "Fit ab N" below the fit's uncertainty.
constexpr int kFitFromRow = 26;
// The line of a long self-avoiding point's progress below the buttons.
constexpr int kChainProgressRow = 20;
constexpr QSize kOuterSize{580, 358 + kModelRow + kFitFromRow + kWarningRow + kChainProgressRow};
// Where the screen is smaller: the column scrolls, and the chart keeps about half the width
// (the window may then cover the main window).
constexpr QSize kMinimumOuterSize{440, 180};
// The column of inputs and results left of the chart.
constexpr int kColumnWidth = 210;
// A narrow scroll bar, where the column scrolls: on a small screen every pixel is the chart's.
constexpr int kColumnScrollBarWidth = 11;
constexpr int kBusyInterval = 1000;

// Right-aligned captions end a few pixels before the value they name.
constexpr QRect CaptionEndingAt(int right, int top) {
    return {right - 60, top, 60, 16};
}

}  // namespace

std::span<const uikit::FormControl<TF_22>> TF_22::FormControls() {
    using enum uikit::ControlMake;
    constexpr int kTopLeft = uikit::kAnchorTopLeft;
    constexpr Qt::Alignment kLeft = Qt::AlignLeft;
    constexpr Qt::Alignment kRight = Qt::AlignRight;
    constexpr auto kColumn = &TF_22::Column;
    constexpr auto kPanel1 = &TF_22::Panel1;
    constexpr auto kPanel2 = &TF_22::Panel2;
    // The uncertainty takes two lines below the fit box; the rows below it move down for them.
    constexpr QRect kUncertaintyPlace{4, 115 + kModelRow, kColumnWidth - 4, 24};
    // Under the uncertainty and "Fit ab N": where the walks leave the generator's exact range.
    constexpr QRect kWarningPlace{4, 139 + kModelRow + kFitFromRow, kColumnWidth - 4, kWarningRow};
    constexpr int kBelow = 18;
    // Rows below the fit box move down for the uncertainty's lines, the model's row, the row of
    // "Fit ab N" and the warning.
    constexpr int kFitFromTop = 120 + kBelow + kModelRow;
    constexpr int kRowsBelow = kBelow + kModelRow + kFitFromRow + kWarningRow;
    // The captions in the first panel begin after "BUSY". A line of text is 18 high, two lines of
    // the small font 32: each row of the column begins below the last.
    static const uikit::FormControl<TF_22> controls[] = {
        {&TF_22::Panel1, Panel, nullptr, {0, 0, kColumnWidth, 52 + kModelRow}, kTopLeft, kLeft, kColumn},
        {&TF_22::LabelStepLength1, Label, "LabelStepLength", CaptionEndingAt(122, 5), kTopLeft, kRight,
         kPanel1},
        {&TF_22::Edit_Schrittweite, Entry, nullptr, {126, 2, 80, 22}, kTopLeft, kLeft, kPanel1},
        {&TF_22::LabelDimension, Label, "LabelDimension", CaptionEndingAt(122, 28), kTopLeft, kRight,
         kPanel1},
        {&TF_22::Dim_Combox, Choice, nullptr, {126, 24, 80, 26}, kTopLeft, kLeft, kPanel1},
        // The model's names are longer than the dimension's: its list takes the panel's width.
        {&TF_22::LabelModel, Label, nullptr, CaptionEndingAt(62, 54), kTopLeft, kRight, kPanel1},
        {&TF_22::Model_Combox, Choice, nullptr, {66, 50, 140, 26}, kTopLeft, kLeft, kPanel1},
        {&TF_22::busy_label, Value, nullptr, {5, 17, 50, 20}, kTopLeft, kLeft, kPanel1},
        {&TF_22::Panel2, Panel, nullptr, {0, 53 + kModelRow, kColumnWidth, 62}, kTopLeft, kLeft, kColumn},
        {&TF_22::LabelFit, Label, nullptr, {10, 2, 30, 23}, kTopLeft, kLeft, kPanel2},
        {&TF_22::LabelStepLength2, Label, "LabelStepLength", CaptionEndingAt(116, 2), kTopLeft, kRight,
         kPanel2},
        {&TF_22::Label_Vorfaktor, Value, nullptr, {120, 2, 50, 16}, kTopLeft, kLeft, kPanel2},
        {&TF_22::LabelExp, Label, "LabelExp", CaptionEndingAt(116, 21), kTopLeft, kRight, kPanel2},
        {&TF_22::Label_Exponent, Value, nullptr, {120, 21, 50, 16}, kTopLeft, kLeft, kPanel2},
        {&TF_22::Label_FitUncertainty, Value, nullptr, kUncertaintyPlace, kTopLeft, kLeft, kColumn},
        {&TF_22::LabelFitFrom, Label, nullptr, CaptionEndingAt(114, kFitFromTop + 3), kTopLeft, kRight,
         kColumn},
        {&TF_22::Edit_FitFrom, Entry, nullptr, {118, kFitFromTop, 80, 22}, kTopLeft, kLeft, kColumn},
        {&TF_22::Label_GeneratorWarning, Value, nullptr, kWarningPlace, kTopLeft, kLeft, kColumn},
        {&TF_22::RBtn_Fit, Radio, nullptr, {8, 26, 45, 17}, kTopLeft, kLeft, kPanel2},
        {&TF_22::RBtn_LR, Radio, nullptr, {8, 42, 110, 17}, kTopLeft, kLeft, kPanel2},
        {&TF_22::LabelNumOfMeans, Label, "LabelNumOfMeans", CaptionEndingAt(114, 120 + kRowsBelow), kTopLeft,
         kRight, kColumn},
        {&TF_22::n_label, Value, nullptr, {118, 118 + kRowsBelow, 50, 16}, kTopLeft, kLeft, kColumn},
        {&TF_22::LabelNumOfSteps, Label, "LabelNumOfSteps", CaptionEndingAt(114, 139 + kRowsBelow), kTopLeft,
         kRight, kColumn},
        {&TF_22::Label_n_Schritte, Value, nullptr, {118, 137 + kRowsBelow, 50, 16}, kTopLeft, kLeft, kColumn},
        {&TF_22::LabelMeanOf, Label, "LabelMeanOf", {11, 157 + kRowsBelow, 86, 26}, kTopLeft, kLeft, kColumn},
        {&TF_22::Edit_n_averages, Entry, nullptr, {11, 190 + kRowsBelow, 90, 22}, kTopLeft, kLeft, kColumn},
        {&TF_22::LabelMaxSteps,
         Label,
         "LabelMaxSteps",
         {11, 213 + kRowsBelow, 86, 26},
         kTopLeft,
         kLeft,
         kColumn},
        {&TF_22::Edit_n_schritte_max,
         Entry,
         nullptr,
         {11, 246 + kRowsBelow, 90, 22},
         kTopLeft,
         kLeft,
         kColumn},
        {&TF_22::Btn_Go, MadeElsewhere, nullptr, {133, 156 + kRowsBelow, 65, 32}, kTopLeft, kLeft, kColumn},
        {&TF_22::Btn_Reset, Button, nullptr, {133, 191 + kRowsBelow, 65, 32}, kTopLeft, kLeft, kColumn},
        {&TF_22::Btn_Copy, Copy, "Btn_Copy[0]", {133, 226 + kRowsBelow, 65, 32}, kTopLeft, kLeft, kColumn},
        {&TF_22::Btn_Save, Button, nullptr, {133, 270 + kRowsBelow, 65, 32}, kTopLeft, kLeft, kColumn},
        {&TF_22::Btn_Load, Button, nullptr, {11, 270 + kRowsBelow, 65, 32}, kTopLeft, kLeft, kColumn},
        {&TF_22::Label_ChainProgress,
         Value,
         nullptr,
         {11, 306 + kRowsBelow, kColumnWidth - 15, 16},
         kTopLeft,
         kLeft,
         kColumn},
    };
    return controls;
}

std::span<const uikit::FormText<TF_22>> TF_22::FormTexts() {
    static const uikit::FormText<TF_22> texts[] = {
        {&TF_22::startCaption_, "Button_Go[0]"},
        {&TF_22::stopCaption_, "Button_Go[1]"},
    };
    return texts;
}

namespace {

const uikit::FormText<ScalingMessages> kMessageTexts[] = {
    {&ScalingMessages::msg01, "Msg01"},         {&ScalingMessages::msg02, "Msg02"},
    {&ScalingMessages::msg03, "Msg03"},         {&ScalingMessages::msg05, "Msg05"},
    {&ScalingMessages::msg06, "Msg06"},         {&ScalingMessages::msg07, "Msg07"},
    {&ScalingMessages::copyTxt0, "CopyTxt[0]"}, {&ScalingMessages::copyTxt1, "CopyTxt[1]"},
};

}  // namespace

TF_22::TF_22(QWidget* owner)
    : WalkWindow(owner, Section, kOuterSize, {100, 100}),
      questions_(this, Session, settings_, messages_),
      Session(uikit::TheProgram->TempFileName, uikit::TheProgram->DeleteTempFile, questions_) {
    CreateControls();
    PlaceColumnAndChart();
    setMinimumSize(kMinimumOuterSize - uikit::kFrameAllowance);
    FormCreate();
}

TF_22::~TF_22() = default;

void TF_22::CreateControls() {
    // The column of inputs and results scrolls where the window is lower than the column, so that
    // on a small screen at a large scale every button stays within reach.
    ColumnScroll = new QScrollArea(this);
    ColumnScroll->setFrameShape(QFrame::NoFrame);
    ColumnScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ColumnScroll->verticalScrollBar()->setFixedWidth(kColumnScrollBarWidth);
    ColumnScroll->setBackgroundRole(QPalette::Button);
    Column = new QWidget;
    Column->setAutoFillBackground(true);
    Column->setBackgroundRole(QPalette::Button);
    Column->resize(kColumnWidth, (kOuterSize - uikit::kFrameAllowance).height());
    ColumnScroll->setWidget(Column);
    uikit::MakeForm(*this, layout_, FormControls());
    // Btn_Go, made first by the base, takes its turn of the tab key where the form has it.
    setTabOrder(Edit_n_schritte_max, Btn_Go);
    entries_ = std::make_unique<ScalingEntries>(
        this, Session, settings_,
        EntryControls{Edit_Schrittweite, Dim_Combox, LabelModel, Model_Combox, Edit_n_averages,
                      Edit_n_schritte_max, LabelFitFrom, Edit_FitFrom, Label_GeneratorWarning},
        Initialising,
        EntryHooks{[this] { ShowClearedData(); },
                   [this] {
                       LoadTempData();
                       chart_->GraphUpdateValues();
                   }});
    DressControls();
    Label_ChainProgress->hide();
    chart_ = std::make_unique<ScalingChartView>(
        this, Session, settings_,
        FitDisplay{Label_Vorfaktor, Label_Exponent, Label_FitUncertainty, Panel2, LabelExp},
        [this] {
            ChartInputs inputs = entries_->ForChart();
            inputs.regression = RBtn_LR->isChecked();
            return inputs;
        },
        [this] { entries_->FollowModelFitFrom(); });
    TimerBusy = new QTimer(this);
    TimerBusy->setInterval(kBusyInterval);
    runDisplay_ = std::make_unique<ScalingRunDisplay>(
        RunLabels{busy_label, TimerBusy, LabelNumOfSteps, Label_n_Schritte, Label_ChainProgress}, Stopped);
    connect(Btn_Reset, &QPushButton::clicked, this, &TF_22::Btn_ResetClick);
    connect(Btn_Copy, &QPushButton::clicked, this, [this] { questions_.Btn_CopyClick(Btn_Copy); });
    connect(Btn_Save, &QPushButton::clicked, this, [this] { questions_.Btn_SaveClick(); });
    connect(Btn_Load, &QPushButton::clicked, this, [this] {
        questions_.Btn_LoadClick([this](bool loaded) {
            if (loaded) {
                ShowPointCount();
                entries_->ShowDataStepWidth();
            } else {
                LoadTempData();
            }
            entries_->Update_Components();
            chart_->GraphUpdateValues();
        });
    });
    connect(Dim_Combox, &QComboBox::activated, this,
            [this](int index) { entries_->Dim_ComboxChange(index); });
    connect(Model_Combox, &QComboBox::activated, this,
            [this](int index) { entries_->Model_ComboxChange(index); });
    connect(Edit_Schrittweite, &QLineEdit::textChanged, this,
            [this] { entries_->Edit_SchrittweiteChange(); });
    // A width typed during a run waits for the next Start, which takes it (and asks) then.
    connect(Edit_Schrittweite, &QLineEdit::editingFinished, this, [this] {
        if (Stopped)
            uikit::GuardHandler(this, [&] { entries_->TakeStepWidth(); });
    });
    connect(Edit_n_averages, &QLineEdit::textChanged, this, [this] { entries_->Edit_n_averagesChange(); });
    connect(Edit_n_schritte_max, &QLineEdit::textChanged, this,
            [this] { entries_->Edit_n_schritte_maxChange(); });
    connect(Edit_FitFrom, &QLineEdit::textChanged, this, [this] { entries_->Edit_FitFromChange(); });
    connect(TimerBusy, &QTimer::timeout, this, [this] { runDisplay_->TimerBusyTimer(); });
}

void TF_22::DressControls() {
    Edit_Schrittweite->setText("1");
    Dim_Combox->addItems({"1", "2", "3", "4"});
    for (int i = 0; i < static_cast<int>(std::size(scalingcore::kWalkModels)); ++i)
        Model_Combox->addItem(QString());
    QFont busyFont("Arial");
    busyFont.setPixelSize(16);
    busyFont.setBold(true);
    busy_label->setFont(busyFont);
    busy_label->setText("BUSY");
    QFont fitFont = uikit::ControlFont(true);
    fitFont.setPixelSize(19);
    LabelFit->setFont(fitFont);
    LabelFit->setText("Fit");
    Label_Vorfaktor->setText("Vor");
    Label_Exponent->setText("Exp");
    QFont uncertaintyFont = uikit::ControlFont();
    uncertaintyFont.setPixelSize(10);
    Label_FitUncertainty->setFont(uncertaintyFont);
    entries_->DressGeneratorWarning(uncertaintyFont);
    RBtn_Fit->setText("Fit");
    RBtn_LR->setText("Lin. Regression");
    LabelMeanOf->setFont(uikit::WindowFont());
    LabelMaxSteps->setFont(uikit::WindowFont());
    Btn_Go->setFont(uikit::ControlFont(true));
    Btn_Reset->setText("Reset");
    Btn_Save->setText("Save");
    Btn_Load->setText("Load");
}

void TF_22::PlaceColumnAndChart() {
    // The chart fills the client area right of the column of inputs; a scroll bar, where the
    // window is lower than the column, takes its room from the chart.
    // The scroll bar itself parts column and chart, where the column scrolls.
    const bool scrolls = height() < Column->height();
    const int columnWidth = kColumnWidth + (scrolls ? kColumnScrollBarWidth : 0);
    const int gap = scrolls ? 0 : 2;
    ColumnScroll->setGeometry(0, 0, columnWidth, height());
    chart_->Chart()->setGeometry(columnWidth + gap, 0, width() - columnWidth - gap, height() - 2);
}

void TF_22::FormCreate() {
    Initialising = true;
    Do_Log = settings_.ReadDoLog();
    RBtn_LR->setChecked(true);
    const bool showFitMethod = settings_.ReadShowFitMethod();
    RBtn_Fit->setVisible(showFitMethod);
    RBtn_LR->setVisible(showFitMethod);
    chart_->ReadTheoryLineSetting();
    ApplyLanguage();
    const QRect place = settings_.Read_Panel_Format(kOuterSize, kMinimumOuterSize);
    resize(place.size() - uikit::kFrameAllowance);
    move(place.topLeft());
    ShowGoCaption();
    Initialising = false;
}

void TF_22::ApplyLanguage() {
    const auto text = [this](const char* key) { return LangText(key); };
    setWindowTitle(text("FormCaption"));
    uikit::ApplyFormTexts(*this, FormControls(), FormTexts(), text);
    uikit::ApplyKeptTexts<ScalingMessages>(messages_, kMessageTexts, text);
    static const uikit::FormText<scalingcore::FileTexts> fileTexts[] = {
        {&scalingcore::FileTexts::outfileTxt0, "OutfileTxt[0]"},
        {&scalingcore::FileTexts::outfileTxt1, "OutfileTxt[1]"},
        {&scalingcore::FileTexts::outfileTxt2, "OutfileTxt[2]"}};
    scalingcore::FileTexts headings;
    ApplyKeptTexts<scalingcore::FileTexts>(headings, fileTexts, text);
    Session.SetFileTexts(headings);
    chart_->ApplyLanguage(text);
    entries_->ApplyLanguage();
    entries_->ShowGeneratorWarning();
    ShowGoCaption();
    layout_.Apply();
}

void TF_22::GraphUpdateLang() {
    chart_->GraphUpdateLang();
}

void TF_22::changeEvent(QEvent* event) {
    uikit::ExperimentWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
        uikit::TheProgram->IniFile)
        WritePlace();
}

void TF_22::WritePlace() noexcept {
    try {
        // A maximised or minimised window keeps the size it had as a normal window.
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            settings_.Write_Panel_Format(QRect(pos(), size() + uikit::kFrameAllowance));
        placeWriteError_.clear();
    } catch (...) {
        // Every change of focus and every step of a resize writes the place again: a cause that
        // was reported once (a full disk) is not reported again until a write has succeeded.
        const QString description = uikit::ErrorDescription(std::current_exception());
        if (description == placeWriteError_)
            return;
        placeWriteError_ = description;
        uikit::ReportError(this, std::current_exception());
    }
}

void TF_22::FormResize() {
    layout_.Apply();
    PlaceColumnAndChart();
    if (Initialising)
        return;
    chart_->GraphUpdateValues();
    WritePlace();
}

void TF_22::FormShow() {
    Initialising = true;
    struct InitialisedOnExit {
        bool& flag;
        ~InitialisedOnExit() { flag = false; }
    } initialisedOnExit{Initialising};
    if (!Session.TakeTempFile())
        uikit::ThePlatform().Information(this, uikit::ExtraText("DataTempInUse"));
    entries_->Status_Read();
    // A settings file that cannot be written (a full disk) is reported; the data set is read and
    // offered all the same.
    uikit::GuardHandler(this, [&] { entries_->Status_Write(); });
    chart_->GraphSetup();
    Session.RecoverPoints();
    ShowPointCount();
    entries_->ShowDataStepWidth();
    entries_->Update_Components();
    chart_->GraphUpdateValues();
    busy_label->hide();
    LabelNumOfSteps->hide();
    Label_n_Schritte->hide();
}

void TF_22::FormClose(uikit::CloseAction& action) {
    if (!Session.MayClose()) {
        action = uikit::CloseAction::None;
        return;
    }
    WalkWindow::FormClose(action);
}

void TF_22::Btn_ResetClick() {
    uikit::GuardHandler(this, [&] {
        switch (Session.Reset()) {
            case scalingsession::ScalingSession::Outcome::NotOwner:
                return uikit::ThePlatform().Information(this, uikit::ExtraText("DataTempInUse"));
            case scalingsession::ScalingSession::Outcome::Cleared:
                return ShowClearedData();
            case scalingsession::ScalingSession::Outcome::Kept:
            case scalingsession::ScalingSession::Outcome::Unchanged:
                return;
        }
    });
}

void TF_22::ShowClearedData() {
    chart_->GraphSetup();
    ShowPointCount();
    chart_->GraphUpdateValues();
    for (QLabel* label : {Label_Vorfaktor, Label_Exponent, Label_FitUncertainty, Label_n_Schritte, n_label})
        label->clear();
    entries_->ShowGeneratorWarning();
    Label_n_Schritte->hide();
    LabelNumOfSteps->hide();
}

void TF_22::LoadTempData() {
    Session.LoadTempData();
    ShowPointCount();
}

void TF_22::ShowPointCount() {
    uikit::SetLabelText(n_label, QString::number(Session.Data().PointCount));
}

}  // namespace vyk::scaling
