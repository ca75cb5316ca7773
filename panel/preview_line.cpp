#include "preview_line.h"

#include "decimal_text.h"
#include "panel.h"

namespace {

HWND selectionButton;
HWND previewLine;
PreviewLayout previewLayout;  // measured once, in the GUI font, when the panel is built
bool writingSelection;        // the boxes of a and b are half written: no preview now

const DWORD kButtonStyle = WS_CHILD | WS_VISIBLE;
const DWORD kPreviewStyle = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;  // '&' is shown as it is

// clang-format off
const char kBindText[] = "\x91I\x91\xf0\x81\xa8" "a,b";  // "選択→a,b"
// clang-format on
const char kWideSample[] = "\x92\xc7";           // "追": as wide as any two-byte character
const char kNarrowSamples[] = "0123456789-,ab";  // the other one-byte characters of the preview

int TextWidth(HDC context, const char *text, int bytes) {
    SIZE size = {};
    GetTextExtentPoint32A(context, text, bytes, &size);
    return size.cx;
}

struct GuiFontMeasures {
    int bindTextWidth;
    int lineHeight;
    PreviewLayout characters;  // the widths of the preview's characters; no lines yet
};

GuiFontMeasures MeasureGuiFont(HWND parent) {
    GuiFontMeasures measures = {};
    HDC context = GetDC(parent);
    HGDIOBJ oldFont = SelectObject(context, GetStockObject(DEFAULT_GUI_FONT));
    measures.bindTextWidth = TextWidth(context, kBindText, sizeof kBindText - 1);
    for (int i = 0; kNarrowSamples[i] != '\0'; ++i) {
        int width = TextWidth(context, kNarrowSamples + i, 1);
        if (width > measures.characters.narrowWidth) measures.characters.narrowWidth = width;
    }
    measures.characters.spaceWidth = TextWidth(context, " ", 1);
    measures.characters.wideWidth = TextWidth(context, kWideSample, 2);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(context, &metrics);
    measures.lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    SelectObject(context, oldFont);
    ReleaseDC(parent, context);
    return measures;
}

void ShowPreview(int frameCount, PreviewNotice notice) {
    char pattern[kPatternTextBytes];
    VariableValues values;
    ReadPatternText(pattern);
    ReadVariableValues(&values);
    char text[kPreviewTextBytes];
    BuildPreview(pattern, &values, frameCount, notice, previewLayout, text);
    SetWindowTextA(previewLine, text);
}

}  // namespace

void CreatePreviewControls(const Layout &layout) {
    GuiFontMeasures measures = MeasureGuiFont(layout.parent);
    int h = layout.rowHeight;
    selectionButton = CreateControl(layout, 0, "button", kBindText, kButtonStyle, h + 238, 1,
                                    measures.bindTextWidth + 16, h, IDC_BIND_SELECTION);
    int previewHeight = 3 * h + 8;
    previewLine = CreateControl(layout, 0, "static", "", kPreviewStyle, 4, 4, layout.contentWidth,
                                previewHeight, IDC_PREVIEW);
    SetGuiFont(selectionButton);
    SetGuiFont(previewLine);
    previewLayout = measures.characters;
    previewLayout.lineWidth = layout.contentWidth;
    previewLayout.lines = measures.lineHeight > 0 ? previewHeight / measures.lineHeight : 1;
}

bool AsksForPreview(int id, int code, intptr_t control) {
    if (writingSelection || (code != EN_CHANGE && code != EN_SETFOCUS)) return false;
    return id == IDC_PATTERN || (id == 0 && IsVariableEdit(control));
}

void RefreshPreview(int frameCount) { ShowPreview(frameCount, PreviewNotice{kNoNotice, 0}); }

void ShowSelectionInLetters(const SelectionNumbers *selection) {
    PreviewNotice notice = {kNoNotice, 0};
    if (selection->fit == kSelectionFits) {
        char first[kDecimalBytes];
        char last[kDecimalBytes];
        WriteDecimal(selection->first, first);
        WriteDecimal(selection->last, last);
        writingSelection = true;  // each write sends EN_CHANGE back through the host at once
        SetVariableText(0, first);
        SetVariableText(1, last);
        writingSelection = false;
    } else if (selection->fit == kSelectionOutsideClip) {
        notice.kind = kNoticeSelectionOutsideClip;
    } else {
        notice.kind = kNoticeSelectionTooLong;
        notice.number = selection->last;
    }
    ShowPreview(selection->frameCount, notice);
}
