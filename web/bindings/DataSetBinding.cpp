#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ProgramFolder.h"
#include "TypedArrays.h"
#include "core/FileAppend.h"
#include "core/FileIdentity.h"
#include "core/Files.h"
#include "core/GermanTexts.h"
#include "core/IniFile.h"
#include "core/LangEscapes.h"
#include "core/MessageTexts.h"
#include "fit/ExponentFit.h"
#include "fit/FitUncertainty.h"
#include "scalingcore/ChartSettings.h"
#include "scalingcore/ClipboardText.h"
#include "scalingcore/DataFileLoad.h"
#include "scalingcore/DataLines.h"
#include "scalingcore/DataPoint.h"
#include "scalingcore/DataSet.h"
#include "scalingcore/DataSetFit.h"
#include "scalingcore/DataSetReadBack.h"
#include "scalingcore/GeneratorLimits.h"
#include "scalingcore/StepWidthEstimate.h"
#include "scalingcore/TempFile.h"
#include "scalingcore/TheoryLine.h"
#include "scalingcore/WalkModel.h"

// Window 2.2's data set for the page: the temp file in the module's program folder, appended to
// and read back as the window does, and what the window makes of it with the desktop's own code —
// the fit and its texts, the chart's ranges and lines, the saved file, the checked load, the copy.
namespace vyk::web {

namespace {

scalingcore::WalkModel ModelOf(int32_t model) {
    return scalingcore::kWalkModels[model == 1 ? 1 : model == 2 ? 2 : 0];
}

// A number in the user's form with `decimals` decimals, as the window's model texts write it.
std::string InUserForm(double value, int decimals, const std::string& separator) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    if (const size_t point = written.find('.'); point != std::string::npos)
        written.replace(point, 1, separator);
    return written;
}

// The model's exponent as the texts name it: ½, ¾, 1 or its value.
std::string ExpectedExponentText(scalingcore::WalkModel model, int dimension, const std::string& separator) {
    const double exponent = ModelExponent(model, dimension);
    if (exponent == 0.5)
        return "\u00BD";
    if (exponent == 0.75)
        return "\u00BE";
    if (exponent == 1)
        return "1";
    return InUserForm(exponent, 4, separator);
}

// The built-in German headings, as the lookup gives them without a language file.
scalingcore::FileTexts GermanHeadings() {
    const auto german = [](const char* key) {
        return core::DecodeLangEscapes(core::IniFile::TrimmedDefault(core::GermanDefault("F22", key)));
    };
    return {german("OutfileTxt[0]"), german("OutfileTxt[1]"), german("OutfileTxt[2]")};
}

class WebDataSet {
  public:
    WebDataSet() : path_(kProgramFolder / core::kTempFileName) {}

    // The headings and copy headings of the active language.
    void SetTexts(const std::string& outfile0, const std::string& outfile1, const std::string& outfile2) {
        texts_ = {outfile0, outfile1, outfile2};
    }

    bool TempExists() const { return std::filesystem::exists(path_); }
    // The temp file as it stands but for a last line without its end (a write cut short).
    std::string TempText() const {
        std::string content = core::ReadFileBytes(path_).value_or(std::string());
        content.erase(content.find_last_of("\r\n") + 1);
        return content;
    }
    // The temp file made anew with this content, as a recovery or a load puts it back.
    void WriteTemp(const std::string& content) {
        // The memory file system of this emscripten keeps finding a file that a rename replaced
        // under its old content: the old file goes first. The store, not this file, is what lasts.
        std::filesystem::remove(path_);
        core::WriteFileAtomically(path_, content);
    }
    void RemoveTemp() {
        std::filesystem::remove(path_);
        data_->ClearData();
        limits_ = {};
    }
    std::string HeaderText(int32_t dimension, int32_t model) const {
        return scalingcore::TempHeaderText(dimension, texts_, ModelOf(model));
    }

    // A point's line appended as the window appends it (a missing file begins with its headings);
    // the point's walks counted for the generator's warning.
    void AppendLine(const std::string& line, int32_t steps, int32_t dimension, int32_t model, int32_t width,
                    int32_t walks) {
        core::AppendToFile(path_, line, HeaderText(dimension, model), core::UnendedLine::CutOff);
        const scalingcore::GeneratorLimits limits =
            scalingcore::PointLimits(ModelOf(model), dimension, width, walks, steps);
        limits_.beyondPeriod |= limits.beyondPeriod;
        limits_.farWalks |= limits.farWalks;
    }

