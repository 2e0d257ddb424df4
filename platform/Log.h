#pragma once
#include <QLoggingCategory>

// Developers' diagnostics, on standard error. Nothing is ever shown to the pupil.
Q_DECLARE_LOGGING_CATEGORY(lcAssets)
Q_DECLARE_LOGGING_CATEGORY(lcFiles)
Q_DECLARE_LOGGING_CATEGORY(lcRuntime)
Q_DECLARE_LOGGING_CATEGORY(lcModules)
Q_DECLARE_LOGGING_CATEGORY(lcSound)

namespace lab {
// Counts warnings logged through the categories above; tests assert on it
// so that an authoring fault (unknown name, missing file) fails them.
int faultCount();
void resetFaultCount();
void installFaultCounter();
}
