/*
 * Counts the warnings and worse logged under "lab." categories while messages still reach the
 * handler that was there before, or standard error.
 */
#include "platform/Log.h"
#include <atomic>
#include <cstdio>
#include <cstring>

Q_LOGGING_CATEGORY(lcAssets, "lab.assets")
Q_LOGGING_CATEGORY(lcFiles, "lab.files")
Q_LOGGING_CATEGORY(lcRuntime, "lab.runtime")
Q_LOGGING_CATEGORY(lcModules, "lab.modules")
Q_LOGGING_CATEGORY(lcSound, "lab.sound")

namespace lab {

namespace {
std::atomic<int> faults{0};
std::atomic<QtMessageHandler> previousHandler{nullptr};
std::atomic<bool> installed{false};

bool isFault(QtMsgType type)
{
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The prefix decides: "lab.sound" counts, "qt.gui" does not.
    if (isFault(type) && context.category && std::strncmp(context.category, "lab.", 4) == 0)
        faults.fetch_add(1, std::memory_order_relaxed);
    if (const QtMessageHandler previous = previousHandler.load()) {
        previous(type, context, message);
    } else {
        const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
    }
}
}

int faultCount() { return faults.load(); }

void resetFaultCount() { faults.store(0); }

void installFaultCounter()
{
    // A second installation would get countingHandler back as its own predecessor and recurse
    // without end, so later calls do nothing.
    if (installed.exchange(true)) return;
    previousHandler.store(qInstallMessageHandler(countingHandler));
}

}
