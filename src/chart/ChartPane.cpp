#include "chart/ChartPane.h"

#include <qcustomplot.h>

#include <algorithm>

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/ExtraTexts.h"
#include "app/FormLayout.h"
#include "app/HandlerGuard.h"
#include "app/TF_Main.h"
#include "app/WindowPlacement.h"
#include "chart/ChartInteraction.h"
#include "chart/ChartRender.h"

namespace vyk {

namespace {

constexpr QSize kStandardSize{480, 360};
constexpr QSize kSmallestSize{240, 180};
constexpr const char* kOpenKey = "ChartOpen";
constexpr const char* kWidthKey = "ChartWidth";
constexpr const char* kHeightKey = "ChartHeight";
constexpr std::chrono::milliseconds kRedrawInterval{25};
// The gap between the window's frame and the pane's.
constexpr int kDockGap = 2;

IniFile* Settings() {
    return F_Main ? F_Main->IniFile.get() : nullptr;
}

}  // namespace

ChartPane::ChartPane(QWidget* owner, const char* settingsSection)
    : QWidget(owner, Qt::Window), owner_(owner), section_(settingsSection) {
    plot_ = new QCustomPlot(this);
    plot_->setBackground(Qt::white);
    caption_ = new QLabel(this);
    caption_->setFont(ControlFont());
    caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    caption_->setWordWrap(true);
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
    ToggleButton->setFont(WindowFont());
    ToggleButton->setCheckable(true);
    connect(ToggleButton, &QPushButton::toggled, this, &ChartPane::SetOpen);
    for (QWidget* window : {owner, static_cast<QWidget*>(this)}) {
        auto* key = new QShortcut(Qt::Key_F9, window, nullptr, nullptr, Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, &ChartPane::Toggle);
    }
    saveSize_.setSingleShot(true);
    saveSize_.setInterval(400);
    connect(&saveSize_, &QTimer::timeout, this, &ChartPane::SaveSize);
    redrawLater_.setSingleShot(true);
    connect(&redrawLater_, &QTimer::timeout, this, &ChartPane::Redraw);

    QSize size = kStandardSize;
    if (IniFile* settings = Settings()) {
        F_Main->ReadSettingsAtStart([&] {
            open_ = settings->ReadInteger(section_, kOpenKey, 0) != 0;
            size = QSize(settings->ReadInteger(section_, kWidthKey, size.width()),
                         settings->ReadInteger(section_, kHeightKey, size.height()));
        });
        size = size.expandedTo(kSmallestSize).boundedTo(QSize(8000, 8000));
    }
    resize(size);
    ToggleButton->setChecked(open_);
    owner->installEventFilter(this);
    ApplyLanguage();
}

void ChartPane::ApplyLanguage() {
    ToggleButton->setText(ExtraText("ChartButton"));
    setWindowTitle(ExtraText("ChartButton") + " \u2013 " + owner_->windowTitle());
    interaction_->ApplyLanguage();
    // The chart's own texts come with its next drawing.
    if (isVisible())
        Redraw();
}

void ChartPane::SetOpen(bool open) {
    if (open != open_) {
        open_ = open;
        if (IniFile* settings = Settings())
            GuardHandler(owner_, [&] { settings->WriteInteger(section_, kOpenKey, open ? 1 : 0); });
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
    const auto elapsed = std::chrono::steady_clock::now() - lastRedraw_;
    if (elapsed >= kRedrawInterval)
        Redraw();
    else if (!redrawLater_.isActive())
        redrawLater_.start(std::chrono::duration_cast<std::chrono::milliseconds>(kRedrawInterval - elapsed));
}

void ChartPane::FinishRedraw() {
    if (redrawLater_.isActive())
        Redraw();
}

void ChartPane::Redraw() {
    redrawLater_.stop();
    lastRedraw_ = std::chrono::steady_clock::now();
    if (redraw_)
        redraw_();
}

void ChartPane::Dock() {
    // Right of the window; left of it where the screen ends first; else as near as the screen
    // allows, so that the chart never opens out of sight. It moves up as far as the screen needs.
    const QRect frame = owner_->frameGeometry();
    const QSize size = frameGeometry().size();
    QRect place(QPoint(frame.right() + 1 + kDockGap, frame.top()), size);
    const QScreen* screen = owner_->screen();
    if (const QRect available = screen ? screen->availableGeometry() : QRect(); available.isValid()) {
        if (place.right() > available.right() && frame.left() - kDockGap - size.width() >= available.left())
            place.moveLeft(frame.left() - kDockGap - size.width());
        place.moveTop(
            std::max(available.top(), std::min(place.top(), available.bottom() + 1 - size.height())));
        if (!available.contains(place))
            place = PlaceInSight(place, size, available);
    }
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
    if (isVisible())
        saveSize_.start();
}

void ChartPane::SaveSize() {
    if (IniFile* settings = Settings()) {
        GuardHandler(owner_, [&] {
            settings->WriteInteger(section_, kWidthKey, width());
            settings->WriteInteger(section_, kHeightKey, height());
        });
    }
}

}  // namespace vyk