    // Leaves only the headings in the temp file.
    void ClearData(int32_t dimension, int32_t model) {
        data_->ClearData();
        limits_ = {};
        WriteTemp(HeaderText(dimension, model));
    }

    // PointCount := what reading the temp file back gives.
    int32_t LoadTempData(int32_t maxStepsFit, int32_t fitFrom) {
        range_ = {0, maxStepsFit, fitFrom};
        return readBack_.LoadTempData(path_, *data_, range_);
    }
    int32_t PointCount() const { return data_->PointCount; }

    // {dimension, model} of the temp file's first line, or null when it names none of the program's.
    emscripten::val TempHeading() const {
        const std::string content = TempText();
        const scalingcore::TempFileHeading heading =
            scalingcore::CheckTempFileHeading(content.substr(0, content.find_first_of("\r\n")));
        if (!heading.dimension || heading.check.fault != scalingcore::LineFault::None)
            return emscripten::val::null();
        emscripten::val result = emscripten::val::object();
        result.set("dimension", *heading.dimension);
        result.set("model", static_cast<int>(heading.check.model));
        return result;
    }

    // {logSteps, logRms} of the points from `first` (1 …) on.
    emscripten::val Points(int32_t first) const {
        std::vector<double> x, y;
        for (int32_t i = std::max(first, 1); i <= data_->PointCount; ++i) {
            x.push_back(data_->LogSteps[i]);
            y.push_back(data_->LogRms[i]);
        }
        emscripten::val points = emscripten::val::object();
        points.set("logSteps", TypedArray(x));
        points.set("logRms", TypedArray(y));
        return points;
    }

    // The linear regression over the points "Fit ab N" keeps, kept for the copy, with the label
    // forms and the uncertainty's numbers.
    emscripten::val Fit(int32_t dimension, int32_t model, int32_t fitFrom, const std::string& separator) {
        fit_ = readBack_.ComputeFit(fit::FitMethod::LinRegression, *data_, dimension, fitFrom);
        fitFrom_ = fitFrom;
        emscripten::val result = emscripten::val::object();
        result.set("intercept", fit_.intercept);
        result.set("slope", fit_.slope);
        result.set("prefactor", fit::PrefactorText(fit_.intercept, separator));
        result.set("exponent", fit::ExponentText(fit_.slope, separator));
        if (fit_.errors) {
            const scalingcore::WalkModel walkModel = ModelOf(model);
            const fit::FitUncertainty numbers =
                FitUncertaintyNumbers(fit_, separator, ModelExponent(walkModel, dimension));
            const fit::FitUncertainty legend = FitUncertaintyNumbers(fit_, separator);
            result.set("exponentValue", numbers.exponent.value);
            result.set("exponentError", numbers.exponent.error);
            result.set("legendValue", legend.exponent.value);
            result.set("legendError", legend.exponent.error);
            result.set("sigmas", numbers.sigmasFromExpected);
            result.set("prefactorValue", numbers.prefactor.value);
            result.set("prefactorError", numbers.prefactor.error);
            result.set("expected", ExpectedExponentText(walkModel, dimension, separator));
            result.set("logCorrection", HasLogarithmicCorrection(walkModel, dimension));
            result.set("expectedIsHalf", ModelExponent(walkModel, dimension) == 0.5);
        }
        return result;
    }

