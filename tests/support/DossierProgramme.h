#pragma once
// A throw-away program folder for tests that write files the runtime reads
// (a module's assets, a question bank): every entry of the real program
// folder's modules/, assets/ and xml/ is linked into it, what the test writes
// stays in it, and the real folder comes back afterwards.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "platform/Files.h"

namespace lab::test {

class DossierProgramme {
public:
    DossierProgramme() : precedent_(files::programDir())
    {
        EXPECT_TRUE(dir_.isValid());
        for (const char* d : {"modules", "assets", "xml"}) {
            const QString vers = dir_.filePath(QLatin1String(d));
            QDir().mkpath(vers);
            const QDir depuis(precedent_ + QLatin1Char('/') + QLatin1String(d));
            for (const QString& n : depuis.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                QFile::link(depuis.filePath(n), vers + QLatin1Char('/') + n);
        }
        files::setProgramDir(dir_.path());
    }
    ~DossierProgramme() { files::setProgramDir(precedent_); }
    DossierProgramme(const DossierProgramme&) = delete;
    DossierProgramme& operator=(const DossierProgramme&) = delete;

private:
    QString precedent_;
    QTemporaryDir dir_;
};

}
