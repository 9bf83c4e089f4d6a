#include "scaling/TF_22.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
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

namespace vyk {

TF_22* F_22 = nullptr;

ExperimentWindow* CreateF_22(QWidget* owner) {
    F_22 = new TF_22(owner);
    return F_22;
}

namespace {

constexpr const char* kSection = TF_22::Section;
// The form's outer size, also the smallest the window can be made; wider than the form by the
// room that the entries and results need for their longest values, taller by the line of the
// fit's uncertainty.
constexpr QSize kOuterSize{510, 358};
// Where the screen is smaller: the column scrolls, and the chart keeps a little room.
constexpr QSize kMinimumOuterSize{340, 180};
// The column of inputs and results left of the chart.
constexpr int kColumnWidth = 210;
constexpr QColor kNavy{0, 0, 128};
constexpr QColor kBusyRed{255, 0, 0};
constexpr int kBusyInterval = 1000;

QLabel* NewValueLabel(QWidget* parent) {
    QLabel* label = NewLabel(parent, Qt::AlignLeft);
    // On the face colour of buttons a label would take the buttons' text colour.
    label->setForegroundRole(QPalette::WindowText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kNavy);
    label->setPalette(palette);
    return label;
}

QFrame* NewPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QPushButton* NewButton(QWidget* parent, const QString& caption = {}) {
    auto* button = new QPushButton(caption, parent);
    button->setFont(ControlFont());
    return button;
}

}  // namespace

TF_22::TF_22(QWidget* owner)
    : ExperimentWindow(owner, kSection, kOuterSize - kFrameAllowance),
      Session(TheProgram->TempFileName, TheProgram->DeleteTempFile, *this) {
    CreateControls();
    PlaceControls();
    SetUpWindowFrame(this, kOuterSize, {100, 100});
    setMinimumSize(kMinimumOuterSize - kFrameAllowance);
    FormCreate();
}

TF_22::~TF_22() = default;

void TF_22::CreateControls() {
    // The column of inputs and results scrolls where the window is lower than the column, so that
    // on a small screen at a large scale every button stays within reach.
    ColumnScroll = new QScrollArea(this);
    ColumnScroll->setFrameShape(QFrame::NoFrame);
    ColumnScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ColumnScroll->setBackgroundRole(QPalette::Button);
    Column = new QWidget;
    Column->setAutoFillBackground(true);
    Column->setBackgroundRole(QPalette::Button);
    Column->resize(kColumnWidth, (kOuterSize - kFrameAllowance).height());
    ColumnScroll->setWidget(Column);
    Panel1 = NewPanel(Column);
    LabelStepLength1 = NewLabel(Panel1, Qt::AlignRight);
    Edit_Schrittweite = NewEntry(Panel1);
    Edit_Schrittweite->setText("1");
    LabelDimension = NewLabel(Panel1, Qt::AlignRight);
    Dim_Combox = new QComboBox(Panel1);
    Dim_Combox->setFont(ControlFont());
    Dim_Combox->addItems({"1", "2", "3", "4"});
    busy_label = NewValueLabel(Panel1);
    QFont busyFont("Arial");
    busyFont.setPixelSize(16);
    busyFont.setBold(true);
    busy_label->setFont(busyFont);
    busy_label->setText("BUSY");

    Panel2 = NewPanel(Column);
    LabelFit = NewLabel(Panel2, Qt::AlignLeft);
    QFont fitFont = ControlFont(true);
    fitFont.setPixelSize(19);
    LabelFit->setFont(fitFont);
    LabelFit->setText("Fit");
    LabelStepLength2 = NewLabel(Panel2, Qt::AlignRight);
    Label_Vorfaktor = NewValueLabel(Panel2);
    Label_Vorfaktor->setText("Vor");
    LabelExp = NewLabel(Panel2, Qt::AlignRight);
    Label_Exponent = NewValueLabel(Panel2);
    Label_Exponent->setText("Exp");
    Label_FitUncertainty = NewValueLabel(Column);
    QFont uncertaintyFont = ControlFont();
    uncertaintyFont.setPixelSize(10);
    Label_FitUncertainty->setFont(uncertaintyFont);
    RBtn_Fit = new QRadioButton("Fit", Panel2);
    RBtn_LR = new QRadioButton("Lin. Regression", Panel2);
    for (QRadioButton* button : {RBtn_Fit, RBtn_LR})
        button->setFont(ControlFont());

    LabelNumOfMeans = NewLabel(Column, Qt::AlignRight);
    n_label = NewValueLabel(Column);
    LabelNumOfSteps = NewLabel(Column, Qt::AlignRight);
    Label_n_Schritte = NewValueLabel(Column);
    LabelMeanOf = NewLabel(Column, Qt::AlignLeft);
    LabelMeanOf->setFont(WindowFont());
    Edit_n_averages = NewEntry(Column);
    LabelMaxSteps = NewLabel(Column, Qt::AlignLeft);
    LabelMaxSteps->setFont(WindowFont());
    Edit_n_schritte_max = NewEntry(Column);
    Btn_Go = NewButton(Column);
    Btn_Go->setFont(ControlFont(true));
    Btn_Reset = NewButton(Column, "Reset");
    Btn_Copy = new CopyButton(Column);
    Btn_Save = NewButton(Column, "Save");
    Btn_Load = NewButton(Column, "Load");
    Re_Graph = new ScalingChart(this);
    Re_GraphCustomization = new ChartCustomization(Re_Graph);
    CreateTheoryLineSwitch();
    TimerBusy = new QTimer(this);
    TimerBusy->setInterval(kBusyInterval);

    connect(Btn_Go, &QPushButton::clicked, this, &TF_22::Btn_GoClick);
    connect(Btn_Reset, &QPushButton::clicked, this, &TF_22::Btn_ResetClick);
    connect(Btn_Copy, &QPushButton::clicked, this, &TF_22::Btn_CopyClick);
    connect(Btn_Save, &QPushButton::clicked, this, &TF_22::Btn_SaveClick);
    connect(Btn_Load, &QPushButton::clicked, this, &TF_22::Btn_LoadClick);
    connect(Dim_Combox, &QComboBox::activated, this, &TF_22::Dim_ComboxChange);
    connect(Edit_Schrittweite, &QLineEdit::textChanged, this, &TF_22::Edit_SchrittweiteChange);
    // A width typed during a run waits for the next Start, which takes it (and asks) then.
    connect(Edit_Schrittweite, &QLineEdit::editingFinished, this, [this] {
        if (Stopped)
            GuardHandler(this, [&] { TakeStepWidth(); });
    });
    connect(Edit_n_averages, &QLineEdit::textChanged, this, &TF_22::Edit_n_averagesChange);
    connect(Edit_n_schritte_max, &QLineEdit::textChanged, this, &TF_22::Edit_n_schritte_maxChange);
    connect(TimerBusy, &QTimer::timeout, this, &TF_22::TimerBusyTimer);
    connect(Re_GraphCustomization, &ChartCustomization::Customized, this, &TF_22::Re_GraphCustomizeDlg);
    // Exports of the chart start in the folder last used for the window's files.
    // The chart's export calls them outside any handler of the window: errors are reported here.
    SetExportFolderKeeper(
        *Re_Graph,
        [this] {
            QString folder;
            GuardHandler(this, [&] { folder = LastFolder({}); });
            return folder;
        },
        [this](const QString& folder) { GuardHandler(this, [&] { RememberFolder(folder); }); });
}

void TF_22::PlaceControls() {
    // Right-aligned captions end a few pixels before the value they name.
    const auto caption = [this](QLabel* label, int right, int top) {
        layout_.Place(label, {right - 60, top, 60, 16});
    };
    layout_.Place(Panel1, {0, 0, kColumnWidth, 52});
    // The captions begin after "BUSY".
    caption(LabelStepLength1, 122, 5);
    layout_.Place(Edit_Schrittweite, {126, 2, 80, 22});
    caption(LabelDimension, 122, 28);
    layout_.Place(Dim_Combox, {126, 24, 80, 26});
    layout_.Place(busy_label, {5, 17, 50, 20});
    layout_.Place(Panel2, {0, 53, kColumnWidth, 62});
    layout_.Place(LabelFit, {10, 2, 30, 23});
    caption(LabelStepLength2, 116, 2);
    layout_.Place(Label_Vorfaktor, {120, 2, 50, 16});
    caption(LabelExp, 116, 21);
    layout_.Place(Label_Exponent, {120, 21, 50, 16});
    layout_.Place(RBtn_Fit, {8, 26, 45, 17});
    layout_.Place(RBtn_LR, {8, 42, 110, 17});
    // The uncertainty takes two lines below the fit box; the column below moves down for them.
    layout_.Place(Label_FitUncertainty, {4, 115, kColumnWidth - 4, 24});
    constexpr int kBelow = 18;
    caption(LabelNumOfMeans, 114, 120 + kBelow);
    layout_.Place(n_label, {118, 118 + kBelow, 50, 16});
    // A line of text is 18 high, two lines of the small font 32: each row begins below the last.
    caption(LabelNumOfSteps, 114, 139 + kBelow);
    layout_.Place(Label_n_Schritte, {118, 137 + kBelow, 50, 16});
    layout_.Place(LabelMeanOf, {11, 157 + kBelow, 86, 26});
    layout_.Place(Edit_n_averages, {11, 190 + kBelow, 90, 22});
    layout_.Place(LabelMaxSteps, {11, 213 + kBelow, 86, 26});
    layout_.Place(Edit_n_schritte_max, {11, 246 + kBelow, 90, 22});
    layout_.Place(Btn_Go, {133, 156 + kBelow, 65, 32});
    layout_.Place(Btn_Reset, {133, 191 + kBelow, 65, 32});
    layout_.Place(Btn_Copy, {133, 226 + kBelow, 65, 32});
    layout_.Place(Btn_Save, {133, 270 + kBelow, 65, 32});
    layout_.Place(Btn_Load, {11, 270 + kBelow, 65, 32});
    PlaceColumnAndChart();
}

void TF_22::PlaceColumnAndChart() {
    // The chart fills the client area right of the column of inputs; a scroll bar, where the
    // window is lower than the column, takes its room from the chart.
    const bool scrolls = height() < Column->height();
    const int columnWidth =
        kColumnWidth +
        (scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ColumnScroll) : 0);
    ColumnScroll->setGeometry(0, 0, columnWidth, height());
    Re_Graph->setGeometry(columnWidth + 2, 0, width() - columnWidth - 2, height() - 2);
}

