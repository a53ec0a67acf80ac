#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <windows.h>

/// Wine swallows some crashes, such as one while a DLL is being unloaded. CTest looks for this line.
static LONG CALLBACK ReportCrash(EXCEPTION_POINTERS* Crash)
{
    const EXCEPTION_RECORD& record = *Crash->ExceptionRecord;
    if ((record.ExceptionCode & ERROR_SEVERITY_ERROR) == ERROR_SEVERITY_ERROR)
        std::printf("Crashed: exception %lx at %p\n", record.ExceptionCode, record.ExceptionAddress);
    std::fflush(stdout);
    return EXCEPTION_CONTINUE_SEARCH;
}
#endif

int main(int Count, char** Arguments)
{
#ifdef _WIN32
    AddVectoredExceptionHandler(TRUE, ReportCrash);
#endif
    std::cout << std::unitbuf; // a suite that is stopped for taking too long still shows how far it got
    return doctest::Context(Count, Arguments).run();
}
