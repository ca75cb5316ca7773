// The selection button: the host's selection as the frame numbers for the letters a and b.
#pragma once

#include <stdint.h>

#include "host/host.h"

enum SelectionFit {
    kSelectionFits,         // first and last can be written into the boxes of a and b
    kSelectionOutsideClip,  // the host reports no selection inside the clip
    kSelectionTooLong,      // last has more digits than a number box reads
};

struct SelectionNumbers {
    SelectionFit fit;
    int32_t first;  // frame numbers (the first frame is 1) of the selection's ends
    int32_t last;
    int frameCount;  // the clip's length as the host reported it
};

// Asks the host for its selection, then for the clip's length, and nothing else.
void ReadSelectionNumbers(const HostFunctions *host, EditHandle edit, SelectionNumbers *selection);