void TF_22::FormCreate() {
    Initialising = true;
    Stopped = true;
    const IniFile& ini = *TheProgram->IniFile;
    TheProgram->ReadSettingsAtStart([&] { Do_Log = ini.ReadBool(kSection, "Do_Log", false); });
    RBtn_LR->setChecked(true);
    bool showFitMethod = false;
    TheProgram->ReadSettingsAtStart([&] { showFitMethod = ini.ReadBool(kSection, "ShowFitMethod", false); });
    RBtn_Fit->setVisible(showFitMethod);
    RBtn_LR->setVisible(showFitMethod);
    ReadTheoryLineSetting();
    ApplyLanguage();
    Read_Panel_Format();
    ShowGoCaption();
    Initialising = false;
}

void TF_22::ApplyLanguage() {
    setWindowTitle(LangText("FormCaption"));
    LabelStepLength1->setText(LangText("LabelStepLength"));
    LabelStepLength2->setText(LangText("LabelStepLength"));
    LabelDimension->setText(LangText("LabelDimension"));
    LabelExp->setText(LangText("LabelExp"));
    LabelNumOfMeans->setText(LangText("LabelNumOfMeans"));
    LabelNumOfSteps->setText(LangText("LabelNumOfSteps"));
    LabelMeanOf->setText(LangText("LabelMeanOf"));
    LabelMaxSteps->setText(LangText("LabelMaxSteps"));
    startCaption_ = LangText("Button_Go[0]");
    stopCaption_ = LangText("Button_Go[1]");
    const QString copyCaption = LangText("Btn_Copy[0]");
    msg01_ = LangText("Msg01");
    msg02_ = LangText("Msg02");
    msg03_ = LangText("Msg03");
    msg05_ = LangText("Msg05");
    msg06_ = LangText("Msg06");
    msg07_ = LangText("Msg07");
    copyTxt0_ = LangText("CopyTxt[0]").toStdString();
    copyTxt1_ = LangText("CopyTxt[1]").toStdString();
    Session.SetFileTexts({LangText("OutfileTxt[0]").toStdString(), LangText("OutfileTxt[1]").toStdString(),
                          LangText("OutfileTxt[2]").toStdString()});
    chartTexts_.MainTitle = LangText("MTitle").toStdString();
    chartTexts_.XAxisLabel = LangText("XLabel").toStdString();
    chartTexts_.YAxisLabel = LangText("YLabel").toStdString();
    chartTexts_.DataLabel = LangText("DataSet1Label").toStdString();
    chartTexts_.FitLabel = LangText("DataSet2Label").toStdString();
    ApplyFitExtrasLanguage();
    ShowGoCaption();
    Btn_Copy->setText(copyCaption);
    layout_.Apply();
}

