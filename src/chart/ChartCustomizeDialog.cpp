/*
 * Lets the user edit a chart's settings on five pages of widgets. The constructor builds the pages
 * and calls Load, which copies the chart's settings into the widgets; Apply goes the other way,
 * reading the widgets into a copy of the settings and handing it to the chart once both axis
 * ranges have passed. Choices travel as list positions, so the order of the captions is part of
 * the data. Numbers and fonts go through fields that remember the stored value, so that pressing
 * OK does not alter those the user left alone.
 */
#include "chart/ChartCustomizeDialog.h"

#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

#include "uikit/ExtraTexts.h"
#include "uikit/Platform.h"

namespace vyk::chart {

namespace {

// The choices of a setting whose values count from 0 in the order of the captions.
QComboBox* NewChoice(QWidget* parent, std::initializer_list<QString> captions) {
    auto* box = new QComboBox(parent);
    for (const QString& caption : captions)
        box->addItem(caption);
    return box;
}

// Choose and Chosen convert between a setting and a list position by a plain cast, so entry n must
// stand for the value n. Captions put in another order would still look right but store a
// different setting.
template <typename Value>
void Choose(QComboBox* box, Value value) {
    box->setCurrentIndex(static_cast<int>(value));
}

template <typename Value>
Value Chosen(const QComboBox* box) {
    return static_cast<Value>(box->currentIndex());
}

// The position in this list is stored as the series' point type, from 0 for the plus to 9 for the
// filled triangle; a new marker in the middle would shift the codes of those after it.
QComboBox* NewMarkerChoice(QWidget* parent) {
    return NewChoice(
        parent, {uikit::ExtraText("ChartMarkerPlus"), uikit::ExtraText("ChartMarkerCross"),
                 uikit::ExtraText("ChartMarkerCircle"), uikit::ExtraText("ChartMarkerFilledCircle"),
                 uikit::ExtraText("ChartMarkerSquare"), uikit::ExtraText("ChartMarkerFilledSquare"),
                 uikit::ExtraText("ChartMarkerDiamond"), uikit::ExtraText("ChartMarkerFilledDiamond"),
                 uikit::ExtraText("ChartMarkerTriangle"), uikit::ExtraText("ChartMarkerFilledTriangle")});
}

// Line codes: five dash patterns in each of three pen widths.
QComboBox* NewLineChoice(QWidget* parent) {
    auto* box = new QComboBox(parent);
    // The width is the outer loop, so a code is 5 * width + pattern: medium and dotted are 5 * 1 +
    // 2 = 7, and the codes run from 0 to 14.
    for (const QString& width : {uikit::ExtraText("ChartLineThin"), uikit::ExtraText("ChartMedium"),
                                 uikit::ExtraText("ChartLineThick")})
        for (const QString& pattern :
             {uikit::ExtraText("ChartLineSolid"), uikit::ExtraText("ChartLineDashed"),
              uikit::ExtraText("ChartLineDotted"), uikit::ExtraText("ChartLineDashDot"),
              uikit::ExtraText("ChartLineDashDotDot")})
            box->addItem(QString("%1 %2").arg(width, pattern));
    return box;
}

QColor ToQColor(scalingcore::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

scalingcore::Rgb ToRgb(QColor color) {
    return scalingcore::Rgb{static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
                            static_cast<uint8_t>(color.blue())};
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

}  // namespace

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent) {
    setMinimumWidth(80);
    connect(this, &QPushButton::clicked, this, [this] {
        // The colour dialog returns an invalid colour when the user cancels; the button then keeps
        // the one it has.
        const QColor chosen = QColorDialog::getColor(color_, this);
        if (chosen.isValid())
            SetColor(chosen);
    });
}

void ColorButton::SetColor(QColor color) {
    color_ = color;
    QPixmap swatch(40, 14);
    swatch.fill(color);
    setIcon(swatch);
    // The icon size is set to the swatch's, as the button would otherwise shrink it to its style's
    // usual icon size.
    setIconSize(swatch.size());
}

// A spin box rounds to its decimals and clamps to its range, which would change stored values just
// by showing them. The field therefore keeps the number as loaded next to the number as shown.
NumberField::NumberField(QWidget* parent) : QDoubleSpinBox(parent) {
    setDecimals(6);
    setRange(-1e9, 1e9);
}

void NumberField::Load(double value) {
    loaded_ = value;
    setValue(value);
    shown_ = this->value();
}

// Loaded with 0.12345678 the box holds 0.123457; as long as it does, the answer is 0.12345678.
// After the user types 0.2 it is 0.2.
double NumberField::Value() const {
    return value() == shown_ ? loaded_ : value();
}

FontField::FontField(QWidget* parent) : QFontComboBox(parent) {}

// The same scheme as in NumberField: for a family the system lacks, the box may show another, and
// the stored name must survive that. `shown_` is therefore taken from the box, not from the
// argument.
void FontField::Load(const std::string& family) {
    loaded_ = family;
    setCurrentFont(QFont(Text(family)));
    shown_ = currentFont().family();
}

std::string FontField::Family() const {
    return currentFont().family() == shown_ ? loaded_ : currentFont().family().toStdString();
}

// Pages come first and Load last, since Load writes into the widgets that the pages create. A page
// is made without a parent; the tab widget takes it over in addTab.
ChartCustomizeDialog::ChartCustomizeDialog(ScalingChart* chart) : QDialog(chart->window()), chart_(chart) {
    setWindowTitle(uikit::ExtraText("ChartCustomizeTitle"));
    auto* pages = new QTabWidget(this);
    pages->addTab(TextsPage(), uikit::ExtraText("ChartTabTexts"));
    pages->addTab(AxesPage(), uikit::ExtraText("ChartTabAxes"));
    pages->addTab(SeriesPage(), uikit::ExtraText("ChartTabSeries"));
    pages->addTab(FontsPage(), uikit::ExtraText("ChartTabFonts"));
    pages->addTab(InteractionPage(), uikit::ExtraText("ChartTabInteraction"));
    Buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    connect(Buttons, &QDialogButtonBox::clicked, this, &ChartCustomizeDialog::ButtonClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(Buttons);
    Load();
}

QWidget* ChartCustomizeDialog::TextsPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    MainTitle = new QLineEdit(page);
    SubTitle = new QLineEdit(page);
    XAxisLabel = new QLineEdit(page);
    YAxisLabel = new QLineEdit(page);
    // Index 0 is the data and 1 the fit, here and in the other pairs of series widgets.
    SubsetLabels = {new QLineEdit(page), new QLineEdit(page)};
    form->addRow(uikit::ExtraText("ChartMainTitle"), MainTitle);
    form->addRow(uikit::ExtraText("ChartSubTitle"), SubTitle);
    form->addRow(uikit::ExtraText("ChartXAxisLabel"), XAxisLabel);
    form->addRow(uikit::ExtraText("ChartYAxisLabel"), YAxisLabel);
    form->addRow(uikit::ExtraText("ChartDataSeriesLabel"), SubsetLabels[0]);
    form->addRow(uikit::ExtraText("ChartFitSeriesLabel"), SubsetLabels[1]);
    return page;
}

// Builds one axis' widgets and leaves pointers to them in `fields`, through which LoadAxis and
// ReadAxis reach them later; the group itself gets its parent from the layout it is added to.
QWidget* ChartCustomizeDialog::AxisGroup(const QString& title, AxisFields& fields) {
    auto* group = new QGroupBox(title);
    auto* grid = new QGridLayout(group);
    fields.Scale = NewChoice(group, {uikit::ExtraText("ChartLinear"), uikit::ExtraText("ChartLogarithmic")});
    fields.MinimumSet = new QCheckBox(uikit::ExtraText("ChartMinimum"), group);
    fields.Minimum = new NumberField(group);
    fields.MaximumSet = new QCheckBox(uikit::ExtraText("ChartMaximum"), group);
    fields.Maximum = new NumberField(group);
    fields.TickSpacingSet = new QCheckBox(uikit::ExtraText("ChartTickSpacing"), group);
    fields.TickSpacing = new NumberField(group);
    // Narrows the range NumberField starts with: a distance between ticks is not negative.
    fields.TickSpacing->setMinimum(0);
    grid->addWidget(new QLabel(uikit::ExtraText("ChartScale"), group), 0, 0);
    grid->addWidget(fields.Scale, 0, 1);
    grid->addWidget(fields.MinimumSet, 1, 0);
    grid->addWidget(fields.Minimum, 1, 1);
    grid->addWidget(fields.MaximumSet, 2, 0);
    grid->addWidget(fields.Maximum, 2, 1);
    grid->addWidget(fields.TickSpacingSet, 3, 0);
    grid->addWidget(fields.TickSpacing, 3, 1);
    // A value the chart does not use cannot be edited; an end left open follows the data.
    for (auto [box, field] :
         {std::pair{fields.MinimumSet, fields.Minimum}, std::pair{fields.MaximumSet, fields.Maximum},
          std::pair{fields.TickSpacingSet, fields.TickSpacing}})
        connect(box, &QCheckBox::toggled, field, &QWidget::setEnabled);
    return group;
}

QWidget* ChartCustomizeDialog::AxesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(AxisGroup(uikit::ExtraText("ChartXAxis"), XAxis));
    layout->addWidget(AxisGroup(uikit::ExtraText("ChartYAxis"), YAxis));
    auto* form = new QFormLayout;
    // The position is cast to GridLines, from 0 for none to 3 for both.
    Grid = NewChoice(page, {uikit::ExtraText("ChartNone"), uikit::ExtraText("ChartGridVertical"),
                            uikit::ExtraText("ChartGridHorizontal"), uikit::ExtraText("ChartGridBoth")});
    form->addRow(uikit::ExtraText("ChartGridLines"), Grid);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

// The two series side by side; marker size stands for both, the line style only for the fit.
QWidget* ChartCustomizeDialog::SeriesPage() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(uikit::ExtraText("ChartDataHeading"), page), 0, 1);
    grid->addWidget(new QLabel(uikit::ExtraText("ChartFitHeading"), page), 0, 2);
    const QString rows[] = {uikit::ExtraText("ChartColour"), uikit::ExtraText("ChartDrawnAs"),
                            uikit::ExtraText("ChartMarker"), uikit::ExtraText("ChartMarkerSize"),
                            uikit::ExtraText("ChartLineStyle")};
    // Row 0 holds the headings, so setting `row` sits one lower; column 0 holds the names, so
    // series i sits in column i + 1.
    for (int row = 0; row < 5; ++row)
        grid->addWidget(new QLabel(rows[row], page), row + 1, 0);
    for (int i = 0; i < 2; ++i) {
        SubsetColors[i] = new ColorButton(page);
        SubsetStyles[i] = NewChoice(page, {uikit::ExtraText("ChartPoints"), uikit::ExtraText("ChartLine"),
                                           uikit::ExtraText("ChartPointsAndLine")});
        SubsetMarkers[i] = NewMarkerChoice(page);
        grid->addWidget(SubsetColors[i], 1, i + 1);
        grid->addWidget(SubsetStyles[i], 2, i + 1);
        grid->addWidget(SubsetMarkers[i], 3, i + 1);
    }
    MarkerSize = NewChoice(page, {uikit::ExtraText("ChartTiny"), uikit::ExtraText("ChartSmall"),
                                  uikit::ExtraText("ChartMedium"), uikit::ExtraText("ChartLarge")});
    grid->addWidget(MarkerSize, 4, 1, 1, 2);
    FitLine = NewLineChoice(page);
    grid->addWidget(FitLine, 5, 2);
    // The empty row below the last takes up spare height, which keeps the others together at the
    // top.
    grid->setRowStretch(6, 1);
    return page;
}

