#pragma once

#include <QRect>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "scalingcore/DataSetReadBack.h"
#include "scalingcore/WalkModel.h"

namespace vyk::scaling {

// Window 2.2's section of the settings file: what the window keeps between program runs (its
// place, its inputs, the walk model, "Fit ab N", the theory line and the last folder), under the
// keys and in the forms the design has.
class ScalingSettings {
  public:
    static constexpr const char* Section = "F22";

    // The inputs of the window as the file keeps them.
    struct Inputs {
        int32_t dimension = 3;
        scalingcore::WalkModel model = scalingcore::WalkModel::Random;
        int32_t stepWidth = 1;
        int32_t walks = 10;
        int32_t maxSteps = 1000000;
    };
    Inputs Status_Read() const;
    // The inputs and the fit's range, with logging switched off: it is switched on by hand for
    // one program run only.
    void Status_Write(const Inputs& inputs, const scalingcore::FitRange& range) const;

    // Read once at the window's creation.
    bool ReadDoLog() const;
    bool ReadShowFitMethod() const;
    bool ReadTheoryLine() const;
    void WriteTheoryLine(bool shown) const;

    // "Fit ab N" as the user typed it; nothing while it follows the walk model.
    std::optional<int32_t> ReadFitFrom() const;
    void WriteFitFrom(std::optional<int32_t> typed) const;
    void WriteModel(scalingcore::WalkModel model) const;
    // The dimension chosen in the list, and the dimension of a loaded data file, each under the
    // spelling of its key that the design writes.
    void WriteChosenDimension(int32_t dimension) const;
    void WriteLoadedDimension(int32_t dimension) const;

    // The window's outer place and size as stored, at least the form's size and fitted to the
    // screen's available area; `form`: the form's outer size, `least`: the smallest the window
    // may be.
    QRect Read_Panel_Format(QSize form, QSize least) const;
    void Write_Panel_Format(const QRect& outer) const;

    // The folder of the last data file loaded or saved or chart exported, when it still exists
    // (with a trailing separator); else fallback. RememberFolder keeps a folder as the last one.
    QString LastFolder(const QString& fallback) const;
    void RememberFolder(const QString& folder) const;

  private:
    // Writes whole numbers to the section in one rewrite of the settings file.
    static void WriteSettings(std::initializer_list<std::pair<const char*, int32_t>> values);
};

}  // namespace vyk::scaling