void TF_22::ShowGoCaption() {
    Btn_Go->setText(Stopped ? startCaption_ : stopCaption_);
}

void TF_22::Read_Panel_Format() {
    const IniFile& ini = *TheProgram->IniFile;
    int top = 100;
    int left = 100;
    int height = 200;
    int width = 200;
    TheProgram->ReadSettingsAtStart([&] {
        top = ini.ReadInteger(kSection, "Top", top);
        left = ini.ReadInteger(kSection, "Left", left);
        height = ini.ReadInteger(kSection, "Height", height);
        width = ini.ReadInteger(kSection, "Width", width);
    });
    // A stored size smaller than the form's is the form's; the place and size are then fitted to
    // the screen's available area, as small as the window may be.
    QRect place(left, top, std::max(width, kOuterSize.width()), std::max(height, kOuterSize.height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        place = PlaceInSight(place, kMinimumOuterSize, screen->availableGeometry());
    resize(place.size() - kFrameAllowance);
    move(place.topLeft());
}

void TF_22::Write_Panel_Format() {
    // A maximised or minimised window keeps the size it had as a normal window.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    WriteSettings({{"Top", y()},
                   {"Left", x()},
                   {"Height", height() + kFrameAllowance.height()},
                   {"Width", width() + kFrameAllowance.width()}});
}

