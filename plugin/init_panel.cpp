/*
 * Builds the settings panel from one measured layout that its three creation steps share, then
 * fills the preview line, which must exist by then.
 */
#include "init_panel.h"

#include "panel/preview_line.h"
#include "panel/selection_button.h"
#include "panel/settings_controls.h"

int HOST_CALL InitPanel(FilterRecord *record) {
    Layout layout =
        MeasureLayout(static_cast<HWND>(record->window), static_cast<HINSTANCE>(record->instance));
    CreateSettingsControls(layout);
    CreateSelectionButton(layout);  // after the nineteen, where none of them stands
    CreatePreviewLine(layout);
    RefreshPreview(kClipUnknown);
    return 1;
}
