#include "layers/Layers.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace vyk::layers {

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kGuiFree = {"core", "lang", "fit", "walk1dcore", "walk2dcore", "scalingcore"};

std::set<std::string> Joined(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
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
    static const std::regex kProgramInclude(R"(^\s*#\s*include\s*"([A-Za-z0-9_]+)/[^"]+")");
    static const std::regex kQtInclude(R"(^\s*#\s*include\s*<(Q[A-Za-z0-9_/]*)>)");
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
                std::smatch match;
                if (std::regex_search(line, match, kProgramInclude)) {
                    const std::string included = match[1];
                    if (included != name && !layer->second.mayInclude.contains(included))
                        faults.push_back(where + "includes " + included + "/");
                } else if (!layer->second.qt && std::regex_search(line, match, kQtInclude)) {
                    faults.push_back(where + "includes Qt's " + match[1].str());
                }
            }
        }
    }
    return faults;
}

std::vector<std::string> LibraryFaults(const fs::path& sourceRoot, const LayerTable& table) {
    static const std::regex kFeeds(R"((add_library|target_sources|vyk_widget_library)\((vyk_[a-z0-9]+))");
    std::vector<std::string> faults;
    for (const fs::path& folder : Folders(sourceRoot)) {
        const std::string name = folder.filename().string();
        const auto layer = table.find(name);
        if (layer == table.end())
            continue;
        std::ifstream in(folder / "CMakeLists.txt");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::set<std::string> libraries;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), kFeeds); it != std::sregex_iterator();
             ++it)
            libraries.insert((*it)[2]);
        if (libraries != std::set<std::string>{layer->second.library})
            faults.push_back(name + ": feeds " + std::to_string(libraries.size()) + " libraries, not only " +
                             layer->second.library);
    }
    return faults;
}

}  // namespace vyk::layers
