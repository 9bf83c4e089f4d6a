#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <vector>

namespace vyk::test {

// The texts of an exported chart with the boxes they take, in the coordinates of its page.
struct TextBox {
    QString text;
    QRectF box;
};
struct PageTexts {
    QRectF page;
    std::vector<TextBox> texts;
    // The texts outside the page, one a line with their box; empty when all lie inside.
    QString Outside() const;
    bool Has(const QString& text) const;
    // The tallest box of a text that contains `text`.
    double HeightOf(const QString& text) const;
};

// The words of a PDF's first page as pdftotext -bbox gives them; a failed test when pdftotext
// cannot read it.
PageTexts PdfTexts(const QString& path);
PageTexts PdfBytesTexts(const QByteArray& pdf);

// The <text> elements of an SVG within its view box: each at its x and y under the transforms of
// its groups, as wide and high as its font makes it.
PageTexts SvgTexts(const QByteArray& svg);

}  // namespace vyk::test
