/*
 * Takes the teacher panel through its three frames, 1 for the password, 2 for the refusal and 3
 * for the worksheets, with clicks, keys and ticks of the clock. A password is typed and sent, the
 * check runs apart from the display, and its answer shows at the next tick, so tests that need the
 * answer wait through attendreLaReponse(). The addresses the panel asks to open gather in pages,
 * in order. Tests begin with ouvrir(), which demands a visible panel on frame 1 however it was
 * closed before.
 */
#include <functional>
#include "launcher/PanneauProfesseur.h"
#include "tests/launcher/launcher_support.h"

using namespace lab;
using namespace lab::lanceur;
using namespace lab::lanceur::essai;

namespace {

class Panneau : public LanceurTest {
protected:
    // Looked up at each call and not kept, since the panel goes away with the main menu when an
    // item page opens.
    PropRef panneau() { return at(QStringLiteral("accesTP")); }
    void ouvrir()
    {
        cliquer(QStringLiteral("bt_Professeur"));
        ASSERT_TRUE(panneau()->visible());
        ASSERT_EQ(panneau()->currentFrame(), 1);
    }
    // The result may be empty if the panel has another behaviour; attendreLaReponse() tests it
    // before use.
    PanneauProfesseur* classe() { return panneau()->behaviourAs<PanneauProfesseur>(); }
    // Types, validates, and lets the check come back: it runs off the display,
    // and its result shows at the next tick, never before.
    void valider(const QString& motDePasse)
    {
        taper(motDePasse);
        cliquer(QStringLiteral("accesTP.bt_Valider"));
        attendreLaReponse();
    }
    void attendreLaReponse()
    {
        // To be called right after a check was started, by click or by key, and before any tick:
        // it expects the check under way and the panel still on its password page, then moves the
        // clock once.
        ASSERT_TRUE(classe());
        EXPECT_TRUE(classe()->verificationEnCours());
        EXPECT_EQ(panneau()->currentFrame(), PanneauProfesseur::kPageMotDePasse) << "no answer before the clock moves";
        kit.ticks(1);
        EXPECT_FALSE(classe()->verificationEnCours());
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
    // Takes away the "ab" typed just above, so that "abc" is all the field holds afterwards.
    champ->setText(QString());
    taper(QStringLiteral("abc"));
    EXPECT_EQ(champ->text(), QStringLiteral("abc"));
    EXPECT_FALSE(champ->shownText().contains(QLatin1String("abc"))) << "what is typed is masked";
}

// page is the frame the panel must end on, 3 when it unlocks and 2 when it refuses; quoi names the
// case in a failure.
struct Essai {
    const char* quoi;
    QString tape;
    int page;
};

TEST_F(Panneau, OnlyTheExactPasswordUnlocks)
{
    const QString juste = QString::fromLatin1(kMotDePasse);
    // The wrong rows made from juste need a password with a small letter in it and more than two
    // characters. Otherwise toUpper() or left(2) would give the right password back, and the row
    // would fail.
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
        // Opened anew for each row, so the cases also show that neither a refusal nor an unlocking
        // carries over to the next attempt.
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
    // Asks for the field without requiring it: the refusal page has none.
    EXPECT_TRUE(racine()->probe(QStringLiteral("accesTP.motPasse")).empty());
    cliquer(QStringLiteral("accesTP.bt_Masquer"));
    EXPECT_FALSE(panneau()->visible());
    // From the refusal page "Retour" goes back to frame 1, while from the worksheets page it
    // leaves frame 3. Either way the next opening starts on frame 1.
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
    // With the panel open, this button does not close it but starts it afresh, and the next
    // password can be typed at once.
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
    // Nothing was typed, and the address opened is the bare site address.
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
    // The list runs over all three openings, in click order. The index paths are added to the site
    // address as they are, so that address has to end with a slash.
    EXPECT_EQ(pages, (QStringList{site() + QStringLiteral("TP-pdf/IndexTP-pdf.html"), site() + QStringLiteral("TP-Doc/IndexTP-doc.htm"), site()}));
}

TEST_F(Panneau, AHiddenPanelTakesNoClicks)
{
    ouvrir();
    // Both places are noted while the panel is open. Once it is hidden, raw clicks go to the same
    // points of the stage.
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
    // Page 6 shows that the click reached bt_ItemC400, which lies under "Valider".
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
    // The panel is hidden where it stands and not moved off the stage, so its place stays the
    // same.
    EXPECT_EQ(panneau()->x(), 320);
    EXPECT_EQ(panneau()->y(), 200);
}

TEST_F(Panneau, TheFieldIsEmptiedOnceChecked)
{
    ouvrir();
    taper(QStringLiteral("abc"));
    PropRef champ = at(QStringLiteral("accesTP.motPasse"));
    cliquer(QStringLiteral("accesTP.bt_Valider"));
    EXPECT_TRUE(champ->text().isEmpty()) << "emptied as soon as it is sent to the check";
    kit.ticks(1);
    // The reference dates from before the click. The refusal page has no field, so it may be empty
    // by now, and that is tested before it is followed.
    EXPECT_TRUE(champ.empty() || champ->text().isEmpty());
}

// Enter (either key) on the password page does as "Valider"; other keys, or
// Enter anywhere else, do nothing.
TEST_F(Panneau, EnterValidatesThePassword)
{
    for (int touche : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        ouvrir();
        taper(QString::fromLatin1(kMotDePasse));
        // Sends the key alone, without text, so neither the frame nor the field may change.
        kit.stage().keyDown(Qt::Key_A);
        kit.ticks(1);
        EXPECT_EQ(panneau()->currentFrame(), 1);
        EXPECT_EQ(texte(QStringLiteral("accesTP.motPasse")), QString::fromLatin1(kMotDePasse));
        kit.stage().keyDown(touche);
        // The key takes the place of the click on "Valider", and the wait for the answer is the
        // same.
        attendreLaReponse();
        EXPECT_EQ(panneau()->currentFrame(), 3) << touche;
        kit.stage().keyDown(touche);
        kit.ticks(1);
        EXPECT_EQ(panneau()->currentFrame(), 3) << "Enter on the worksheets page does nothing";
        cliquer(QStringLiteral("accesTP.bt_Masquer"));
    }
    ouvrir();
    taper(QStringLiteral("faux"));
    kit.stage().keyDown(Qt::Key_Return);
    attendreLaReponse();
    ASSERT_EQ(panneau()->currentFrame(), 2);
    kit.stage().keyDown(Qt::Key_Return);
    kit.ticks(1);
    EXPECT_EQ(panneau()->currentFrame(), 2) << "nor on the refusal page";
    cliquer(QStringLiteral("accesTP.bt_Masquer"));
    // A hidden panel ignores Enter.
    kit.stage().keyDown(Qt::Key_Return);
    // Read before the tick: a check started by the key would still be under way here.
    EXPECT_FALSE(classe()->verificationEnCours());
    kit.ticks(1);
    EXPECT_FALSE(panneau()->visible());
    EXPECT_EQ(panneau()->currentFrame(), 1);
    EXPECT_TRUE(pages.isEmpty());
}

// While a check is under way, "Valider" and Enter start no other one; the
// first answer counts.
TEST_F(Panneau, OneCheckAtATime)
{
    ouvrir();
    taper(QString::fromLatin1(kMotDePasse));
    cliquer(QStringLiteral("accesTP.bt_Valider"));
    // The right password is already with the check. Had the button or Enter sent this wrong one in
    // its place, the panel would end on frame 2 and not 3.
    taper(QStringLiteral("faux"));
    cliquer(QStringLiteral("accesTP.bt_Valider"));
    kit.stage().keyDown(Qt::Key_Return);
    attendreLaReponse();
    EXPECT_EQ(panneau()->currentFrame(), 3);
}

// An answer that comes back after the panel was closed, opened again or left
// with the main menu changes nothing.
TEST_F(Panneau, ALateAnswerIsDropped)
{
    // One way of closing or restarting the panel between the sending of a password and its answer;
    // faire carries it out.
    struct Sortie {
        const char* quoi;
        std::function<void()> faire;
    };
    const Sortie sorties[] = {
        {"Retour", [this] { cliquer(QStringLiteral("accesTP.bt_Masquer")); }},
        {"the teacher button again", [this] { cliquer(QStringLiteral("bt_Professeur")); }},
        {"the site button", [this] { cliquer(QStringLiteral("accesTP.bt_ConnexionSite")); }},
        {"Sommaire", [this] { cliquer(QStringLiteral("bt_Initialiser")); }},
    };
    for (const Sortie& s : sorties) {
        ouvrir();
        taper(QString::fromLatin1(kMotDePasse));
        cliquer(QStringLiteral("accesTP.bt_Valider"));
        s.faire();
        // The right password was sent, so an answer that still counted would show as frame 3.
        kit.ticks(1);
        EXPECT_EQ(panneau()->currentFrame(), 1) << s.quoi;
        EXPECT_FALSE(classe()->verificationEnCours()) << s.quoi;
        // Puts every pass back to a hidden panel, since the teacher button leaves it open.
        cliquer(QStringLiteral("bt_Initialiser"));
    }
    // An item page meanwhile: the panel goes with the main menu, the answer with it.
    ouvrir();
    taper(QString::fromLatin1(kMotDePasse));
    cliquer(QStringLiteral("accesTP.bt_Valider"));
    cliquer(QStringLiteral("bt_ItemP500"));
    ASSERT_EQ(page(), 2);
    // The answer falls due while page 2 is shown and there is no panel to receive it.
    kit.ticks(1);
    cliquer(QStringLiteral("page2.bt_ItemRet"));
    EXPECT_FALSE(panneau()->visible());
    ouvrir();
    // ouvrir() has just found the panel on frame 1; no check may be left over from the one before
    // either.
    EXPECT_FALSE(classe()->verificationEnCours());
}

// A malformed setting refuses every password, and says so once.
class PanneauMalRegle : public Panneau {
protected:
    void demarrer() override
    {
        // Set before the launcher is made, so that a fault reported during its making is already
        // expected. The base start is not called, as it would set up a launcher of its own.
        fautesAttendues = true;
        // The bare password stands where a count, a salt and a key belong. lireEmpreinte() finds
        // no setting in such a text, so there is nothing a password could match.
        lanceur = std::make_unique<Lanceur>(kit.stage(), Reglages{QString::fromLatin1(kMotDePasse), QString::fromLatin1(kSite)});
    }
};

TEST_F(PanneauMalRegle, RefusesEveryPassword)
{
    ouvrir();
    // The right password elsewhere. The check still takes its usual course, under way until the
    // tick, and the refusal comes as its answer.
    valider(QString::fromLatin1(kMotDePasse));
    EXPECT_EQ(panneau()->currentFrame(), 2);
}

}
