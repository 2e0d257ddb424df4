#pragma once
#include "platform/Scope.h"

namespace lab {

// A module's controller, built by the module library's entry point inside the
// scope the host made for it. By the time the entry returns, the controller has
// defined its classes and created the scope's root; the host then puts the root
// on the display. Deleting the controller is the first step of an unload.
class Module {
public:
    virtual ~Module() = default;
};

// The entry point every module library exports.
using ModuleEntry = Module* (*)(Scope& scope);
inline constexpr const char* kModuleEntryName = "lab_module_create";

}

// Exports the entry point of a module library whose controller is `Class`.
#define LAB_MODULE(Class)                                                                   \
    extern "C" __attribute__((visibility("default"))) lab::Module* lab_module_create(lab::Scope& s) \
    {                                                                                       \
        return new Class(s);                                                                \
    }
