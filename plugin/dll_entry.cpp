// The module's entry point. The plug-in needs no start-up or shutdown work, so it answers
// every notification (load, unload, threads) with success. The module is linked without the
// C runtime's start-up code: nothing runs static constructors, and the build refuses any
// object that would need one.
#include <windows.h>

extern "C" BOOL WINAPI DllEntry(HINSTANCE, DWORD, LPVOID) { return TRUE; }
