// Reads the product DLL's version resource as Windows shows it in the file's Properties, and
// checks it against the version in the descriptor's information text.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include "host/host.h"
#include "exit_on_crash.h"

namespace {

int failures = 0;

void Check(bool ok, const char *what) {
    printf("%s %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) ++failures;
}

// The text of one value of the Japanese string block, or "" when there is none.
const char *StringValue(void *info, const char *name) {
    char path[128];
    // 0411 is the language and 03A4 is 932 in hexadecimal, the same pair that main checks in
    // Translation. Strings stored under another pair are not found.
    snprintf(path, sizeof path, "\\StringFileInfo\\041103A4\\%s", name);
    char *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(info, path, reinterpret_cast<void **>(&value), &length) || value == nullptr)
        return "";
    // The text lies inside info and is not a copy, so it lasts only as long as that buffer.
    return value;
}

}  // namespace

int main(int argc, char **argv) {
    SetUnhandledExceptionFilter(ExitOnCrash);
    const char *path = argc > 1 ? argv[1] : "vennick.auf";
    static char info[8192];
    DWORD size = GetFileVersionInfoSizeA(path, nullptr);
    // The size is tested before the buffer is filled: a resource of 0 bytes or of more than 8192
    // fails here, and main leaves before anything queries info.
    Check(size > 0 && size <= sizeof info && GetFileVersionInfoA(path, 0, sizeof info, info),
          "the DLL has a version resource");
    if (failures > 0) return 1;

    // The version the descriptor states: "... version 0.04 by Tovrel".
    HMODULE module = LoadLibraryA(path);
    auto getFilterTable = reinterpret_cast<GetFilterTableFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "GetFilterTable")));
    const char *information = getFilterTable ? getFilterTable()->information : "";
    const char *version = strstr(information, " version ");
    char stated[16] = {};
    int major = -1, minor = -1;
    // 15 characters and the terminator just fit stated's 16 bytes, and %s stops at white space, so
    // "0.04 by ..." gives 0.04. Without the phrase, stated stays empty and the next check fails.
    if (version) sscanf(version, " version %15s", stated);
    Check(sscanf(stated, "%d.%d", &major, &minor) == 2, "the descriptor states a version");
    // Compared as text, because 0.4 would parse to the same numbers, 0 and 4.
    Check(strcmp(stated, "0.04") == 0, "that version is 0.04");

    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    // MAKELONG takes the low word first, so minor 4 and major 0 give 0x00000004, the 0,4 of
    // 0,4,0,0. A failed check does not stop the run, so the null test has to come before fixed is
    // used.
    Check(VerQueryValueA(info, "\\", reinterpret_cast<void **>(&fixed), &length) && fixed != nullptr &&
              fixed->dwFileVersionMS == DWORD(MAKELONG(minor, major)) && fixed->dwFileVersionLS == 0 &&
              fixed->dwProductVersionMS == fixed->dwFileVersionMS && fixed->dwProductVersionLS == 0,
          "FILEVERSION and PRODUCTVERSION are the stated version, as 0,4,0,0");
    WORD *translation = nullptr;
    // One pair is two 16-bit words, language then code page. The length is tested first so that
    // neither is read past the value's end.
    Check(VerQueryValueA(info, "\\VarFileInfo\\Translation", reinterpret_cast<void **>(&translation),
                         &length) &&
              length >= 4 && translation[0] == 0x0411 && translation[1] == 932,
          "the strings are Japanese, code page 932");
    Check(strcmp(StringValue(info, "FileVersion"), stated) == 0, "FileVersion is the stated version");
    Check(strcmp(StringValue(info, "ProductVersion"), stated) == 0, "ProductVersion is the stated version");
    Check(strcmp(StringValue(info, "ProductName"), "Vennick") == 0, "ProductName is Vennick");
    Check(strcmp(StringValue(info, "OriginalFilename"), "vennick.auf") == 0,
          "OriginalFilename is vennick.auf");
    // "Vennick フレームの並びを編集するフィルタプラグイン"
    Check(
        strcmp(
            StringValue(info, "FileDescription"),
            "Vennick \x83t\x83\x8c\x81[\x83\x80\x82\xcc\x95\xc0\x82\xd1\x82\xf0\x95\xd2\x8fW\x82\xb7\x82\xe9"
            "\x83t\x83"
            "B\x83\x8b\x83^\x83v\x83\x89\x83O\x83"
            "C\x83\x93") == 0,
        "FileDescription reads back in code page 932");
    // "Copyright (c) 2026 the Vennick authors（MIT ライセンス）"
    Check(strcmp(StringValue(info, "LegalCopyright"),
                 "Copyright (c) 2026 the Vennick authors\x81iMIT \x83\x89\x83"
                 "C\x83Z\x83\x93\x83X\x81j") == 0,
          "LegalCopyright reads back in code page 932");
    return failures == 0 ? 0 : 1;
}
