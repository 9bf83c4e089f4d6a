#include "scaling/TF_22.h"
#include "scalingcore/WalkModel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "chart/ChartCustomization.h"
#include "chart/ChartExport.h"
#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "core/Numbers.h"
#include "uikit/Controls.h"
#include "uikit/CopyButton.h"
#include "uikit/ExtraTexts.h"
#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"
#include "uikit/ProgramServices.h"
#include "uikit/WalkWindow.h"
#include "uikit/WindowPlacement.h"

namespace vyk::scaling {

TF_22* F_22 = nullptr;

uikit::ExperimentWindow* CreateF_22(QWidget* owner) {
    F_22 = new TF_22(owner);
    return F_22;
}

namespace {

constexpr const char* kSection = TF_22::Section;
// The walk model of the data set, by its name.
constexpr const char* kModelKey = "Model";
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
// "Fit ab N" as the settings file keeps it; empty while it follows the walk model.
constexpr const char* kFitFromKey = "FitFrom";
// Where the screen is smaller: the column scrolls, and the chart keeps about half the width
// (the window may then cover the main window).
constexpr QSize kMinimumOuterSize{440, 180};
// The column of inputs and results left of the chart.
constexpr int kColumnWidth = 210;
// A narrow scroll bar, where the column scrolls: on a small screen every pixel is the chart's.
constexpr int kColumnScrollBarWidth = 11;
constexpr QColor kBusyRed{255, 0, 0};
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
        {&TF_22::Btn_Go, Button, nullptr, {133, 156 + kRowsBelow, 65, 32}, kTopLeft, kLeft, kColumn},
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
        {&TF_22::msg01_, "Msg01"},
        {&TF_22::msg02_, "Msg02"},
        {&TF_22::msg03_, "Msg03"},
        {&TF_22::msg05_, "Msg05"},
        {&TF_22::msg06_, "Msg06"},
        {&TF_22::msg07_, "Msg07"},
        {&TF_22::copyTxt0_, "CopyTxt[0]"},
        {&TF_22::copyTxt1_, "CopyTxt[1]"},
    };
    return texts;
}

TF_22::TF_22(QWidget* owner)
    : ExperimentWindow(owner, kSection, kOuterSize - uikit::kFrameAllowance),
      Session(uikit::TheProgram->TempFileName, uikit::TheProgram->DeleteTempFile, *this) {
    CreateControls();
    PlaceColumnAndChart();
    uikit::SetUpWindowFrame(this, kOuterSize, {100, 100});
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
    DressControls();
    Label_ChainProgress->hide();
    Re_Graph = new chart::ScalingChart(this);
    Re_GraphCustomization = new chart::ChartCustomization(Re_Graph);
    CreateTheoryLineSwitch();
    TimerBusy = new QTimer(this);
    TimerBusy->setInterval(kBusyInterval);
    connect(Btn_Go, &QPushButton::clicked, this, &TF_22::Btn_GoClick);
    connect(Btn_Reset, &QPushButton::clicked, this, &TF_22::Btn_ResetClick);
    connect(Btn_Copy, &QPushButton::clicked, this, &TF_22::Btn_CopyClick);
    connect(Btn_Save, &QPushButton::clicked, this, &TF_22::Btn_SaveClick);
    connect(Btn_Load, &QPushButton::clicked, this, &TF_22::Btn_LoadClick);
    connect(Dim_Combox, &QComboBox::activated, this, &TF_22::Dim_ComboxChange);
    connect(Model_Combox, &QComboBox::activated, this, &TF_22::Model_ComboxChange);
    connect(Edit_Schrittweite, &QLineEdit::textChanged, this, &TF_22::Edit_SchrittweiteChange);
    // A width typed during a run waits for the next Start, which takes it (and asks) then.
    connect(Edit_Schrittweite, &QLineEdit::editingFinished, this, [this] {
        if (Stopped)
            uikit::GuardHandler(this, [&] { TakeStepWidth(); });
    });
    connect(Edit_n_averages, &QLineEdit::textChanged, this, &TF_22::Edit_n_averagesChange);
    connect(Edit_n_schritte_max, &QLineEdit::textChanged, this, &TF_22::Edit_n_schritte_maxChange);
    connect(Edit_FitFrom, &QLineEdit::textChanged, this, &TF_22::Edit_FitFromChange);
    connect(TimerBusy, &QTimer::timeout, this, &TF_22::TimerBusyTimer);
    connect(Re_GraphCustomization, &chart::ChartCustomization::Customized, this,
            &TF_22::Re_GraphCustomizeDlg);
    // Exports of the chart start in the folder last used for the window's files.
    // The chart's export calls them outside any handler of the window: errors are reported here.
    chart::SetExportFolderKeeper(
        *Re_Graph,
        [this] {
            QString folder;
            uikit::GuardHandler(this, [&] { folder = LastFolder({}); });
            return folder;
        },
        [this](const QString& folder) { uikit::GuardHandler(this, [&] { RememberFolder(folder); }); });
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
    DressGeneratorWarning(uncertaintyFont);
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
    Re_Graph->setGeometry(columnWidth + gap, 0, width() - columnWidth - gap, height() - 2);
}