QWidget* ChartCustomizeDialog::FontsPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    TextSize = NewChoice(page, {uikit::ExtraText("ChartSmall"), uikit::ExtraText("ChartMedium"),
                                uikit::ExtraText("ChartLarge")});
    MainTitleFont = new FontField(page);
    MainTitleBold = new QCheckBox(uikit::ExtraText("ChartBoldMainTitle"), page);
    SubTitleFont = new FontField(page);
    form->addRow(uikit::ExtraText("ChartTextSize"), TextSize);
    form->addRow(uikit::ExtraText("ChartMainTitleFont"), MainTitleFont);
    form->addRow("", MainTitleBold);
    form->addRow(uikit::ExtraText("ChartSubTitleFont"), SubTitleFont);
    return page;
}

QWidget* ChartCustomizeDialog::InteractionPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    Zooming =
        NewChoice(page, {uikit::ExtraText("ChartNone"), uikit::ExtraText("ChartHorizontal"),
                         uikit::ExtraText("ChartVertical"), uikit::ExtraText("ChartHorizontalAndVertical")});
    AxisDoubleClick = new QCheckBox(uikit::ExtraText("ChartAxisDoubleClick"), page);
    form->addRow(uikit::ExtraText("ChartZoomAndDrag"), Zooming);
    form->addRow("", AxisDoubleClick);
    return page;
}

