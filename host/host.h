// What the host editor hands the plug-in: its record, the handle of the open edit and its
// table of editing functions. Only the words and slots named here are read or called.
#pragma once

#include <stddef.h>
#include <stdint.h>

// Both directions call with the arguments on the stack, the caller removing them.
#if defined(_M_IX86) || defined(__i386__)
#define HOST_CALL __cdecl
#else
#define HOST_CALL
#endif

typedef intptr_t HostWord;              // one word of the host's records: 32 bits in the product
typedef void *WindowHandle;             // HWND of the settings window, opaque outside Windows
typedef void *InstanceHandle;           // HINSTANCE, likewise
typedef struct EditRecord *EditHandle;  // the open edit, given back to every host function

typedef int(HOST_CALL *IsEditingFunction)(EditHandle edit);
typedef int(HOST_CALL *GetFrameCountFunction)(EditHandle edit);
typedef int(HOST_CALL *SetCurrentFrameFunction)(EditHandle edit, int index);
typedef int(HOST_CALL *SetFrameCountFunction)(EditHandle edit, int count);
typedef int(HOST_CALL *CopyFrameFunction)(EditHandle edit, int destination, int source);
typedef int(HOST_CALL *GetSelectionFunction)(EditHandle edit, int *start, int *end);
typedef int(HOST_CALL *SetSelectionFunction)(EditHandle edit, int start, int end);
typedef int(HOST_CALL *SetUndoFunction)(EditHandle edit);
typedef int(HOST_CALL *ReservedFunction)(void);  // a slot the plug-in never calls

// The host's function table, one pointer a slot, counted from 0. Only the return values of
// IsEditing and GetFrameCount are used; GetSelection answers through its two pointers. The host
// keeps one undo record: SetUndo makes it the clip as it stands, which the host's undo writes
// back without ever shortening the clip.
// clang-format off
struct HostFunctions {
    ReservedFunction        reserved0to3[4];
    IsEditingFunction       IsEditing;        // 4:  1 when an edit is open
    ReservedFunction        reserved5to6[2];
    GetFrameCountFunction   GetFrameCount;    // 7:  frames in the clip
    ReservedFunction        reserved8;
    SetCurrentFrameFunction SetCurrentFrame;  // 9:  moves the current frame
    SetFrameCountFunction   SetFrameCount;    // 10: new frames at the end may be written
    CopyFrameFunction       CopyFrame;        // 11: frame destination becomes a copy of source
    ReservedFunction        reserved12to27[16];
    GetSelectionFunction    GetSelection;     // 28: first and last selected index, inclusive
    SetSelectionFunction    SetSelection;     // 29: selects start .. end inclusive
    ReservedFunction        reserved30to66[37];
    SetUndoFunction         SetUndo;          // 67: the undo record becomes the clip as it is now
};
// clang-format on

constexpr int kFilterRecordWords = 35;

// The host's record for the filter, passed to both callbacks; the host fills words 24 to 26.
struct FilterRecord {
    HostWord reserved0to23[24];
    HostFunctions *host;      // 24
    WindowHandle window;      // 25: the settings window, parent of the panel
    InstanceHandle instance;  // 26: used when creating the panel's controls
    HostWord reserved27to34[kFilterRecordWords - 27];
};

// What the host sends the window-message callback besides the settings window's own messages,
// each WM_USER + n, and when. A callback's result of 1 tells the host that the edit changed.
constexpr unsigned kHostMessageBase = 0x0400;  // WM_USER
// clang-format off
enum FilterMessage : unsigned {
    WM_FILTER_UPDATE        = kHostMessageBase + 100,  // a setting or the edit changed; also after a
                                                       // callback returned 1, and after the host's undo
    WM_FILTER_FILE_OPEN     = kHostMessageBase + 101,  // right after a file is opened
    WM_FILTER_FILE_CLOSE    = kHostMessageBase + 102,  // right before a file is closed
    WM_FILTER_INIT          = kHostMessageBase + 103,  // right after start
    WM_FILTER_EXIT          = kHostMessageBase + 104,  // right before the end
    WM_FILTER_CHANGE_WINDOW = kHostMessageBase + 110,  // the filter's window was shown or hidden
    WM_FILTER_CHANGE_EDIT   = kHostMessageBase + 112,  // editing started or stopped
    WM_FILTER_FILE_UPDATE   = kHostMessageBase + 114,  // the file was appended to, its audio loaded
};
// clang-format on