    // What the chart draws: its ranges (the standard look, widened over every point), the fitted
    // line's span and the theory line with its prefactor.
    emscripten::val Chart(int32_t maxSteps, int32_t width, int32_t dimension, int32_t model, int32_t fitFrom,
                          const std::string& separator) const {
        const scalingcore::WalkModel walkModel = ModelOf(model);
        scalingcore::ChartSettings look =
            StandardChartSettings({}, maxSteps, 25, 9, width, walkModel, dimension);
        const auto points = [this](const scalingcore::PointArray& values) {
            return values.Values().first(static_cast<size_t>(std::max(data_->PointCount, 0)));
        };
        scalingcore::CoverPoints(look, points(data_->LogSteps), points(data_->LogRms));
        emscripten::val chart = emscripten::val::object();
        chart.set("xMin", look.ManualMinX);
        chart.set("xMax", look.ManualMaxX);
        chart.set("yMin", look.ManualMinY);
        chart.set("yMax", look.ManualMaxY);
        // As the window draws it: from the first point the fit takes (the axis' left end when it
        // takes all) to the axis' right end, with more than two points in the fit.
        const std::optional<double> start = scalingcore::FitLineStart(*data_, fitFrom);
        const int32_t fitted = start ? scalingcore::FittedPointCount(*data_, fitFrom) : data_->PointCount;
        chart.set("fitFromX", fitFrom > 1 ? std::log10(static_cast<double>(fitFrom))
                                          : -std::numeric_limits<double>::infinity());
        if (fitted > 2) {
            chart.set("fitX0", start.value_or(look.ManualMinX));
            chart.set("fitX1", look.ManualMaxX);
        }
        const scalingcore::TheoryLine theory =
            ModelTheoryLine(walkModel, dimension, width, look.ManualMinX, look.ManualMaxX,
                            points(data_->LogSteps), points(data_->LogRms),
                            fitFrom > 1 ? std::log10(static_cast<double>(fitFrom))
                                        : -std::numeric_limits<double>::infinity());
        chart.set("theoryX", TypedArray(theory.x));
        chart.set("theoryY", TypedArray(theory.y));
        chart.set("theoryPrefactor", InUserForm(theory.prefactor, 4, separator));
        chart.set("expected", ExpectedExponentText(walkModel, dimension, separator));
        return chart;
    }

    // The width the data set's points show (0 when they tell none).
    int32_t EstimatedWidth(int32_t dimension, int32_t model) const {
        return scalingcore::EstimatedStepWidth(*data_, ModelOf(model), dimension).value_or(0);
    }

    // The key of the warning under the fit for the inputs of the moment and the points made, or "".
    std::string WarningKey(int32_t dimension, int32_t model, int32_t width, int32_t walks,
                           int32_t maxSteps) const {
        const scalingcore::GeneratorLimits inputs =
            scalingcore::PointLimits(ModelOf(model), dimension, width, walks, maxSteps);
        if (inputs.beyondPeriod || limits_.beyondPeriod)
            return "GeneratorPeriodWarning";
        if (inputs.farWalks || limits_.farWalks)
            return "GeneratorFarWalksWarning";
        return "";
    }

    // The data file saved: the temp file with the headings in the active language.
    std::string SavedText() const { return scalingcore::WithHeadingsOf(TempText(), Known(), texts_); }

    // A file chosen for loading, read from `path` and checked as the window checks it:
    // {status: 'ok'|'noData'|'damaged', fault (the line's text, naming `name`), points,
    // moreThanTaken}. A file that passed waits for TakeLoaded.
    emscripten::val ReadLoadFile(const std::string& path, const std::string& name) {
        loaded_ = std::make_unique<scalingcore::LoadedDataFile>(
            LoadDataFile(path, Known(), scalingcore::DataSet::kMaxPoints));
        emscripten::val result = emscripten::val::object();
        const scalingcore::DataFileStatus status = loaded_->status;
        result.set("status", status == scalingcore::DataFileStatus::Ok       ? "ok"
                             : status == scalingcore::DataFileStatus::NoData ? "noData"
                                                                             : "damaged");
        result.set("fault", status == scalingcore::DataFileStatus::Damaged
                                ? scalingcore::DataFileFaultText(name, loaded_->fault)
                                : std::string());
        result.set("points", loaded_->points);
        result.set("moreThanTaken", loaded_->moreThanTaken);
        if (status != scalingcore::DataFileStatus::Ok)
            loaded_.reset();
        return result;
    }

    // The file read last becomes the temp file, whole; {dimension, model} it names.
    emscripten::val TakeLoaded(int32_t dimension) {
        emscripten::val result = emscripten::val::object();
        if (!loaded_)
            return emscripten::val::null();
        const int32_t loadedDimension = scalingcore::ValidDimension(loaded_->dimension.value_or(dimension));
        WriteTemp(scalingcore::TempHeaderText(loadedDimension, texts_, loaded_->model) + loaded_->dataLines);
        result.set("dimension", loadedDimension);
        result.set("model", static_cast<int>(loaded_->model));
        loaded_.reset();
        limits_ = {};
        return result;
    }