// One ManualScale value becomes two check boxes: Min ticks the first, Max the second, MinAndMax
// both, and Automatic leaves both clear. The limits are loaded even when their box is clear, so a
// number set earlier is there again when the user ticks it.
void ChartCustomizeDialog::LoadAxis(AxisFields& fields, scalingcore::AxisScale scale,
                                    scalingcore::ManualScale manual, double min, double max, bool tickSet,
                                    double tick) {
    Choose(fields.Scale, scale);
    fields.MinimumSet->setChecked(manual == scalingcore::ManualScale::Min ||
                                  manual == scalingcore::ManualScale::MinAndMax);
    fields.MaximumSet->setChecked(manual == scalingcore::ManualScale::Max ||
                                  manual == scalingcore::ManualScale::MinAndMax);
    fields.Minimum->Load(min);
    fields.Maximum->Load(max);
    fields.TickSpacingSet->setChecked(tickSet);
    fields.TickSpacing->Load(tick);
    // Set by hand because toggled is sent only when a box changes: at the first load a box that
    // stays clear would leave its field editable.
    fields.Minimum->setEnabled(fields.MinimumSet->isChecked());
    fields.Maximum->setEnabled(fields.MaximumSet->isChecked());
    fields.TickSpacing->setEnabled(tickSet);
}

