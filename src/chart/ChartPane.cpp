#include "chart/ChartPane.h"

#include <qcustomplot.h>

#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "chart/ChartCaption.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartRender.h"
#include "uikit/ExtraTexts.h"
#include "uikit/FormLayout.h"
#include "uikit/HandlerGuard.h"
#include "uikit/HelpKey.h"
#include "uikit/ProgramServices.h"
#include "uikit/UserNumbers.h"
#include "uikit/WindowPlacement.h"

namespace vyk::chart {

namespace {

constexpr QSize kStandardSize{480, 360};
// Small enough to fit beside a window on a small screen at a large scale.
constexpr QSize kSmallestSize{160, 120};
constexpr const char* kOpenKey = "ChartOpen";
constexpr const char* kWidthKey = "ChartWidth";
constexpr const char* kHeightKey = "ChartHeight";
constexpr std::chrono::milliseconds kRedrawInterval{25};
// The pause between drawings in multiples of the time the last drawing took: drawing keeps to a
// twentieth of a run.
constexpr int kPausePerDrawing = 19;
// The gap between the window's frame and the pane's.
constexpr int kDockGap = 2;

core::IniFile* Settings() {
    return uikit::TheProgram ? uikit::TheProgram->IniFile.get() : nullptr;
}

}  // namespace

ChartPane::ChartPane(QWidget* owner, const char* settingsSection)
    : QWidget(owner, Qt::Window), owner_(owner), section_(settingsSection) {
    plot_ = new QCustomPlot(this);
    plot_->setBackground(Qt::white);
    // Tick labels with the decimal separator of the numbers in the windows.
    plot_->setLocale(uikit::UserNumberLocale());
    caption_ = new ChartCaption(this);
    caption_->setFont(uikit::ControlFont());
    caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Exported, printed and copied, the chart carries its caption.
    SetChartCaption(*plot_, caption_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(plot_, 1);
    layout->addWidget(caption_);
    interaction_ = new ChartInteraction(plot_);
    interaction_->SetCustomizable(false);
    interaction_->AddCopyDataShortcut(owner);
    plot_->setInteraction(QCP::iRangeZoom);
    plot_->setInteraction(QCP::iRangeDrag);
    // The legend stands over the data; the data shows through.
    plot_->legend->setBrush(QColor(255, 255, 255, 200));
    setMinimumSize(kSmallestSize);

    ToggleButton = new QPushButton(owner);
    ToggleButton->setFont(uikit::WindowFont());
    ToggleButton->setCheckable(true);
    connect(ToggleButton, &QPushButton::toggled, this, &ChartPane::SetOpen);
    for (QWidget* window : {owner, static_cast<QWidget*>(this)}) {
        auto* key = new QShortcut(Qt::Key_F9, window, nullptr, nullptr, Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, &ChartPane::Toggle);
    }
    uikit::InstallHelpKey(this);
    saveSize_.setSingleShot(true);
    saveSize_.setInterval(400);
    connect(&saveSize_, &QTimer::timeout, this, &ChartPane::SaveSize);
    redrawLater_.setSingleShot(true);
    connect(&redrawLater_, &QTimer::timeout, this, &ChartPane::Redraw);

    QSize size = kStandardSize;
    if (core::IniFile* settings = Settings()) {
        uikit::TheProgram->ReadSettingsAtStart([&] {
            open_ = settings->ReadInteger(section_, kOpenKey, 0) != 0;
            size = QSize(settings->ReadInteger(section_, kWidthKey, size.width()),
                         settings->ReadInteger(section_, kHeightKey, size.height()));
        });
        size = size.expandedTo(kSmallestSize).boundedTo(QSize(8000, 8000));
    }
    wanted_ = size;
    resize(size);
    ToggleButton->setChecked(open_);
    owner->installEventFilter(this);
    ApplyLanguage();
}

void ChartPane::ApplyLanguage() {
    ToggleButton->setText(uikit::ExtraText("ChartButton"));
    setWindowTitle(uikit::ExtraText("ChartButton") + " \u2013 " + owner_->windowTitle());
    plot_->setAccessibleName(windowTitle());
    plot_->setAccessibleDescription(uikit::ExtraText("ChartAccessibleDescription"));
    interaction_->ApplyLanguage();
    // The chart's own texts come with its next drawing.
    if (isVisible())
        Redraw();
}

void ChartPane::SetOpen(bool open) {
    if (open != open_) {
        open_ = open;
        if (core::IniFile* settings = Settings())
            uikit::GuardHandler(owner_, [&] { settings->WriteInteger(section_, kOpenKey, open ? 1 : 0); });
    }
    ToggleButton->setChecked(open);
    if (open && owner_->isVisible())
        ShowBesideOwner();
    else if (!open)
        hide();
}

void ChartPane::ShowBesideOwner() {
    Dock();
    show();
    // Shown, the pane knows its frame, and with it the room it takes beside the window.
    Dock();
    Redraw();
}

void ChartPane::RequestRedraw() {
    if (!open_)
        return;
    // A drawing takes milliseconds: drawn every 25 ms it would slow a run by a tenth or more.
    const auto interval =
        std::max<std::chrono::steady_clock::duration>(kRedrawInterval, kPausePerDrawing * lastCost_);
    const auto elapsed = std::chrono::steady_clock::now() - lastRedraw_;
    if (elapsed >= interval)
        Redraw();
    else if (!redrawLater_.isActive())
        redrawLater_.start(std::chrono::ceil<std::chrono::milliseconds>(interval - elapsed));
}

void ChartPane::FinishRedraw() {
    if (redrawLater_.isActive())
        Redraw();
}

void ChartPane::Redraw() {
    redrawLater_.stop();
    const auto start = std::chrono::steady_clock::now();
    if (redraw_)
        redraw_();
    lastRedraw_ = std::chrono::steady_clock::now();
    lastCost_ = lastRedraw_ - start;
}

void ChartPane::Dock() {
    // In the free room beside the window, made smaller where the room is smaller than the size
    // the user chose, which stays the size to return to where there is room again.
    const QScreen* screen = owner_->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    if (!available.isValid())
        return;
    const QSize frame = frameGeometry().size() - size();
    const QRect place = uikit::PlaceBeside(owner_->frameGeometry(), wanted_ + frame, minimumSize() + frame,
                                           available, kDockGap);
    dockedSize_ = place.size() - frame;
    if (dockedSize_ != size())
        resize(dockedSize_);
    move(place.topLeft());
}

bool ChartPane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owner_) {
        switch (event->type()) {
            case QEvent::Show:
                if (open_)
                    ShowBesideOwner();
                break;
            case QEvent::Hide:
                hide();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                if (isVisible())
                    Dock();
                break;
            case QEvent::WindowTitleChange:
                ApplyLanguage();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ChartPane::closeEvent(QCloseEvent* event) {
    // Closing the pane is the button's Close.
    event->accept();
    SetOpen(false);
}

void ChartPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A size that docking chose is not the user's.
    if (isVisible() && size() != dockedSize_) {
        wanted_ = size();
        saveSize_.start();
    }
}

void ChartPane::SaveSize() {
    if (core::IniFile* settings = Settings()) {
        uikit::GuardHandler(owner_, [&] {
            settings->WriteInteger(section_, kWidthKey, wanted_.width());
            settings->WriteInteger(section_, kHeightKey, wanted_.height());
        });
    }
}

}  // namespace vyk::chart
