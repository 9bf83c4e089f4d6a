#include "layers/Layers.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <string_view>

namespace vyk::layers {

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kGuiFree = {"core", "lang", "fit", "walk1dcore", "walk2dcore", "scalingcore"};

std::set<std::string> Joined(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The text after `prefix` up to `end`, when the line (blanks before it aside) begins with prefix.
std::optional<std::string> Quoted(std::string_view line, std::string_view prefix, char end) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos || line.substr(start, prefix.size()) != prefix)
        return std::nullopt;
    const std::string_view rest = line.substr(start + prefix.size());
    const size_t stop = rest.find(end);
    if (stop == std::string_view::npos)
        return std::nullopt;
    return std::string(rest.substr(0, stop));
}

// The folder of a program header ("core/Files.h" gives "core"), or nothing.
std::optional<std::string> IncludedFolder(std::string_view line) {
    const std::optional<std::string> header = Quoted(line, "#include \"", '"');
    if (!header)
        return std::nullopt;
    const size_t slash = header->find('/');
    if (slash == std::string::npos || slash == 0)
        return std::nullopt;
    return header->substr(0, slash);
}

// A Qt header ("QString" of <QString>), or nothing.
std::optional<std::string> IncludedQtHeader(std::string_view line) {
    std::optional<std::string> header = Quoted(line, "#include <", '>');
    if (!header || !header->starts_with('Q'))
        return std::nullopt;
    return header;
}

std::vector<fs::path> SourceFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".h" || entry.path().extension() == ".cpp")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<fs::path> Folders(const fs::path& root) {
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(root))
        if (entry.is_directory())
            folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace

const LayerTable& ProgramLayers() {
    static const LayerTable table = [] {
        const std::set<std::string> base = {"core", "lang", "fit"};
        const std::set<std::string> widgets = Joined(kGuiFree, {"uikit", "chart"});
        LayerTable t;
        t["core"] = {"vyk_core", false, {}};
        t["lang"] = {"vyk_core", false, {"core"}};
        t["fit"] = {"vyk_core", false, {"core"}};
        t["walk1dcore"] = {"vyk_core", false, base};
        t["walk2dcore"] = {"vyk_core", false, base};
        t["scalingcore"] = {"vyk_core", false, base};
        t["batch"] = {"vyk_batch", true, kGuiFree};
        t["scalingsession"] = {"vyk_scalingsession", true, kGuiFree};
        t["uikit"] = {"vyk_uikit", true, kGuiFree};
        t["chart"] = {"vyk_chart", true, Joined(kGuiFree, {"uikit"})};
        t["walk1d"] = {"vyk_walk1d", true, widgets};
        t["walk2d"] = {"vyk_walk2d", true, widgets};
        t["scaling"] = {"vyk_scaling", true, Joined(widgets, {"scalingsession"})};
        t["shell"] = {"vyk_shell", true,
                      Joined(widgets, {"batch", "scalingsession", "walk1d", "walk2d", "scaling"})};
        return t;
    }();
    return table;
}

std::vector<std::string> IncludeFaults(const fs::path& sourceRoot, const LayerTable& table) {
    std::vector<std::string> faults;
    for (const fs::path& folder : Folders(sourceRoot)) {
        const std::string name = folder.filename().string();
        const auto layer = table.find(name);
        if (layer == table.end()) {
            faults.push_back(name + ": a folder of no layer");
            continue;
        }
        for (const fs::path& file : SourceFiles(folder)) {
            std::ifstream in(file);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const std::string where =
                    name + "/" + file.filename().string() + ":" + std::to_string(number) + ": ";
                if (const std::optional<std::string> included = IncludedFolder(line)) {
                    if (*included != name && !layer->second.mayInclude.contains(*included))
                        faults.push_back(where + "includes " + *included + "/");
                } else if (const std::optional<std::string> qt = IncludedQtHeader(line);
                           qt && !layer->second.qt) {
                    faults.push_back(where + "includes Qt's " + *qt);
                }
            }
        }
    }
    return faults;
}

std::vector<std::string> LibraryFaults(const fs::path& sourceRoot, const LayerTable& table) {
    std::vector<std::string> faults;
    for (const fs::path& folder : Folders(sourceRoot)) {
        const std::string name = folder.filename().string();
        const auto layer = table.find(name);
        if (layer == table.end())
            continue;
        std::ifstream in(folder / "CMakeLists.txt");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::set<std::string> libraries;
        for (const std::string_view command : {"add_library(", "target_sources(", "vyk_widget_library("})
            for (size_t at = text.find(command); at != std::string::npos; at = text.find(command, at + 1)) {
                size_t end = at + command.size();
                while (end < text.size() &&
                       (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
                    ++end;
                const std::string library = text.substr(at + command.size(), end - at - command.size());
                if (library.starts_with("vyk_"))
                    libraries.insert(library);
            }
        if (libraries != std::set<std::string>{layer->second.library})
            faults.push_back(name + ": feeds " + std::to_string(libraries.size()) + " libraries, not only " +
                             layer->second.library);
    }
    return faults;
}

}  // namespace vyk::layers
