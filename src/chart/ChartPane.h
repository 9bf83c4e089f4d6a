#pragma once

#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <string>

class QCustomPlot;

namespace vyk::chart {

class ChartCaption;
class ChartInteraction;

// A chart in a pane of its own docked beside an experiment window, in the screen's free room
// right, left, below or above it, so that the window keeps its design whole: a checkable button of the window
// and F9 open and close it. It hides and shows with its window, and the window's section of the settings file
// remembers whether it is open and its size. Under the chart a caption line.
class ChartPane : public QWidget {
  public:
    ChartPane(QWidget* owner, const char* settingsSection);

    QCustomPlot* Plot() const { return plot_; }
    ChartInteraction* Interaction() const { return interaction_; }
    ChartCaption* Caption() const { return caption_; }
    // The window's button; its place is the window's to choose.
    QPushButton* ToggleButton;

    bool IsOpen() const { return open_; }
    void SetOpen(bool open);
    void Toggle() { SetOpen(!open_); }
    // Draws the chart: when the pane opens, and as RequestRedraw paces it.
    void SetRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }
    // While the pane is open, draws at once, or once the last drawing is 25 ms old and the pause
    // since is 19 times as long as that drawing took: a run asks at every hand-over, and the eye
    // needs no more.
    void RequestRedraw();
    // Draws now if a drawing is due, so that what the chart copies is what it shows.
    void FinishRedraw();
    // Draws now.
    void Redraw();
    void ApplyLanguage();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Dock();
    void ShowBesideOwner();
    void SaveSize();

    QWidget* owner_;
    std::string section_;
    QCustomPlot* plot_;
    ChartInteraction* interaction_;
    ChartCaption* caption_;
    bool open_ = false;
    // The size the user chose, and the smaller one that the room beside the window left.
    QSize wanted_;
    QSize dockedSize_;
    std::function<void()> redraw_;
    // A drag of the pane's edge resizes it many times; the size is written once it rests.
    QTimer saveSize_;
    QTimer redrawLater_;
    std::chrono::steady_clock::time_point lastRedraw_;
    std::chrono::steady_clock::duration lastCost_{};
};

}  // namespace vyk::chart
