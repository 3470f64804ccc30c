// The order of the source folders as cmake/layers.txt keeps it, for the checks that read it.
//
//   Layer            the layers: the pure model, the platform, the framework, the game, the app
//   Unit             one folder of the list: its layer and its rank there (peers share a rank)
//   LayerList        the units bottom to top, the folders line by line, or why the text is no list
//   ReadLayerList    reads a list text: "layer library folder [folder ...]" a line, "#" comments
//   ReadSourceLayers the list of the source tree
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zs::architecture {

enum class Layer { Model, Platform, Framework, Game, App };

struct Unit {
    std::string folder;
    Layer layer;
    int rank;  // within its layer, from 0 at the bottom
};

struct LayerList {
    std::vector<Unit> units;
    std::vector<std::vector<std::string>> lines;  // the folders of each line, bottom to top
    std::string error;                            // empty when the text was read whole
};

inline LayerList ReadLayerList(std::istream& in)
{
    static const std::map<std::string, Layer> kLayers = {{"model", Layer::Model},
                                                         {"platform", Layer::Platform},
                                                         {"framework", Layer::Framework},
                                                         {"game", Layer::Game},
                                                         {"app", Layer::App}};
    LayerList list;
    std::map<Layer, int> lines_of;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string layer_name, library, folder;
        if (!(words >> layer_name)) {
            continue;
        }
        const auto layer = kLayers.find(layer_name);
        if (layer == kLayers.end() || !(words >> library)) {
            list.error = "line " + std::to_string(number) + ": no layer and library: " + line;
            return list;
        }
        std::vector<std::string> folders;
        while (words >> folder) {
            list.units.push_back({folder, layer->second, lines_of[layer->second]});
            folders.push_back(folder);
        }
        if (folders.empty()) {
            list.error = "line " + std::to_string(number) + ": no folder: " + line;
            return list;
        }
        list.lines.push_back(folders);
        ++lines_of[layer->second];
    }
    return list;
}

inline LayerList ReadSourceLayers()
{
    std::ifstream in(std::filesystem::path(ZS_SOURCE_DIR) / "cmake" / "layers.txt");
    if (!in) {
        return {{}, {}, "cmake/layers.txt cannot be read"};
    }
    return ReadLayerList(in);
}

}  // namespace zs::architecture
