#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "walk1dcore/PathSummary.h"

class QCPGraph;
class QCPTextElement;

namespace vyk::chart {
class ChartPane;
}
namespace vyk::uikit {
class WalkWindow;
}

namespace vyk::walk1d {

// The chart of window 1.0 in a pane beside the list: the position after each step against the
// step number, with the band ±√n dashed around 0. It draws the walk from its summary in columns,
// whatever its length.
class PathChart : public QObject {
  public:
    explicit PathChart(uikit::WalkWindow* window);

    chart::ChartPane* Pane() const { return pane_; }
    // A walk of `steps` steps begins: its run keeps its path in the summary returned.
    walk1dcore::PathSummary& StartRun(int64_t steps) {
        steps_ = steps > 0 ? steps : 0;
        return summary_;
    }
    // While the pane is open, draws the walk so far; the window calls it as its list follows the run.
    void Follow();
    // The chart's table: a row a column of the summary, with its steps, lowest, highest and last position.
    QString DataText() const;
    const walk1dcore::PathSummary& Summary() const { return summary_; }

  private:
    void Draw();

    chart::ChartPane* pane_;
    walk1dcore::PathSummary summary_;
    int64_t steps_ = 0;
    QCPGraph* path_;
    QCPGraph* bandTop_;
    QCPGraph* bandBottom_;
    QCPTextElement* title_;
};

}  // namespace vyk::walk1d
