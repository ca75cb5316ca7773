// The simulated host finds plug-ins where the editor does: every *.auf in its own folder, in
// plugins\ and in the folders one level inside plugins\, and nothing else. Each case lays a
// folder out as a user would, with a copy of the host and of the product, and runs the host
// there with no --plugin.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host_output.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own for one case, removed with it.
struct EditorFolder {
    fs::path path;
    EditorFolder() {
        char name[] = "/tmp/vennick-editor-XXXXXX";
        if (mkdtemp(name) != nullptr) path = name;
        fs::copy_file(VENNICK_HOST_EXE, path / "vennick-host.exe");
    }
    ~EditorFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    EditorFolder(const EditorFolder &) = delete;
    EditorFolder &operator=(const EditorFolder &) = delete;

    void PutPlugin(const std::string &relative) {
        fs::create_directories((path / relative).parent_path());
        fs::copy_file(VENNICK_PLUGIN, path / relative);
    }
    HostRun Run(const std::vector<std::string> &args) {
        return RunProgram((path / "vennick-host.exe").c_str(), args);
    }
};

TEST(PluginFolders, HostLoadsAufFilesWhereTheEditorLooksAndNowhereElse) {
    struct Case {
        std::vector<std::string> files;  // where copies of the product lie, under those names
        std::string loaded;              // the host's line for the filter it opened, "" for none
    };
    const Case cases[] = {
        {{"vennick.auf"}, "plugin vennick.auf"},
        {{"plugins/vennick.auf"}, "plugin plugins\\vennick.auf"},
        {{"plugins/vennick-0.04/vennick.auf"}, "plugin plugins\\vennick-0.04\\vennick.auf"},
        {{"plugins/VENNICK.AUF"}, "plugin plugins\\VENNICK.AUF"},
        // What the editor does not load either: a DLL, a folder too deep, a folder beside the
        // editor's, and a file that lost its .auf.
        {{"vennick.dll", "plugins/vennick.dll", "plugins/video/vennick.dll"}, ""},
        {{"plugins/video/vennick-0.04/vennick.auf"}, ""},
        {{"vennick-0.04/vennick.auf"}, ""},
        {{"vennick.auf.txt", "plugins/vennick", "plugins/vennick.aufx"}, ""},
        // Beside files it passes by, the one where it looks is loaded.
        {{"vennick.dll", "plugins/a/b/vennick.auf", "plugins/a/vennick.auf"},
         "plugin plugins\\a\\vennick.auf"},
    };
    for (const Case &c : cases) {
        EditorFolder folder;
        for (const std::string &file : c.files) folder.PutPlugin(file);
        HostRun run = folder.Run({"--frames", "10", "--pattern", "2", "--add"});
        std::string what = c.files.front();
        if (c.loaded.empty()) {
            EXPECT_EQ(run.exitCode, 1) << what;
            EXPECT_TRUE(Calls(run.lines).empty()) << what;
            ASSERT_EQ(run.errors.size(), 1u) << what;
            EXPECT_EQ(run.errors[0].rfind("vennick-host: no filter plug-in (*.auf) in ", 0), 0u)
                << run.errors[0];
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << what;
        Lines plugins;
        for (const std::string &line : run.lines) {
            if (line.rfind("plugin ", 0) == 0) plugins.push_back(line);
        }
        EXPECT_EQ(plugins, Lines{c.loaded}) << what;
        EXPECT_TRUE(HasLine(run.lines, "result 1001 1")) << what;
        EXPECT_TRUE(HasLine(run.lines, "clip " + Numbers(1, 10) + " 2")) << what;
        EXPECT_TRUE(NoRefusals(run.lines)) << what;
    }
}

// Every plug-in found is loaded; the first filter's panel is the one the host opens.
TEST(PluginFolders, HostLoadsEachPluginItFindsInTheEditorsOrder) {
    EditorFolder folder;
    for (const char *file :
         {"plugins/z/vennick.auf", "plugins/vennick.auf", "vennick.auf", "plugins/b/x.auf"})
        folder.PutPlugin(file);
    HostRun run = folder.Run({});
    EXPECT_EQ(run.exitCode, 0);
    Lines plugins;
    for (const std::string &line : run.lines) {
        if (line.rfind("plugin ", 0) == 0) plugins.push_back(line);
    }
    EXPECT_EQ(plugins, (Lines{"plugin vennick.auf", "plugin plugins\\vennick.auf", "plugin plugins\\b\\x.auf",
                              "plugin plugins\\z\\vennick.auf"}));
}

}  // namespace