void TF_22::FormCreate() {
    Initialising = true;
    Stopped = true;
    const core::IniFile& ini = *uikit::TheProgram->IniFile;
    uikit::TheProgram->ReadSettingsAtStart([&] { Do_Log = ini.ReadBool(kSection, "Do_Log", false); });
    RBtn_LR->setChecked(true);
    bool showFitMethod = false;
    uikit::TheProgram->ReadSettingsAtStart(
        [&] { showFitMethod = ini.ReadBool(kSection, "ShowFitMethod", false); });
    RBtn_Fit->setVisible(showFitMethod);
    RBtn_LR->setVisible(showFitMethod);
    ReadTheoryLineSetting();
    ApplyLanguage();
    Read_Panel_Format();
    ShowGoCaption();
    Initialising = false;
}

void TF_22::ApplyLanguage() {
    const auto text = [this](const char* key) { return LangText(key); };
    setWindowTitle(text("FormCaption"));
    uikit::ApplyFormTexts(*this, FormControls(), FormTexts(), text);
    static const uikit::FormText<scalingcore::FileTexts> fileTexts[] = {
        {&scalingcore::FileTexts::outfileTxt0, "OutfileTxt[0]"},
        {&scalingcore::FileTexts::outfileTxt1, "OutfileTxt[1]"},
        {&scalingcore::FileTexts::outfileTxt2, "OutfileTxt[2]"}};
    scalingcore::FileTexts headings;
    uikit::ApplyKeptTexts<scalingcore::FileTexts>(headings, fileTexts, text);
    Session.SetFileTexts(headings);
    static const uikit::FormText<scalingcore::ChartTexts> chartTexts[] = {
        {&scalingcore::ChartTexts::MainTitle, "MTitle"},
        {&scalingcore::ChartTexts::XAxisLabel, "XLabel"},
        {&scalingcore::ChartTexts::YAxisLabel, "YLabel"},
        {&scalingcore::ChartTexts::DataLabel, "DataSet1Label"},
        {&scalingcore::ChartTexts::FitLabel, "DataSet2Label"}};
    ApplyKeptTexts<scalingcore::ChartTexts>(chartTexts_, chartTexts, text);
    Re_Graph->setAccessibleName(QString::fromStdString(chartTexts_.MainTitle));
    Re_Graph->setAccessibleDescription(uikit::ExtraText("F22ChartAccessibleDescription"));
    ApplyFitExtrasLanguage();
    ShowGeneratorWarning();
    ShowGoCaption();
    layout_.Apply();
}

void TF_22::ShowGoCaption() {
    Btn_Go->setText(Stopped ? startCaption_ : stopCaption_);
}

void TF_22::Read_Panel_Format() {
    const core::IniFile& ini = *uikit::TheProgram->IniFile;
    int top = 100;
    int left = 100;
    int height = 200;
    int width = 200;
    uikit::TheProgram->ReadSettingsAtStart([&] {
        top = ini.ReadInteger(kSection, "Top", top);
        left = ini.ReadInteger(kSection, "Left", left);
        height = ini.ReadInteger(kSection, "Height", height);
        width = ini.ReadInteger(kSection, "Width", width);
    });
    // A stored size smaller than the form's is the form's; the place and size are then fitted to
    // the screen's available area, as small as the window may be.
    QRect place(left, top, std::max(width, kOuterSize.width()), std::max(height, kOuterSize.height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        place = uikit::PlaceInSight(place, kMinimumOuterSize, screen->availableGeometry());
    resize(place.size() - uikit::kFrameAllowance);
    move(place.topLeft());
}

void TF_22::Write_Panel_Format() {
    // A maximised or minimised window keeps the size it had as a normal window.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    WriteSettings({{"Top", y()},
                   {"Left", x()},
                   {"Height", height() + uikit::kFrameAllowance.height()},
                   {"Width", width() + uikit::kFrameAllowance.width()}});
}

void TF_22::changeEvent(QEvent* event) {
    uikit::ExperimentWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
        uikit::TheProgram->IniFile)
        WritePlace();
}