// Overwrites what the widgets hold with the chart's current settings and sends nothing to the
// chart. ChartCustomization also calls it when a hidden dialog is opened again, so entries dropped
// with Cancel do not come back.
void ChartCustomizeDialog::Load() {
    const scalingcore::ChartSettings& s = chart_->Look();
    MainTitle->setText(Text(s.MainTitle));
    SubTitle->setText(Text(s.SubTitle));
    XAxisLabel->setText(Text(s.XAxisLabel));
    YAxisLabel->setText(Text(s.YAxisLabel));
    for (size_t i = 0; i < 2; ++i) {
        SubsetLabels[i]->setText(Text(s.SubsetLabels[i]));
        SubsetColors[i]->SetColor(ToQColor(s.SubsetColors[i]));
        Choose(SubsetMarkers[i], s.SubsetPointTypes[i]);
    }
    Choose(SubsetStyles[0], s.PlottingMethod);
    Choose(SubsetStyles[1], s.PlottingMethodII);
    Choose(MarkerSize, s.PointSize);
    // Subset 1 is the fit; the data's line code has no widget.
    Choose(FitLine, s.SubsetLinetypes[1]);

    LoadAxis(XAxis, s.XAxisScaleControl, s.ManualScaleControlX, s.ManualMinX, s.ManualMaxX,
             s.ManualXAxisTicknLine, s.ManualXAxisTick);
    LoadAxis(YAxis, s.YAxisScaleControl, s.ManualScaleControlY, s.ManualMinY, s.ManualMaxY,
             s.ManualYAxisTicknLine, s.ManualYAxisTick);
    Choose(Grid, s.GridLineControl);

    Choose(TextSize, s.FontSize);
    MainTitleFont->Load(s.MainTitleFont);
    MainTitleBold->setChecked(s.MainTitleBold);
    SubTitleFont->Load(s.SubTitleFont);

    Choose(Zooming, s.AllowZooming);
    AxisDoubleClick->setChecked(s.AllowAxisHotSpots);
}

