#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "walk1dcore/LawHistogram.h"
#include "walk1dcore/RunLaw.h"

class QCPGraph;
class QCPTextElement;

namespace vyk::chart {
class ChartPane;
}
namespace vyk::uikit {
class WalkWindow;
}

namespace vyk::walk1d {

// The values a window lists, read where they are (the chart keeps no copy): how many there are,
// and a block of them from a given index on, read in one call because a run lists millions.
struct ListedValues {
    std::function<int64_t()> count;
    std::function<void(int64_t first, std::span<double> into)> read;
};

// A ListedValues of a list that indexes like a vector.
template <typename List>
ListedValues ListedValuesOf(const List& list) {
    return {[&list] { return static_cast<int64_t>(list.size()); },
            [&list](int64_t first, std::span<double> into) {
                for (size_t i = 0; i < into.size(); ++i)
                    into[i] = static_cast<double>(list[static_cast<size_t>(first) + i]);
            }};
}

// The chart of windows 1.1 to 1.3 in a pane beside the list: a histogram of the listed values
// with the expected count of each bin under the law drawn over it, and a caption line. It counts
// the values as the list grows and starts anew with each run.
class HistogramChart : public QObject {
  public:
    HistogramChart(uikit::WalkWindow* window, const char* settingsSection, walk1dcore::ListedKind kind,
                   ListedValues values);

    chart::ChartPane* Pane() const { return pane_; }
    // Counts what the list gained and, while the pane is open, draws; the window calls it as its
    // list follows the run.
    void Follow();
    // The inputs of the run whose values the list holds, which the law depends on; the window
    // gives them whenever it reads them.
    void SetRunLaw(const walk1dcore::RunLaw& law) { histogram_.SetLaw(law); }
    // The chart's table: each bin's smallest and largest value, its count and expected count.
    QString DataText() const;

    // What the chart showed last.
    using Bin = walk1dcore::LawBin;
    const std::vector<Bin>& Bins() const { return bins_; }

  protected:
    virtual QString Title() const;
    virtual QString AxisLabel() const;
    // The caption line from what the histogram drew.
    virtual QString Caption(const walk1dcore::LawHistogramView& view) = 0;

    uikit::WalkWindow* window_;
    // A number of the caption, and a p-value (a dash without a test).
    static QString Number(double value);
    static QString PValue(double p);

  private:
    void Restart();
    void CountListed();
    void Draw();

    chart::ChartPane* pane_;
    ListedValues values_;
    walk1dcore::LawHistogram histogram_;
    int64_t run_ = -1;
    int64_t counted_ = 0;
    std::vector<Bin> bins_;
    QCPGraph* bars_;
    QCPGraph* law_;
    QCPTextElement* title_;
};

}  // namespace vyk::walk1d