void TF_22::WritePlace() noexcept {
    try {
        Write_Panel_Format();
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
    GraphUpdateValues();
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
    Status_Read();
    // A settings file that cannot be written (a full disk) is reported; the data set is read and
    // offered all the same.
    uikit::GuardHandler(this, [&] { Status_Write(); });
    GraphSetup();
    Session.RecoverPoints();
    ShowPointCount();
    ShowDataStepWidth();
    Update_Components();
    GraphUpdateValues();
    busy_label->hide();
    LabelNumOfSteps->hide();
    Label_n_Schritte->hide();
}

void TF_22::Status_Read() {
    const core::IniFile& ini = *uikit::TheProgram->IniFile;
    Session.SetDimension(ini.ReadInteger(kSection, "dimension", 3));
    Session.SetModel(scalingcore::ModelNamed(ini.ReadString(kSection, kModelKey, ""))
                         .value_or(scalingcore::WalkModel::Random));
    schrittweite = ini.ReadInteger(kSection, "schrittweite", 1);
    n_averages = ini.ReadInteger(kSection, "n_averages", 10);
    n_schritte_max = ini.ReadInteger(kSection, "n_schritte_max", 1000000);
    ReadFitFromSetting();
}

void TF_22::ReadFitFromSetting() {
    const core::WholeNumber typed =
        core::ParseWholeNumber(uikit::TheProgram->IniFile->ReadString(kSection, kFitFromKey, ""));
    fitFromTyped_ = typed.valid;
    fitFrom_ = typed.valid ? typed.value : scalingcore::DefaultFitFrom(Session.Model());
    ShowFitFrom();
}

void TF_22::ShowFitFrom() {
    Session.SetRange({Session.Range().minSteps, Session.Range().maxSteps, fitFrom_});
    // Set by the program, not typed: no change handler.
    const QSignalBlocker quiet(Edit_FitFrom);
    Edit_FitFrom->setText(QString::number(fitFrom_));
}

void TF_22::FollowModelFitFrom() {
    if (fitFromTyped_ || fitFrom_ == scalingcore::DefaultFitFrom(Session.Model()))
        return;
    fitFrom_ = scalingcore::DefaultFitFrom(Session.Model());
    ShowFitFrom();
}

void TF_22::Edit_FitFromChange() {
    uikit::GuardHandler(this, [&] {
        if (!TakeEntry(Edit_FitFrom, fitFrom_))
            return;
        // The model's own default typed is no choice of the user's: it follows the model again.
        fitFromTyped_ = fitFrom_ != scalingcore::DefaultFitFrom(Session.Model());
        Session.SetRange({Session.Range().minSteps, Session.Range().maxSteps, fitFrom_});
        uikit::TheProgram->IniFile->WriteString(kSection, kFitFromKey,
                                                fitFromTyped_ ? core::IntToStr(fitFrom_) : "");
        LoadTempData();
        GraphUpdateValues();
    });
}

void TF_22::Status_Write() {
    // Logging is switched on by hand for one program run only.
    WriteSettings({{"Do_Log", 0},
                   {"dimension", Session.Dimension()},
                   {"schrittweite", schrittweite},
                   {"n_averages", n_averages},
                   {"n_min_steps_fit", Session.Range().minSteps},
                   {"n_max_steps_fit", Session.Range().maxSteps},
                   {"n_schritte_max", n_schritte_max}});
}

void TF_22::WriteSettings(std::initializer_list<std::pair<const char*, int32_t>> values) {
    std::vector<std::string> texts;
    texts.reserve(values.size());
    std::vector<core::IniEntry> entries;
    for (const auto& [key, value] : values) {
        texts.push_back(core::IntToStr(value));
        entries.push_back({kSection, key, texts.back()});
    }
    uikit::TheProgram->IniFile->WriteStrings(entries);
}

void TF_22::Update_Components() {
    Dim_Combox->setCurrentIndex(Session.Dimension() - 1);
    Model_Combox->setCurrentIndex(static_cast<int>(Session.Model()));
    Edit_n_averages->setText(QString::number(n_averages));
    Edit_n_schritte_max->setText(QString::number(n_schritte_max));
    ShowGeneratorWarning();
}

bool TF_22::TakeEntry(QLineEdit* edit, int32_t& value) {
    if (Initialising)
        return false;
    const core::WholeNumber number = core::ParseWholeNumber(edit->text().toStdString());
    if (!number.valid) {
        edit->setSelection(number.failPosition - 1, 1);
        return false;
    }
    value = number.value;
    return true;
}

void TF_22::Edit_SchrittweiteChange() {
    TakeEntry(Edit_Schrittweite, schrittweite);
    ShowGeneratorWarning();
}

void TF_22::Edit_n_averagesChange() {
    TakeStoredEntry(Edit_n_averages, n_averages);
}

void TF_22::Edit_n_schritte_maxChange() {
    TakeStoredEntry(Edit_n_schritte_max, n_schritte_max);
}

void TF_22::TakeStoredEntry(QLineEdit* edit, int32_t& value) {
    uikit::GuardHandler(this, [&] {
        if (!TakeEntry(edit, value))
            return;
        // Written at once, and shown in its plain decimal form (007 becomes 7).
        Status_Write();
        Update_Components();
    });
}

void TF_22::Dim_ComboxChange(int index) {
    uikit::GuardHandler(this, [&] {
        TakeDataSetChoice(Session.ChangeDimension(index + 1), [this] {
            uikit::TheProgram->IniFile->WriteInteger(kSection, "Dimension", Session.Dimension());
        });
    });
}

void TF_22::Model_ComboxChange(int index) {
    uikit::GuardHandler(this, [&] {
        TakeDataSetChoice(Session.ChangeModel(scalingcore::kWalkModels[index]),
                          [this] { WriteModelSetting(); });
    });
}

void TF_22::TakeDataSetChoice(scalingsession::ScalingSession::Outcome outcome,
                              const std::function<void()>& writeSetting) {
    ShowGeneratorWarning();
    switch (outcome) {
        case scalingsession::ScalingSession::Outcome::Kept:
            // The selectors show the dimension and model of the data that stay.
            Dim_Combox->setCurrentIndex(Session.Dimension() - 1);
            Model_Combox->setCurrentIndex(static_cast<int>(Session.Model()));
            return;
        case scalingsession::ScalingSession::Outcome::Cleared:
            ShowClearedData();
            writeSetting();
            break;
        case scalingsession::ScalingSession::Outcome::Unchanged:
        case scalingsession::ScalingSession::Outcome::NotOwner:
            break;
    }
    LoadTempData();
    GraphUpdateValues();
}

void TF_22::WriteModelSetting() {
    uikit::TheProgram->IniFile->WriteString(kSection, kModelKey,
                                            std::string(scalingcore::ModelName(Session.Model())));
}

void TF_22::FormClose(uikit::CloseAction& action) {
    if (Session.MayClose())
        SetStopped(true);
    else
        action = uikit::CloseAction::None;
}

void TF_22::StopRun() {
    if (!Stopped)
        SetStopped(true);
}

void TF_22::Btn_GoClick() {
    uikit::GuardHandler(this, [&] {
        if (Stopped && !Session.OwnsTempFile())
            return uikit::ThePlatform().Information(this, uikit::ExtraText("DataTempInUse"));
        SetStopped(!Stopped);
    });
}

void TF_22::SetBusyColour(QColor colour) {
    QPalette palette = busy_label->palette();
    palette.setColor(QPalette::WindowText, colour);
    busy_label->setPalette(palette);
}

void TF_22::SetStopped(bool value) {
    Stopped = value;
    ShowGoCaption();
    if (Stopped) {
        TimerBusy->stop();
        // The mark is navy again whatever the blinking had reached.
        SetBusyColour(uikit::kValueColour);
        busy_label->hide();
        LabelNumOfSteps->hide();
        Label_n_Schritte->hide();
        return;
    }
    struct StopOnExit {
        TF_22* window;
        ~StopOnExit() {
            if (!window->Stopped)
                window->SetStopped(true);
        }
    };
    // Declared first, so that it ends last: the program ends only after the window is stopped.
    const uikit::LiveLoop alive;
    const StopOnExit stopOnExit{this};
    TimerBusy->start();
    busy_label->show();
    LabelNumOfSteps->show();
    Label_n_Schritte->show();
    RunSimulation();
}

void TF_22::TimerBusyTimer() {
    if (Stopped) {
        TimerBusy->stop();
        SetBusyColour(uikit::kValueColour);
        return;
    }
    const bool navy = busy_label->palette().color(QPalette::WindowText) == uikit::kValueColour;
    SetBusyColour(navy ? kBusyRed : uikit::kValueColour);
}

void TF_22::ShowDataStepWidth() {
    if (const std::optional<int32_t> width = Session.DataStepWidth()) {
        schrittweite = *width;
        Edit_Schrittweite->setText(QString::number(*width));
    }
}

void TF_22::TakeStepWidth() {
    if (scalingcore::CheckStepWidth(Edit_Schrittweite->text().toStdString()).zero) {
        Edit_Schrittweite->setText("1");
        uikit::ThePlatform().Information(this, uikit::ExtraText("F22StepWidthZero"));
    }
    switch (Session.TakeStepWidth(Edit_Schrittweite->text().toStdString())) {
        case scalingsession::ScalingSession::Outcome::Cleared:
            return ShowClearedData();
        case scalingsession::ScalingSession::Outcome::Kept:
            return ShowDataStepWidth();
        case scalingsession::ScalingSession::Outcome::Unchanged:
        case scalingsession::ScalingSession::Outcome::NotOwner:
            return;
    }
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
    GraphSetup();
    ShowPointCount();
    GraphUpdateValues();
    for (QLabel* label : {Label_Vorfaktor, Label_Exponent, Label_FitUncertainty, Label_n_Schritte, n_label})
        label->clear();
    ShowGeneratorWarning();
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