// The plug-in's two callbacks, named in its descriptor. Both return 1 for done, 0 otherwise.
typedef int(HOST_CALL *InitCallback)(FilterRecord *record);
typedef int(HOST_CALL *WindowMessageCallback)(WindowHandle window, unsigned message, uintptr_t wparam,
                                              intptr_t lparam, EditHandle edit, FilterRecord *record);

// What the plug-in's exported GetFilterTable returns: a static record of 35 words, the
// words not named here 0. Words 0 to 2 are the host's to interpret.
// clang-format off
struct FilterDescriptor {
    HostWord              flags;            // 0
    HostWord              width;            // 1: of the settings window
    HostWord              height;           // 2
    const char           *name;             // 3
    HostWord              reserved4to12[9];
    InitCallback          initPanel;        // 13
    HostWord              reserved14to15[2];
    WindowMessageCallback windowProc;       // 16
    HostWord              reserved17to20[4];
    const char           *information;      // 21
    HostWord              reserved22to34[kFilterRecordWords - 22];
};
// clang-format on

typedef FilterDescriptor *(HOST_CALL *GetFilterTableFunction)(void);

#define HOST_SLOT_AT(field, slot) \
    static_assert(offsetof(HostFunctions, field) == (slot) * sizeof(void *), #field)
HOST_SLOT_AT(IsEditing, 4);
HOST_SLOT_AT(GetFrameCount, 7);
HOST_SLOT_AT(SetCurrentFrame, 9);
HOST_SLOT_AT(SetFrameCount, 10);
HOST_SLOT_AT(CopyFrame, 11);
HOST_SLOT_AT(GetSelection, 28);
HOST_SLOT_AT(SetSelection, 29);
HOST_SLOT_AT(SetUndo, 67);
#undef HOST_SLOT_AT
constexpr int kHostFunctionSlots = 68;  // the slots up to the last one called
static_assert(sizeof(HostFunctions) == kHostFunctionSlots * sizeof(void *), "one pointer a slot");

#define RECORD_WORD_AT(type, field, word) \
    static_assert(offsetof(type, field) == (word) * sizeof(HostWord), #type "." #field)
RECORD_WORD_AT(FilterRecord, host, 24);
RECORD_WORD_AT(FilterRecord, window, 25);
RECORD_WORD_AT(FilterRecord, instance, 26);
RECORD_WORD_AT(FilterDescriptor, flags, 0);
RECORD_WORD_AT(FilterDescriptor, width, 1);
RECORD_WORD_AT(FilterDescriptor, height, 2);
RECORD_WORD_AT(FilterDescriptor, name, 3);
RECORD_WORD_AT(FilterDescriptor, initPanel, 13);
RECORD_WORD_AT(FilterDescriptor, windowProc, 16);
RECORD_WORD_AT(FilterDescriptor, information, 21);
#undef RECORD_WORD_AT
static_assert(sizeof(FilterRecord) == kFilterRecordWords * sizeof(HostWord), "a record of words");
static_assert(sizeof(FilterDescriptor) == kFilterRecordWords * sizeof(HostWord), "a record of words");
static_assert(sizeof(HostWord) == sizeof(void *), "a word holds a pointer");

#if defined(_M_IX86) || defined(__i386__)
static_assert(sizeof(void *) == 4 && sizeof(int) == 4, "the host speaks in 32-bit words");
static_assert(sizeof(FilterDescriptor) == 140 && offsetof(FilterDescriptor, information) == 84,
              "byte layout of the 32-bit descriptor");
static_assert(offsetof(HostFunctions, SetSelection) == 116 && offsetof(HostFunctions, SetUndo) == 268 &&
                  offsetof(FilterRecord, host) == 96,
              "byte layout of the 32-bit host");
#endif
