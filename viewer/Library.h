#pragma once

#include "zoravel/EntryPoints.h"

#include <windows.h>

#include <string>

namespace viewer {

/// ZoravelLib.dll, loaded. It must outlive every analysis object that it has made.
class TLibrary {
public:
    TLibrary()
    {
        if (!FModule)
            throw std::runtime_error("Cannot load ZoravelLib.dll");
    }

    HMODULE Module() const { return FModule.get(); }

    template <class TFunction>
    TFunction* Find(const char* Name) const
    {
        if (const FARPROC address = GetProcAddress(Module(), Name))
            return reinterpret_cast<TFunction*>(reinterpret_cast<void (*)()>(address));
        throw std::runtime_error(std::string("ZoravelLib.dll does not export ") + Name);
    }

private:
    std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)> FModule{LoadLibraryW(L"ZoravelLib.dll"),
                                                                 FreeLibrary};
};

} // namespace viewer

/// An entry point of a loaded library, with the type that the header gives it.
#define ENTRY_POINT(Library, Name) (Library).Find<decltype(zoravel::Name)>(#Name)
