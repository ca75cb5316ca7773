#include "selection_letters.h"

#include "pattern/number_box.h"

void ReadSelectionNumbers(const HostFunctions *host, EditHandle edit, SelectionNumbers *selection) {
    int s = -1;  // stays outside the clip if the host writes nothing
    int e = -1;
    host->GetSelection(edit, &s, &e);
    int n = host->GetFrameCount(edit);
    selection->frameCount = n;
    selection->first = 0;
    selection->last = 0;
    if (s < 0 || s > e || e >= n) {
        selection->fit = kSelectionOutsideClip;
        return;
    }
    selection->first = s + 1;  // e < n, so neither can overflow
    selection->last = e + 1;
    selection->fit = selection->last > kLargestBoxNumber ? kSelectionTooLong : kSelectionFits;
}
