// The module's one export: the static descriptor that tells the host the filter's name and
// callbacks. The texts are code page 932 bytes.
#include "filter_window_proc.h"
#include "init_panel.h"
#include "vennick_version.h"

namespace {

const char kFilterName[] = "Vennick ";
// "Vennickツール version 0.04 by Tovrel", the version from the build
const char kInformation[] =
    "Vennick\x83"
    "c\x81[\x83\x8b version " VENNICK_VERSION_TEXT " by Tovrel";

// Words 0 to 2 are read by the host alone. Never written: the host reads it as it stands.
// clang-format off
FilterDescriptor descriptor = {
    0x0004F004,        // 0
    600,               // 1
    290,               // 2
    kFilterName,       // 3
    {},                // 4 to 12
    InitPanel,         // 13
    {},                // 14 and 15
    FilterWindowProc,  // 16
    {},                // 17 to 20
    kInformation,      // 21
    {},                // 22 to 34
};
// clang-format on

}  // namespace

extern "C" FilterDescriptor *HOST_CALL GetFilterTable(void) { return &descriptor; }