// Answers false for an impossible range before it writes to any of the references, so the caller's
// values are either all replaced or untouched.
bool ChartCustomizeDialog::ReadAxis(const AxisFields& fields, scalingcore::AxisScale& scale,
                                    scalingcore::ManualScale& manual, double& min, double& max, bool& tickSet,
                                    double& tick) const {
    const bool minSet = fields.MinimumSet->isChecked(), maxSet = fields.MaximumSet->isChecked();
    // The ends are compared only when both are in force: 5 to 5 or 5 to 3 is refused, but a lower
    // end of 5 beside an unticked 3 passes, as the chart then does not use the 3.
    if (minSet && maxSet && fields.Minimum->Value() >= fields.Maximum->Value())
        return false;
    scale = Chosen<scalingcore::AxisScale>(fields.Scale);
    manual = minSet ? (maxSet ? scalingcore::ManualScale::MinAndMax : scalingcore::ManualScale::Min)
                    : (maxSet ? scalingcore::ManualScale::Max : scalingcore::ManualScale::Automatic);
    min = fields.Minimum->Value();
    max = fields.Maximum->Value();
    tickSet = fields.TickSpacingSet->isChecked();
    tick = fields.TickSpacing->Value();
    return true;
}

// Gathers the widgets into a copy of the settings. The chart is untouched until both ranges have
// been read, so a bad Y range does not leave it with a new X axis.
bool ChartCustomizeDialog::Apply() {
    // Settings the dialog does not show keep their values.
    scalingcore::ChartSettings s = chart_->Look();
    if (!ReadAxis(XAxis, s.XAxisScaleControl, s.ManualScaleControlX, s.ManualMinX, s.ManualMaxX,
                  s.ManualXAxisTicknLine, s.ManualXAxisTick)) {
        uikit::ThePlatform().Information(this, uikit::ExtraText("ChartXRangeInvalid"));
        return false;
    }
    if (!ReadAxis(YAxis, s.YAxisScaleControl, s.ManualScaleControlY, s.ManualMinY, s.ManualMaxY,
                  s.ManualYAxisTicknLine, s.ManualYAxisTick)) {
        uikit::ThePlatform().Information(this, uikit::ExtraText("ChartYRangeInvalid"));
        return false;
    }
    s.GridLineControl = Chosen<scalingcore::GridLines>(Grid);

    s.MainTitle = Text(MainTitle);
    s.SubTitle = Text(SubTitle);
    s.XAxisLabel = Text(XAxisLabel);
    s.YAxisLabel = Text(YAxisLabel);
    for (size_t i = 0; i < 2; ++i) {
        s.SubsetLabels[i] = Text(SubsetLabels[i]);
        s.SubsetColors[i] = ToRgb(SubsetColors[i]->Color());
        s.SubsetPointTypes[i] = SubsetMarkers[i]->currentIndex();
    }
    s.PlottingMethod = Chosen<scalingcore::PlotStyle>(SubsetStyles[0]);
    s.PlottingMethodII = Chosen<scalingcore::PlotStyle>(SubsetStyles[1]);
    s.PointSize = Chosen<vyk::scalingcore::MarkerSize>(MarkerSize);
    // Stored as the position in NewLineChoice; the code of subset 0 stays as it was copied.
    s.SubsetLinetypes[1] = FitLine->currentIndex();

    s.FontSize = Chosen<scalingcore::ChartTextSize>(TextSize);
    s.MainTitleFont = MainTitleFont->Family();
    s.MainTitleBold = MainTitleBold->isChecked();
    s.SubTitleFont = SubTitleFont->Family();

    s.AllowZooming = Chosen<scalingcore::ZoomDirections>(Zooming);
    s.AllowAxisHotSpots = AxisDoubleClick->isChecked();

    // Every update spaces the ticks as the chart's lines; the user's spacing is the lines' now.
    chart_->ManualXAxisLine = s.ManualXAxisTick;
    chart_->ManualYAxisLine = s.ManualYAxisTick;
    chart_->ApplyLook(s);
    chart_->Redraw();
    // Sent last, so that receivers find the new settings on the chart.
    emit Customized();
    return true;
}

void ChartCustomizeDialog::ButtonClicked(QAbstractButton* button) {
    switch (Buttons->standardButton(button)) {
        case QDialogButtonBox::Ok:
            // OK closes the dialog only if Apply went through; after a refused range it stays open
            // with the user's entries.
            if (Apply())
                accept();
            break;
        case QDialogButtonBox::Apply:
            Apply();
            break;
        default:
            // Cancel drops the entries made since the last Apply; what was applied before stays on
            // the chart.
            reject();
            break;
    }
}

}  // namespace vyk::chart