    // The copy of the fit and the data set: {status, text, fault}.
    emscripten::val CopyText(const std::string& copyTxt0, const std::string& copyTxt1,
                             const std::string& fitFromLabel, const std::string& separator) const {
        const scalingcore::CopyTexts copyTexts{copyTxt0, copyTxt1};
        const scalingcore::ClipboardCopy copy =
            ClipboardText(TempText(), Known(), copyTexts, fit_.intercept, fit_.slope, separator);
        emscripten::val result = emscripten::val::object();
        const scalingcore::DataFileStatus status = copy.status;
        result.set("status", status == scalingcore::DataFileStatus::Ok       ? "ok"
                             : status == scalingcore::DataFileStatus::NoData ? "noData"
                                                                             : "damaged");
        result.set("fault", status == scalingcore::DataFileStatus::Damaged
                                ? scalingcore::DataFileFaultText(path_, copy.fault)
                                : std::string());
        result.set("text", status == scalingcore::DataFileStatus::Ok
                               ? copy.text + scalingcore::FitErrorLines(copyTexts, fit_, fitFromLabel,
                                                                        fitFrom_, separator)
                               : std::string());
        return result;
    }

  private:
    // The active language, the built-in German and the English that comes with the program: the
    // languages the page offers.
    scalingcore::KnownHeadings Known() const {
        return {texts_, GermanHeadings(), scalingcore::ShippedEnglishHeadings()};
    }

    std::filesystem::path path_;
    // 2 MB: on the heap.
    std::unique_ptr<scalingcore::DataSet> data_ = std::make_unique<scalingcore::DataSet>();
    scalingcore::DataSetReadBack readBack_;
    scalingcore::FileTexts texts_;
    scalingcore::FitRange range_;
    scalingcore::GeneratorLimits limits_;
    fit::FitLine fit_;
    int32_t fitFrom_ = 1;
    std::unique_ptr<scalingcore::LoadedDataFile> loaded_;
};

// The step width typed, as a run takes it: {width, tooLarge, zero, replaceText}.
emscripten::val CheckStepWidth(const std::string& text) {
    const scalingcore::StepWidthCheck check = scalingcore::CheckStepWidth(text);
    emscripten::val result = emscripten::val::object();
    result.set("width", check.width);
    result.set("tooLarge", check.tooLarge);
    result.set("zero", check.zero);
    result.set("replaceText", check.replaceText);
    return result;
}

std::string StepWidthMessage(const std::string& msg07) {
    return scalingcore::StepWidthMessage(msg07);
}

int32_t DefaultFitFrom(int32_t model) {
    return scalingcore::DefaultFitFrom(ModelOf(model));
}

}  // namespace

EMSCRIPTEN_BINDINGS(data_set) {
    emscripten::class_<WebDataSet>("DataSet")
        .constructor<>()
        .function("setTexts", &WebDataSet::SetTexts)
        .function("tempExists", &WebDataSet::TempExists)
        .function("tempText", &WebDataSet::TempText)
        .function("writeTemp", &WebDataSet::WriteTemp)
        .function("removeTemp", &WebDataSet::RemoveTemp)
        .function("headerText", &WebDataSet::HeaderText)
        .function("appendLine", &WebDataSet::AppendLine)
        .function("clearData", &WebDataSet::ClearData)
        .function("loadTempData", &WebDataSet::LoadTempData)
        .function("pointCount", &WebDataSet::PointCount)
        .function("tempHeading", &WebDataSet::TempHeading)
        .function("points", &WebDataSet::Points)
        .function("fit", &WebDataSet::Fit)
        .function("chart", &WebDataSet::Chart)
        .function("estimatedWidth", &WebDataSet::EstimatedWidth)
        .function("warningKey", &WebDataSet::WarningKey)
        .function("savedText", &WebDataSet::SavedText)
        .function("readLoadFile", &WebDataSet::ReadLoadFile)
        .function("takeLoaded", &WebDataSet::TakeLoaded)
        .function("copyText", &WebDataSet::CopyText);
    emscripten::function("checkStepWidth", &CheckStepWidth);
    emscripten::function("stepWidthMessage", &StepWidthMessage);
    emscripten::function("defaultFitFrom", &DefaultFitFrom);
}

}  // namespace vyk::web
