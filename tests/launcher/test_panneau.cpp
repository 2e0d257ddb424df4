#include "tests/launcher/launcher_support.h"

using namespace lab;
using namespace lab::lanceur;
using namespace lab::lanceur::essai;

namespace {

class Panneau : public LanceurTest {
protected:
    PropRef panneau() { return at(QStringLiteral("accesTP")); }
    void ouvrir()
    {
        cliquer(QStringLiteral("bt_Professeur"));
        ASSERT_TRUE(panneau()->visible());
        ASSERT_EQ(panneau()->currentFrame(), 1);
    }
    void valider(const QString& motDePasse)
    {
        taper(motDePasse);
        cliquer(QStringLiteral("accesTP.bt_Valider"));
    }
    QString site() const { return QString::fromLatin1(kSite); }
};

TEST_F(Panneau, OpensOnItsPasswordPageWithItsCaptions)
{
    ouvrir();
    EXPECT_EQ(texte(QStringLiteral("accesTP.bt_Masquer.etiquette")), QStringLiteral("Retour"));
    EXPECT_EQ(texte(QStringLiteral("accesTP.bt_Valider.etiquette")), QStringLiteral("Valider"));
    EXPECT_FALSE(panneau()->isPlaying());
    PropRef champ = at(QStringLiteral("accesTP.motPasse"));
    EXPECT_TRUE(champ->isInput());
    EXPECT_TRUE(champ->isPassword());
    EXPECT_TRUE(champ->text().isEmpty());
    kit.type(QStringLiteral("ab"));  // the field has the keyboard from the opening
    EXPECT_EQ(champ->text(), QStringLiteral("ab"));
    champ->setText(QString());
    taper(QStringLiteral("abc"));
    EXPECT_EQ(champ->text(), QStringLiteral("abc"));
    EXPECT_FALSE(champ->shownText().contains(QLatin1String("abc"))) << "what is typed is masked";
}

struct Essai {
    const char* quoi;
    QString tape;
    int page;
};

TEST_F(Panneau, OnlyTheExactPasswordUnlocks)
{
    const QString juste = QString::fromLatin1(kMotDePasse);
    const Essai essais[] = {
        {"the password", juste, 3},
        {"with a capital", QStringLiteral("Tps"), 2},
        {"in capitals", juste.toUpper(), 2},
        {"a blank before", QStringLiteral(" ") + juste, 2},
        {"a blank after", juste + QStringLiteral(" "), 2},
        {"nothing", QString(), 2},
        {"twice", juste + juste, 2},
        {"one letter short", juste.left(2), 2},
        {"an accent", QStringLiteral("tp\u00e9"), 2},
        {"a no-break space after", juste + QChar(0x00a0), 2},
        {"very long", QString(20000, QLatin1Char('t')), 2},
    };
    for (const Essai& e : essais) {
        ouvrir();
        valider(e.tape);
        EXPECT_EQ(panneau()->currentFrame(), e.page) << e.quoi;
        EXPECT_TRUE(panneau()->visible()) << e.quoi;
        EXPECT_FALSE(panneau()->isPlaying()) << e.quoi;
        cliquer(QStringLiteral("accesTP.bt_Masquer"));
        EXPECT_FALSE(panneau()->visible()) << e.quoi;
    }
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(Panneau, TheRefusalPageLeadsBackToThePasswordPage)
{
    ouvrir();
    valider(QStringLiteral("xyz"));
    ASSERT_EQ(panneau()->currentFrame(), 2);
    EXPECT_EQ(texte(QStringLiteral("accesTP.bt_Masquer.etiquette")), QStringLiteral("Retour"));
    EXPECT_TRUE(racine()->probe(QStringLiteral("accesTP.motPasse")).empty());
    cliquer(QStringLiteral("accesTP.bt_Masquer"));
    EXPECT_FALSE(panneau()->visible());
    EXPECT_EQ(panneau()->currentFrame(), 1);
    ouvrir();
    EXPECT_TRUE(texte(QStringLiteral("accesTP.motPasse")).isEmpty());
}

TEST_F(Panneau, EveryOpeningAsksForThePasswordAgain)
{
    ouvrir();
    valider(QString::fromLatin1(kMotDePasse));
    ASSERT_EQ(panneau()->currentFrame(), 3);
    cliquer(QStringLiteral("accesTP.bt_Masquer"));
    EXPECT_FALSE(panneau()->visible());
    EXPECT_EQ(panneau()->currentFrame(), 3) << "Retour on the worksheets page leaves it there";
    ouvrir();
    EXPECT_TRUE(texte(QStringLiteral("accesTP.motPasse")).isEmpty());

    // Typed, not validated, and the teacher button again: the field is emptied.
    taper(QStringLiteral("tp"));
    cliquer(QStringLiteral("bt_Professeur"));
    EXPECT_EQ(panneau()->currentFrame(), 1);
    EXPECT_TRUE(texte(QStringLiteral("accesTP.motPasse")).isEmpty());

    // From the unlocked page, the teacher button goes back to the password page.
    valider(QString::fromLatin1(kMotDePasse));
    ASSERT_EQ(panneau()->currentFrame(), 3);
    cliquer(QStringLiteral("bt_Professeur"));
    EXPECT_EQ(panneau()->currentFrame(), 1);
    EXPECT_TRUE(texte(QStringLiteral("accesTP.motPasse")).isEmpty());
}

TEST_F(Panneau, TheSiteButtonNeedsNoPassword)
{
    ouvrir();
    cliquer(QStringLiteral("accesTP.bt_ConnexionSite"));
    EXPECT_EQ(pages, QStringList{site()});
    EXPECT_FALSE(panneau()->visible());
    EXPECT_EQ(panneau()->currentFrame(), 1);
}

TEST_F(Panneau, TheWorksheetLinksOpenTheirIndexesAndLockThePanelAgain)
{
    ouvrir();
    valider(QString::fromLatin1(kMotDePasse));
    ASSERT_EQ(panneau()->currentFrame(), 3);
    EXPECT_TRUE(at(QStringLiteral("accesTP.bt_FichPdfl"))->handCursor());
    EXPECT_TRUE(at(QStringLiteral("accesTP.bt_FichDoc"))->handCursor());
    cliquer(QStringLiteral("accesTP.bt_FichPdfl"));
    EXPECT_FALSE(panneau()->visible());
    EXPECT_EQ(panneau()->currentFrame(), 1);

    ouvrir();
    valider(QString::fromLatin1(kMotDePasse));
    cliquer(QStringLiteral("accesTP.bt_FichDoc"));
    EXPECT_FALSE(panneau()->visible());
    EXPECT_EQ(panneau()->currentFrame(), 1);

    ouvrir();
    cliquer(QStringLiteral("accesTP.bt_ConnexionSite"));
    EXPECT_EQ(pages, (QStringList{site() + QStringLiteral("TP-pdf/IndexTP-pdf.html"), site() + QStringLiteral("TP-Doc/IndexTP-doc.htm"), site()}));
}

TEST_F(Panneau, AHiddenPanelTakesNoClicks)
{
    ouvrir();
    const QPointF valider = centre(at(QStringLiteral("accesTP.bt_Valider")));
    const QPointF lien = centre(at(QStringLiteral("accesTP.bt_ConnexionSite")));
    cliquer(QStringLiteral("accesTP.bt_Masquer"));
    ASSERT_FALSE(panneau()->visible());
    kit.click(lien.x(), lien.y());
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_FALSE(panneau()->visible());
    EXPECT_EQ(panneau()->currentFrame(), 1);
    EXPECT_EQ(page(), 1);
    // Where "Valider" was, the page button beneath takes the click.
    kit.click(valider.x(), valider.y());
    EXPECT_TRUE(pages.isEmpty());
    EXPECT_EQ(page(), 6);
    cliquer(QStringLiteral("page6.bt_ItemRet"));
    // And what is typed while it is hidden is gone at the next opening.
    kit.type(QStringLiteral("tps"));
    ouvrir();
    EXPECT_TRUE(texte(QStringLiteral("accesTP.motPasse")).isEmpty());
}

TEST_F(Panneau, TheMainMenuHidesAPanelLeftOpen)
{
    ouvrir();
    valider(QString::fromLatin1(kMotDePasse));
    cliquer(QStringLiteral("bt_Initialiser"));
    EXPECT_FALSE(panneau()->visible());
    EXPECT_EQ(panneau()->x(), 320);
    EXPECT_EQ(panneau()->y(), 200);
}

TEST_F(Panneau, TheFieldIsEmptiedOnceChecked)
{
    ouvrir();
    taper(QStringLiteral("abc"));
    PropRef champ = at(QStringLiteral("accesTP.motPasse"));
    cliquer(QStringLiteral("accesTP.bt_Valider"));
    EXPECT_TRUE(champ.empty() || champ->text().isEmpty());
}

// A malformed setting refuses every password, and says so once.
class PanneauMalRegle : public Panneau {
protected:
    void demarrer() override
    {
        fautesAttendues = true;
        lanceur = std::make_unique<Lanceur>(kit.stage(), Reglages{QString::fromLatin1(kMotDePasse), QString::fromLatin1(kSite)});
    }
};

TEST_F(PanneauMalRegle, RefusesEveryPassword)
{
    ouvrir();
    valider(QString::fromLatin1(kMotDePasse));
    EXPECT_EQ(panneau()->currentFrame(), 2);
}

}
