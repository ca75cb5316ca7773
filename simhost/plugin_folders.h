// Where the simulated host looks for plug-ins: where the editor does, and nowhere else.
#pragma once

#include <string>
#include <vector>

// The folder that holds the host's own program, with its trailing backslash.
std::string HostFolder();

// Every file named *.auf (in any case) in folder, in its plugins\ folder and in each folder one
// level inside plugins\, in that order and by name within a folder, as paths relative to folder
// ("vennick.auf", "plugins\vennick.auf", "plugins\NAME\vennick.auf").
std::vector<std::string> FindPlugins(const std::string &folder);
