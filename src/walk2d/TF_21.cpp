#include "walk2d/TF_21.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include "core/CheckedMath.h"
#include "core/Numbers.h"
#include "uikit/Controls.h"
#include "uikit/EventPump.h"
#include "uikit/ExtraTexts.h"
#include "uikit/FormTable.h"
#include "uikit/HandlerGuard.h"
#include "uikit/Platform.h"
#include "uikit/ProgramServices.h"
#include "uikit/UserNumbers.h"
#include "walk2dcore/LatticeWalkRun.h"
#include "walk2dcore/Walk2dSettings.h"

namespace vyk::walk2d {

TF_21* F_21 = nullptr;

uikit::ExperimentWindow* CreateF_21(QWidget* owner) {
    F_21 = new TF_21(owner);
    return F_21;
}

namespace {

// Wider than the form by the room that the entries need for every 32-bit value.
constexpr QSize kOuterSize{584, 471};
constexpr QSize kMinimumOuterSize{320, 200};
constexpr QPoint kScreenPlace{250, 120};

// The cursor shown over the whole program; the arrow stands for "none set".
Qt::CursorShape ScreenCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

void SetScreenCursor(Qt::CursorShape shape) {
    if (!QGuiApplication::overrideCursor()) {
        if (shape != Qt::ArrowCursor)
            QGuiApplication::setOverrideCursor(shape);
    } else if (shape == Qt::ArrowCursor) {
        QGuiApplication::restoreOverrideCursor();
    } else {
        QGuiApplication::changeOverrideCursor(shape);
    }
}

// The text of the trapped walker is broken into lines at blanks so that it stays in the column
// of the entries, before the drawing.
constexpr int kTrappedWidth = 127;

QString WrapAtBlanks(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    for (const QString& given : text.split('\n')) {
        QString line;
        for (const QString& word : given.split(' ', Qt::SkipEmptyParts)) {
            if (line.isEmpty() || metrics.horizontalAdvance(line + ' ' + word) <= width) {
                line += (line.isEmpty() ? "" : " ") + word;
            } else {
                lines << line;
                line = word;
            }
        }
        lines << line;
    }
    return lines.join('\n');
}

}  // namespace

std::span<const uikit::FormControl<TF_21>> TF_21::FormControls() {
    using enum uikit::ControlMake;
    // The point number, R and the zoom stand in the column of the entries, their captions before
    // it, so that the longest number ends before the drawing.
    static const uikit::FormControl<TF_21> controls[] = {
        {&TF_21::Btn_Go, MadeElsewhere, nullptr, {52, 4, 80, 27}},
        {&TF_21::LabelSteps, Label, "LabelSteps", {5, 36, 43, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_21::n_schritte_edit, Entry, nullptr, {52, 32, 80, 24}},
        {&TF_21::LabelRe, Label, "LabelRe", {0, 61, 49, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_21::LabelValue, Label, nullptr, {52, 61, 12, 16}},
        {&TF_21::n_schritte_label, Label, nullptr, {52, 61, 8, 16}},
        {&TF_21::LabelZoom, Label, "LabelZoom", {0, 82, 49, 16}, uikit::kAnchorTopLeft, Qt::AlignRight},
        {&TF_21::LabelMagnif, Label, nullptr, {52, 82, 6, 16}},
        {&TF_21::LabelDelay, Label, "LabelDelay", {20, 100, 80, 16}},
        {&TF_21::Edit_delay, Entry, nullptr, {52, 119, 80, 24}},
        // The walker that avoids its trail, and after how many steps it was trapped.
        {&TF_21::CBox_AvoidTrail, CheckBox, nullptr, {5, 145, kTrappedWidth, 22}},
        {&TF_21::LabelTrapped, Value, nullptr, {5, 168, kTrappedWidth, 16}},
    };
    return controls;
}

std::span<const uikit::FormText<TF_21>> TF_21::FormTexts() {
    static const uikit::FormText<TF_21> texts[] = {{&TF_21::startCaption_, "Button_Go[0]"},
                                                   {&TF_21::stopCaption_, "Button_Go[1]"},
                                                   {&TF_21::msg01_, "Msg01"}};
    return texts;
}

TF_21::TF_21(QWidget* owner) : WalkWindow(owner, "F21", kOuterSize, kScreenPlace) {
    uikit::MakeForm(*this, layout_, FormControls());
    LabelValue->setText("--");
    n_schritte_label->setText("0");
    n_schritte_label->hide();
    LabelTrapped->hide();
    Edit_delay->setText("0");
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Button);
    // The panel takes no focus: a focused panel would hold the move cursor and so block dragging.
    Panel1->setFocusPolicy(Qt::NoFocus);
    PaintBox1 = new QWidget(Panel1);
    PaintBox1->move(1, 1);
    PaintBox1->installEventFilter(this);
    layout_.Place(Panel1, {135, 2, 431, 431}, uikit::kAnchorAll);
    setTabOrder(Btn_Go, n_schritte_edit);
    setTabOrder(n_schritte_edit, Edit_delay);
    setTabOrder(Edit_delay, CBox_AvoidTrail);
    connect(CBox_AvoidTrail, &QCheckBox::toggled, this, &TF_21::CBox_AvoidTrailClick);

    setMinimumSize(kMinimumOuterSize - uikit::kFrameAllowance);
    FormCreate();
}

void TF_21::FormCreate() {
    Stopped = true;
    walk2dcore::Walk2dSettings settings;
    uikit::TheProgram->ReadSettingsAtStart(
        [&] { settings = walk2dcore::ReadWalk2dSettings(*uikit::TheProgram->IniFile); });
    View.Magnification = settings.Magnification;
    AntSize = settings.AntSize;
    WheelDeltaDef = settings.WheelDeltaDef;
    Delay = settings.Delay;
    {
        const QSignalBlocker quiet(CBox_AvoidTrail);
        CBox_AvoidTrail->setChecked(settings.AvoidTrail);
    }
    LabelMagnif->setText(QString::number(View.Magnification));
    // The language's texts end with a resize, which puts the origin in the picture's middle.
    ApplyLanguage();
    ResizeBuffer(true);
}

void TF_21::ApplyLanguage() {
    setWindowTitle(LangText("FormCaption"));
    uikit::ApplyFormTexts(*this, FormControls(), FormTexts(),
                          [this](const char* key) { return LangText(key); });
    PaintBox1->setToolTip(LangText("PaintBoxHint"));
    PaintBox1->setAccessibleName(uikit::ExtraText("F21PictureName"));
    PaintBox1->setAccessibleDescription(uikit::ExtraText("F21PictureDescription") + ". " +
                                        LangText("PaintBoxHint"));
    CBox_AvoidTrail->setText(uikit::ExtraText("F21AvoidTrail"));
    ShowTrapped();
    ShowGoCaption();
    FormResize();
}

void TF_21::FormShow() {
    n_schritte_label->hide();
    SetStopped(true);
    Edit_delay->setText(QString::number(Delay));
    DrawWalk();
}

void TF_21::SetStopped(bool value) {
    uikit::WalkWindow::SetStopped(value);
    // A running walk keeps the walker it started with.
    CBox_AvoidTrail->setEnabled(Stopped);
    if (Stopped)
        DrawWalk();
    else
        Run();
}

void TF_21::RunWalks() {
    StartRun();
}

void TF_21::FlushView() {
    if (!n_schritte_label->isHidden())
        ShowDistance();
}

void TF_21::StartRun() {
    Walk.Reset();
    LabelValue->clear();
    LabelValue->hide();
    n_schritte_label->hide();
    trappedAfter_.reset();
    ShowTrapped();
    const core::WholeNumber entry = core::ParseWholeNumber(n_schritte_edit->text().toStdString());
    StepTarget = entry.value;
    if (!entry.valid) {
        uikit::ThePlatform().Information(this, msg01_);
        Btn_GoClick();
        uikit::FocusAndSelect(n_schritte_edit);
        return;
    }
    RunWalk(StepTarget);
    DrawWalk();
}

void TF_21::RunWalk(int32_t target) {
    // A walker that avoids its trail ends at the entered point or trapped, whichever comes first.
    walk2dcore::LatticeWalkRun run(uikit::TheProgram->Generator(), Walk, target,
                                   CBox_AvoidTrail->isChecked() ? walk2dcore::LatticeWalker::AvoidsTrail
                                                                : walk2dcore::LatticeWalker::Random);
    n_schritte_label->show();
    LabelRe->hide();
    int32_t pointShown = run.Point();
    // A Stop handed over during a frame's delay ends the run before its next step.
    DriveEveryPoint(
        run,
        [&] {
            if (run.Point() == pointShown)
                return;
            pointShown = run.Point();
            n_schritte_label->setText(QString::number(pointShown));
            uikit::FitLabelToText(n_schritte_label);
        },
        [&] { DrawFrame(&run); });
    if (run.Trapped()) {
        trappedAfter_ = run.Point() - 1;
        ShowTrapped();
        ShowWholeTrail();
    }
    ShowDistance();
    if (Stopped)
        n_schritte_edit->setText(n_schritte_label->text());
    else
        Btn_GoClick();
}

void TF_21::ShowDistance() {
    n_schritte_label->hide();
    LabelRe->show();
    LabelValue->show();
    LabelValue->setText(uikit::FormatFixedForUser(Walk.Distance, 8, 3));
    uikit::FitLabelToText(LabelValue);
}

void TF_21::ShowTrapped() {
    LabelTrapped->setVisible(trappedAfter_.has_value());
    if (!trappedAfter_)
        return;
    const QString text = uikit::ExtraText("F21Trapped").arg(*trappedAfter_);
    LabelTrapped->setText(WrapAtBlanks(text, QFontMetrics(LabelTrapped->font()), kTrappedWidth));
    uikit::FitLabelToText(LabelTrapped);
}

void TF_21::CBox_AvoidTrailClick(bool checked) {
    uikit::GuardHandler(this,
                        [&] { walk2dcore::WriteWalk2dAvoidTrail(*uikit::TheProgram->IniFile, checked); });
}

void TF_21::DrawWalk() {
    DrawFrame(nullptr);
}

void TF_21::DrawFrame(walk2dcore::LatticeWalkRun* run) {
    if (Walk.StepCount < 1)
        return;
    ClearBuffer();
    picture_.Draw(DrawBuffer, Walk, View, AntSize, Walk.StepCount == StepTarget || Stopped);
    const core::WholeNumber delay = core::ParseWholeNumber(Edit_delay->text().toStdString());
    Delay = delay.valid ? delay.value : 0;
    // Showing, closing, resizing, zooming and dragging redraw at once; and a redraw inside a
    // frame's delay starts no delay of its own, so delays cannot nest without end.
    if (run) {
        run->SetFrameDelay(Delay);
        uikit::Delay_seconds(run->FramePause());
    }
    PaintBox1->repaint();
}

void TF_21::ClearBuffer() {
    DrawBuffer.fill(palette().color(QPalette::Button));
}

void TF_21::ResizeBuffer(bool clear) {
    QImage old = std::move(DrawBuffer);
    // As many pixels as the screen shows there, so that the picture is sharp at every scale.
    const qreal scale = PaintBox1->devicePixelRatioF();
    DrawBuffer = QImage(QSize(W() - 3, H() - 3) * scale, QImage::Format_RGB32);
    DrawBuffer.setDevicePixelRatio(scale);
    ClearBuffer();
    // Without a walk to redraw, the old picture stays where it fits.
    if (!clear)
        QPainter(&DrawBuffer).drawImage(0, 0, old);
}

void TF_21::PaintBox1Paint() {
    QPainter(PaintBox1).drawImage(0, 0, DrawBuffer);
}

void TF_21::FormResize() {
    layout_.Apply();
    // The panel's client is its whole area; the buffer is 3 pixels smaller and so stays clear of the frame.
    PaintBox1->resize(Panel1->size());
    // Until a walk is drawn the origin follows the picture's middle: the window opens smaller
    // than its form where the screen is small at a large scale, and the walk starts centred.
    if (Walk.StepCount < 1) {
        View.OriginX = static_cast<int32_t>(core::RoundDiv(W(), 2));
        View.OriginY = static_cast<int32_t>(core::RoundDiv(H(), 2));
    }
    if (!DrawBuffer.isNull())
        ResizeBuffer(false);
    DrawWalk();
}

void TF_21::SetMagnification(uint16_t m) {
    vyk::walk2dcore::SetMagnification(View, m, W(), H(), Walk.MinPos, Walk.MaxPos);
    LabelMagnif->setText(QString::number(m));
    uikit::FitLabelToText(LabelMagnif);
}

void TF_21::ShowWholeTrail() {
    // The marks at the trail's ends reach beyond its points: the trail keeps a margin of a tenth.
    const int width = (W() - 3) * 9 / 10;
    const int height = (H() - 3) * 9 / 10;
    View.Magnification = walk2dcore::FittingMagnification(width, height, Walk.MinPos, Walk.MaxPos);
    LabelMagnif->setText(QString::number(View.Magnification));
    uikit::FitLabelToText(LabelMagnif);
    vyk::walk2dcore::CenterView(View, W() - 3, H() - 3,
                                walk2dcore::MiddleWithOrigin(Walk.MinPos, Walk.MaxPos));
}

void TF_21::CenterView() {
    if (Walk.StepCount <= 1)
        return;
    vyk::walk2dcore::CenterView(View, W(), H(), Walk.Center);
}

bool TF_21::MouseInPaintBox(QPoint screenPos) const {
    const QPoint topLeft = PaintBox1->mapToGlobal(QPoint(0, 0));
    return screenPos.x() >= topLeft.x() && screenPos.x() <= topLeft.x() + PaintBox1->width() &&
           screenPos.y() >= topLeft.y() && screenPos.y() <= topLeft.y() + PaintBox1->height();
}

void TF_21::wheelEvent(QWheelEvent* event) {
    // Only a turn of the vertical wheel zooms; sideways scrolling and the empty begin and end
    // events of touchpads are no turn and must not clamp or move the view.
    if (event->angleDelta().y() != 0)
        uikit::GuardHandler(
            this, [&] { FormMouseWheel(event->angleDelta().y(), event->globalPosition().toPoint()); });
    event->ignore();
}

void TF_21::FormMouseWheel(int wheelDelta, QPoint screenPos) {
    if (!MouseInPaintBox(screenPos))
        return;
    SetMagnification(walk2dcore::WheelMagnification(wheelDelta, WheelDeltaDef, View.Magnification));
    // During a walk its next frame shows the new zoom.
    if (Stopped)
        DrawWalk();
}

bool TF_21::eventFilter(QObject* watched, QEvent* event) {
    if (watched != PaintBox1)
        return uikit::ExperimentWindow::eventFilter(watched, event);
    const auto mouse = [event]() -> const QMouseEvent& { return *static_cast<QMouseEvent*>(event); };
    switch (event->type()) {
        case QEvent::Paint:
            uikit::GuardHandler(this, [&] { PaintBox1Paint(); });
            return true;
        case QEvent::MouseButtonPress:
            GuardHandler(this, [&] { PaintBox1MouseDown(mouse()); });
            return true;
        case QEvent::MouseMove:
            GuardHandler(this, [&] { PaintBox1MouseMove(mouse()); });
            return true;
        case QEvent::MouseButtonRelease:
            GuardHandler(this, [&] { PaintBox1MouseUp(mouse()); });
            return true;
        default:
            return false;
    }
}

void TF_21::PaintBox1MouseDown(const QMouseEvent& event) {
    // A drag is in progress: further presses are ignored until its release.
    if (ScreenCursor() == Qt::SizeAllCursor)
        return;
    SavedCursor = ScreenCursor();
    if (event.buttons() & Qt::LeftButton) {
        SetScreenCursor(Qt::SizeAllCursor);
        DragX = event.position().toPoint().x();
        DragY = event.position().toPoint().y();
        uikit::ProcessPendingEvents();
    }
    if (event.buttons() & Qt::RightButton)
        CenterView();
}

void TF_21::PaintBox1MouseMove(const QMouseEvent& event) {
    if (!(event.buttons() & Qt::LeftButton))
        return;
    const QPoint p = event.position().toPoint();
    View.OriginX = core::CheckedAdd(View.OriginX, p.x() - DragX);
    View.OriginY = core::CheckedAdd(View.OriginY, p.y() - DragY);
    DragX = p.x();
    DragY = p.y();
    DrawWalk();
}

void TF_21::PaintBox1MouseUp(const QMouseEvent&) {
    SetScreenCursor(SavedCursor);
    DrawWalk();
}

}  // namespace vyk::walk2d
