#pragma once
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include "launcher/Lanceur.h"
#include "launcher/MotDePasse.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/ModuleHost.h"
#include "platform/Prop.h"
#include "platform/Stage.h"
#include "platform/TestKit.h"
#include "platform/WebPage.h"

namespace lab::lanceur::essai {

inline constexpr const char* kMotDePasse = "tps";
inline constexpr const char* kSite = "https://tp.example.net/editeur/";

// Settings for the tests: a quick hash of kMotDePasse.
inline Reglages reglagesEssai()
{
    static const QString empreinte = motdepasse::ecrireEmpreinte(motdepasse::creerEmpreinte(QString::fromLatin1(kMotDePasse), 1000));
    return {empreinte, QString::fromLatin1(kSite)};
}

// Records the sounds the stage starts and the scopes it silences.
class Sons : public SoundSink {
public:
    void play(const Scope* scope, const Prop*, const QString& file) override { joues << QStringLiteral("%1 %2").arg(scope ? scope->module() : QString(), file); }
    void stopScope(const Scope* scope) override { arretes << (scope ? scope->module() : QString()); }
    QStringList joues;
    QStringList arretes;
};

// The launcher on a headless stage, with recorded web pages and requests.
class LanceurTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fautes_ = faultCount();
        setWebOpener([this](const QUrl& url) {
            pages << url.toString();
            return true;
        });
        kit.stage().setSoundSink(&sons);
        kit.stage().setRequestHandler([this](const QString& commande, const QString& argument) {
            if (commande == QLatin1String("fullscreen") && argument == QLatin1String("true")) ++pleinEcran;
        });
        demarrer();
    }
    void TearDown() override
    {
        lanceur.reset();
        kit.stage().runPosted();
        kit.stage().setSoundSink(nullptr);
        setWebOpener(nullptr);
        if (!fautesAttendues) EXPECT_EQ(faultCount(), fautes_) << "an authoring fault or a warning was logged";
        else resetFaultCount();
    }
    virtual void demarrer()
    {
        lanceur = std::make_unique<Lanceur>(kit.stage(), reglagesEssai());
        ASSERT_TRUE(lanceur->assetsCharges());
    }

    ControleurLanceur& c() { return lanceur->controleur(); }
    PropRef racine() { return lanceur->scope().root(); }
    int page() { return racine()->currentFrame(); }
    // A prop by dotted path from the launcher's root; a missing one fails the test.
    PropRef at(const QString& chemin)
    {
        PropRef p = racine()->find(chemin);
        EXPECT_TRUE(p) << "no prop at " << chemin.toStdString();
        return p;
    }
    QPointF centre(const PropRef& p)
    {
        const QRectF box = p->hitBox().isEmpty() ? p->contentBounds() : p->hitBox();
        return p->worldTransform().mapRect(box).center();
    }
    void survoler(const QString& chemin)
    {
        const QPointF c = centre(at(chemin));
        kit.move(c.x(), c.y());
    }
    void cliquer(const QString& chemin)
    {
        const QPointF c = centre(at(chemin));
        kit.click(c.x(), c.y());
    }
    // The text at a path, empty where no field is (the panel's pages without one).
    QString texte(const QString& chemin) { return racine()->probe(chemin)->text(); }
    // Types into the password field, as a teacher would: click it, then type.
    void taper(const QString& t)
    {
        cliquer(QStringLiteral("accesTP.motPasse"));
        kit.type(t);
    }

    TestKit kit;
    Sons sons;
    std::unique_ptr<Lanceur> lanceur;
    QStringList pages;
    int pleinEcran = 0;
    bool fautesAttendues = false;

private:
    int fautes_ = 0;
};

// A program folder of its own in which the fixture module stands in for real
// modules, so that items open it by their real names.
class DossierProgramme {
public:
    explicit DossierProgramme(const QStringList& modules)
    {
        const QString bin = QCoreApplication::applicationDirPath();
        QDir d(dir_.path());
        d.mkpath(QStringLiteral("modules"));
        d.mkpath(QStringLiteral("assets"));
        for (const char* a : {"launcher", "framework", "Fixture"})
            QFile::link(bin + QStringLiteral("/assets/") + QLatin1String(a), d.filePath(QStringLiteral("assets/") + QLatin1String(a)));
        for (const QString& m : modules) {
            QFile::copy(bin + QStringLiteral("/modules/Fixture.so"), d.filePath(QStringLiteral("modules/%1.so").arg(m)));
            QFile::link(bin + QStringLiteral("/assets/Fixture"), d.filePath(QStringLiteral("assets/") + m));
        }
        files::setProgramDir(dir_.path());
    }
    ~DossierProgramme() { files::setProgramDir(QCoreApplication::applicationDirPath()); }
    QString chemin() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Collects the messages logged while it lives, and passes them on.
class Journal {
public:
    Journal()
    {
        courant() = this;
        precedent_ = qInstallMessageHandler(&Journal::recevoir);
    }
    ~Journal()
    {
        qInstallMessageHandler(precedent_);
        courant() = nullptr;
    }
    bool contient(const QString& morceau) const
    {
        for (const QString& m : messages)
            if (m.contains(morceau)) return true;
        return false;
    }
    QStringList messages;

private:
    static Journal*& courant()
    {
        static Journal* j = nullptr;
        return j;
    }
    static void recevoir(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
    {
        if (Journal* j = courant()) {
            j->messages << msg;
            if (j->precedent_) j->precedent_(type, ctx, msg);
        }
    }
    QtMessageHandler precedent_ = nullptr;
};

}
