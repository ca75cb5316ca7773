// A check of ours that meets an unhandled exception ends with one line and exit status 3, as
// the simulated host does, and never in Wine's debugger: a crash that Wine reports is then
// always one of Wine's own processes.
#pragma once

#include <windows.h>

#include <stdio.h>

inline LONG WINAPI ExitOnCrash(EXCEPTION_POINTERS *exception) {
    printf("crashed: exception 0x%08lX at %p\n", exception->ExceptionRecord->ExceptionCode,
           exception->ExceptionRecord->ExceptionAddress);
    fflush(stdout);
    ExitProcess(3);
}
