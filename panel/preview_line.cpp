#include "preview_line.h"

#include "settings_controls.h"

namespace {

HWND previewLine;
PreviewLayout previewLayout;  // measured once, in the GUI font, when the panel is built
bool previewHeld;             // the number boxes are half written: no preview now

const DWORD kPreviewStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;  // '&' is shown as it is
const int kPreviewRow = 4;                                                  // the row below the number boxes

const char kWideSample[] = "\x92\xc7";           // "追": as wide as any two-byte character
const char kNarrowSamples[] = "0123456789-,ab";  // the other one-byte characters of the preview

}  // namespace

void CreatePreviewLine(const Layout &layout) {
    // The window's height below the boxes, down to a margin as wide as the one above them; a
    // window lower than that still gets a row.
    int below = layout.clientHeight - RowTop(layout, kPreviewRow) - 4;
    int previewHeight = below > layout.rowHeight ? below : layout.rowHeight;
    previewLine = CreateControl(layout, 0, "static", "", kPreviewStyle, 4, kPreviewRow, layout.contentWidth,
                                previewHeight, IDC_PREVIEW);
    SetGuiFont(previewLine);

    GuiFontMeasure measure = StartGuiFontMeasure(layout.parent);
    previewLayout = PreviewLayout{};
    for (int i = 0; kNarrowSamples[i] != '\0'; ++i) {
        int width = TextWidth(measure, kNarrowSamples + i, 1);
        if (width > previewLayout.narrowWidth) previewLayout.narrowWidth = width;
    }
    previewLayout.spaceWidth = TextWidth(measure, " ", 1);
    previewLayout.wideWidth = TextWidth(measure, kWideSample, 2);
    int lineHeight = LineHeight(measure);
    EndGuiFontMeasure(measure);
    previewLayout.lineWidth = layout.contentWidth;
    previewLayout.lines = lineHeight > 0 ? previewHeight / lineHeight : 1;
}

bool AsksForPreview(int id, int code, intptr_t control) {
    if (previewHeld || (code != EN_CHANGE && code != EN_SETFOCUS)) return false;
    return id == IDC_PATTERN || (id == 0 && IsVariableEdit(control));
}

void HoldPreview(bool held) { previewHeld = held; }

void RefreshPreview(int frameCount) { ShowPreview(frameCount, PreviewNotice{kNoNotice, 0}); }

void ShowPreview(int frameCount, PreviewNotice notice) {
    char pattern[kPatternTextBytes];
    VariableValues values;
    ReadPatternText(pattern);
    ReadVariableValues(&values);
    char text[kPreviewTextBytes];
    BuildPreview(pattern, &values, frameCount, notice, previewLayout, text);
    SetWindowTextA(previewLine, text);
}
