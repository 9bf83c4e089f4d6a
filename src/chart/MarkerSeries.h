#pragma once

#include <qcustomplot.h>

#include <QImage>
#include <vector>

// A chart series of markers only, up to 49 999 of them, drawn again after every new point. On the
// screen the markers are kept in an image of the plot area: a new point adds its own marker to
// it, and only a change of size, axis ranges, look or data draws the image anew, each marker
// pixel once. Markers of one colour cover the same pixels alike in any order, so the image
// equals the markers drawn one by one. Exports and prints, a series with lines and a selection
// are drawn as any graph draws them.
class MarkerSeries : public QCPGraph {
  public:
    MarkerSeries(QCPAxis* keyAxis, QCPAxis* valueAxis);

    // Adds points to the data, to be drawn into the image at the next redraw.
    void AddPoints(const QVector<QCPGraphData>& points);
    // The data was replaced: the next redraw draws the image anew.
    void DataReplaced() { drawnPoints_ = -1; }

  protected:
    void draw(QCPPainter* painter) override;

  private:
    // What the image was drawn for.
    struct ImageKey {
        QRect area;
        QCPRange keyRange, valueRange;
        qreal pixelRatio = 0;
        QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssNone;
        double size = 0;
        QPen pen, markerPen;
        QBrush brush;
        bool antialiased = false;
        bool operator==(const ImageKey& other) const;
    };

    bool DrawsLikeAnImage(const QCPPainter* painter) const;
    ImageKey KeyFor(const QCPPainter* painter) const;
    void DrawImageAnew(const ImageKey& key);
    void PrepareImagePainter(QCPPainter& painter) const;

    QImage image_;
    ImageKey imageKey_;
    qsizetype drawnPoints_ = -1;       // points the image shows; -1: none yet
    std::vector<QCPGraphData> added_;  // points not yet in the image
};
