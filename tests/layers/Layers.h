#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vyk::layers {

// One folder of src/: the library it feeds, the Qt modules its code may use ("QtCore", "QtGui",
// "QtWidgets", ...; none for the GUI-free folders), and the folders whose headers it may include
// (its own always).
struct Layer {
    std::string library;
    std::set<std::string> qtModules;
    std::set<std::string> mayInclude;
};
using LayerTable = std::map<std::string, Layer>;

// The program's layers, lowest first.
const LayerTable& ProgramLayers();

// Every include of the files under the folders of `sourceRoot` (subfolders too, whatever their
// names end in) that runs against `table`, and every folder that the table does not place, as
// "file:line: reason". `qtHeaders` is the folder that holds one folder per Qt module (QtCore,
// QtWidgets, ...): a header is Qt's when one of them holds it.
std::vector<std::string> IncludeFaults(const std::filesystem::path& sourceRoot, const LayerTable& table,
                                       const std::filesystem::path& qtHeaders);

// Every folder whose CMakeLists.txt feeds another library than the table's, or more than one.
std::vector<std::string> LibraryFaults(const std::filesystem::path& sourceRoot, const LayerTable& table);

// Every namespace opened under a folder that is neither the folder's own (vyk::<folder>, or one
// nested in it) nor, for a forward declaration, that of a folder it may include or of the tests'
// drivers (vyk::test), as "file:line: reason".
std::vector<std::string> NamespaceFaults(const std::filesystem::path& sourceRoot, const LayerTable& table);

}  // namespace vyk::layers