void TF_22::changeEvent(QEvent* event) {
    ExperimentWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && TheProgram->IniFile)
        WritePlace();
}

void TF_22::WritePlace() noexcept {
    try {
        Write_Panel_Format();
        placeWriteError_.clear();
    } catch (...) {
        // Every change of focus and every step of a resize writes the place again: a cause that
        // was reported once (a full disk) is not reported again until a write has succeeded.
        const QString description = ErrorDescription(std::current_exception());
        if (description == placeWriteError_)
            return;
        placeWriteError_ = description;
        ReportError(this, std::current_exception());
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
        ThePlatform().Information(this, ExtraText("DataTempInUse"));
    Status_Read();
    // A settings file that cannot be written (a full disk) is reported; the data set is read and
    // offered all the same.
    GuardHandler(this, [&] { Status_Write(); });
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
    const IniFile& ini = *TheProgram->IniFile;
    Session.SetDimension(ini.ReadInteger(kSection, "dimension", 3));
    schrittweite = ini.ReadInteger(kSection, "schrittweite", 1);
    n_averages = ini.ReadInteger(kSection, "n_averages", 10);
    n_schritte_max = ini.ReadInteger(kSection, "n_schritte_max", 1000000);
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
    std::vector<IniEntry> entries;
    for (const auto& [key, value] : values) {
        texts.push_back(IntToStr(value));
        entries.push_back({kSection, key, texts.back()});
    }
    TheProgram->IniFile->WriteStrings(entries);
}

void TF_22::Update_Components() {
    Dim_Combox->setCurrentIndex(Session.Dimension() - 1);
    Edit_n_averages->setText(QString::number(n_averages));
    Edit_n_schritte_max->setText(QString::number(n_schritte_max));
}

bool TF_22::TakeEntry(QLineEdit* edit, int32_t& value) {
    if (Initialising)
        return false;
    const WholeNumber number = ParseWholeNumber(edit->text().toStdString());
    if (!number.valid) {
        edit->setSelection(number.failPosition - 1, 1);
        return false;
    }
    value = number.value;
    return true;
}

void TF_22::Edit_SchrittweiteChange() {
    TakeEntry(Edit_Schrittweite, schrittweite);
}

void TF_22::Edit_n_averagesChange() {
    TakeStoredEntry(Edit_n_averages, n_averages);
}

void TF_22::Edit_n_schritte_maxChange() {
    TakeStoredEntry(Edit_n_schritte_max, n_schritte_max);
}

void TF_22::TakeStoredEntry(QLineEdit* edit, int32_t& value) {
    GuardHandler(this, [&] {
        if (!TakeEntry(edit, value))
            return;
        // Written at once, and shown in its plain decimal form (007 becomes 7).
        Status_Write();
        Update_Components();
    });
}

void TF_22::Dim_ComboxChange(int index) {
    GuardHandler(this, [&] {
        switch (Session.ChangeDimension(index + 1)) {
            case ScalingSession::Outcome::Kept:
                // The selector shows the dimension of the data that stay.
                Dim_Combox->setCurrentIndex(Session.Dimension() - 1);
                return;
            case ScalingSession::Outcome::Cleared:
                ShowClearedData();
                TheProgram->IniFile->WriteInteger(kSection, "Dimension", Session.Dimension());
                break;
            case ScalingSession::Outcome::Unchanged:
            case ScalingSession::Outcome::NotOwner:
                break;
        }
        LoadTempData();
        GraphUpdateValues();
    });
}

void TF_22::FormClose(CloseAction& action) {
    if (Session.MayClose())
        SetStopped(true);
    else
        action = CloseAction::None;
}

void TF_22::StopRun() {
    if (!Stopped)
        SetStopped(true);
}

void TF_22::Btn_GoClick() {
    GuardHandler(this, [&] {
        if (Stopped && !Session.OwnsTempFile())
            return ThePlatform().Information(this, ExtraText("DataTempInUse"));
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
        SetBusyColour(kNavy);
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
    const LiveLoop alive;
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
        SetBusyColour(kNavy);
        return;
    }
    const bool navy = busy_label->palette().color(QPalette::WindowText) == kNavy;
    SetBusyColour(navy ? kBusyRed : kNavy);
}

void TF_22::ShowDataStepWidth() {
    if (const std::optional<int32_t> width = Session.DataStepWidth()) {
        schrittweite = *width;
        Edit_Schrittweite->setText(QString::number(*width));
    }
}

void TF_22::TakeStepWidth() {
    switch (Session.TakeStepWidth(Edit_Schrittweite->text().toStdString())) {
        case ScalingSession::Outcome::Cleared:
            return ShowClearedData();
        case ScalingSession::Outcome::Kept:
            return ShowDataStepWidth();
        case ScalingSession::Outcome::Unchanged:
        case ScalingSession::Outcome::NotOwner:
            return;
    }
}

void TF_22::Btn_ResetClick() {
    GuardHandler(this, [&] {
        switch (Session.Reset()) {
            case ScalingSession::Outcome::NotOwner:
                return ThePlatform().Information(this, ExtraText("DataTempInUse"));
            case ScalingSession::Outcome::Cleared:
                return ShowClearedData();
            case ScalingSession::Outcome::Kept:
            case ScalingSession::Outcome::Unchanged:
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
    Label_n_Schritte->hide();
    LabelNumOfSteps->hide();
}

void TF_22::LoadTempData() {
    Session.LoadTempData();
    ShowPointCount();
}

void TF_22::ShowPointCount() {
    SetLabelText(n_label, QString::number(Session.Data().PointCount));
}

}  // namespace vyk
