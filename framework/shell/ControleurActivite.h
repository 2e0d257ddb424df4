#pragma once
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <vector>
#include "framework/shell/Description.h"
#include "platform/Module.h"
#include "platform/Prop.h"
#include "platform/Scope.h"

namespace lab::fw {

class MoteurQuestions;

// How a gated prop shows that it is live.
enum class Vivacite { curseurMain, sourisActive, visible };

// A drop zone: the bounds the dropped prop's origin must meet (and any step or
// flag condition), where it snaps, and what follows.
struct ZoneDepot {
    std::function<bool(double x, double y)> bornes;
    QPointF point;
    std::function<void()> effet;
};

// The activity shell: the index with its options, the activity screens with
// their entry, set-up and per-tick update, the navigation buttons, the text
// panel, the bubble, the step counter and the step timer. Each activity
// derives from it, fills `description` and its texts, and calls demarrer().
class ControleurActivite : public Module {
public:
    explicit ControleurActivite(Scope& scope);
    ~ControleurActivite() override;

    // Registers the controls, creates the root and enters the index.
    void demarrer();

    Scope& scope;
    DescriptionActivite description;
    PropRef racine;

    // --- state the shell and the screens share
    int ecranCourant = 0;
    std::map<QString, QString> textes;  // numbered texts: message10, definition21, ...
    QString ligne1, ligne2, ligne3, ligne4;
    unsigned etape = 0;
    bool actionFin = false;
    std::unique_ptr<MoteurQuestions> quiz;

    // A prop by dotted path from the root; an empty handle when absent.
    PropRef prop(const QString& path) const;
    // A numbered text (empty when the activity has none by that name).
    QString texte(const QString& nom) const;

    // --- moves
    void allerEcran(int k);
    int ecranQuestions() const { return description.numeroEcranQuestions; }
    bool estEcranActivite(int k) const { return k > 1 && k < ecranQuestions(); }
    const DescriptionEcran& ecran(int k) const;
    int boucleDe(int k) const;   // the screen whose update runs while k is shown
    int suivantDe(int k) const;
    int resetDe(int k) const;

    // --- handlers of the index and the navigation buttons
    void allerActivite(int option);
    void survoler(Event& e);
    void arreterSurvol(Event& e);
    void supprimerFonctionsSurvol();
    void poursuivre(Event& e);
    void allerIndex(Event& e);
    void reset(Event& e);
    // Leaving the current activity screen by its own logic.
    void quitterVers(int k);

    // --- update loop
    void attacherBoucle(int k);
    void detacherBoucle(int k);
    bool boucleAttachee(int k) const;
    QString textePanneau(MiseEnPage m) const;
    QString texteBulle(int k) const;
    void initialiserEcran(int k);

    // Gating: live props get the handlers (and show it), inert ones lose them.
    template <class C>
    void gater(const QString& path, bool vivant, std::initializer_list<std::pair<EventType, void (C::*)(Event&)>> gestionnaires,
               Vivacite v = Vivacite::curseurMain)
    {
        PropRef p = prop(path);
        gaterProp(p, vivant, v);
        C* self = static_cast<C*>(this);
        for (const auto& [type, member] : gestionnaires) {
            if (vivant) p->on(type, self, member);
            else p->off(type, self, member);
        }
    }
    void gaterProp(const PropRef& p, bool vivant, Vivacite v);

    // Drop: the first zone whose bounds hold wins (the prop snaps there and
    // its effect runs); otherwise the prop goes home if one is given.
    bool deposer(const PropRef& p, const std::vector<ZoneDepot>& zones, std::optional<QPointF> maison);
    static bool entre(double v, double a, double b, bool strict) { return strict ? (v > a && v < b) : (v >= a && v <= b); }

    // Step ruler: the step a ruler shows (frame minus one), and the progressive
    // ruler's dimming of the buttons beyond the next step.
    int etapeRegle(const QString& regle) const;
    void regleProgressive(const QString& regle, int etapeCourante, int nombreBoutons);

    // Step timer: a new wait of dureeMinuteur seconds at each call, never stopped.
    void minuteur();
    void donnerChrono(Event& e);
    void donnerFin(Event& e);

protected:
    // The activity's numbered texts, assigned on every entry of the index.
    virtual void assignerTextes() = 0;
    // Hooks for activities that need more on a screen move.
    virtual void entreeIndex();
    virtual void entreeActivite(int k);

private:
    void boucle(int k, Event& e);
};

}
