#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileIdentity.h"
#include "scalingcore/WalkModel.h"

namespace vyk::scalingcore {

// The heading texts of the language of the moment, UTF-8: "OutfileTxt[0]" ... "OutfileTxt[2]".
struct FileTexts {
    std::string outfileTxt0;  // first heading, before the dimension ("Dimension:")
    std::string outfileTxt1;  // second heading, first column ("Schritte")
    std::string outfileTxt2;  // second heading, second column ("rms-Verschiebung")
};

// The two heading lines, each ended by CR LF. A model other than the random walk follows the
// dimension as a third field of the first line, which readers that know only two fields pass by.
std::string TempHeaderText(int32_t dimension, const FileTexts& texts, WalkModel model = WalkModel::Random);

// One data line: N in decimal, a tab, R_rms in the 23-character scientific form, CR LF.
std::string DataLineText(int32_t steps, long double rms);

// Makes the file anew with only its two heading lines (safely: an old file stays whole when
// the write fails). Throws IoError naming the file.
void WriteTempHeader(const std::filesystem::path& path, int32_t dimension, const FileTexts& texts,
                     WalkModel model = WalkModel::Random);

// Appends the data line of one point in one write; a missing file is created with its two
// heading lines (dimension and texts of the moment) in the same write. A last line without its
// end, left by a write cut short, is cut off first, so the new line starts a line of its own.
// When the write fails the file keeps its old length and IoError names the file.
void AppendDataLine(const std::filesystem::path& path, int32_t steps, long double rms, int32_t dimension,
                    const FileTexts& texts, WalkModel model = WalkModel::Random);

}  // namespace vyk::scalingcore
