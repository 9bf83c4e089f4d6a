/*
 * Builds the form that asks how a chart is exported and reads the answer back. The constructor
 * fills the fields from the initial options, limited to what each field accepts; after exec()
 * reports acceptance, the caller takes the result from Options().
 */
#include "chart/ChartExportDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>

#include "uikit/ExtraTexts.h"

namespace vyk::chart {

namespace {

// Large enough for a poster, small enough that a picture fits in memory.
constexpr int kMaxPixels = 8000;

// The range is set before the value because a spin box clamps to the range it has: with the
// default maximum of 99, a width of 1600 would become 99.
QSpinBox* NewSpinBox(QWidget* parent, int minimum, int maximum, int value, const QString& suffix) {
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

}  // namespace

ChartExportDialog::ChartExportDialog(QWidget* parent, const ChartExportOptions& initial) : QDialog(parent) {
    setWindowTitle(uikit::ExtraText("ChartExportTitle"));
    Format = new QComboBox(this);
    // Each entry carries its enum number as data, so the order and the captions of the list can
    // change without changing which format is chosen.
    Format->addItem(uikit::ExtraText("ChartPngImage"),
                    QVariant::fromValue(static_cast<int>(core::ChartFileFormat::Png)));
    Format->addItem(uikit::ExtraText("ChartSvgImage"),
                    QVariant::fromValue(static_cast<int>(core::ChartFileFormat::Svg)));
    Format->addItem(uikit::ExtraText("ChartPdfDocument"),
                    QVariant::fromValue(static_cast<int>(core::ChartFileFormat::Pdf)));
    Format->setCurrentIndex(Format->findData(static_cast<int>(initial.format)));
    // Width and height are limited separately and are not linked: a proposed 9000 x 3000 opens as
    // 8000 x 3000, and editing one leaves the other alone.
    Width = NewSpinBox(this, 16, kMaxPixels, initial.size.width(), " px");
    Height = NewSpinBox(this, 16, kMaxPixels, initial.size.height(), " px");
    Resolution = NewSpinBox(this, 24, 2400, initial.dotsPerInch, " dpi");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(uikit::ExtraText("ChartFormat"), Format);
    form->addRow(uikit::ExtraText("ChartWidth"), Width);
    form->addRow(uikit::ExtraText("ChartHeight"), Height);
    form->addRow(uikit::ExtraText("ChartResolution"), Resolution);
    form->addRow(buttons);
}

// Reads the fields as they are now, whether the dialog was accepted or not; the caller checks that
// first.
ChartExportOptions ChartExportDialog::Options() const {
    ChartExportOptions options;
    options.format = static_cast<core::ChartFileFormat>(Format->currentData().toInt());
    options.size = QSize(Width->value(), Height->value());
    options.dotsPerInch = Resolution->value();
    return options;
}

}  // namespace vyk::chart
