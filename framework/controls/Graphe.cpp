/*
 * Loads curves from text files and draws them as lines on a prop, thinned to suit the zoom.
 * Reading and drawing share one value-to-y mapping, so a value accepted by the reader fits the
 * window's height when drawn. The last drawing request is remembered, and an identical one returns
 * at once.
 */
#include "framework/controls/Graphe.h"
#include <QByteArray>
#include <algorithm>
#include <cmath>
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Log.h"

namespace lab::fw {

bool Graphe::dansFenetre(double v) const
{
    // Tested after mapping, so a negative pixelsParValeur needs no special case; both edges count
    // as inside.
    const double yv = y(v);
    return std::isfinite(yv) && yv >= r_.fenetre.top() && yv <= r_.fenetre.bottom();
}

Serie Graphe::lire(const QString& chemin, double pas) const
{
    Serie s;
    s.pas = pas;
    const auto texte = files::readText(chemin);
    if (!texte) return s;
    const auto refuser = [&](const QString& pourquoi) {
        qCWarning(lcAssets).noquote() << "curve" << chemin << "refused:" << pourquoi;
        s.valeurs.clear();
        return s;
    };
    qsizetype debut = 0, rang = 0;
    const qsizetype fin = texte->size();
    while (true) {
        while (debut < fin && texte->at(debut).isSpace()) ++debut;
        if (debut >= fin) break;
        qsizetype bout = debut;
        while (bout < fin && !texte->at(bout).isSpace()) ++bout;
        ++rang;
        const QStringView mot = QStringView(*texte).mid(debut, bout - debut);
        debut = bout;
        // Checked before the word is parsed: exactly kMaxValeurs values pass, and one more word
        // empties the curve.
        if (s.valeurs.size() >= kMaxValeurs) return refuser(QStringLiteral("more than %1 values").arg(kMaxValeurs));
        bool ok = false;
        const double v = mot.toDouble(&ok);
        if (!ok || !std::isfinite(v)) return refuser(QStringLiteral("value %1, \"%2\", is not a number").arg(rang).arg(mot.left(20)));
        if (!dansFenetre(v)) {
            // Inverse of y(): with a window from 0 to 100, origineY 50 and pixelsParValeur -10, a
            // is 5 and b is -5, hence the min and max below.
            const double a = (r_.fenetre.top() - r_.origineY) / r_.pixelsParValeur;
            const double b = (r_.fenetre.bottom() - r_.origineY) / r_.pixelsParValeur;
            return refuser(QStringLiteral("value %1, %2, lies outside the graph (%3 to %4)")
                               .arg(rang)
                               .arg(v)
                               .arg(std::min(a, b))
                               .arg(std::max(a, b)));
        }
        s.valeurs.push_back(static_cast<float>(v));
    }
    if (s.valeurs.empty()) return refuser(QStringLiteral("it holds no values"));
    return s;
}

void Graphe::tracer(Prop& trace, const Serie* serie, double echelle, std::size_t n)
{
    const Dessin voulu{serie, echelle, n, &trace, true};
    // The curve is compared by address, so values changed in place are redrawn only after
    // oublier().
    if (dessine_.fait && dessine_.serie == voulu.serie && dessine_.echelle == voulu.echelle && dessine_.n == voulu.n &&
        dessine_.trace == voulu.trace)
        return;
    dessine_ = voulu;
    const double s = echelle;
    trace.setScaleX(s);
    Graphics& g = trace.graphics();
    g.clear();
    if (!serie || !(s > 0) || !(serie->pas > 0)) return;
    const std::vector<float>& v = serie->valeurs;
    const std::size_t compte = std::min(n, v.size());
    if (compte < 2) return;
    g.lineStyle(r_.epaisseur, r_.couleur);
    const double parPixel = 1 / (serie->pas * r_.pixelsParUnite);  // values a pixel at scale 1
    const double fin = std::min(static_cast<double>(compte - 1), r_.fenetre.right() / s * parPixel);
    // With 2 values a pixel at scale 1, scale 0.1 steps by 5 values, while scale 1 stays at the
    // minimum of 1.
    const double pas = std::max(1.0, 0.25 / s * parPixel);  // values per quarter stage pixel
    const bool bande = s < r_.echelleBande;
    bool premier = true;
    for (double i = 0; i <= fin; i += pas) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = std::min(compte - 1, static_cast<std::size_t>(i + pas));
        const double x = i / parPixel;
        if (!bande || b <= a + 1) {
            if (premier) g.moveTo(x, y(v[a]));
            else g.lineTo(x, y(v[a]));
        } else {
            // The range includes b: from i = 10 with a step of 5 it covers values 10 to 15, so a
            // peak between two steps still shows.
            const auto [mn, mx] = std::minmax_element(v.begin() + static_cast<long>(a), v.begin() + static_cast<long>(b) + 1);
            if (premier) g.moveTo(x, y(*mn));
            else g.lineTo(x, y(*mn));
            g.lineTo(x, y(*mx));
        }
        premier = false;
    }
}

}
