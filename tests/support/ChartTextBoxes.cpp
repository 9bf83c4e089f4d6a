/*
 * Reads the texts and their boxes out of an exported PDF or SVG, so that tests can check that they
 * lie on the page. For a PDF the boxes come from the external program pdftotext; for an SVG they
 * are worked out here, by carrying transforms and fonts down the nested elements and measuring
 * each text with Qt's font metrics. Both ways fill the same PageTexts, whose methods then search
 * it. Input that cannot be read fails the running test through gtest and still returns what was
 * found so far.
 */
#include "support/ChartTextBoxes.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTransform>
#include <QXmlStreamReader>

namespace vyk::test {

QString PageTexts::Outside() const {
    QString outside;
    // Half a unit of slack for the rounding of the boxes.
    const QRectF allowed = page.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const TextBox& text : texts) {
        // On a page 595 wide, a right edge at 595.4 passes and one at 595.6 is listed. If the page
        // size was never read, the allowed area is one unit square, so texts are reported rather
        // than let through.
        if (!allowed.contains(text.box))
            outside += QString("\"%1\" at %2,%3 to %4,%5 outside %6x%7\n")
                           .arg(text.text)
                           .arg(text.box.left())
                           .arg(text.box.top())
                           .arg(text.box.right())
                           .arg(text.box.bottom())
                           .arg(page.width())
                           .arg(page.height());
    }
    return outside;
}

// Finds a part of a single text, case included. PDF texts are single words, so a phrase with a
// space is not found there.
bool PageTexts::Has(const QString& text) const {
    for (const TextBox& t : texts)
        if (t.text.contains(text))
            return true;
    return false;
}

// Stays 0 when no text matches, so a check for a least height fails for a missing text as well.
double PageTexts::HeightOf(const QString& text) const {
    double height = 0;
    for (const TextBox& t : texts)
        if (t.text.contains(text))
            height = std::max(height, t.box.height());
    return height;
}

PageTexts PdfTexts(const QString& path) {
    PageTexts result;
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) {
        ADD_FAILURE() << "pdftotext (poppler-utils) is needed to read the PDF's texts";
        return result;
    }
    QProcess process;
    // The last "-" sends the result to standard output, where it is read below, so no file is left
    // behind.
    process.start(pdftotext, {"-bbox", "-f", "1", "-l", "1", path, "-"});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QRegularExpression page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    const QRegularExpressionMatch size = page.match(html);
    EXPECT_TRUE(size.hasMatch()) << html.toStdString();
    // Without a match the captures are empty and the page becomes 0 by 0; the check above has then
    // already failed the test.
    result.page = QRectF(0, 0, size.captured(1).toDouble(), size.captured(2).toDouble());
    const QRegularExpression word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"");
        result.texts.push_back({text, QRectF(from, to)});
    }
    return result;
}

PageTexts PdfBytesTexts(const QByteArray& pdf) {
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(pdf);
    // pdftotext opens the file by its name in another process, so the bytes must have left Qt's
    // buffer. The file is removed when this function returns, by which time the texts are read.
    file.flush();
    return PdfTexts(file.fileName());
}

namespace {

// The state a group of the SVG hands to what it holds.
struct GroupState {
    QTransform transform;
    QString family = "sans-serif";
    double size = 12;
    int weight = QFont::Normal;
};

// Reads the matrix form only; other text, or a count other than six numbers, gives the identity.
// The numbers stand in the order QTransform takes them: matrix(2,0,0,2,10,20) maps the point 1,1
// to 12,22.
QTransform ParseTransform(const QString& text) {
    const QRegularExpression matrix(R"(matrix\(([^)]*)\))");
    const QRegularExpressionMatch m = matrix.match(text);
    if (!m.hasMatch())
        return {};
    const QStringList n = m.captured(1).split(QRegularExpression("[ ,]+"), Qt::SkipEmptyParts);
    if (n.size() != 6)
        return {};
    return QTransform(n[0].toDouble(), n[1].toDouble(), n[2].toDouble(), n[3].toDouble(), n[4].toDouble(),
                      n[5].toDouble());
}

void ApplyAttributes(const QXmlStreamAttributes& attributes, GroupState& state) {
    // Qt applies the left factor first, so the element's own transform must stand before the
    // inherited one. Shifted by 10 inside a group scaled by 2, x = 1 becomes 11 and then 22.
    if (attributes.hasAttribute("transform"))
        state.transform = ParseTransform(attributes.value("transform").toString()) * state.transform;
    if (attributes.hasAttribute("font-family"))
        state.family = attributes.value("font-family").toString();
    if (attributes.hasAttribute("font-size"))
        state.size = attributes.value("font-size").toString().remove("px").remove("pt").toDouble();
    if (attributes.hasAttribute("font-weight")) {
        const QString weight = attributes.value("font-weight").toString();
        state.weight = weight == "bold" ? QFont::Bold : weight == "normal" ? QFont::Normal : weight.toInt();
    }
}

}  // namespace

PageTexts SvgTexts(const QByteArray& svg) {
    PageTexts result;
    QXmlStreamReader reader(svg);
    // The first entry holds the defaults and is never popped, so back() is valid throughout.
    std::vector<GroupState> states{GroupState{}};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            GroupState state = states.back();
            ApplyAttributes(reader.attributes(), state);
            if (reader.name() == QStringLiteral("svg")) {
                const QStringList box =
                    reader.attributes().value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
                if (box.size() == 4)
                    result.page =
                        QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
            }
            if (reader.name() == QStringLiteral("text")) {
                // The attributes must be read before readElementText, which moves the reader on to
                // the end of the element.
                const double x = reader.attributes().value("x").toDouble();
                const double y = reader.attributes().value("y").toDouble();
                const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                QFont font(state.family);
                // Qt takes whole pixel sizes above 0 only, hence the rounding and the least size
                // of 1.
                font.setPixelSize(std::max(1, qRound(state.size)));
                font.setWeight(static_cast<QFont::Weight>(state.weight));
                const QFontMetricsF metrics(font);
                // An SVG text's y is its baseline, so the box begins one ascent above it: y = 100
                // with ascent 11 and descent 3 gives 89 to 103. For turned text, mapRect then
                // gives the upright rectangle around it.
                const QRectF box(x, y - metrics.ascent(), metrics.horizontalAdvance(text),
                                 metrics.ascent() + metrics.descent());
                if (!text.trimmed().isEmpty())
                    result.texts.push_back({text, state.transform.mapRect(box)});
                // The end tag was already consumed with the text, so nothing may be pushed for
                // this element; its state would never be popped and would leak into the elements
                // after it.
                continue;
            }
            // Pushed for every other element, not only groups, since each end tag below pops one.
            states.push_back(state);
        } else if (reader.isEndElement()) {
            if (states.size() > 1)
                states.pop_back();
        }
    }
    // Broken XML also ends the loop, so the error has to be asked for here or a cut-off file would
    // pass with fewer texts.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return result;
}

}  // namespace vyk::test
