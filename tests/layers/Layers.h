#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vyk::layers {

// One folder of src/: the library it feeds, whether it may use Qt at all, and the folders whose
// headers its code may include (its own always).
struct Layer {
    std::string library;
    bool qt = true;
    std::set<std::string> mayInclude;
};
using LayerTable = std::map<std::string, Layer>;

// The program's layers, lowest first.
const LayerTable& ProgramLayers();

// Every include of the folders under `sourceRoot` that runs against `table`, and every folder that
// the table does not place, as "file:line: reason".
std::vector<std::string> IncludeFaults(const std::filesystem::path& sourceRoot, const LayerTable& table);

// Every folder whose CMakeLists.txt feeds another library than the table's, or more than one.
std::vector<std::string> LibraryFaults(const std::filesystem::path& sourceRoot, const LayerTable& table);

}  // namespace vyk::layers
