/*
 * Creates the button for the selection and carries out its action on the boxes of a and b. The
 * handle stored at creation is what a click is later compared with. The action either fills both
 * boxes or leaves both alone and passes on a notice with the reason; each way ends in one
 * ShowPreview call.
 */
#include "selection_button.h"

#include "notes/bounded_text.h"
#include "preview_line.h"
#include "settings_controls.h"
#include "tab_order.h"

namespace {

HWND selectionButton;

const DWORD kButtonStyle = WS_CHILD | WS_VISIBLE;

// clang-format off
const char kBindText[] = "\x91I\x91\xf0\x81\xa8" "a,b";  // "選択→a,b"
// clang-format on

}  // namespace

void CreateSelectionButton(const Layout &layout) {
    GuiFontMeasure measure = StartGuiFontMeasure(layout.parent);
    int labelWidth = TextWidth(measure, kBindText, sizeof kBindText - 1);
    EndGuiFontMeasure(measure);
    int h = layout.rowHeight;
    // The delete button starts at h + 84 and is 150 wide, so an x of h + 238 leaves a gap of 4.
    selectionButton = CreateControl(layout, 0, "button", kBindText, kButtonStyle, h + 238, 1, labelWidth + 16,
                                    h, IDC_BIND_SELECTION);
    SetGuiFont(selectionButton);
    TakeTabStop(selectionButton, kStopSelection);
}

bool IsSelectionButton(intptr_t control) { return IsControl(control, selectionButton); }

void ShowSelectionInLetters(const SelectionNumbers *selection) {
    PreviewNotice notice = {kNoNotice, 0};
    if (selection->fit == kSelectionFits) {
        char first[kDecimalBytes];
        char last[kDecimalBytes];
        WriteDecimal(selection->first, first);
        WriteDecimal(selection->last, last);
        // Held across both writes, so that no preview is shown for a new a beside an old b.
        HoldPreview(true);  // each write sends EN_CHANGE back through the host at once
        SetVariableText(0, first);
        SetVariableText(1, last);
        HoldPreview(false);
    } else if (selection->fit == kSelectionOutsideClip) {
        notice.kind = kNoticeSelectionOutsideClip;
    } else {
        notice.kind = kNoticeSelectionTooLong;
        notice.number = selection->last;
    }
    ShowPreview(selection->frameCount, notice);
}
