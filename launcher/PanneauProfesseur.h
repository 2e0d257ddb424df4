#pragma once
#include <QString>
#include <memory>
#include <optional>
#include "launcher/MotDePasse.h"
#include "launcher/Reglages.h"
#include "platform/Prop.h"

namespace lab::lanceur {

// The teacher panel `accesTP` (class avertissementProff): page 1 asks for the
// password and offers the publisher's site, page 2 refuses a wrong password,
// page 3 links to the two worksheet indexes. Every link opens the page in the
// browser and hides the panel. The password's key is derived on a thread of
// its own (Stage::runAside): the display goes on meanwhile, and the panel
// turns to page 2 or 3 when the result comes back.
// The settings as the panel uses them, read once.
struct ConfigPanneau {
    std::optional<motdepasse::Empreinte> empreinte;  // none: every password is refused
    QString site;
    static ConfigPanneau lire(const Reglages& reglages);
};

class PanneauProfesseur : public Behaviour {
public:
    static constexpr int kPageMotDePasse = 1;
    static constexpr int kPageRefus = 2;
    static constexpr int kPageFiches = 3;

    PanneauProfesseur(Prop& p, std::shared_ptr<const ConfigPanneau> config);

    // The teacher button: shows the panel on its password page, field empty.
    void afficher();
    // Every main menu entry.
    void masquer();

    void masquerAvis(Event&);
    void validerMotPass(Event&);
    // Enter on the password page does as "Valider".
    void touche(Event&);
    void connecterAuSite(Event&);
    void lienSitePdf(Event&);
    void lienSiteDoc(Event&);

    QString adresseSite() const { return config_->site; }
    QString adresseFichesPdf() const { return config_->site + QStringLiteral("TP-pdf/IndexTP-pdf.html"); }
    QString adresseFichesDoc() const { return config_->site + QStringLiteral("TP-Doc/IndexTP-doc.htm"); }

    // A check is under way: the typed password is being compared, off the display.
    bool verificationEnCours() const { return enCours_; }

private:
    void verifierMotPasse();
    void recevoirVerification(unsigned essai, bool juste);
    // A result still to come no longer counts (the panel was hidden or opened again).
    void oublierVerification();
    void entreePage1();
    void entreePage3();
    void viderMotPasse();
    PropRef enfant(const QString& nom) const;
    std::shared_ptr<const ConfigPanneau> config_;
    unsigned essai_ = 0;
    bool enCours_ = false;
};

}
