#pragma once

#include "host/host.h"

// The host's init callback: builds the panel in the settings window that record names (the
// nineteen controls, then the selection button and the preview line) and shows the first
// preview. Returns 1.
int HOST_CALL InitPanel(FilterRecord *record);
