/*
 * Lists the *.auf files a host folder offers, as paths relative to it: first those in the folder
 * itself, then those in plugins\, then those in each folder directly inside plugins\. FindPlugins
 * builds its paths by joining strings, so a folder that isn't empty must end in a backslash. A
 * folder that can't be searched adds nothing.
 */
#include "plugin_folders.h"

#include <windows.h>

#include <string.h>

#include <algorithm>

namespace {

// A bare ".auf" doesn't count, and the length test keeps name + length - 4 inside the string.
bool IsPluginName(const char *name) {
    size_t length = strlen(name);
    // Checked here: a pattern of *.auf also matches a longer extension through its short name.
    return length > 4 && _stricmp(name + length - 4, ".auf") == 0;
}

// The names in folder (which ends in a backslash) of the files or of the folders, sorted.
std::vector<std::string> Names(const std::string &folder, bool folders) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        const char *name = found.cFileName;
        if (folders && isFolder && strcmp(name, ".") != 0 && strcmp(name, "..") != 0) names.push_back(name);
        if (!folders && !isFolder && IsPluginName(name)) names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    // The order of a search depends on the file system; sorting by byte value fixes it, with
    // "B.auf" before "a.auf".
    std::sort(names.begin(), names.end());
    return names;
}

void AddPlugins(const std::string &folder, const std::string &relative, std::vector<std::string> *plugins) {
    for (const std::string &name : Names(folder + relative, false)) plugins->push_back(relative + name);
}

}  // namespace

std::string HostFolder() {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string program(path, length);
    size_t slash = program.find_last_of("\\/");
    // The slash is kept because FindPlugins appends names directly to the folder.
    return slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
}

std::vector<std::string> FindPlugins(const std::string &folder) {
    std::vector<std::string> plugins;
    AddPlugins(folder, "", &plugins);
    AddPlugins(folder, "plugins\\", &plugins);
    for (const std::string &inside : Names(folder + "plugins\\", true))
        AddPlugins(folder, "plugins\\" + inside + "\\", &plugins);
    return plugins;
}
